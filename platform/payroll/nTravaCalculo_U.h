#pragma once
// The calculation lock of a company's period: held as a row of TRAVACALCULO
// while a calculation runs, so that two users or processes never calculate
// the same contracts at once. The row is inserted in a transaction of its
// own (a second taker hits the key), and removed when the holder ends, also
// when it fails. A row whose holder's process is gone, or older than the
// validity, is stale and may be taken over.
#include <chrono>
#include <string>

namespace fw {
class TnDMConexao;
}

namespace fw::folha {

// Default validity of a lock row: past it a calculation is taken for dead.
inline constexpr std::chrono::seconds kValidadeTravaPadrao{3600};

class TnTravaCalculo {
 public:
  // `usuario` names the holder in messages. Nothing is taken yet.
  TnTravaCalculo(TnDMConexao& conexao, int empresa, int periodo, std::string usuario,
                 std::chrono::seconds validade = kValidadeTravaPadrao);
  ~TnTravaCalculo();  // releases the lock when held
  TnTravaCalculo(const TnTravaCalculo&) = delete;
  TnTravaCalculo& operator=(const TnTravaCalculo&) = delete;

  // Takes the lock: true when it is ours now (also when it already was),
  // false while another live holder has it. Must be called outside
  // transaction 1 (std::logic_error), since the row must be committed at once.
  bool VerificarPodeCalcular();
  // Tries again every `intervalo` until `limite` has passed; false then.
  bool AguardarPodeCalcular(std::chrono::milliseconds limite,
                            std::chrono::milliseconds intervalo = std::chrono::milliseconds(200));
  void Liberar();
  bool Detida() const { return detida_; }
  // Who holds the lock now ("Usuário ana, máquina x, desde dd/mm/yyyy hh:mm:ss"),
  // empty when nobody does.
  std::string DescreverDetentor();

  // "O cálculo da empresa 1, período 3, está em uso por ...".
  std::string MensagemEmUso();

 private:
  bool Inserir();
  bool RemoverSeObsoleta();

  TnDMConexao& conexao_;
  int empresa_;
  int periodo_;
  std::string usuario_;
  std::chrono::seconds validade_;
  std::string token_;
  bool detida_ = false;
};

}  // namespace fw::folha
