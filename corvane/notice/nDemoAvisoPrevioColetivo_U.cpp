#include "nDemoAvisoPrevioColetivo_U.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "nRuvDPAvisoPrevioColetivo_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"
#include "corvane/terminations/nValidacoesRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

bool ExisteLoteColetivoDemonstracao(TnDMConexao& conexao, int origem) {
  return !conexao
              .Abrir("SELECT 1 FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = :E AND ORIGEM = :O",
                     {{"E", payroll::kEmpresaDemonstracao}, {"O", origem}}, 1)
              ->IsEmpty();
}

TnProcessoColetivoDemonstracao::TnProcessoColetivoDemonstracao(std::string_view classe)
    : contexto_(TnContextoHost::Atual()),
      roteiro_(contexto_, std::vector<std::string>(6, kBotaoNaoAlterar)),
      processo_((payroll::SelecionarEmpresaDemonstracao(), &InstanciasDM(contexto_).CriarDMNovo(classe))) {}

TnProcessoColetivoDemonstracao::~TnProcessoColetivoDemonstracao() { InstanciasDM(contexto_).DestruirDM(processo_); }

void ExigirResumoSemFalhas(const ITnWizard& wizard) {
  std::string resumo;
  bool falhou = false;
  for (const TnLinhaResumo& linha : wizard.VistaAtual().resumo) {
    resumo += linha.texto + "\n";
    falhou = falhou || linha.falha || linha.EhErro();
  }
  if (falhou) throw std::runtime_error(resumo);
}

std::string GravarAvisoPrevioColetivoDemonstracao(TnDMConexao& conexao) {
  if (ExisteLoteColetivoDemonstracao(conexao, 0)) return {};
  TnProcessoColetivoDemonstracao escopo(kClasseAvisoPrevioColetivo);
  auto& processo = dynamic_cast<TnRuvDPAvisoPrevioColetivo&>(escopo.Processo());
  processo.SetControlValues(kParamEmpresa, std::to_string(payroll::kEmpresaDemonstracao));
  processo.SetControlValues(kParamFuncContr, kContratosAvisoColetivoDemonstracao);
  if (!processo.Processar() || !processo.Wizard()) throw std::runtime_error("Aviso prévio coletivo não iniciado.");
  TnFrmWizard& wizard = *processo.Wizard();
  wizard.Pressionar(TnBotaoWizard::Next);
  for (const auto& [campo, texto] : TnParesCampo{{"AVISOPREVIO", "1"}, {"CODIGOCAUSA", "2"}, {"DATAAVPREVIO", "01/12/2026"}})
    DigitarCampo(*processo.Template(), campo, texto);
  wizard.Pressionar(TnBotaoWizard::Next);
  wizard.Pressionar(TnBotaoWizard::Next);
  ExigirResumoSemFalhas(wizard);
  wizard.Pressionar(TnBotaoWizard::Finish);
  return "Aviso prévio coletivo de demonstração gravado: lote " + std::to_string(processo.Lote()) +
         ", contratos 3 e 4, aviso trabalhado em 01/12/2026.";
}

namespace {

// After the demo termination (95) and the demo period's calculation (100).
const TnRegistroPassoDemo kPasso({.nome = "Aviso prévio coletivo de demonstração", .ordem = 105,
                                  .executar = GravarAvisoPrevioColetivoDemonstracao});

}  // namespace

}  // namespace corvane
