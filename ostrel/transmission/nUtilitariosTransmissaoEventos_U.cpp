#include "nUtilitariosTransmissaoEventos_U.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

struct TnDadosUtilitario {
  const char* texto;
  const char* classe;
};
// By code, 0 to 9.
const TnDadosUtilitario kUtilitarios[] = {
    {"Nenhum", ""},
    {"Serviço Monitor Transmissão Eventos", "TnDPMonitorTransmissaoEventos"},
    {"Serviço Saneamento Pré-dados", "TnDPPreDadosSaneamento"},
    {"Serviço Geração Eventos Pré-dados", "TnDPPreDadosGeracaoTransacao"},
    {"Serviço Geração Eventos Automáticas", "TnDPGeracaoTransacaoAutomatica"},
    {"Serviço Agendar Transações Sob Demanda", "TnDPAgendarTransacoesSobDemanda"},
    {"Serviço Geração XMLs", "TnDPGeracaoXMLEvento"},
    {"Serviço Envio Lotes", "TnDPEnvioLoteEvento"},
    {"Serviço Consulta Lotes", "TnDPConsultarLoteEvento"},
    {"Serviço Ajustes Automáticos", ""},
};

constexpr const char* kCaminhoProcessoExecutar = "/TnVornDMVorn/ProcessoExecutar?_ADerrubarClient=sim&_AActionName=";
constexpr const char* kTipoConteudoPedido = "application/json; charset=utf-8";

