#pragma once
// The audits tab of the EFD-Reinf navigation area: the navigation ("Ações"
// with "Abrir Cadastro", the group "EFD-Reinf" with one item per auditor of
// the audit set), the filter dialog "Filtrar Auditoria" asked before every
// run, the run that lists every finding as a row of the results, and the
// opening of a row's registry followed by its review. Opening belongs to the
// fiscal module: from any other product module it is refused.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nRuvAuditoriaEFDReinf_U.h"
#include "nRuvFrmAuditoriaEFDReinf_U.h"
#include "nRuvIAuditoriaReinf_U.h"
#include "platform/framework/interface/nDialogoEntradas_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgAuditoriaSoFiscal = "Esta auditoria deve ser realizada através do módulo Fiscal!";
inline constexpr const char* kMsgSelecioneItemAuditoria = "Selecione um item para realizar a auditoria!";
inline constexpr const char* kTituloFiltroAuditoria = "Filtrar Auditoria";
inline constexpr int kLarguraFiltroAuditoria = 920;
inline constexpr int kAlturaFiltroAuditoria = 200;

// The product module the screens run for: the fiscal module when the host
// runs it alone, else the payroll.
int ModuloProdutoAuditoriaReinf();

class TnRuvControleAuditoriasEFDReinf {
 public:
  struct TnItemNavegacao {
    std::string grupo;    // "Ações", "EFD-Reinf"
    std::string caption;  // "Abrir Cadastro", the auditor's name
    int imagem;
    std::function<void()> executar;
  };

  TnRuvControleAuditoriasEFDReinf(fw::TnFraProgresso* progresso, int moduloProduto = ModuloProdutoAuditoriaReinf());

  const std::vector<TnItemNavegacao>& Navegacao() const { return navegacao_; }
  // "Executar Todas" / "ActionExecutar", and one auditor by its place in the set.
  void ExecutarTodas() { Executar(std::nullopt); }
  void ExecutarAuditor(std::size_t indice) { Executar(indice); }
  // "Abrir Cadastro" and the grid's double-click on the current row.
  void AbrirCadastro();

  TnRuvFrmAuditoriaEFDReinf& Frame() { return frame_; }
  TnRuvAuditoriaEFDReinf& Auditoria() { return auditoria_; }
  // The dialog's inputs as they stand (the defaults until the person types).
  const fw::TnDialogoEntradas& DialogoFiltro() const { return dialogo_; }

 private:
  void Executar(std::optional<std::size_t> indice);
  void MontarDialogo();
  std::optional<TnFiltroAuditoriaReinf> PerguntarFiltro();

  fw::TnFraProgresso* progresso_;
  int moduloProduto_;
  TnRuvFrmAuditoriaEFDReinf frame_;
  std::map<int, std::shared_ptr<InItemAuditoria>> itensAuditoria_;
  TnRuvAuditoriaEFDReinf auditoria_;
  fw::TnDialogoEntradas dialogo_;
  std::vector<TnItemNavegacao> navegacao_;
  int proximaIdentidade_ = 0;
};

}  // namespace ostrel
