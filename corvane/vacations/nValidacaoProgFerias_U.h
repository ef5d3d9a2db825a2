#pragma once
// The checks and derived values of a vacation schedule row as it is saved
// (TnRuvDMProgFerias): the row check (ValidarDado) and the before-post
// sequence with its questions, derived dates and the portal decision.
//
// The texts a schedule shares with the receipt (company, contract,
// competence, instalments, overlap, abono date, open period, union
// discounts, vouchers, the abono conflict) are the receipt's constants
// (nValidacaoReciboFerias_U.h); the questions about days, Fridays, short
// vacations and balances are the payroll rules' (folha::TnQuestaoFerias,
// asked for the schedule). A question is put only where a person is at the
// module (TnGanchosProgFerias::modoFormulario); "Não" abandons the save on
// its field when the question names one, else as a cancelled operation.
#include <functional>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// ---- the schedule's own messages and questions ----
inline constexpr const char* kMsgInicioProgMaiorFinal =
    "Data de Início da Programação não pode ser maior que Data Final!";
inline constexpr const char* kMsgInicioProgVazio = "Data de Início da Programação não pode ser vazia!";
inline constexpr const char* kMsgDataAbonoVazia = "Data do Abono não pode ser vazia!";
// A date to disregard outside the vacation: kMsgDataDesconsiderarProg, the
// date (dd/mm/yyyy), kMsgDatasDesconsiderarFora2 (" Fora do Período de Férias!").
inline constexpr const char* kMsgDataDesconsiderarProg = "Data a Desconsiderar ";
// The one third paid apart outside the emergency measures' windows.
inline constexpr const char* kMsgUmTercoMP927 =
    " A MP 927/2020 que permitia o pagamento do adicional de 1/3 de férias em separado,\r\npossui prazo de "
    "validade de 22 de março de 2020 á 19 de julho de 2020.\r\n As férias estão sendo calculadas com parâmetro "
    "\"Paga 1/3\" \r\nconfigurado como \"Não\" fora do prazo de validade da MP 927\r\nDeseja realmente continuar?";

// The period summary the schedule module keeps for the current row (the
// module's own figures; the checks read them and may zero the balance).
struct TnSaldoProgFerias {
  fw::TnDecimal diasDireito = fw::TnDecimal::DeUnidades(0, 2);       // _FDiasDireito
  fw::TnDecimal diasDireitoTotal = fw::TnDecimal::DeUnidades(0, 2);  // FDiasDireitoTotal
  fw::TnDecimal diasJaPagos = fw::TnDecimal::DeUnidades(0, 2);       // _FDiasJaPagos
  fw::TnDecimal diasAbonoJaPagos = fw::TnDecimal::DeUnidades(0, 2);  // _FDiasAbonoJaPagos
  fw::TnDecimal diasSaldo = fw::TnDecimal::DeUnidades(0, 2);         // _FDiasSaldo
};

// What the module gives its checks.
struct TnGanchosProgFerias {
  // The summary of the current row, up to date (the module recounts it
  // before the checks run).
  std::function<TnSaldoProgFerias&()> saldo;
  // Whether the row's dates to disregard are being typed with it (the
  // desktop grid or the web client's detail), and those dates as typed
  // (a zero date for a row left without one).
  std::function<bool()> temDatasDesconsiderar;
  std::function<std::vector<fw::TnData>()> lerDatasDesconsiderar;
  // The dates accepted by the check (empty rows dropped), kept by the
  // module for the rewrite after the row is accepted.
  std::function<void(const std::vector<fw::TnData>&)> guardarDatasDesconsiderar;
  // The doubled days of the row (TnCalculoDobroFerias).
  std::function<void()> calcularDobro;
  // A person at a form (desktop, web client or command line), not the job service.
  std::function<bool()> modoFormulario;
};

class TnValidacaoProgFerias {
 public:
  TnValidacaoProgFerias(fw::TnDMClientDataSet& modulo, TnGanchosProgFerias ganchos);
  // The row check, steps 2 to 10 (the module runs the base's first).
  void ValidarDado();
  // The before-post sequence, steps 1 to 17 (outside import mode; the
  // module runs the base's behaviour, step 18, after it).
  void AntesGravar();
  // Step 19: whether the saved row goes to the companion portal.
  bool DeveSincronizarKiv() const;

  // The dates to disregard the last AntesGravar counted in the end date
  // (typed, or without a grid the row's stored ones).
  const std::vector<fw::TnData>& DatasDesconsiderar() const { return datas_; }

 private:
  // ValidarDado
  void PerguntarConflitoAbono();
  void ValidarCompetInicial();
  void ValidarParcelas();
  void PerguntarUmTercoEmSeparado();
  // AntesGravar
  void ValidarSituacaoPeriodo();
  std::vector<fw::TnData> ConferirDatasDesconsiderar();
  void ValidarDataAbono(int diasDesconsiderar);
  void CalcularSaldo();
  void ValidarPeriodoNaoVencido();
  void ValidarSaldo();
  void ValidarDataInicial();
  void PerguntarInicioEDias();
  void PerguntarDescontosSindicais();
  void PerguntarDescontarVale();
  void CalcularDataRetorno();
  void VerificarProgramacoesSobrepostas();
  void ValidarQtdeDias();

  bool PessoaPresente() const;
  bool Perguntar(const char* texto) const;
  void Questionar(int tipo) const;  // folha::TnQuestaoFerias; "Não" cancels
  bool Inserindo() const;
  bool Editando() const;
  fw::TnField& F(const char* nome) const;
  fw::TnData Data(const char* nome) const;
  int Inteiro(const char* nome) const;
  int InteiroAntigo(const char* nome) const;  // 0 when inserting or empty
  std::string Texto(const char* nome) const;
  void Definir(const char* nome, const fw::TnValor& valor);

  fw::TnDMClientDataSet& modulo_;
  TnGanchosProgFerias ganchos_;
  std::vector<fw::TnData> datas_;
  fw::TnDecimal saldoAntes_;  // the balance before this row's days (step 5)
};

}  // namespace corvane
