#include "nDemoRescisao_U.h"

#include <string>
#include <vector>

#include "nRuvDMRescisao_U.h"
#include "nValidacoesRescisao_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string GravarRescisaoDemonstracao(TnDMConexao& conexao) {
  const bool existe =
      !conexao
           .Abrir("SELECT 1 FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = 1",
                  {{"E", payroll::kEmpresaDemonstracao}, {"C", kContratoRescisaoDemonstracao}}, 1)
           ->IsEmpty();
  if (existe) return {};
  TnContextoHost& contexto = TnContextoHost::Atual();
  // The clerk keeps the suggested payment date; any other question fails
  // the step with its text.
  TnEscopoRoteiro roteiro(contexto, std::vector<std::string>{kBotaoNaoAlterar});
  payroll::SelecionarEmpresaDemonstracao();
  auto& rescisoes = CriarDMDe<TnRuvDMRescisao>(kClasseRescisao);
  try {
    IncluirRegistro(rescisoes, {{"CODIGOEMPRESA", std::to_string(payroll::kEmpresaDemonstracao)},
                                {"CODIGOFUNCCONTR", std::to_string(kContratoRescisaoDemonstracao)},
                                {"COMPLEMENTAR", "1"},
                                {"CODIGOCAUSA", "2"},
                                {"AVISOPREVIO", "2"},
                                {"DATAAVPREVIO", "28/02/2025"},
                                {"DATARESC", "28/02/2025"}});
  } catch (...) {
    DestruirDMDefinitivo(kClasseRescisao);
    throw;
  }
  DestruirDMDefinitivo(kClasseRescisao);
  return "Rescisão de demonstração gravada: contrato 51, dispensa sem justa causa em 28/02/2025, aviso indenizado.";
}

namespace {

// Before the demo period's calculation (100).
const TnRegistroPassoDemo kPasso({.nome = "Rescisão de demonstração", .ordem = 95,
                                  .executar = GravarRescisaoDemonstracao});

}  // namespace

}  // namespace corvane
