#include "nRuvDMQuebraCaixaEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvPeriodosQuebraCaixa_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosQuebraCaixaEmpresa{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Quebra de Caixa - Por Empresa",
    .ordem = 65,
    .tabela = "QUEBRACAIXAEMPRESA",
    .sql = "SELECT T.CODIGOEMPRESA, T.DATAINICIAL, T.DATAFINAL, T.TIPOQUEBRACAIXA, T.VALORQUEBRA, T.TETOMINIMO, "
           "T.TETOMAXIMO FROM QUEBRACAIXAEMPRESA T ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaQuebraCaixaEmpresa =
    ConsultaDe(kFatosQuebraCaixaEmpresa, {.categoria = menu::kConsultaConfiguracoesGerais,
                                          .caption = "Quebra de Caixa - Por Empresa",
                                          .ordem = 10,
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .indice = "CODIGOEMPRESA;DATAINICIAL",
                                          .criarMenu = false});
}  // namespace

void TnRuvDMQuebraCaixaEmpresa::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarPeriodoQuebraCaixa(nClientDataSet(), kRegrasQuebraCaixaEmpresa);
}

}  // namespace corvane

namespace nRuvDMQuebraCaixaEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMQuebraCaixaEmpresa>(corvane::kFatosQuebraCaixaEmpresa),
    fw::Classe<corvane::TnRuvDCQuebraCaixaEmpresa>(corvane::kFatosConsultaQuebraCaixaEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMQuebraCaixaEmpresa_U
