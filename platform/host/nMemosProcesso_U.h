#pragma once
// What a run wrote into a process's memos: the output the screen shows there
// after the run. The command line prints it; the web client gets the panel
// again to show it.
#include <map>
#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace host {

// The texts of the panel's memos, by alias.
using TnTextosMemos = std::map<std::string, std::string>;
TnTextosMemos TextosDosMemos(const fw::ITnProcessoExecutavel& processo);

// The memos whose text the run changed and left not empty, with their texts
// (antes: the texts before the run, a parameter typed for the run counting
// as the text it had).
TnTextosMemos MemosAlterados(const TnTextosMemos& antes, const fw::TnParesCampo& digitados,
                             const fw::ITnProcessoExecutavel& processo);

}  // namespace host
