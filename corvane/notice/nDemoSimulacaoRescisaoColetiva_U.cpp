#include "nDemoSimulacaoRescisaoColetiva_U.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "nDemoAvisoPrevioColetivo_U.h"
#include "nRuvDPRescisaoColetivaSimul_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// The termination the demo's worked notice of 01/12/2026 leads to.
const TnParesCampo kDadosSimulacao = {{"CODIGOCAUSA", "2"},
                                      {"AVISOPREVIO", "1"},
                                      {"DATAAVPREVIO", "01/12/2026"},
                                      {"DATARESC", "31/12/2026"}};

}  // namespace

std::string GravarSimulacaoRescisaoColetivaDemonstracao(TnDMConexao& conexao) {
  if (ExisteLoteColetivoDemonstracao(conexao, -1)) return {};
  TnProcessoColetivoDemonstracao escopo(kClasseRescisaoColetivaSimul);
  auto& processo = dynamic_cast<TnRuvDPRescisaoColetivaSimul&>(escopo.Processo());
  processo.SetControlValues(kParamColetEmpresa, std::to_string(payroll::kEmpresaDemonstracao));
  processo.SetControlValues(kParamColetContratos, kContratosAvisoColetivoDemonstracao);
  if (!processo.Processar() || !processo.Wizard()) throw std::runtime_error("Simulação de rescisões não iniciada.");
  // The selection of the two contracts leaves them out (a notice is
  // registered for each): the clerk types them into the grid.
  TnClientDataSet& grade = processo.nClientDataSet();
  for (const int contrato : {3, 4}) {
    if (grade.Locate("CodigoFuncContr", {TnValor(contrato)})) continue;
    grade.Append();
    grade.FieldByName("CodigoFuncContr").DefinirValor(contrato);
    grade.Post();
  }
  TnFrmWizard& wizard = *processo.Wizard();
  wizard.Pressionar(TnBotaoWizard::Next);
  for (const auto& [campo, texto] : kDadosSimulacao) DigitarCampo(*processo.ModuloRescisao(), campo, texto);
  for (int i = 0; i < 4; ++i) wizard.Pressionar(TnBotaoWizard::Next);
  ExigirResumoSemFalhas(wizard);
  if (wizard.VistaAtual().caption != "Execução")
    throw std::runtime_error("Simulação de rescisões parada na página " + wizard.VistaAtual().caption + ".");
  const int lote = processo.FLote;
  wizard.Pressionar(TnBotaoWizard::Finish);
  return "Simulação de rescisões de demonstração gravada: lote " + std::to_string(lote) +
         ", contratos 3 e 4, demitidos em 31/12/2026 ao fim do aviso trabalhado.";
}

namespace {

// After the demo's collective notice (105), whose workers it simulates.
const TnRegistroPassoDemo kPassoDemoSimulacaoRescisaoColetiva({.nome = "Simulação de rescisões de demonstração", .ordem = 106,
                                  .executar = GravarSimulacaoRescisaoColetivaDemonstracao});

}  // namespace

}  // namespace corvane
