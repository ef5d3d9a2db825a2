#pragma once
// The calculation procedures (PROCEDIMENTO): the numbered scripts that pay
// items name in CODIGOPROCED and the calculation runs. The script
// (DETALHPROCED) is edited as program text: Pascal colouring, the completion
// words and the rules of the procedure catalogue
// (platform/payroll/formulas/nCatalogoProcedimento_U.h), a parameter hint and a jump
// between matching "begin" and "end", the last two answered by the free
// functions below so that every face gets the same answer.
//
// A script is compiled with the calculation's own interpreter before it is
// stored: one that does not compile would stop every contract whose pay
// items use it at the next calculation. A blank script is stored as it is:
// the calculation reads it as a procedure without a script.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"

namespace corvane {

inline constexpr const char* kSQLProcedimento01 = "Procedimento01";  // () the highest procedure number first

inline constexpr const char* kMsgProcedimentoEmUso = "Existem Evento(s) que utilizam este Procedimento, favor verificar!";

// The insertion menu of the rules, and its dialog's columns.
inline constexpr const char* kMenuRegrasProcedimento = "Regras (Valores)";
inline constexpr const char* kColunaRegra = "Regra";
inline constexpr const char* kColunaDocRegra = "Documentação (Ajuda)";

inline constexpr const char* kFonteScriptProcedimento = "Courier New";
inline constexpr int kTamanhoFonteScriptProcedimento = 10;

// The highest number a procedure takes (four digits).
inline constexpr int kMaiorCodigoProcedimento = 9999;

// The number proposed for a new procedure after the highest in use: 1 for
// none, the highest plus 1, nothing (nullopt) once the highest is the last.
std::optional<int> ProximoCodigoProcedimento(std::optional<int> maiorEmUso);

// The parameter hint at the caret of a script line (column in code points
// from 0): walking left from the character before the caret, commas count
// parameters, a parenthesised group is skipped whole, and an opening
// parenthesis ends an argument list, whose function is the identifier before
// it when that is a completion word (without regard to case); otherwise the
// walk goes on left of it, counting afresh, for the commas counted were the
// inner call's. Texts in quotes and comments on the line are passed over.
// "Ano" shows the catalogue's lines; the other functions an empty hint.
std::optional<fw::TnDicaParametro> DicaParametroProcedimento(std::string_view linha, int coluna);

// Ctrl+Alt+Left: on "begin" the caret goes to its matching "end", on "end"
// back to its "begin" (nested pairs counted, and "case" and "try", which
// "end" closes too, counted as openers); words in quotes and comments do not
// count. Without a partner the caret goes to the text's end (forward) or
// start (backward). The caret ends at the start of the word it stopped on;
// on any other word it stays.
fw::TnPosicaoTexto SaltarBeginEnd(std::string_view texto, fw::TnPosicaoTexto cursor);

// A rule inserted into a line at the caret column (code points; a caret past
// the line's end inserts at its end): the line becomes its text up to the
// caret, the name, then the rest, and the caret goes right after the name.
struct TnLinhaInserida {
  std::string linha;
  int coluna = 0;
  bool operator==(const TnLinhaInserida&) const = default;
};
TnLinhaInserida InserirRegraNaLinha(std::string_view linha, int coluna, std::string_view regra);

// The rules list of the catalogue as the insertion menu's one group: each
// item named, shown and inserting its rule, its explanation as the hint.
std::vector<fw::TnGrupoInsercao> GruposRegrasProcedimento();

class TnRuvDMProcedimento : public fw::TnDMClientDataSet {
 public:
  ~TnRuvDMProcedimento() override;

  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void ProporCodigo();
  void ChecarScript();
  void ChecarEventosUsando(const fw::TnValor& codigoProced);

  std::unique_ptr<fw::TnClientDataSet> procedimento01_;  // made on first use, refreshed afterwards
};

}  // namespace corvane

namespace nRuvDMProcedimento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcedimento_U
