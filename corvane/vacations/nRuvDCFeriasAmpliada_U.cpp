#include "nRuvDCFeriasAmpliada_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFeriasAmpliadaVigencia_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosConsultaFeriasAmpliada{
    .categoria = menu::kConsultaFerias,
    .caption = kCaptionFeriasAmpliadas,
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "SINDFERIASAMPLIADA",
    .sql = "Select t_t.CodigoSind,t_t.DataInicial,t_t.DescontaFalta from SINDFERIASAMPLIADA t_t"};
}  // namespace

}  // namespace corvane

namespace nRuvDCFeriasAmpliada_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDCFeriasAmpliada>(corvane::kFatosConsultaFeriasAmpliada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFeriasAmpliada_U
