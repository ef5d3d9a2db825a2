#include "nRuvDCFeriasAmpliadaDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFeriasAmpliada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosConsultaFeriasAmpliadaDet{
    .categoria = menu::kConsultaFerias,
    .caption = kCaptionFeriasAmpliadasDetalhe,
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "SINDFERIASAMPLIADADET",
    .sql = "Select t_t.CodigoSind,t_t.DataInicial,t_t.SEQ from SINDFERIASAMPLIADADET t_t"};
}  // namespace

}  // namespace corvane

namespace nRuvDCFeriasAmpliadaDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCFeriasAmpliadaDet>(corvane::kFatosConsultaFeriasAmpliadaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFeriasAmpliadaDet_U
