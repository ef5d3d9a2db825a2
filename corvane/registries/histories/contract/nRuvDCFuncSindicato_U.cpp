#include "nRuvDCFuncSindicato_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncSindicato_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaFuncSindicato{
    .categoria = menu::kConsultaHistoricos,
    .caption = "Sindicatos",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCSINDICATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.CODIGOSIND, S.NOMESIND, "
           "T.SINDICALIZADO, T.DESCMENSSIND, T.DESCCUSTCONFED, T.DESCTAXAASSIST, T.DESCONTAREVSAL, "
           "T.DESCCONTRIBSIND, T.MESCONTRIBSIND FROM FUNCSINDICATO T JOIN FUNCCONTRATO C ON "
           "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
           "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA LEFT JOIN SINDICATO S ON S.CODIGOSIND = T.CODIGOSIND "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
    .criarMenu = false};

}  // namespace

std::string TnRuvDCFuncSindicato::PegarFuncPerCalculo(const TnValor& codigoSind, const TnValor& dataInicial) const {
  const TnClientDataSet& ds = nClientDataSet();
  return ListaPeriodosSindicato(ds.FieldByName("CODIGOEMPRESA").Valor(), ds.FieldByName("CODIGOFUNCCONTR").Valor(),
                                codigoSind, dataInicial);
}

void TnRuvDCFuncSindicato::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMESIND"))
    if (TnField* f = nClientDataSet().FindField("NOMESIND")) f->DisplayLabel = "Nome do Sindicato";
}

void TnRuvDCFuncSindicato::nClientDataSetBeforeDelete() {
  TnDMConsulta::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const std::string periodos =
      PegarFuncPerCalculo(ds.FieldByName("CODIGOSIND").Valor(), ds.FieldByName("DATAINICIAL").Valor());
  if (!periodos.empty()) RecusarPeriodosSindicato(kMsgPeriodoUtilizandoSindicato, periodos);
}

}  // namespace corvane

namespace nRuvDCFuncSindicato_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncSindicato>(corvane::kFatosConsultaFuncSindicato));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncSindicato_U
