#include "nRuvDPProcessarEmpresaESocial_U.h"

#include "nDPMonitorTransmissaoEventos_U.h"
#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nProcessoCritico_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosProcessarEmpresa{.categoria = menu::kAreaTrabalhoESocial,
                                               .caption = "Processar Empresa Manualmente",
                                               .ordem = 12,
                                               .direito = TnDireitoClasse::NaoControlado,
                                               .modulo = 0,
                                               .disponivel = menu::NaFolhaOuFiscal};

constexpr int kPrimeiroProcessoCritico = 1;
constexpr int kUltimoProcessoCritico = 5;

}  // namespace

void ProcessarEmpresaSemMonitor(int codigoEmpresa, int escrituracao) {
  TnMarcaProcessoCritico marca(escrituracao == kEscrituracaoESocial ? 1 : 2, codigoEmpresa);
  const TnAmbienteTransacao ambiente =
      TnAmbienteTransacaoEnum::ValueToEnum(eSocialRuv().PegarCFGEmpresa(codigoEmpresa).tipoAmbiente);
  for (TnUtilitariosTransmissaoEventos u : TnDPMonitorTransmissaoEventos::OrdemManual()) {
    std::unique_ptr<TnUtilitarioPadraoTransmissaoEventos> passo = TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(u);
    passo->SetCodigoEmpresa(codigoEmpresa);
    passo->SetEscrituracao(escrituracao);
    passo->SetTipoAmbiente(ambiente);
    passo->SetTipoExecucao(kExecucaoDPLocal);
    passo->Processar();
  }
}

TnRuvDPProcessarEmpresaESocial::TnRuvDPProcessarEmpresaESocial() { SetMsgTreeExibir(false); }

void TnRuvDPProcessarEmpresaESocial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                      const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDPProcessarEmpresaESocial>(lista, kFatosProcessarEmpresa, executar, rodando);
  if (acao && !(HabilitaEsocialOcultos() && ModulosAtendem({kModuloFolha}, rodando)))
    acao->SetCriarMenu(false).SetCriarHTTP(false);
}

void TnRuvDPProcessarEmpresaESocial::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  auto& p = Params();
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem("pEscrituracao", "Escrituração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Todos=0;eSocial=1;Reinf=2")
      .SetRequired(true);
  p.AddItem("pExecucaoComSucesso", "pExecucaoComSucesso", {TnTipoCampo::String, 1}).SetVisible(false);
}

void TnRuvDPProcessarEmpresaESocial::Executar() {
  TnDMPowerParam::Executar();
  const int empresa = Param("pCodigoEmpresa").AsInteger();
  const int escrituracao = Param("pEscrituracao").EhNulo() ? 0 : Param("pEscrituracao").AsInteger();
  if (!eSocialRuv(Contexto()).GetUsarMonitorTransmissaoEventos()) {
    ExecutarSemMonitor(empresa, escrituracao);
    return;
  }
  auto& monitor = CriarDMDe<TnDPMonitorTransmissaoEventos>("TnDPMonitorTransmissaoEventos");
  try {
    monitor.ExecutarManual(empresa, escrituracao);
    SetControlValues("pExecucaoComSucesso", "1");
  } catch (...) {
    DestruirDM(&monitor);
    throw;
  }
  DestruirDM(&monitor);
}

void TnRuvDPProcessarEmpresaESocial::ExecutarSemMonitor(int codigoEmpresa, int escrituracao) {
  for (int tipo = kPrimeiroProcessoCritico; tipo <= kUltimoProcessoCritico; ++tipo) {
    if (TnProcessoCritico(tipo, codigoEmpresa).StatusProcesso() == TnProcessoCritico::kRodando) {
      SetControlValues("pExecucaoComSucesso", "0");
      if (!EhCloud()) nMessageDlg(kMsgEmpresaEmExecucao, TnTipoDialogo::Informacao, {"Ok"});
      return;
    }
    SetControlValues("pExecucaoComSucesso", "1");
  }
  ProcessarEmpresaSemMonitor(codigoEmpresa, escrituracao == kEscrituracaoESocial ? kEscrituracaoESocial : kEscrituracaoReinf);
  MsgTree(TnTipoMensagem::Titulo, kMsgProcessamentoEmpresaConcluido);
}

}  // namespace ostrel

namespace nRuvDPProcessarEmpresaESocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPProcessarEmpresaESocial>(ostrel::kFatosProcessarEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPProcessarEmpresaESocial_U
