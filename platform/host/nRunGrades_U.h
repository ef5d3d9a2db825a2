#pragma once
// What `tavirel run` does on a process's grids after the run, as a person
// works them on its screen: the filter chosen (--grid-filter), the rows
// ticked (--tick), the cells typed (--grid-edit), the rows added
// (--grid-add) and focused (--grid-focus), the row's registry shown
// (--open-row) and the tools run in order (--tool, --row-tool), on the
// process's first grid; then each shown grid as a table numbered from 1,
// with its totals, row actions, gauges, filters, tools and notices. An
// unknown grid item, a row not there or a tool switched off is a bad
// argument; a column that cannot be typed is refused on its field.
#include <vector>

#include "platform/framework/interface/nLinhaComando_U.h"

namespace fw {
class ITnProcessoGrade;
}

namespace host {

void AgirNasGrades(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo);

// The options above, in the order the run's help lists them.
std::vector<fw::TnOpcao> OpcoesGradesRun();

}  // namespace host
