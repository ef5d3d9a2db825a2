#include "nRuvDMeSocialEvento_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosESocialEvento{
    .categoria = menu::kEventos,
    .caption = "Evento eSocial",
    .ordem = 50,
    .tabela = "ESOCIALEVENTO",
    .sql = "SELECT T.* FROM ESOCIALEVENTO T ORDER BY T.CODIGOEVENTOESOCIAL"};
constexpr TnFatosClasse kFatosConsultaESocialEvento = ConsultaDe(kFatosESocialEvento);
}  // namespace

void TnRuvDCeSocialEvento::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Natureza", "NATUREZA");
}

}  // namespace corvane

namespace nRuvDMeSocialEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMeSocialEvento>(corvane::kFatosESocialEvento),
                                   fw::Classe<corvane::TnRuvDCeSocialEvento>(corvane::kFatosConsultaESocialEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialEvento_U
