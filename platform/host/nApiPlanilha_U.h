#pragma once
// The module API's workbooks (docs/api.md): the web grid of a spreadsheet
// module (fw::ITnPlanilhaWeb). "workbook.open" {"class", "template", "name"}
// opens a class that any signed-in user may open (its facts say so: it has
// no menu action whose right could be checked), hands it the template's JSON
// text the person sent (at most kTamanhoMaximoModelo bytes, read strictly:
// a malformed file is a 400 naming its position), runs it and answers the
// instance and the workbook; "workbook.setCell" {"instance", "page", "cell",
// "text"} writes a cell's text, the module recalculates, and answers the
// workbook again. A path on the server is never read for the web.
#include <cstddef>

namespace host::api {

class TnTabelaApi;

inline constexpr std::size_t kTamanhoMaximoModelo = 2 * 1024 * 1024;

void AdicionarOperacoesPlanilha(TnTabelaApi& tabela);

}  // namespace host::api
