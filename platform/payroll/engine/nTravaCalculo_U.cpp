#include "nTravaCalculo_U.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <thread>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kSelecionarTrava =
    "SELECT TOKEN, USUARIO, MAQUINA, PROCESSO, INICIO, RENOVACAO FROM TRAVACALCULO "
    "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P";

std::string NomeMaquina() {
  char nome[256] = {};
  if (gethostname(nome, sizeof nome - 1) != 0) return "?";
  return nome;
}

// A token no other holder shares, in this process or elsewhere.
std::string NovoToken() {
  std::random_device rd;
  std::uniform_int_distribution<unsigned> d(0, 15);
  std::string t;
  for (int i = 0; i < 32; ++i) t += "0123456789abcdef"[d(rd)];
  return t;
}

bool ProcessoVivo(int pid) {
  if (pid <= 0) return false;
  return kill(pid, 0) == 0 || errno == EPERM;
}

std::string Detentor(const TnClientDataSet& linha) {
  return "Usuário " + linha.FieldByName("USUARIO").ComoString() + ", máquina " +
         linha.FieldByName("MAQUINA").ComoString() + ", desde " + linha.FieldByName("INICIO").ComoDataHora().ParaTextoBR();
}

}  // namespace

TnTravaCalculo::TnTravaCalculo(TnDMConexao& conexao, int empresa, int periodo, std::string usuario,
                               std::chrono::seconds validade)
    : conexao_(conexao), empresa_(empresa), periodo_(periodo), usuario_(std::move(usuario)),
      validade_(validade), intervalo_(std::chrono::duration_cast<std::chrono::milliseconds>(validade) / 4),
      token_(NovoToken()) {}

TnTravaCalculo::~TnTravaCalculo() {
  try {
    Liberar();
  } catch (const std::exception& e) {
    // The row stays; unrenewed, the next taker takes it over.
    LogarExcecao("TnTravaCalculo", e);
  }
  PararRenovacao();
}

TnDMConexao& TnTravaCalculo::Propria() {
  if (!propria_) propria_ = conexao_.NovaConexao();
  return *propria_;
}

bool TnTravaCalculo::VerificarPodeCalcular() {
  if (detida_ && !perdida_) return true;
  if (detida_) {  // taken over while we stalled: taken afresh, if it may be
    detida_ = false;
    PararRenovacao();
  }
  bool tomada = false;
  {
    std::lock_guard guarda(mutexPropria_);
    tomada = Inserir() || (RemoverSeObsoleta() && Inserir());
  }
  if (tomada) IniciarRenovacao();
  return tomada;
}

bool TnTravaCalculo::AguardarPodeCalcular(std::chrono::milliseconds limite, std::chrono::milliseconds intervalo) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (!VerificarPodeCalcular()) {
    if (std::chrono::steady_clock::now() + intervalo > fim) return false;
    std::this_thread::sleep_for(intervalo);
  }
  return true;
}

void TnTravaCalculo::Liberar() {
  if (!detida_) return;
  detida_ = false;
  PararRenovacao();
  std::lock_guard guarda(mutexPropria_);
  Propria().Executar("DELETE FROM TRAVACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND TOKEN = :T",
                     {{"E", empresa_}, {"P", periodo_}, {"T", token_}});
}

void TnTravaCalculo::Renovar() {
  std::lock_guard guarda(mutexPropria_);
  if (perdida_) return;
  const auto renovadas =
      Propria().Executar("UPDATE TRAVACALCULO SET RENOVACAO = :R WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
                         "AND TOKEN = :T",
                         {{"R", TnDataHora::Agora()}, {"E", empresa_}, {"P", periodo_}, {"T", token_}});
  if (renovadas == 0) {
    perdida_ = true;
    Logar("TnTravaCalculo", "Trava do cálculo da empresa " + std::to_string(empresa_) + ", período " +
                                std::to_string(periodo_) + " perdida: retomada por outro processo");
  }
}

