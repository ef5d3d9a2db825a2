#include "nDocumentoHTML_U.h"

#include <ostream>

#include "nModeloRelatorio_U.h"

namespace report {

namespace {

constexpr const char* kEstiloImpressao = R"CSS(
@page { size: A4; margin: 10mm 10mm 12mm 10mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 8.5pt; color: #000; margin: 0; }
@media screen { body { background: #ddd; } .pagina, .meia-pagina { background: #fff; margin: 8px auto; padding: 6mm; max-width: 210mm; } }
.pagina { break-after: page; page-break-after: always; }
.pagina:last-child { break-after: auto; page-break-after: auto; }
.meia-pagina { height: 136mm; overflow: hidden; break-inside: avoid; page-break-inside: avoid; border-bottom: 1px dashed #777; margin-bottom: 2mm; }
.meia-pagina:nth-of-type(2n) { break-after: page; page-break-after: always; border-bottom: none; }
.aviso-documento { color: #b00000; font-weight: bold; border: 1pt solid #b00000; padding: 2mm; margin: 0 0 3mm; }
table { border-collapse: collapse; width: 100%; }
thead { display: table-header-group; }
tfoot { display: table-footer-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
th, td { border: 0.6pt solid #000; padding: 1.2mm 1.5mm; vertical-align: top; text-align: left; }
th { background: #eee; font-weight: bold; }
td.num, th.num { text-align: right; white-space: nowrap; }
h1 { font-size: 12pt; margin: 0 0 2mm 0; }
h2 { font-size: 10pt; margin: 2mm 0 1mm 0; }
.rotulo { font-size: 6.5pt; color: #333; display: block; }
.assinatura { margin-top: 10mm; border-top: 0.6pt solid #000; width: 70%; padding-top: 1mm; }
.total td { font-weight: bold; }
.vazio { font-style: italic; }
)CSS";

}  // namespace

void EscreverInicioHTML(std::ostream& saida, std::string_view titulo, std::string_view estilo) {
  saida << "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"UTF-8\"><title>" << EscaparHTML(titulo)
        << "</title>\n<style>" << kEstiloImpressao << estilo << "</style></head><body>\n";
}

void EscreverFimHTML(std::ostream& saida) { saida << "</body></html>\n"; }

}  // namespace report
