#pragma once
// The command line as the headless face of the modules:
//   show CLASS [--where TEXT] [--format table|csv|json]
//   insert CLASS NAME=VALUE ...
//   update CLASS KEY=VALUE ... --set NAME=VALUE ...   (KEY: the whole key)
//   delete CLASS KEY=VALUE ...
//   run CLASS [--param NAME=VALUE ...] [--files DIR [--overwrite]]
// Each goes through the module as a form would. Common options: --database,
// --user (a user's name in USUARIO), --answer CAPTION (repeatable: the
// questions' answers in order). Exit codes: 0 done; 1 a field error
// ("FIELD: message"), a declined question, a key no row has or a failure;
// 2 an unknown class, a key that is not the class's, a name given twice;
// 3 a question left without an answer (printed with its captions; nothing
// is written).
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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

void AdicionarComandosModulo(fw::TnTabelaComandos& tabela);

// What every module command shares, for the commands of other units:
// ComoComandoModulo opens the database, signs the --user in, installs the
// terminal as the people interface and applies the selection, then runs the
// operation and turns the module's refusals into the exit codes above.
int ComoComandoModulo(fw::TnExecucao& execucao, const std::function<int()>& operacao);
// The options a module command takes (database, user, answers, selection).
const std::vector<std::string>& OpcoesComandoModulo();
// The registry named by the first positional argument (a bad argument when
// it is no registered class or not a registry).
fw::TnDMClientDataSet& ModuloDaLinha(fw::TnExecucao& execucao);
// NAME=VALUE texts; a malformed or repeated one is a bad argument.
fw::TnParesCampo ParesDaLinha(const std::vector<std::string>& textos);
// The row being typed, one "NAME: text" line per shown field that holds a
// value (pinned ones first), as its form shows it, then the form's free
// inputs that hold one.
void EscreverLinhaEmEdicao(fw::TnDMClientDataSet& dm, std::ostream& saida);

// What the form shows beside the row (nExtrasFormulario_U.h, nRotuloStatus_U.h),
// after the row in show and action: the status texts ("[CAMPO] texto", a
// colour other than black in brackets after it), the free inputs, the lists
// that hold rows ("== legenda ==" and their table) and the check-style buttons
// ("Botão legenda: pressionado").
void EscreverExtrasFormulario(fw::TnDMClientDataSet& dm, std::ostream& saida);

// What the screen asked its face to open, taken: a process ("Processo: ..."
// and the run that opens it, parameters typed), a registration ("Cadastro:
// ..." and the show on its record) and a help page ("Endereço: ...").
void EscreverPedidosAbertura(fw::TnDM& tela, std::ostream& saida);
inline constexpr const char* kPrefixoEntradaLivre = "Entrada ";
inline constexpr const char* kEntradaDesabilitada = " (desabilitada)";
inline constexpr const char* kPrefixoBotaoAlternavel = "Botão ";
inline constexpr const char* kBotaoPressionado = "pressionado";
inline constexpr const char* kBotaoSolto = "não pressionado";

}  // namespace host
