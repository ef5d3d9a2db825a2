#pragma once
// The calculation lock of a company's period: held as a row of TRAVACALCULO
// while a calculation runs, so that two users or processes never calculate
// the same contracts at once.
//
// The lock works on a connection of its own to the caller's database, so it
// is taken and released at once also while the caller has transaction 1
// open (a module's save). The row is inserted in a statement of its own (a
// second taker hits the key), renewed by its holder every quarter of the
// validity (RENOVACAO) for as long as it is held, and removed when the
// holder ends, also when it fails. Only a dead holder's row is taken over:
// its process on this machine is gone, or the row went unrenewed for longer
// than the validity (a holder on another machine that died or stalled).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Default validity of a lock row: unrenewed past it, its holder is taken for dead.
inline constexpr std::chrono::seconds kValidadeTravaPadrao{120};

class TnTravaCalculo {
 public:
  // `conexao`: the caller's, whose database the lock's own connection opens
  // (on first use). `usuario` names the holder in messages. Nothing is taken yet.
  TnTravaCalculo(fw::TnDMConexao& conexao, int empresa, int periodo, std::string usuario,
                 std::chrono::seconds validade = kValidadeTravaPadrao);
  ~TnTravaCalculo();  // releases the lock when held
  TnTravaCalculo(const TnTravaCalculo&) = delete;
  TnTravaCalculo& operator=(const TnTravaCalculo&) = delete;

  // Takes the lock: true when it is ours now (also when it already was),
  // false while another live holder has it.
  bool VerificarPodeCalcular();
  // Tries again every `intervalo` until `limite` has passed; false then.
  bool AguardarPodeCalcular(std::chrono::milliseconds limite,
                            std::chrono::milliseconds intervalo = std::chrono::milliseconds(200));
  void Liberar();
  // The row was taken over or removed while we held it (we stalled past the
  // validity): whoever calculates under this lock must stop.
  bool Perdida() const { return perdida_; }

  // Renews the row now; the holder's own thread does it every
  // IntervaloRenovacao while the lock is held.
  void Renovar();
  // Before taking the lock (tests renew quicker).
  void DefinirIntervaloRenovacao(std::chrono::milliseconds intervalo) { intervalo_ = intervalo; }

  // Who holds the lock now ("Usuário ana, máquina x, desde dd/mm/yyyy hh:mm:ss"),
  // empty when nobody does.
  std::string DescreverDetentor();

  // "O cálculo da empresa 1, período 3, está em uso por ...".
  std::string MensagemEmUso();

 private:
  fw::TnDMConexao& Propria();
  bool Inserir();
  bool RemoverSeObsoleta();
  void IniciarRenovacao();
  void PararRenovacao();

  fw::TnDMConexao& conexao_;
  std::unique_ptr<fw::TnDMConexao> propria_;
  std::mutex mutexPropria_;  // the renewing thread shares the lock's connection
  int empresa_;
  int periodo_;
  std::string usuario_;
  std::chrono::seconds validade_;
  std::chrono::milliseconds intervalo_;
  std::string token_;
  bool detida_ = false;
  std::atomic<bool> perdida_ = false;

  std::thread renovacao_;
  std::mutex mutexRenovacao_;
  std::condition_variable pararRenovacao_;
  bool parar_ = false;
};

}  // namespace payroll
