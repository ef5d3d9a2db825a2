#include "nRuvDMFaixaIRRFPLR_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionPLR = "Faixas do IRRF Participação nos Lucros e Resultados";
// TIPOALIQUOTA = kTipoAliquotaPLR.
constexpr TnFatosClasse kFatosFaixaIRRFPLR{
    .categoria = menu::kValores,
    .caption = kCaptionPLR,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaIRRF",
    .tabela = "FAIXAIRRF",
    .sql = "SELECT T.* FROM FAIXAIRRF T WHERE T.TIPOALIQUOTA = 2 ORDER BY T.DATAINICIAL, T.LIMITEDE"};
constexpr TnFatosClasse kFatosConsultaFaixaIRRFPLR =
    ConsultaDe(kFatosFaixaIRRFPLR, {.categoria = menu::kConsultaValores,
                                    .caption = kCaptionPLR,
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .sql = "SELECT T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.ALIQUOTA, T.DEDUZIR "
                                           "FROM FAIXAIRRF T WHERE T.TIPOALIQUOTA = 2 "
                                           "ORDER BY T.DATAINICIAL, T.LIMITEDE"});
}  // namespace

}  // namespace corvane

namespace nRuvDMFaixaIRRFPLR_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFaixaIRRFPLR>(corvane::kFatosFaixaIRRFPLR),
                                   fw::Classe<corvane::TnRuvDCFaixaIRRFPLR>(corvane::kFatosConsultaFaixaIRRFPLR));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaIRRFPLR_U
