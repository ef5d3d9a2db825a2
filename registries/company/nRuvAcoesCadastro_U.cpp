#include "nRuvAcoesCadastro_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

void ChecarCodigoEmpresa(const TnClientDataSet& ds) {
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  if (empresa.EhNulo() || empresa.ComoInteger() < 1 || empresa.ComoInteger() > 9999)
    throw EnField("CODIGOEMPRESA", kMsgCodigoEmpresaInvalido);
}

void TnRuvDMCopiaEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigoEmpresa(nClientDataSet());
}

std::optional<int> TipoDaSelecao(TnDMClientDataSet& dm) {
  const TnValores r = dm.EdFindValueDataSetLookup("CODIGOSELECAO", "TIPOSELECAO");
  if (!r.empty()) return r.front().EhNulo() ? 0 : r.front().ComoInteger();
  if (nFindClass("TnRuvDMSelecao")) return std::nullopt;
  const TnValor tipo = PegarValorCampo("SELECAO", "TIPOSELECAO", "CODIGOSELECAO = :CODIGOSELECAO",
                                       {{"CODIGOSELECAO", dm.nClientDataSet().FieldByName("CODIGOSELECAO").Valor()}});
  if (tipo.EhNulo()) return std::nullopt;
  return tipo.ComoInteger();
}

void RestringirTipoSelecao(std::string& filtro, int tipo) {
  const std::string restricao = "TipoSelecao = " + std::to_string(tipo);
  if (ApararEspacos(filtro).empty())
    filtro = " " + restricao;
  else
    filtro += " and " + restricao;
}

}  // namespace corvane
