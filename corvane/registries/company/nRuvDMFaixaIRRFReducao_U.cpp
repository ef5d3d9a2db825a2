#include "nRuvDMFaixaIRRFReducao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFaixaIRRFReducao{
    .categoria = menu::kValores,
    .caption = "Faixas do IRRF Redução",
    .ordem = 10,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaIRRF",
    .tabela = "FAIXAIRRFREDUCAO",
    .sql = "SELECT T.* FROM FAIXAIRRFREDUCAO T ORDER BY T.DATAINICIAL, T.LIMITEINFERIOR"};
constexpr TnFatosClasse kFatosConsultaFaixaIRRFReducao = ConsultaDe(
    kFatosFaixaIRRFReducao,
    {.categoria = menu::kConsultaValores, .caption = "Faixa IRRF", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

void ConfigurarFaixasReducao(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.ReadOnly = true;
  for (int i = 0; i < ds.FieldCount(); ++i) dm.EdReadOnlyField(ds.Fields(i).Nome(), true);
}

void TnRuvDMFaixaIRRFReducao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarFaixasReducao(*this);
}

void TnRuvDCFaixaIRRFReducao::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  ConfigurarFaixasReducao(*this);
}

}  // namespace corvane

namespace nRuvDMFaixaIRRFReducao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFaixaIRRFReducao>(corvane::kFatosFaixaIRRFReducao),
                                   fw::Classe<corvane::TnRuvDCFaixaIRRFReducao>(corvane::kFatosConsultaFaixaIRRFReducao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaIRRFReducao_U
