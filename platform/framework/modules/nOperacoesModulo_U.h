#pragma once
// What a person does on a registry or a process, without a form: the
// command line and the web host call these, so that every module's field
// events, rules, expressions, checks, questions and provider steps run
// exactly as they do behind a form. Values arrive as a person types them
// ("dd/mm/aaaa", "1.234,56"; see ValorDigitado).
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnClientDataSet;
class TnDMClientDataSet;
class TnDM;
class TnField;

// NAME=VALUE as typed (the first '=' splits).
using TnParesCampo = std::vector<std::pair<std::string, std::string>>;
// "NOME=VALOR" texts into pairs; std::invalid_argument names a text without
// '=' or a name given twice (case aside).
TnParesCampo LerParesCampo(const std::vector<std::string>& textos);

// A column of a panel item typed as rows of cells (a grid item).
struct TnColunaDescricaoParam {
  std::string campo;
  std::string legenda;
  std::string tipo;  // "DATE", "NUMERIC(18,4)", ...
};

// What a person sees of an item of a process's panel.
struct TnDescricaoParam {
  std::string alias;
  std::string caption;
  std::string hint;
  std::string controle;  // "edit", "date", "monthyear", "combo", ...
  std::string tipo;      // "DATE", "NUMERIC(18,2)", "" when untyped
  std::string valor;     // as typed back; "******" for a password
  std::string grupo;
  std::string opcoes;    // the choice list, "caption=value;..."
  std::string mascara;   // the edit mask, "999.999.999-99"; empty for none
  std::vector<TnColunaDescricaoParam> colunas;  // a grid item's; none for the others
  bool enabled = true;
  bool visible = true;
  bool required = false;
};

// A process that can run headless: implemented by the process base
// (platform/report), so that hosts need not know it.
class ITnProcessoExecutavel {
 public:
  virtual ~ITnProcessoExecutavel() = default;
  // By alias; an unknown alias or a bad value throws EnParam.
  virtual void DefinirParametro(std::string_view alias, std::string_view texto) = 0;
  // Validates, runs inside transaction 1 and shows its messages; false when
  // the run was cancelled (a declined question).
  virtual bool ExecutarProcesso() = 0;
  // The parameters as a listing (alias, caption, kind, value).
  virtual std::string DescreverParametros() const = 0;
  // The panel as a screen builds it: the items a person sees, in order,
  // with their state and choices. Hidden items, result parameters and group
  // headings stay out (an item's group names its heading). None by default.
  virtual std::vector<TnDescricaoParam> DescreverPainel() const { return {}; }
  // The caption of the run's action.
  virtual std::string CaptionExecutar() const { return "Executar"; }
  // A report (its run prints) rather than a process: the process pickers
  // tell them apart.
  virtual bool EhRelatorio() const { return false; }
  // Its run prints a document (a payslip, a receipt) that the web client
  // shows in a tab of its own.
  virtual bool ImprimeDocumento() const { return false; }
};

// A dataset action the module switched off, asked for by a person.
class EnAcaoDesabilitada : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The dataset actions as a person runs them from a form's buttons, for
// every face (web, command line, tests): an action the module switched off
// is refused with EnAcaoDesabilitada ("A ação Incluir está desabilitada em
// Faixas INSS"); on a read-only dataset the dataset's own "somente leitura"
// refuses it.
void ExigirAcaoHabilitada(const TnDMClientDataSet& dm, TnDataSetAction acao);
// Append.
void IniciarInclusao(TnDMClientDataSet& dm);
// Edit, when browsing.
void IniciarAlteracao(TnDMClientDataSet& dm);
// Post, when in edit or insert.
void PostarRegistro(TnDMClientDataSet& dm);
// Saves (Gravar checked as an action while a row is in edit); a refused
// save leaves the row in edit as typed.
void GravarRegistro(TnDMClientDataSet& dm);
// Deletes the current row and saves; on failure the row comes back.
void ExcluirRegistroAtual(TnDMClientDataSet& dm);
// The same, asked first as a form asks (the module's question, else the
// framework's naming the screen's title and the detail rows that go with it).
void ExcluirRegistroAtualPerguntando(TnDMClientDataSet& dm, const std::string& titulo);

// One field typed as a person types it in the form: the dataset goes into
// edit when browsing (IniciarAlteracao), then the control is entered, the
// text set and the control left, so that the field's Enter/Exit rules run
// as behind a form. A field the person cannot type now (disabled or read
// only: CampoEditavel) is refused before anything runs, with the
// framework's "O campo ... não pode ser alterado" on the field. A failure
// of the text itself (a bad date, number, ...) is an EnField on that field;
// field errors, aborts and cancelled questions pass unchanged.
// A name that is no field but one of the form's free inputs types that
// input (DigitarEntradaLivre, nExtrasFormulario_U.h), the row left as it is.
void DigitarCampo(TnDMClientDataSet& dm, std::string_view campo, std::string_view texto);
// What typing does to a field, run so that its failure is the field's: a
// failure that is no field error, abort, cancelled or unanswerable question becomes an
// EnField on the field (a bad date, a rule of the row refusing the value).
// DigitarCampo sets the text so; a grid cell typed also posts its row so.
void NoCampoDigitado(const TnField& campo, const std::function<void()>& digitar);

// Moves the dataset to the row with these key values (texts typed as the
// fields' types); false when there is none.
bool LocalizarPorChave(TnClientDataSet& ds, const TnParesCampo& chave);
// The row's key as "CAMPO=valor;..." by the module's key.
std::string TextoChave(TnDMClientDataSet& dm);

// Each saves through the module (Gravar) and, on any failure, cancels the
// edit and the pending changes before rethrowing, so that nothing is
// half-done in the module either. They give the form's status labels as
// they stood once the row was typed, before it was saved (what the row's
// save carried: "eSocial: Alteração", ...).
std::vector<TnTextoRotulo> IncluirRegistro(TnDMClientDataSet& dm, const TnParesCampo& valores);
// The names given to update or delete a row are not the module's whole key.
class EChaveRegistro : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The key must be the module's whole key, each field once (EChaveRegistro,
// naming the key's fields, otherwise); EDatabaseError "Registro não
// encontrado: ..." when it matches no row.
std::vector<TnTextoRotulo> AlterarRegistro(TnDMClientDataSet& dm, const TnParesCampo& chave,
                                           const TnParesCampo& valores);
void ExcluirRegistro(TnDMClientDataSet& dm, const TnParesCampo& chave);
// The person's delete: asked first as on a form (TnDMClientDataSet::
// ExcluirPerguntando), titulo naming the screen in the question.
void ExcluirRegistroPerguntando(TnDMClientDataSet& dm, const TnParesCampo& chave, const std::string& titulo);

// Runs a process by its parameters; std::invalid_argument when the module
// is not a process.
bool ExecutarProcesso(TnDM& dm, const TnParesCampo& parametros);

}  // namespace fw
