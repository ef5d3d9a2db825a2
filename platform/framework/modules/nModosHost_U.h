#pragma once
// The host's facts and modes of one user context: how the host runs (cloud,
// web, HTTP, the web executable, test mode) and which product modules run. The
// host fills them when it starts a context; modules read them through the
// free functions below, which answer for the calling thread's context (the
// defaults when no context is current).
#include <set>
#include <string>

namespace fw {

class TnContextoHost;

// Product modules: a class's action exists only when the host runs one of
// its own modules.
inline constexpr int kModuloFolha = 2;   // payroll
inline constexpr int kModuloFiscal = 4;  // fiscal / EFD-Reinf
using TnModulos = std::set<int>;
// The product modules the automation product runs its unattended processes
// with.
inline const TnModulos kModulosPirl{0, 1, 2, 3, 4, 6, 9, 10, 12, 14, 15};

// True when the two sets share a module.
bool ModulosAtendem(const TnModulos& proprios, const TnModulos& rodando);

// The installation's switches that decide which menu actions exist
// (settings of the host: see OpcoesHostDoAmbiente).
struct TnOpcoesHost {
  bool usoInterno = false;                              // an internal-use installation
  bool usarProvisaoFeriasAntiga = false;                // the old vacation provision
  bool contabilizaProvisaoFeriasAntiga = false;         // the old vacation provision is the one booked
  bool habilitarConsultaCustoIndicadoresFolha = false;  // the managerial statements
  bool enviarKiv = false;                               // sending to the companion portal
  bool usarCalculoPatronaleSocial = false;              // the employer-contribution calculation
  bool habilitaCTPSDigital = false;                     // the digital work card's annotations
  bool habilitaPrevidenciaComplementarOcultos = false;  // the hidden complementary-pension entries
  bool habilitaOposicaoSindical = false;                // the union-contribution opposition
  bool habilitaTelaFerias = false;                      // the cloud's one-third vacation screen
  bool ehDataFixa = false;                              // the installation runs on a fixed date
  bool usarDPeSocial = false;                           // the eSocial test-environment utilities
  bool modoDiagnostico = false;                         // diagnostics: every generated event kept
  bool habilitaFGTSRescisorio = false;                  // the automated FGTS termination guide
  bool habilitarCompartilharModulo = false;             // the HTTP host shares spreadsheet modules
  bool usarExportacaoVex = false;                       // the staff-platform export
  bool habilitaAreaTrabalhoDomesticas = false;          // the domestic employers' work area
  bool habilitarCalculoMultCompetencia = false;         // new multi-competence calculations
  bool semAvisoDescontinuacao = false;                  // no notice on opening a routine being phased out
};

// The switches as the environment sets them: TAVIREL_USO_INTERNO,
// TAVIREL_PROVISAO_FERIAS_ANTIGA, TAVIREL_CONTABILIZA_PROVISAO_FERIAS_ANTIGA,
// TAVIREL_CUSTO_INDICADORES_FOLHA,
// TAVIREL_ENVIAR_KIV, TAVIREL_CALCULO_PATRONAL_ESOCIAL, TAVIREL_CTPS_DIGITAL,
// TAVIREL_PREVIDENCIA_COMPLEMENTAR_OCULTOS, TAVIREL_OPOSICAO_SINDICAL,
// TAVIREL_HABILITA_TELA_FERIAS, TAVIREL_DATA_FIXA, TAVIREL_USAR_DP_ESOCIAL,
// TAVIREL_MODO_DIAGNOSTICO, TAVIREL_HABILITA_FGTS_RESCISORIO,
// TAVIREL_HABILITAR_COMPARTILHAR_MODULO, TAVIREL_EXPORTACAO_VEX,
// TAVIREL_AREA_TRABALHO_DOMESTICAS, TAVIREL_CALCULO_MULT_COMPETENCIA and
// TAVIREL_SEM_AVISO_DESCONTINUACAO, each on with "1", "S", "sim" or "true"
// (any case).
TnOpcoesHost OpcoesHostDoAmbiente();

// The installation's settings of event transmission, off or empty unless the
// environment sets them: TAVIREL_NAO_ENVIAR_ESOCIAL_PRODUCAO and
// TAVIREL_NAO_ENVIAR_REINF_PRODUCAO (switches, as above) keep the batches of
// that bookkeeping from production; TAVIREL_CLIENTES_SEM_PRODUCAO lists the
// customer codes (nPersonalizacao_U.h) barred from sending to production,
// separated by ";" or ","; TAVIREL_SERVICO_TAREFAS_HOST, _PORTA and _CHAVE
// address the job service that runs transmission steps (nothing is sent to
// it while the host is empty). The key is only ever sent as a header.
struct TnConfigTransmissao {
  bool naoEnviareSocialProducao = false;
  bool naoEnviarEFDReinfProducao = false;
  std::set<std::string> clientesSemProducao;
  std::string servidorTarefas;
  std::string portaTarefas;
  std::string chaveTarefas;
};
TnConfigTransmissao ConfigTransmissaoDoAmbiente();

// The hidden eSocial menu items (qualification results and screen, the
// one-company run of the transmission monitor): shown when the switch
// TAVIREL_ESOCIAL_OCULTOS is on or on an internal-use installation.
bool HabilitaEsocialOcultos();

// The host configuration's diagnostic switch of the current context (off
// by default): the transmission's XML step keeps every event it generates
// in the context's temporary folder, reads its pending rows without a cap
// and shows its menu action.
bool GetModoDiagnostico();
// The host configuration's switch HabilitarCompartilharModulo of the
// current context (off by default): the spreadsheet modules the HTTP host
// opens are shared (see report::SetActionPowerInfo).
bool GetHabilitarCompartilharModulo();

// The host configuration's switches of the old vacation provision of the
// current context (both off by default): whether the old provision is used,
// and whether it is the one booked. The payroll spreadsheet reads the old
// provision's tables only while both are on.
bool GetUsarProvisaoFeriasAntiga();
bool GetContabilizaProvisaoFeriasAntiga();

// The installation's switch of the automated FGTS termination guide of the
// current context (off by default): a company may opt for it only while it
// is on.
bool GetHabilitaFGTSRescisorio();

// The host configuration's staff-platform export switch of the current
// context (off by default): the registries' send button, their pending
// marks after a save and the send screen's menu item exist only while on.
bool GetUsarExportacaoVex();

// The host setting HabilitaAreaTrabalhoDomesticas of the current context
// (off by default): the domestic employers' work area is in the menu only
// while it is on.
bool HabilitaAreaTrabalhoDomesticas();

// The host configuration's multi-competence switch of the current context
// (off by default): new multi-competence calculations are taken whatever
// their homologation date.
bool GetHabilitarCalculoMultCompetencia();
// The installation's switch that silences the notice a routine being phased
// out shows on opening (off by default).
bool GetSemAvisoDescontinuacao();

struct TnModosHost {
  bool cloud = false;
  bool web = false;      // serves the web client
  bool http = false;     // modules run inside HTTP requests
  // The host's web (HTTP server) executable, `tavirel serve`: what the
  // modules ask with EhHttpExe and EhWebOrWebExe.
  bool httpExe = false;
  // The job service runs the process (`tavirel run --job-service`): nobody
  // answers a dialog, the results go to the run's message tree, and a
  // process may take the service's date in place of its competence. What
  // the modules ask with EhExecutorVorn.
  bool executorVorn = false;
  bool modoTeste = false;
  TnModulos modulos = {kModuloFolha, kModuloFiscal};  // the host runs both libraries
  TnOpcoesHost opcoes;
};

// The context's modes (created with the defaults on first use).
TnModosHost& ModosHost(TnContextoHost& contexto);

// Of the current context; the defaults when there is none.
TnModosHost ModosHostAtual();
bool EhCloud();
bool EhWeb();
bool EhHttp();
bool EhHttpExe();
bool EhExecutorVorn();
bool EhWebOrHttp();
bool EhWebOrWebExe();
bool ModoTeste();
TnModulos ModulosRodando();
// The signed-in user of the current context (0 and "" when none).
int PegarCodigoUsuario();
std::string PegarNomeUsuario();

}  // namespace fw
