#include "nRuvDMSindicatoAnuidade_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasAnuidade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMSindicato_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindicatoAnuidade{
    .categoria = menu::kSindicatos,
    .caption = "Anuidades - Sindicatos",
    .ordem = 50,
    .tabela = "SINDICATOANUIDADE",
    .sql = "SELECT T.* FROM SINDICATOANUIDADE T ORDER BY T.CODIGOSIND"};
constexpr TnFatosClasse kFatosConsultaSindicatoAnuidade =
    ConsultaDe(kFatosSindicatoAnuidade,
               {.categoria = menu::kConsultaSindicatos,
                .caption = "Anuidade",
                .ordem = 35,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOSIND, T.TIPOANUIDADE, T.PERCANUIDADE, T.NUMEROANOS, T.CONSIDANUIDADE, "
                       "T.PERCANUIDADEOUTRA, T.NUMEROANOSOUTRA, T.REGRAENTREANUIDADES FROM SINDICATOANUIDADE T "
                       "ORDER BY T.CODIGOSIND",
                .criarMenu = false});
}  // namespace

void TnRuvDMSindicatoAnuidade::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

void TnRuvDMSindicatoAnuidade::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarSistemaAnuidadeConfigurado();
  ChecarRegraAnuidade(nClientDataSet());
}

void TnRuvDMSindicatoAnuidade::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarSistemaAnuidadeConfigurado();
}

void TnRuvDCSindicatoAnuidade::nClientDataSetBeforeDelete() {
  TnDMConsulta::nClientDataSetBeforeDelete();
  ChecarSistemaAnuidadeConfigurado();
}

}  // namespace corvane

namespace nRuvDMSindicatoAnuidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMSindicatoAnuidade>(corvane::kFatosSindicatoAnuidade),
    fw::Classe<corvane::TnRuvDCSindicatoAnuidade>(corvane::kFatosConsultaSindicatoAnuidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindicatoAnuidade_U
