#include "nRuvDMEmpresaAnuidade_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasAnuidade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEmpresaAnuidade{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Anuidade Empresa",
    .ordem = 60,
    .tabela = "EMPRESAANUIDADE",
    .sql = "SELECT T.* FROM EMPRESAANUIDADE T ORDER BY T.CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaEmpresaAnuidade =
    ConsultaDe(kFatosEmpresaAnuidade,
               {.categoria = menu::kConsultaConfiguracoesGerais,
                .caption = "Anuidade Empresa",
                .ordem = 28,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.TIPOANUIDADE, T.PERCANUIDADE, T.NUMEROANOS, T.CONSIDANUIDADE, "
                       "T.PERCANUIDADEOUTRA, T.NUMEROANOSOUTRA FROM EMPRESAANUIDADE T ORDER BY T.CODIGOEMPRESA",
                .criarMenu = false});
}  // namespace

void TnRuvDMEmpresaAnuidade::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarRegraAnuidade(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMEmpresaAnuidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMEmpresaAnuidade>(corvane::kFatosEmpresaAnuidade),
                                   fw::Classe<corvane::TnRuvDCEmpresaAnuidade>(corvane::kFatosConsultaEmpresaAnuidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEmpresaAnuidade_U
