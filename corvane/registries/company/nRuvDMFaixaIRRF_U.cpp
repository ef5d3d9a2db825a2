#include "nRuvDMFaixaIRRF_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// TIPOALIQUOTA = kTipoAliquotaIRRF.
constexpr TnFatosClasse kFatosFaixaIRRF{
    .categoria = menu::kValores,
    .caption = "Faixas do IRRF",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaIRRF",
    .tabela = "FAIXAIRRF",
    .sql = "SELECT T.* FROM FAIXAIRRF T WHERE T.TIPOALIQUOTA = 1 ORDER BY T.DATAINICIAL, T.LIMITEDE"};
constexpr TnFatosClasse kFatosConsultaFaixaIRRF =
    ConsultaDe(kFatosFaixaIRRF, {.categoria = menu::kConsultaValores,
                                 .caption = "Faixa IRRF",
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .sql = "SELECT T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.ALIQUOTA, T.DEDUZIR "
                                        "FROM FAIXAIRRF T WHERE T.TIPOALIQUOTA = 1 "
                                        "ORDER BY T.DATAINICIAL, T.LIMITEATE"});
}  // namespace

// ---------------------------------------------------------------- life cycle

// The kind comes before the proposal of the lower limit (after the insert),
// which needs it.
void TnRuvDMFaixaIRRF::nClientDataSetNewRecord() {
  TnRuvDMFaixaBase::nClientDataSetNewRecord();
  nClientDataSet().FieldByName("TIPOALIQUOTA").DefinirValor(TipoAliquota());
}

void TnRuvDMFaixaIRRF::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  if (EhHttpExe() || HttpExe()) HabilitaDesabilitaActions(ActionsDataSet(), kAcoesDataSet, false);
}

void TnRuvDCFaixaIRRF::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "LIMITEATE");
}

}  // namespace corvane

namespace nRuvDMFaixaIRRF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFaixaIRRF>(corvane::kFatosFaixaIRRF),
                                   fw::Classe<corvane::TnRuvDCFaixaIRRF>(corvane::kFatosConsultaFaixaIRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaIRRF_U
