#pragma once
// The command line as the headless face of the modules:
//   show CLASS [--where TEXT] [--format table|csv|json]    (nComandosLeitura_U.h)
//   insert CLASS NAME=VALUE ...                            (nComandosEscrita_U.h)
//   update CLASS KEY=VALUE ... --set NAME=VALUE ...   (KEY: the whole key)
//   delete CLASS KEY=VALUE ...
//   run CLASS [--param NAME=VALUE ...] [--files DIR [--overwrite]]   (nComandoRun_U.h)
//   globals                                                (nComandoGlobais_U.h)
// Each goes through the module as a form would. Common options: --database,
// --user (a user's name in USUARIO), --answer CAPTION (repeatable: the
// questions' answers in order). Exit codes: 0 done; 1 a field error
// ("FIELD: message"), a declined question, a key no row has or a failure;
// 2 an unknown class, a key that is not the class's, a name given twice;
// 3 a question left without an answer (printed with its captions; nothing
// is written).
//
// This unit holds what every module command shares: the context they run
// in, the class the line names and the NAME=VALUE texts they read. What they
// print is nSaidaModulo_U.h's.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace fw {
class TnTabelaComandos;
class TnDM;
class TnDMClientDataSet;
struct TnExecucao;
}

namespace host {

inline constexpr const char* kOpcaoUsuario = "--user";
inline constexpr const char* kOpcaoResposta = "--answer";
// A registry's fields to change (update), or a wizard page's (run).
inline constexpr const char* kOpcaoSet = "--set";
// A declined question cancels the command; the person is told, so that a
// script's exit 1 never comes without a word.
inline constexpr const char* kCanceladoPelaResposta = "Operação cancelada pela resposta à pergunta";

// The common options of the module commands, then the commands of each
// family (reading, writing, run, globals).
void AdicionarComandosModulo(fw::TnTabelaComandos& tabela);

// What every module command shares, for the commands of other units:
// ComoComandoModulo opens the database, signs the --user in, installs the
// terminal as the people interface and applies the selection, then runs the
// operation and turns the module's refusals into the exit codes above.
int ComoComandoModulo(fw::TnExecucao& execucao, const std::function<int()>& operacao);
// The options a module command takes (database, user, answers, selection).
const std::vector<std::string>& OpcoesComandoModulo();

// The class the first positional argument names, opened by its action as
// the web opens it: one not registered is a bad argument, one switched off
// by the selection is refused, and with --user the user must hold the
// action's right with the permission the command needs.
fw::TnDM& ClasseDaLinha(fw::TnExecucao& execucao, fw::TnPermissao permissao);
// The same, a registry (a bad argument when it is not one). A module's own
// actions change its rows: by default the right to write there.
fw::TnDMClientDataSet& ModuloDaLinha(fw::TnExecucao& execucao, fw::TnPermissao permissao = fw::TnPermissao::Gravar);
// The class's name as the line gives it, and the positional arguments after it.
const std::string& NomeClasseDaLinha(const fw::TnExecucao& execucao);
std::vector<std::string> ArgumentosAposClasse(const fw::TnExecucao& execucao);
// The screen's caption as its menu item gives it, else the class.
std::string TituloDoModulo(const fw::TnDMClientDataSet& dm);

// NAME=VALUE texts; a malformed or repeated one is a bad argument.
fw::TnParesCampo ParesDaLinha(const std::vector<std::string>& textos);
// "FIELD=VALUE;FIELD=VALUE" as its pairs.
fw::TnParesCampo ParesDaLista(const std::string& resto);
// "NAME:REST" of an option's value (a page's or a grid's name, then what
// is done there); a bad argument naming the option and its form otherwise.
std::pair<std::string, std::string> NomeEResto(const std::string& texto, const char* opcao, const char* forma);
// A row typed from 1: digits only, at least 1.
bool EhLinhaDe1(const std::string& linha);

}  // namespace host
