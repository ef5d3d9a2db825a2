#pragma once
// The older eSocial work area's controller (TnRuvControleAreaTrabalhoeSocial)
// and its tab (TnRuvControleTelaeSocial). The controller binds the items of
// the form's table: the company scope, the speed-up, the counts and the
// charts to itself; the deletion and the initial loads to the context's
// initial-load actions, "Gerar Eventos Iniciais" only for a company not in
// production, "Eventos SST" to nothing; the nineteen detail items in their
// order. It counts only when asked ("Atualizar Totalizadores", the speed-up,
// a refresh of the process): per status in the table's order, and the four
// batch counts. Each tab but the general view shows the transaction's
// returns below it, freed with the tab.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nRuvControleAreaTrabalho_U.h"
#include "nRuvControleAuditoriaseSocial_U.h"

namespace ostrel {

inline constexpr const char* kClasseDetalheGeral = "TnRuvDMeSocialTransacaoGeral";

class TnRuvControleTelaeSocial : public TnRuvControleTela {
 public:
  using TnRuvControleTela::TnRuvControleTela;
  ~TnRuvControleTelaeSocial() override;

 protected:
  fw::TnDM* CriarFormDetalhe(const std::string& classe) override;
  // The returns' list shown below a tab, and the tab that has none.
  virtual const char* ClasseRetorno() const { return kClasseRetornoTransacao; }
  virtual const char* ClasseSemRetorno() const { return kClasseDetalheGeral; }

 private:
  std::vector<std::pair<std::string, std::string>> FListaDM;  // class, instance name
};

class TnRuvControleAreaTrabalhoeSocial : public TnRuvControleAreaTrabalho {
 public:
  using TnRuvControleAreaTrabalho::TnRuvControleAreaTrabalho;
  ~TnRuvControleAreaTrabalhoeSocial() override;

  int PegarEscrituracao() const override { return 1; }
  std::string PegarClasseDetalheInicial() const override { return "TnRuvDMeSocialTransacao"; }
  std::unique_ptr<TnRuvControleTela> CriarControleTela() override;
  bool PegarPorEmpresa() const override;
  void SetPorEmpresa(bool v) override;
  void ConfigurarAcoes() override;
  void CriarControleAuditorias() override;
  void AtualizarContadores() override;
  void AtualizarMenus() override;
  TnRuvControleAuditorias* ControleAuditorias() const { return FControleAuditorias.get(); }

 private:
  std::unique_ptr<TnRuvControleAuditorias> FControleAuditorias;
};

}  // namespace ostrel
