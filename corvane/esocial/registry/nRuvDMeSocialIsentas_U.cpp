#include "nRuvDMeSocialIsentas_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr const char* kAreaTrabalhoDMeSocialIsentas = "TnRuvDPAreaTrabalhoeSocialWidget";

constexpr TnFatosClasse kFatosIsentas{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "eSocial - Isentas",
    .ordem = 20,
    .tabela = "ESOCIALISENTAS",
    .sql = "SELECT T.* FROM ESOCIALISENTAS T ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL",
    .areaTrabalho = kAreaTrabalhoDMeSocialIsentas,
    .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosConsultaIsentas = ConsultaDe(kFatosIsentas, {.categoria = menu::kConsultaCadastros02,
                                                                           .caption = "eSocial - Isentas",
                                                                           .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnRuvDMeSocialIsentas::nClientDataSetBeforePost() {
  TnDMDaEmpresa::nClientDataSetBeforePost();
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoHistoricoESocial(nClientDataSet(), "ESOCIALISENTAS",
                                                                     ChavePrimaria());
}

}  // namespace corvane

namespace nRuvDMeSocialIsentas_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMeSocialIsentas>(kFatosIsentas),
                                   fw::Classe<TnRuvDCeSocialIsentas>(kFatosConsultaIsentas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialIsentas_U
