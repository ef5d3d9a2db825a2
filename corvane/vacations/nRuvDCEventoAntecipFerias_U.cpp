#include "nRuvDCEventoAntecipFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaEventoAntecipFerias{
    .categoria = menu::kConsultaCadastrosGerais,
    .caption = "Consulta Eventos de Antecipação de Férias - ESocial",
    .ordem = 51,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EVENTOANTECIPFERIAS",
    .sql = "Select t_t.CODIGOEVENTOANTECIP,t_t.CODIGOEVENTO,t_t.DATAINICIAL, t_t.TIPOEVENTO from EVENTOANTECIPFERIAS "
           "t_t ORDER BY T_T.CODIGOEVENTOANTECIP,T_T.CODIGOEVENTO,T_T.DATAINICIAL, t_t.TIPOEVENTO"};

}  // namespace

}  // namespace corvane

namespace nRuvDCEventoAntecipFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCEventoAntecipFerias>(corvane::kFatosConsultaEventoAntecipFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCEventoAntecipFerias_U
