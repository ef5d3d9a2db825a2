#include "nTravaCalculo_U.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"

namespace fw::folha {
namespace {

constexpr const char* kSelecionarTrava =
    "SELECT TOKEN, USUARIO, MAQUINA, PROCESSO, INICIO FROM TRAVACALCULO "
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

}  // namespace

TnTravaCalculo::TnTravaCalculo(TnDMConexao& conexao, int empresa, int periodo, std::string usuario,
                               std::chrono::seconds validade)
    : conexao_(conexao), empresa_(empresa), periodo_(periodo), usuario_(std::move(usuario)),
      validade_(validade), token_(NovoToken()) {}

TnTravaCalculo::~TnTravaCalculo() {
  try {
    Liberar();
  } catch (const std::exception& e) {
    // The row stays; its holder being gone, the next taker takes it over.
    LogarExcecao("TnTravaCalculo", e);
  }
}

bool TnTravaCalculo::VerificarPodeCalcular() {
  if (detida_) return true;
  if (conexao_.InTransaction())
    throw std::logic_error("A trava do cálculo é tomada fora da transação");
  if (Inserir()) return true;
  return RemoverSeObsoleta() && Inserir();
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
  conexao_.Executar("DELETE FROM TRAVACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND TOKEN = :T",
                    {{"E", empresa_}, {"P", periodo_}, {"T", token_}});
}

bool TnTravaCalculo::Inserir() {
  try {
    conexao_.Executar(
        "INSERT INTO TRAVACALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, TOKEN, USUARIO, MAQUINA, PROCESSO, INICIO) "
        "VALUES (:E, :P, :T, :U, :M, :PID, :I)",
        {{"E", empresa_}, {"P", periodo_}, {"T", token_}, {"U", usuario_.substr(0, 100)},
         {"M", NomeMaquina().substr(0, 100)}, {"PID", static_cast<int>(getpid())}, {"I", TnDataHora::Agora()}});
  } catch (const std::exception& e) {
    if (ErroBanco(e) == ebChaveDuplicada) return false;
    throw;
  }
  detida_ = true;
  return true;
}

// Removes the row when its holder is dead: its process on this machine is
// gone, or it started longer ago than the validity. The delete names the
// row's token, so that of two takers over the same stale row only one wins.
bool TnTravaCalculo::RemoverSeObsoleta() {
  auto ds = conexao_.Abrir(kSelecionarTrava, {{"E", empresa_}, {"P", periodo_}});
  if (ds->IsEmpty()) return true;  // released meanwhile
  const bool processoMorto = ds->FieldByName("MAQUINA").ComoString() == NomeMaquina() &&
                             !ProcessoVivo(ds->FieldByName("PROCESSO").ComoInteger());
  const auto idadeMs = TnDataHora::Agora().Milissegundos() - ds->FieldByName("INICIO").ComoDataHora().Milissegundos();
  const bool vencida = idadeMs > std::chrono::duration_cast<std::chrono::milliseconds>(validade_).count();
  if (!processoMorto && !vencida) return false;
  Logar("TnTravaCalculo", "Trava do cálculo obsoleta retomada: " + DescreverDetentor());
  return conexao_.Executar("DELETE FROM TRAVACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND TOKEN = :T",
                           {{"E", empresa_}, {"P", periodo_}, {"T", ds->FieldByName("TOKEN").ComoString()}}) > 0;
}

std::string TnTravaCalculo::DescreverDetentor() {
  auto ds = conexao_.Abrir(kSelecionarTrava, {{"E", empresa_}, {"P", periodo_}});
  if (ds->IsEmpty()) return {};
  return "Usuário " + ds->FieldByName("USUARIO").ComoString() + ", máquina " + ds->FieldByName("MAQUINA").ComoString() +
         ", desde " + ds->FieldByName("INICIO").ComoDataHora().ParaTextoBR();
}

std::string TnTravaCalculo::MensagemEmUso() {
  std::string quem = DescreverDetentor();
  return "O cálculo da empresa " + std::to_string(empresa_) + ", período " + std::to_string(periodo_) +
         ", está em uso por outro processo" + (quem.empty() ? std::string() : " (" + quem + ")") +
         ". Aguarde o término e tente novamente.";
}

}  // namespace fw::folha
