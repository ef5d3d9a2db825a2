/*
 * Declares the menu and query facts of a company's fixed services, derives those of the lookup
 * twin from them, and ties both to their classes in one unit object. The only behaviour added to
 * the base module is a print action for the report named in the header.
 */
#include "nRuvDMServicoTercEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

// Ordering by first competence last puts the successive periods of one service next to each other.
constexpr TnFatosClasse kFatosServicoTercEmp{
    .categoria = menu::kTerceirosServicosEmpresa,
    .caption = "Serviços fixo por empresa",
    .ordem = 10,
    .tabela = "SERVICOTERCEMP",
    .sql = "SELECT T.* FROM SERVICOTERCEMP T ORDER BY T.CODIGOEMPRESA, T.CODIGOSERVICO, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosConsultaServicoTercEmp =
    ConsultaDe(kFatosServicoTercEmp, {.categoria = menu::kConsultaTerceirosServicos,
                                      .caption = "Serviços de terceiros por empresa",
                                      .ordem = 110,
                                      .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDMServicoTercEmp::DepoisConfigurar() {
  // The base finishes its own configuration before the print action is added to the module.
  TnDMClientDataSet::DepoisConfigurar();
  report::CriarAcaoImprimir(*this, kRelatorioServicoTercEmp);
}

}  // namespace corvane

namespace nRuvDMServicoTercEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMServicoTercEmp>(corvane::kFatosServicoTercEmp),
                                   fw::Classe<corvane::TnRuvDCServicoTercEmp>(corvane::kFatosConsultaServicoTercEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoTercEmp_U
