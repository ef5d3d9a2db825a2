/*
 * Runs one step of the event monitor: the data module reads its panel values, records start and
 * end through a monitor object, and lets a step object from the factory do the work. A run goes
 * through the start line, the PodeExecutar gate, the certificate check where the step needs one,
 * Processar and the closing line. The factory is a mutex-guarded map from step code to maker,
 * shared by the whole process. A panel run does its work before the transaction opens, and a flag
 * keeps the Executar that follows from repeating it.
 */
#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

#include "nUtileSocialCfgServico_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nValidacaoCertificado_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosUtilitarioPadrao{.categoria = menu::kInterno,
                                               .caption = "Utilitário Padrão Monitor Transmissão Eventos",
                                               .ordem = 6,
                                               .direito = TnDireitoClasse::NaoControlado,
                                               .modulo = 0,
                                               .disponivel = menu::NaFolhaOuFiscal,
                                               .criarMenu = false};

// Atomic, so one thread can count while another reads without a lock.
std::atomic<long long> gPingsVigia{0};

std::mutex& TravaFabricaUtilitarios() {
  static std::mutex trava;
  return trava;
}
// Built at first use, so a unit that registers its step during start-up finds the map ready
// whatever the order of initialisation. Use it only with TravaFabricaUtilitarios held.
std::map<int, TnCriadorUtilitario>& CriadoresUtilitarios() {
  static std::map<int, TnCriadorUtilitario> criadores;
  return criadores;
}

bool PrecisaCertificado(TnUtilitariosTransmissaoEventos u) {
  return u == TnUtilitariosTransmissaoEventos::tUtilGeracaoXMLs || u == TnUtilitariosTransmissaoEventos::tUtilEnvioLotes ||
         u == TnUtilitariosTransmissaoEventos::tUtilConsultaLotes;
}

}  // namespace

// ---------------------------------------------------------------- step objects

void PingVigiaProgresso() { ++gPingsVigia; }
long long PingsVigiaProgresso() { return gPingsVigia.load(); }

void TnUtilitarioPadraoTransmissaoEventos::Processar() { PingVigiaProgresso(); }

std::string TnUtilitarioPadraoTransmissaoEventos::PegarSufixoEscrituracao() const {
  return escrituracao_ == kEscrituracaoESocial ? "" : "EFDREINF";
}

std::unique_ptr<TnUtilitarioPadraoTransmissaoEventos> TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(
    TnUtilitariosTransmissaoEventos codigo) {
  TnCriadorUtilitario criador;
  {
    // The lock covers only the copy of the maker. criador runs after the release, so a maker may
    // use the factory itself; under the lock that would take the non-recursive mutex twice.
    std::lock_guard<std::mutex> trava(TravaFabricaUtilitarios());
    auto it = CriadoresUtilitarios().find(CodigoUtilitario(codigo));
    const int n = CodigoUtilitario(codigo);
    // The range is checked apart from the map: a maker registered under a code outside 2 to 8 is
    // stored but not handed out, and ends in the same error as a missing one.
    if (n >= 2 && n <= 8 && it != CriadoresUtilitarios().end()) criador = it->second;
  }
  if (!criador) throw std::runtime_error(kMsgUtilitarioNaoIdentificado + TextoUtilitario(codigo));
  return criador();
}

TnCriadorUtilitario TnFabricaUtilitarioTransmissaoEventos::Registrar(TnUtilitariosTransmissaoEventos codigo,
                                                                    TnCriadorUtilitario criador) {
  std::lock_guard<std::mutex> trava(TravaFabricaUtilitarios());
  auto& criadores = CriadoresUtilitarios();
  TnCriadorUtilitario anterior;
  // Copied before the entry changes, because the caller needs it to undo the registration. If A is
  // there and B is registered, the call returns A, and passing A back restores it. With nothing
  // there before, the returned maker is empty, and passing it back erases the entry.
  if (auto it = criadores.find(CodigoUtilitario(codigo)); it != criadores.end()) anterior = it->second;
  if (criador)
    criadores[CodigoUtilitario(codigo)] = std::move(criador);
  else
    criadores.erase(CodigoUtilitario(codigo));
  return anterior;
}

// ---------------------------------------------------------------- the step data module

TnDPUtilitarioPadraoMonitorTransmissaoEventos::~TnDPUtilitarioPadraoMonitorTransmissaoEventos() = default;

void TnDPUtilitarioPadraoMonitorTransmissaoEventos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                                     const TnModulos& rodando) {
  AdicionarActionDe<TnDPUtilitarioPadraoMonitorTransmissaoEventos>(lista, kFatosUtilitarioPadrao, executar, rodando);
}

