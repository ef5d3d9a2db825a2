#pragma once
// The dialog that asks the arguments of one formula of an accounting-export
// file layout and composes the formula's token, "[name;fieldtype;arg;...]",
// which the layout parses when the formula is edited again and its file
// writer reads. The dialog knows no formula: the caller (the layout editor)
// describes the formula and adds one parameter item per argument to
// npqPowerParam, calls ConfigurarParam and ShowModal, and reads
// FormulaComposta.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/nFrmDlgScrollBox_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionParamFormula = "Argumentos da Função";
// The argument that is the layout field's fill character.
inline constexpr const char* kArgumentoPreencher = "pPrencher";

// "Valor do campo <legenda> não pode ser Nulo!"
std::string MsgValorCampoNulo(const std::string& legenda);
// The token's separators inside a value would break it:
// "Valor do campo <legenda> não pode conter \";\" nem \"]\"!"
std::string MsgValorCampoSeparador(const std::string& legenda);
// Whether a value can stand inside a token (no ";" and no "]").
bool ValorCabeNoToken(std::string_view valor);

// One argument of a token: the input's name and its value as text.
struct TnArgumentoToken {
  std::string nome;
  std::string valor;
};

// "[" formula ";" tipoCampo, then ";" and each value with blanks and control
// characters trimmed off both ends, "]". The fill character (argument named
// "pPrencher") whose value is empty gives "; ". A value holding ";" or "]"
// throws std::invalid_argument.
std::string ComporTokenFormula(std::string_view formula, int tipoCampo, const std::vector<TnArgumentoToken>& argumentos);

class TnruvFrmParamFormula : public report::TnFrmDlgScrollBox {
 public:
  TnruvFrmParamFormula();

  const std::string& Formula() const { return formula_; }
  void SetFormula(std::string v) { formula_ = std::move(v); }
  void SetAjudaFormula(std::string v) { ajudaFormula_ = std::move(v); }
  void SetTipoCampo(int v) { tipoCampo_ = v; }
  void SetEstaAlterandoFormula(bool v) { alterandoFormula_ = v; }
  // The composed token; empty until GerarFormula runs.
  const std::string& FormulaComposta() const { return formulaComposta_; }
  // The caption of the group box under the inputs (the formula's name).
  const std::string& CaptionGrupoFormula() const { return captionGrupo_; }

  // The argument descriptions, in argument order.
  report::TnpqPowerParam npqPowerParam;

  // Builds the inputs from the argument descriptions, once, after they were
  // added and before the dialog is shown.
  void ConfigurarParam();
  // Composes the token of the inputs as they stand into FormulaComposta.
  void GerarFormula();
  // True when every required input (the fill character aside) has a value
  // and every value fits in a token; else shows the message, focuses the
  // input and answers false.
  bool CheckValores() override;

  void nBtnOkClick() override;
  void nBtnCancelClick() override;
  void FormClose() override;
  // An input received the focus: the description shows the formula's help,
  // an empty line and the input's hint.
  void nFormulaParamEnter(std::size_t indice);
  // The definition of an argument's field: the fill character takes one
  // character at most.
  void npqPowerParamConfigurarFieldDef(TnEntrada& entrada) const;

 protected:
  void EntradaFocada(std::size_t indice) override { nFormulaParamEnter(indice); }
  std::optional<std::string> RecusarTexto(const TnEntrada& entrada, const std::string& texto) const override;

 private:
  std::string formula_, ajudaFormula_, formulaComposta_, captionGrupo_;
  int tipoCampo_ = 0;
  bool alterandoFormula_ = false;
};

}  // namespace corvane
