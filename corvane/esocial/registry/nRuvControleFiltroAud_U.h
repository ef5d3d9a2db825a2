#pragma once
// The audit's counters: how many rows in all and in each state, counted on
// the whole table whatever the grid shows, and told to every observer.
#include <memory>
#include <string>
#include <vector>

namespace fw {
class TnDMConexao;
}

namespace corvane {

struct TValorCards {
  int ATodos = 0;
  int ARevisar = 0;
  int ARevisado = 0;
  int AAuditado = 0;
};

class iFiltroObservador {
 public:
  virtual ~iFiltroObservador() = default;
  virtual void AtualizarCards(const TValorCards& valores) = 0;
};

class iFiltroAssunto {
 public:
  virtual ~iFiltroAssunto() = default;
  virtual iFiltroAssunto& ComandoConsulta(std::string comando) = 0;
  virtual iFiltroAssunto& AdicionarObservador(iFiltroObservador& observador) = 0;
  virtual iFiltroAssunto& RemoverObservador(iFiltroObservador& observador) = 0;
  // Counts the rows of the statement by STATUS and tells the observers, in
  // the order they were added.
  virtual void Executar() = 0;
};

class TnRuvControleFiltroAud : public iFiltroAssunto {
 public:
  explicit TnRuvControleFiltroAud(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  iFiltroAssunto& ComandoConsulta(std::string comando) override;
  iFiltroAssunto& AdicionarObservador(iFiltroObservador& observador) override;
  iFiltroAssunto& RemoverObservador(iFiltroObservador& observador) override;
  void Executar() override;

 private:
  fw::TnDMConexao& conexao_;
  std::vector<iFiltroObservador*> observadores_;
  TValorCards valorCards_;
  std::string comando_;
};

}  // namespace corvane
