#pragma once
// What the wizard's two data steps ("Dados Obrigatórios", "Dados Não
// Obrigatórios") share as pages: opening the staged company and contract's
// row (inserted when there is none), the message when the first step staged
// nothing, the copy of a shared value into a field by the field's kind, and
// the post of the row the page leaves.
//
// Reads the staged admission (ControleAdmissao()) and the step's own table,
// through a statement with the company and contract bound; writes only the
// step module's row.
#include <string>
#include <string_view>

#include "nRuvOControleAdmissao_U.h"

namespace fw {
class TnDM;
class TnDMClientDataSet;
class TnField;
}  // namespace fw

namespace report {
class IWizardControl;
}

namespace corvane {

inline constexpr const char* kMsgSelecionarDadosIniciais =
    "É necessário selecionar um cadastro em Dados Iniciais para continuar.";
inline constexpr const char* kMsgTipoDadoNaoImplementado = "Tipo de dado não implementado";

// The document portal's import opens both steps by class name under this
// suffix, checks off: the row is written as the portal handed it over (the
// record's own rules and the acquisition start of an assigned worker still
// hold).
inline constexpr const char* kSufixoPassoAdmissaoKiv = "Kiv";
// Whether the step is the portal import's instance, its checks off.
bool ChecagensDesligadasPassoAdmissao(const fw::TnDM& dm);

// Opens the step's row of the staged admission: false (and nothing opened)
// when the admission is integrated, or when nothing was staged (the message
// shown). A new row takes the staged company and contract; an existing one
// goes into edit.
bool PrepararLinhaPassoAdmissao(fw::TnDMClientDataSet& dm, std::string_view tabela);

// Shows the step's page: in the cloud mode the staged values the step shows
// go into the shared values (false: nothing else to do); elsewhere the row
// is opened (above) and the person loaded in the first step handed over,
// unless the step's row was staged already. True when the row is open for
// the copy of the shared values.
bool MostrarPassoAdmissao(fw::TnDMClientDataSet& dm, report::IWizardControl* wizard, TnPassoAdmissao passo);

// The shared text into the field by its kind: texts as they are, whole
// numbers converted (0 when not a number), dates and date-times parsed (a
// text that is not a date is refused); another kind is refused with
// "Tipo de dado não implementado".
void DefinirCampoDoTextoWizard(fw::TnField& campo, const std::string& texto);
// A whole number as the shared value gives it: 0 when not a number.
int InteiroDoTextoWizard(const std::string& texto);

// The row being edited is saved (posted and applied); nothing otherwise.
void PostarPassoAdmissao(fw::TnDMClientDataSet& dm);
// Leaving the page forward: the row being edited saved, then the edit
// ended; false (nothing done) when the row was not being edited.
bool SairDoPassoAdmissao(fw::TnDMClientDataSet& dm);
// Outside the cloud a step edits its one row: no insert, no query and no
// moving to another row.
void DesabilitarNavegacaoPassoAdmissao(fw::TnDMClientDataSet& dm);

}  // namespace corvane