void TnDPUtilitarioPadraoMonitorTransmissaoEventos::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  auto& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItem("pEscrituracao", "Escrituração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Todos=0;eSocial=1;Reinf=2")
      .SetRequired(true);
  p.AddItem("pTipoAmbiente", "Tipo Ambiente", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Todos=0;Produção=1;Produção Restrita=2")
      .SetRequired(true);
  p.AddItem("pTipoExecucao", "Tipo de Execução", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Execução DP Local=0;Execução Serviço Local=1;Execução Serviço Remoto=2")
      .SetRequired(true);
}

// Reads a panel value as a whole number, with 0 for whatever is not one: an empty text, "12x" (2
// of 3 characters read) and a number too large for int. ExecutarUtilitario therefore treats an
// unreadable company like a missing one.
int TnDPUtilitarioPadraoMonitorTransmissaoEventos::ParametroInteiro(const char* alias) const {
  const std::string texto = GetControlValues(alias);
  if (texto.empty()) return 0;
  std::size_t usados = 0;
  try {
    const int valor = std::stoi(texto, &usados);
    return usados == texto.size() ? valor : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

void TnDPUtilitarioPadraoMonitorTransmissaoEventos::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  Executar();
  // Raised only after Executar returns: set before, it would make that same call return without
  // work. It is not raised when the run throws.
  rodouAntesDaTransacao_ = true;
}

void TnDPUtilitarioPadraoMonitorTransmissaoEventos::Executar() {
  if (rodouAntesDaTransacao_) {
    // Uses up the mark, so that a later call of Executar does its work again.
    rodouAntesDaTransacao_ = false;
    return;
  }
  ExecutarPasso();
}

// Needs monitor_ to be set, since the keys of the line come from it. ExecutarUtilitario calls this
// only between creating the monitor and resetting it.
void TnDPUtilitarioPadraoMonitorTransmissaoEventos::GravarLinha(const std::string& texto) {
  TnUtileSocialCfgServico::GetInstance()->GravarLog(monitor_->CodigoEmpresa(), monitor_->Escrituracao(),
                                                    CodigoUtilitario(monitor_->Utilitario()), texto);
}

bool TnDPUtilitarioPadraoMonitorTransmissaoEventos::ValidarCertificadoEmpresa(int codigoEmpresa, int escrituracao) {
  TnControleValidacaoCertificado validacao(eSocialRuv(Contexto()));
  const TnEscrituracao e = escrituracao == kEscrituracaoReinf ? TnEscrituracao::EFDReinf : TnEscrituracao::eSocial;
  return validacao.ValidarCertificado(codigoEmpresa, e, mensagemCertificado_);
}

void TnDPUtilitarioPadraoMonitorTransmissaoEventos::ExecutarUtilitario() {
  TnDMPowerParam::Executar();
  const TnUtilitariosTransmissaoEventos utilitario = PegarCodigoUtilitario();
  const int empresa = ParametroInteiro("pCodigoEmpresa");
  const int escrituracao = ParametroInteiro("pEscrituracao");
  const TnAmbienteTransacao ambiente = TnAmbienteTransacaoEnum::ValueToEnum(ParametroInteiro("pTipoAmbiente"));
  const int tipoExecucao = ParametroInteiro("pTipoExecucao");
  // Company 0 ends the run before a monitor or a log line exists. Only the sanitation goes on,
  // with 0 as its company.
  if (empresa == 0 && utilitario != TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados) return;

  TnDMConexao& conexao = Contexto().Conexao();
  monitor_ = std::make_unique<TnControleMonitorTransmissaoEvento>(conexao);
  monitor_->SetMensagem("");
  monitor_->SetUtilitario(utilitario);
  monitor_->SetCodigoEmpresa(empresa);
  monitor_->SetEscrituracao(escrituracao);
  monitor_->SetTipoExecucao(tipoExecucao);
  monitor_->SetTipoAmbiente(ambiente);
  const std::string texto = TextoUtilitario(utilitario);
  GravarLinha("Ini | " + texto);
  // A refusal ends with a warning, not an error. The message was blanked before the gate, so the
  // Skip line does not carry a text from before this run.
  if (!monitor_->PodeExecutar()) {
    GravarLinha("Fim | " + texto + " | Skip | " + monitor_->Mensagem());
    monitor_->ConcluirUtilitarioComAdvertencia();
    monitor_.reset();
    return;
  }
  try {
    mensagemCertificado_.clear();
    // The step object is created only once the certificate is accepted or not needed, so a failed
    // check leaves the step's work untouched.
    if (!PrecisaCertificado(utilitario) || ValidarCertificadoEmpresa(empresa, escrituracao)) {
      std::unique_ptr<TnUtilitarioPadraoTransmissaoEventos> passo =
          TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(utilitario);
      passo->SetCodigoEmpresa(empresa);
      passo->SetEscrituracao(escrituracao);
      passo->SetTipoAmbiente(ambiente);
      passo->SetTipoExecucao(tipoExecucao);
      passo->Processar();
      GravarLinha("Fim | " + texto + " | Sucesso");
      monitor_->ConcluirUtilitario();
    } else {
      ExecutarSQLDireto(conexao, kSqlBloquearEmpresaCertificado, TnParametros{kBloqueioCertificado, empresa});
      eSocialRuv(Contexto()).AtualizarEmpresas(0, empresa, empresa);
      monitor_->SetMensagem(mensagemCertificado_);
      GravarLinha("Fim | " + texto + " | Erro | " + monitor_->Mensagem());
      monitor_->FinalizarUtilitario();
    }
  } catch (const std::exception& e) {
    // Set before the log line, which quotes it. Errors raised ahead of the try, by the gate for
    // instance, are not recorded here and go to the caller.
    monitor_->SetMensagem(std::string("Erro: ") + e.what() + ".");
    GravarLinha("Fim | " + texto + " | Erro | " + monitor_->Mensagem());
    monitor_->FinalizarUtilitario();
  }
  monitor_.reset();
}

}  // namespace ostrel

namespace nDPUtilitarioPadraoMonitorTransmissaoEventos_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnDPUtilitarioPadraoMonitorTransmissaoEventos>(
                                           ostrel::kFatosUtilitarioPadrao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPUtilitarioPadraoMonitorTransmissaoEventos_U
