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
#include <string>

namespace fw {
class TnTabelaComandos;
}

namespace host {

inline constexpr const char* kOpcaoUsuario = "--user";
inline constexpr const char* kOpcaoResposta = "--answer";

void AdicionarComandosModulo(fw::TnTabelaComandos& tabela);

}  // namespace host