int PortaServicoDeTexto(const std::string& texto) {
  if (texto.empty() || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  try {
    return std::stoi(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

// A JSON string of a class name (letters and digits in practice).
std::string TextoJSONUtilitario(const std::string& texto) {
  std::string r = "\"";
  for (char c : texto) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

TnUtilitarioTransmissaoEventos* TomarItemLivre(TnFilaUtilitariosMonitorTransmissaoEvento& fila) {
  std::lock_guard<std::mutex> trava(fila.Trava());
  for (TnUtilitarioTransmissaoEventos* item : fila.Itens())
    if (!item->Executando()) {
      item->SetExecutando(true);
      return item;
    }
  return nullptr;
}

void RetirarELiberarItem(TnFilaUtilitariosMonitorTransmissaoEvento& fila, TnUtilitarioTransmissaoEventos* item) {
  std::lock_guard<std::mutex> trava(fila.Trava());
  if (fila.IndexOf(item) < 0) return;
  fila.Remover(item);
  delete item;
}

}  // namespace

std::vector<std::string> TnUtilitariosTransmissaoEventosEnum::ListaNomes() {
  std::vector<std::string> nomes;
  for (const auto& u : kUtilitarios) nomes.emplace_back(u.texto);
  return nomes;
}

std::string TextoUtilitario(TnUtilitariosTransmissaoEventos utilitario) {
  return TnUtilitariosTransmissaoEventosEnum::GetName(utilitario, TINAME);
}

std::string ClasseDoUtilitario(TnUtilitariosTransmissaoEventos utilitario) {
  const int codigo = CodigoUtilitario(utilitario);
  return codigo >= 0 && codigo < static_cast<int>(std::size(kUtilitarios)) ? kUtilitarios[codigo].classe : "";
}

// ---------------------------------------------------------------- job-service configuration

TnUtilConfiguracaoVorn TnUtilConfiguracaoVorn::GetInstance() {
  const TnConfigTransmissao c = ConfigTransmissaoDoAmbiente();
  TnUtilConfiguracaoVorn cfg;
  cfg.servidor_ = c.servidorTarefas;
  cfg.porta_ = c.portaTarefas;
  cfg.chave_ = c.chaveTarefas;
  return cfg;
}

// ---------------------------------------------------------------- queue item

TnUtilitarioTransmissaoEventos::TnUtilitarioTransmissaoEventos(int codigoEmpresa, int escrituracao,
                                                               TnAmbienteTransacao tipoAmbiente, int tipoExecucao,
                                                               TnUtilitariosTransmissaoEventos utilitario,
                                                               std::string classe)
    : classe_(std::move(classe)),
      codigoEmpresa_(codigoEmpresa),
      escrituracao_(escrituracao),
      tipoAmbiente_(tipoAmbiente),
      tipoExecucao_(tipoExecucao),
      utilitario_(utilitario) {
  const TnUtilConfiguracaoVorn cfg = TnUtilConfiguracaoVorn::GetInstance();
  porta_ = PortaServicoDeTexto(cfg.GetPortanWeb());
  servidor_ = cfg.GetServidor();
  chave_ = cfg.GetChave();
  if (tipoExecucao_ != kExecucaoDPLocal)
    idHttp_ = std::make_unique<TnHTTP>();
  else
    dm_ = &CriarDM(classe_);
}

TnUtilitarioTransmissaoEventos::~TnUtilitarioTransmissaoEventos() {
  if (dm_) {
    try {
      DestruirDM(dm_);
    } catch (const std::exception& e) {
      LogarExcecao("TnUtilitarioTransmissaoEventos", e);
    }
  }
}

// ---------------------------------------------------------------- executors

void TnExecutorManualTransmissaoEventos::Executar() {
  auto* processo = dynamic_cast<TnDMPowerParam*>(utilitario_.DM());
  if (!processo) throw std::logic_error("O utilitário " + utilitario_.Classe() + " não é um processo.");
  processo->SetControlValues("pCodigoEmpresa", std::to_string(utilitario_.CodigoEmpresa()));
  processo->SetControlValues("pEscrituracao", std::to_string(utilitario_.Escrituracao()));
  processo->SetControlValues("pTipoAmbiente",
                             std::to_string(TnAmbienteTransacaoEnum::EnumToValue(utilitario_.TipoAmbiente())));
  processo->SetControlValues("pTipoExecucao", std::to_string(utilitario_.TipoExecucao()));
  processo->Executar();
}

std::string TnExecutorLocalTransmissaoEventos::MontarURL(const TnUtilitarioTransmissaoEventos& u) {
  return u.Protocolo() + "://" + u.Servidor() + ":" + std::to_string(u.Porta()) + kCaminhoProcessoExecutar +
         u.Classe();
}

std::string TnExecutorLocalTransmissaoEventos::MontarCorpo(const TnUtilitarioTransmissaoEventos& u) {
  auto texto = [](long long n) { return "\"" + std::to_string(n) + "\""; };
  return "{\"Class\": " + TextoJSONUtilitario(u.Classe()) + ", \"pCodigoEmpresa\": " + texto(u.CodigoEmpresa()) +
         ", \"pEscrituracao\": " + texto(u.Escrituracao()) +
         ", \"pTipoAmbiente\": " + texto(TnAmbienteTransacaoEnum::EnumToValue(u.TipoAmbiente())) +
         ", \"pTipoExecucao\": " + texto(u.TipoExecucao()) + "}";
}

void TnExecutorLocalTransmissaoEventos::Executar() {
  if (utilitario_.Servidor().empty() || !utilitario_.IdHttp()) return;
  TnHTTP& http = *utilitario_.IdHttp();
  if (!utilitario_.Chave().empty()) http.AdicionarCabecalho(kCabecalhoChaveServicoTarefas, utilitario_.Chave());
  http.Post(MontarURL(utilitario_), MontarCorpo(utilitario_), kTipoConteudoPedido);
}

std::unique_ptr<IExecutorTransmissaoEventos> TnFabricaExecutorTransmissaoEventos::PegarExecutor(
    TnUtilitarioTransmissaoEventos& utilitario) {
  switch (utilitario.TipoExecucao()) {
    case kExecucaoDPLocal:
      return std::make_unique<TnExecutorManualTransmissaoEventos>(utilitario);
    case kExecucaoServicoLocal:
      return std::make_unique<TnExecutorLocalTransmissaoEventos>(utilitario);
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------- queue

namespace {
TnFilaUtilitariosMonitorTransmissaoEvento* gFila = nullptr;
}  // namespace

TnFilaUtilitariosMonitorTransmissaoEvento& TnFilaUtilitariosMonitorTransmissaoEvento::Instancia() {
  // Made when the library loads; a test program that did not start the unit
  // gets it on first use.
  if (!gFila) gFila = new TnFilaUtilitariosMonitorTransmissaoEvento();
  return *gFila;
}

int TnFilaUtilitariosMonitorTransmissaoEvento::IndexOf(const TnUtilitarioTransmissaoEventos* item) const {
  auto it = std::find(itens_.begin(), itens_.end(), item);
  return it == itens_.end() ? -1 : static_cast<int>(it - itens_.begin());
}

void TnFilaUtilitariosMonitorTransmissaoEvento::Remover(const TnUtilitarioTransmissaoEventos* item) {
  auto it = std::find(itens_.begin(), itens_.end(), item);
  if (it != itens_.end()) itens_.erase(it);
}

void TnFilaUtilitariosMonitorTransmissaoEvento::Adicionar(TnUtilitarioTransmissaoEventos* item) {
  std::lock_guard<std::mutex> trava(trava_);
  itens_.push_back(item);
}

int TnFilaUtilitariosMonitorTransmissaoEvento::Count() {
  std::lock_guard<std::mutex> trava(trava_);
  return static_cast<int>(itens_.size());
}

void TnFilaUtilitariosMonitorTransmissaoEvento::Esvaziar() {
  std::vector<TnUtilitarioTransmissaoEventos*> itens;
  {
    std::lock_guard<std::mutex> trava(trava_);
    itens.swap(itens_);
  }
  for (TnUtilitarioTransmissaoEventos* item : itens) delete item;
}

// ---------------------------------------------------------------- pool

std::string MensagemErroThreadMonitor(const std::string& erro, const std::string& origem) {
  return "Ocorreu um erro ao executar uma thread no Monitor de Transmissão de Eventos: Erro: " + erro + ". \r\n" +
         "Origem Técnica: " + origem + ".";
}

void TThreadUtilitarioMonitorTransmissaoEventos::Executar() {
  TnFilaUtilitariosMonitorTransmissaoEvento& fila = TnFilaUtilitariosMonitorTransmissaoEvento::Instancia();
  for (;;) {
    utilitario_ = TomarItemLivre(fila);
    if (!utilitario_) return;
    try {
      std::unique_ptr<IExecutorTransmissaoEventos> executor = criador_(*utilitario_);
      if (executor) executor->Executar();
    } catch (...) {
      RetirarELiberarItem(fila, utilitario_);
      utilitario_ = nullptr;
      throw;
    }
    RetirarELiberarItem(fila, utilitario_);
    utilitario_ = nullptr;
    std::this_thread::sleep_for(pausa_);
  }
}

TnListaThreadsUtilitarioMonitorTransmissaoEvento::TnListaThreadsUtilitarioMonitorTransmissaoEvento()
    : criador_(&TnFabricaExecutorTransmissaoEventos::PegarExecutor) {}

void TnListaThreadsUtilitarioMonitorTransmissaoEvento::Iniciar() {
  std::vector<std::thread> tarefas;
  for (int i = 0; i < numeroThreads_; ++i) {
    tarefas.emplace_back([this] {
      try {
        TThreadUtilitarioMonitorTransmissaoEventos trabalhador(criador_, intervaloItens_);
        trabalhador.Executar();
      } catch (const std::exception& e) {
        Logar(TnNivelLog::Erro, "TnDPMonitorTransmissaoEventos", MensagemErroThreadMonitor(e.what(), typeid(e).name()));
      } catch (...) {
        Logar(TnNivelLog::Erro, "TnDPMonitorTransmissaoEventos", MensagemErroThreadMonitor("desconhecido", "-"));
      }
    });
    if (i + 1 < numeroThreads_) std::this_thread::sleep_for(intervaloInicio_);
  }
  for (std::thread& t : tarefas) t.join();
}

}  // namespace ostrel

namespace nUtilitariosTransmissaoEventos_U {
namespace {
void CriarFila() { ostrel::TnFilaUtilitariosMonitorTransmissaoEvento::Instancia(); }
void LiberarFila() {
  if (ostrel::gFila) {
    ostrel::gFila->Esvaziar();
    delete ostrel::gFila;
    ostrel::gFila = nullptr;
  }
}
const fw::TnUnidadeModulo kUnidade({.aoIniciar = CriarFila, .aoFinalizar = LiberarFila});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nUtilitariosTransmissaoEventos_U
