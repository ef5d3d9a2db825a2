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
  if (dm.LookupDisponivel("CODIGOSELECAO")) return std::nullopt;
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

namespace {
TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
}  // namespace

void ChecarFaixaCompetencias(const TnClientDataSet& ds, std::string_view tabela, std::string_view outras,
                             const TnParametros& parametros, std::string_view campo) {
  const TnData inicial = DataOuZero(ds.FieldByName("COMPETINICIAL").Valor());
  const TnData final = DataOuZero(ds.FieldByName("COMPETFINAL").Valor());
  auto iguais = ExecutarSQL("SELECT COMPETINICIAL, COMPETFINAL FROM " + std::string(tabela) + " WHERE " +
                                std::string(outras),
                            parametros);
  for (iguais->First(); !iguais->Eof(); iguais->Next())
    if (DataOuZero(iguais->Fields(0).Valor()) == inicial && DataOuZero(iguais->Fields(1).Valor()) == final)
      throw EnField(std::string(campo), kMsgRegistroDuplicidade);
  // Two ranges meet when each begins before the other ends.
  TnParametros p = parametros;
  p.Adicionar("PCOMPETINICIAL", ds.FieldByName("COMPETINICIAL").Valor());
  p.Adicionar("PCOMPETFINAL", ds.FieldByName("COMPETFINAL").Valor());
  if (PegarTemRegistro(tabela, "COMPETINICIAL",
                       std::string(outras) +
                           " AND (COMPETINICIAL <= :PCOMPETFINAL OR COMPETINICIAL IS NULL)"
                           " AND (COMPETFINAL >= :PCOMPETINICIAL OR COMPETFINAL IS NULL)",
                       p))
    throw EnField(std::string(campo), kMsgCompetenciaJaVinculada);
}

}  // namespace corvane
