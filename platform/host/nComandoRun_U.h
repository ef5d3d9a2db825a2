#pragma once
// `tavirel run CLASS [--param NAME=VALUE ...] [--files DIR [--overwrite]]`:
// a process run without a screen, its panel typed with --param, its
// messages shown. The files it offers are saved in --files (a file already
// there kept unless --overwrite, and then nothing written) or only listed;
// the pages it offers are listed; a memo it wrote is printed. Then, by what
// the process is: a work area's menu (--menu GRUPO\ENTRADA opens an entry
// and prints what it opens), a process grid's walk (nRunGrades_U.h), or
// the wizard the run built walked through (nRunAssistente_U.h).
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandoRun(fw::TnTabelaComandos& tabela);

}  // namespace host
