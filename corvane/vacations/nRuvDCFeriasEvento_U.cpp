#include "nRuvDCFeriasEvento_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDCEventoMenor1000_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaFeriasEvento{
    .categoria = menu::kConsultaFerias,
    .caption = kCaptionConsultaFeriasEvento,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FERIASEVENTO",
    .sql = "Select T_T.CodigoEmpresa, T_T.CodigoFuncContr, T_T.DataInicial, T_T.SEQRECIBOFERIAS, "
           "T_T.DataInicialFerias, T_T.CodigoEvento, T_T.BaseEvento, T_T.ReferEvento, T_T.ValorEvento from "
           "FeriasEvento T_T where T_T.CodigoEvento < 5000 and T_T.ValorEvento > 0 ORDER BY T_T.CodigoEmpresa, "
           "T_T.CodigoFuncContr, T_T.DataInicial, T_T.DataInicialFerias, T_T.CodigoEvento"};

}  // namespace

void TnRuvDCFeriasEvento::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  // The first open ran before the hooks: its rows have no earnings and
  // deductions yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDCFeriasEvento::AntesConfigurar() {
  TnDMConsultaRescisao::AntesConfigurar();
  AdicionarProventosDescontos(nClientDataSet());
}

void TnRuvDCFeriasEvento::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceNomeFeriasEvento, "BASEEVENTO");
}

void TnRuvDCFeriasEvento::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
}

// Earnings or deductions by the pay item's type, as in the receipt's grid.
void TnRuvDCFeriasEvento::nClientDataSetCalcFields() {
  TnDMConsultaRescisao::nClientDataSetCalcFields();
  CalcularProventosDescontos(nClientDataSet(), eventos_);
}

void TnRuvDCFeriasEvento::nClientDataSetBeforePost() {
  ArrumarSQLEventos(nClientDataSet());
  TnDMConsultaRescisao::nClientDataSetBeforePost();
}

}  // namespace corvane

namespace nRuvDCFeriasEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDCFeriasEvento>(corvane::kFatosConsultaFeriasEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFeriasEvento_U
