#pragma once
// A teacher's partial termination (RESILICAO): some of the class hours of a
// contract end on a date without the contract ending. The row names the
// contract, the date, the payment date, the dismissal motive and the days
// worked in the last month (proposed by AJUSTARDIASTRAB, the person may type
// others); its items per class type (TnRuvDMResilicaoItem, "Contratos") say
// what remains of each class type, its calculated items with their totals
// (TnRuvDMResilicaoEvento) hang below, and the movement and apportionment
// open from the form's actions.
//
// Saving checks, in order: a new row for a dismissed contract is refused on
// DATARESILICAO; a teacher calculation of a competence after the date (the
// date stored before an edit) shows the package's message and cancels (a
// silent cancel on the desktop, "Cancelado pelo usuário" in the web modes);
// the eSocial period of the payment date is open.
// Deleting runs the same later-competence check; the deletion then restores
// the class types the items closed (DesfazerResilicao, once, whichever face
// deletes), removes the vacation receipts the partial termination owed, its
// items, movement, calculated items and apportionment with it, and clears the
// open payroll debts carrying its sequence (ResilicaoSEQ).
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAction;
class TnControleMemCalc;
}  // namespace fw

namespace payroll {
class TDadosRescisao;
}  // namespace payroll

namespace corvane {

inline constexpr const char* kClasseResilicao = "TnRuvDMResilicao";
inline constexpr const char* kClasseResilicaoItem = "TnRuvDMResilicaoItem";
inline constexpr const char* kClasseResilicaoMovim = "TnRuvDMResilicaoMovim";
inline constexpr const char* kClasseResilicaoEvento = "TnRuvDMResilicaoEvento";
inline constexpr const char* kClasseResilicaoRateio = "TnRuvDMResilicaoRateio";
inline constexpr const char* kCaptionResilicao = "Resilição de Professor";
inline constexpr const char* kChaveResilicao = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ";
inline constexpr const char* kRelatorioTermoResilicao = "nruvRRTermoResilicao";
inline constexpr const char* kTituloItensResilicao = "Contratos";

inline constexpr const char* kMsgResilicaoFuncionarioDemitido = "Funcionário está demitido, verifique seu o procedimento.";

// The form's actions.
inline constexpr const char* kActCalcularResilicao = "nActCalcularResilicao";
inline constexpr const char* kCaptionCalcularResilicao = "Calcular Resilição";
inline constexpr const char* kActRateioResilicao = "nActRescisaoRateio";
inline constexpr const char* kCaptionRateioResilicao = "Rateio dos Eventos da Resilição";
inline constexpr const char* kActMovimResilicao = "nActRescisaoMovim";
inline constexpr const char* kCaptionMovimResilicao = "Movimento Resilição";

class TnRuvDMResilicao : public fw::TnDMClientDataSet {
 public:
  TnRuvDMResilicao();
  ~TnRuvDMResilicao() override;

  std::string ChavePrimaria() const override { return kChaveResilicao; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  int PegarTipoObjeto() const override { return 1; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // Set while a calculation runs; set when a movement change was applied.
  bool FCalculando = false;
  bool FAlterouMovim = false;

  fw::TnAction* ActionCalculo() const { return FActionCalculo; }
  fw::TnAction* ActionRateio() const { return FActionResilicaoEvento; }
  fw::TnControleMemCalc* ControleMemCalc() const { return FControleMemCalc.get(); }
  payroll::TDadosRescisao& DadosRescisao() { return *FDadosRescisao; }
  // The calculation's tool actions (nCalculoResilicaoProf_U): off while it
  // runs (the calculation's own stays on in a simulation), and back at its
  // end, when the row is not being edited.
  void DesabilitarAcoesCalculo(bool simulando);
  void TerminarCalculo();

 private:
  void CriarAcoes();
  void AbrirDetalheDaAcao(const char* classe, const char* titulo);
  void nActCalcularResilicaoExecute(fw::TnAction& acao);
  fw::TnData DataParaChecar() const;
  void ChecarDemitido();
  void ExcluirDaResilicao(const fw::TnDelta& delta);

  std::unique_ptr<fw::TnControleMemCalc> FControleMemCalc;
  std::unique_ptr<payroll::TDadosRescisao> FDadosRescisao;
  fw::TnAction* FActionCalculo = nullptr;
  fw::TnAction* FActionResilicaoEvento = nullptr;
  fw::TnAction* FActionResilicaoMovim = nullptr;
};

class TnRuvDCResilicao : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicao; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMResilicao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMResilicao_U
