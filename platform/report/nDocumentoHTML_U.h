#pragma once
// The frame every printed document shares: an HTML page in pt-BR whose print
// CSS lays it out on A4 (margins, a page break after each page block, table
// headers repeated on each printed page, rows never split) and keeps the
// screen's look close to the paper's. A document writes its start, its pages
// and its end in this order, so that it can be written page by page.
#include <iosfwd>
#include <string_view>

namespace report {

// The class of a block that ends its printed page ("pagina"), and of one that
// takes half of an A4 page ("meia-pagina": two per sheet, the pay envelope).
inline constexpr const char* kClassePagina = "pagina";
inline constexpr const char* kClasseMeiaPagina = "meia-pagina";
// The class of the notice a document opens with (printed in red, on the
// first page only).
inline constexpr const char* kClasseAvisoDocumento = "aviso-documento";

// `estilo` is the document's own CSS, added after the shared one.
void EscreverInicioHTML(std::ostream& saida, std::string_view titulo, std::string_view estilo = {});
void EscreverFimHTML(std::ostream& saida);

}  // namespace report
