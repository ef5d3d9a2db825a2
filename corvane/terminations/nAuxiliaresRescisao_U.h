#pragma once
// The termination module's small operations that its checks, its effects
// and its undo share: the acquisition-period tests by the absence mode, the
// cursors, the payment limit, the double days, the early end's days, the
// closing of the period of a termination with holiday-pay items, the
// dismissal examination and the employee filter.
//
// Reads the termination module's row (or the row being applied while the
// undo or the effects run), the contract's acquisition periods, leaves for
// military service, tax rows and contract type through its cursors,
// OPCAOSISTEMA, CAUSADEMISSAO, the union's early-end setting, RECIBOFERIAS
// and the termination's movement; answers the tests and values the others
// ask for and writes only the period and receipts a termination with
// holiday-pay items closes, and the dismissal examination it removes.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnAuxiliaresRescisao {
 public:
  explicit TnAuxiliaresRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  // The office's mode of the termination month's absences (the host's
  // "gCalculoFaltas"; 0 when not a number).
  static int ModoCalculoFaltas();
  bool VerificarCalculoFaltas3();
  bool VerificarCalculoFaltas4();
  bool VerificarCalculoFaltas5();
  bool VerificarPeriodoAquisAposRescisao();
  void CarregarAfastServMilit(int empresa, int contrato, fw::TnData data);
  void CarregarImpostoCalculo(int empresa, fw::TnData de, fw::TnData ate, int contrato);
  void CarregarPeriodoAquis(int empresa, int contrato, int situacao);
  void CarregarTipoContrato(int codigoTipoContr);
  void CarregarPeriodoAquisUltimo(int empresa, int contrato);
  fw::TnData AtualizarDataLimite(int empresa, int contrato, int diasFaltas, fw::TnData inicioPeriodo);
  bool VerificarPeriodoAquisQuitado(fw::TnData data);
  int CalcularDiasFeriasDobro(fw::TnData a, fw::TnData b, int dias, int diasExtras);
  int PegarDiasFimContratoAntecipado(int dias);
  void AjustarRecibosFeriasRescisao(int empresa, int contrato, int sequencia, fw::TnData rescisao, fw::TnData projetada);
  void RemoverExameDemissional(fw::TnDelta& delta, fw::TnUpdateKind kind);
  std::string PegarFiltroFuncionarios();
  void AdicionarFuncionariosOrigem(const std::string& funcionarios, bool origemColetivo);
  // The limit date of a period a termination's undo or repair inserts: the
  // vacation is due within the twelve months after the period (CLT art. 134).
  static fw::TnData DataLimitePeriodoInserido(fw::TnData inicio);
  // The SQL conversion of the statements the module runs itself.
  std::string PegarSQLAfastServMilitar() const;
  fw::TnValor ValorUltimo(std::string_view campo) const;

  // The rows of the cursors the helpers load (null: not loaded).
  fw::TnClientDataSet* CurPeriodoAquis() const { return curPeriodoAquis.get(); }
  fw::TnClientDataSet* CurPeriodoAquisUltimo() const { return curPeriodoAquisUltimo.get(); }
  fw::TnClientDataSet* CurTipoContrato() const { return curTipoContrato.get(); }
  fw::TnClientDataSet* CurImpostoCalculo() const { return cImpostoCalculo.get(); }
  fw::TnClientDataSet* CurAfastServMilit() const { return curAfastServMilit.get(); }

 private:
  bool VerificarRescisaoNoPeriodoAquis();
  bool VerificarFimPeriodoAquisNoMes();
  bool RescisaoAposPeriodo();
  TnRuvDMRescisao& modulo_;
  std::unique_ptr<fw::TnClientDataSet> curPeriodoAquis, curAfastServMilit, cImpostoCalculo, curTipoContrato,
      curPeriodoAquisUltimo;
  // The contracts of the collective process that opened the module.
  std::string funcionariosOrigem_;
  bool origemColetivo_ = false;
};

}  // namespace corvane