// A failed renewal is tried again at the next turn: the row lives for the
// whole validity, so one lost statement does not lose it.
void TnTravaCalculo::IniciarRenovacao() {
  PararRenovacao();
  parar_ = false;
  renovacao_ = std::thread([this] {
    std::unique_lock espera(mutexRenovacao_);
    while (!pararRenovacao_.wait_for(espera, intervalo_, [this] { return parar_; })) {
      espera.unlock();
      try {
        Renovar();
      } catch (const std::exception& e) {
        LogarExcecao("TnTravaCalculo", e);
      }
      espera.lock();
    }
  });
}

void TnTravaCalculo::PararRenovacao() {
  if (!renovacao_.joinable()) return;
  {
    std::lock_guard guarda(mutexRenovacao_);
    parar_ = true;
  }
  pararRenovacao_.notify_all();
  renovacao_.join();
}

bool TnTravaCalculo::Inserir() {
  try {
    const TnDataHora agora = TnDataHora::Agora();
    Propria().Executar(
        "INSERT INTO TRAVACALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, TOKEN, USUARIO, MAQUINA, PROCESSO, INICIO, "
        "RENOVACAO) VALUES (:E, :P, :T, :U, :M, :PID, :I, :I)",
        {{"E", empresa_}, {"P", periodo_}, {"T", token_}, {"U", usuario_.substr(0, 100)},
         {"M", NomeMaquina().substr(0, 100)}, {"PID", static_cast<int>(getpid())}, {"I", agora}});
  } catch (const std::exception& e) {
    if (ErroBanco(e) == ebChaveDuplicada) return false;
    throw;
  }
  detida_ = true;
  perdida_ = false;
  return true;
}

// Removes the row when its holder is dead: its process on this machine is
// gone, or the row went unrenewed (RENOVACAO, else INICIO) for longer than
// the validity. The delete names the row's token, so that of two takers over
// the same stale row only one wins.
bool TnTravaCalculo::RemoverSeObsoleta() {
  auto ds = Propria().Abrir(kSelecionarTrava, {{"E", empresa_}, {"P", periodo_}});
  if (ds->IsEmpty()) return true;  // released meanwhile
  const bool processoMorto = ds->FieldByName("MAQUINA").ComoString() == NomeMaquina() &&
                             !ProcessoVivo(ds->FieldByName("PROCESSO").ComoInteger());
  const TnField& renovacao = ds->FieldByName("RENOVACAO");
  const TnDataHora ultima = renovacao.EhNulo() ? ds->FieldByName("INICIO").ComoDataHora() : renovacao.ComoDataHora();
  const auto idadeMs = TnDataHora::Agora().Milissegundos() - ultima.Milissegundos();
  const bool vencida = idadeMs > std::chrono::duration_cast<std::chrono::milliseconds>(validade_).count();
  if (!processoMorto && !vencida) return false;
  Logar("TnTravaCalculo", "Trava do cálculo obsoleta retomada: " + Detentor(*ds));
  return Propria().Executar("DELETE FROM TRAVACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND TOKEN = :T",
                            {{"E", empresa_}, {"P", periodo_}, {"T", ds->FieldByName("TOKEN").ComoString()}}) > 0;
}

std::string TnTravaCalculo::DescreverDetentor() {
  std::lock_guard guarda(mutexPropria_);
  auto ds = Propria().Abrir(kSelecionarTrava, {{"E", empresa_}, {"P", periodo_}});
  return ds->IsEmpty() ? std::string() : Detentor(*ds);
}

std::string TnTravaCalculo::MensagemEmUso() {
  std::string quem = DescreverDetentor();
  return "O cálculo da empresa " + std::to_string(empresa_) + ", período " + std::to_string(periodo_) +
         ", está em uso por outro processo" + (quem.empty() ? std::string() : " (" + quem + ")") +
         ". Aguarde o término e tente novamente.";
}

}  // namespace payroll
