/*
 * Sets up the module of the third-party services a company uses: menu and query facts, a lookup
 * twin derived from them under the internal category, and a print action added once the eSocial
 * base is configured. Both classes are tied to their facts in the unit object.
 */
#include "nRuvDMServicoTercEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosServicoTercEmpresa{
    .categoria = menu::kEspecificosEmpresa,
    .caption = "Serviço Terceiro por Empresa",
    .ordem = 150,
    .tabela = "SERVICOTERCEMPRESA",
    .sql = "SELECT T.* FROM SERVICOTERCEMPRESA T ORDER BY T.CODIGOEMPRESA, T.CODIGOSERVICO"};
// The twin replaces category, caption, order and right; the key it reports is still company and
// service.
constexpr TnFatosClasse kFatosConsultaServicoTercEmpresa =
    ConsultaDe(kFatosServicoTercEmpresa, {.categoria = menu::kInterno,
                                          .caption = "Servico Terceiros Empresa",
                                          .ordem = 1,
                                          .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDMServicoTercEmpresa::DepoisConfigurar() {
  // The call names the eSocial base, the direct parent: going straight to TnDMClientDataSet would
  // skip whatever that class configures.
  TnDMClientDataSeteSocial::DepoisConfigurar();
  report::CriarAcaoImprimir(*this, kRelatorioServicoTercEmpresa);
}

}  // namespace corvane

namespace nRuvDMServicoTercEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMServicoTercEmpresa>(corvane::kFatosServicoTercEmpresa),
                                   fw::Classe<corvane::TnRuvDCServicoTercEmpresa>(
                                       corvane::kFatosConsultaServicoTercEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoTercEmpresa_U
