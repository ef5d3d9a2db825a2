#pragma once
// The module API's process grids (docs/api.md): the grids a process shows
// beside its panel, worked as a person works them. "process.grids" answers
// each shown grid (columns, rows with their values, cell colours and row
// actions, totals) with the gauges, filters, tools and notices beside them;
// "process.tick", "process.edit", "process.focus", "process.insertRow",
// "process.deleteRow" and "process.gridFilter" change them and answer the
// grids again; "process.tool" and "process.rowTool" run a tool (on the
// ticked rows, or on one row) and answer the grids with the process it
// asked to open; "process.openRow" answers the registry a row opens.
// A grid's refusals (an unknown grid, row or item; a tool switched off) are
// the request's fault (400).
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesGradeProcesso(TnTabelaApi& tabela);

}  // namespace host::api
