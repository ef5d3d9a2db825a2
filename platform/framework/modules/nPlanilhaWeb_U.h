#pragma once
// A spreadsheet module as the web grid reaches it. The person sends the
// template's own JSON file (never a path on the server): the module keeps it
// for its next run in place of the file its parameter names, then runs as a
// process (ITnProcessoExecutavel::ExecutarProcesso). The grid shows the
// workbook the run left, with the values the server computed; a cell the
// person edits goes back as its text, and the module recalculates.
#include <string>
#include <string_view>

namespace fw {

class ITnPlanilhaWeb {
 public:
  virtual ~ITnPlanilhaWeb() = default;
  // The template's JSON text, read strictly now (std::invalid_argument naming
  // the position or the item at fault, and nothing kept), and the name its
  // result files are offered under.
  virtual void ReceberModelo(std::string_view textoJSON, std::string_view nome) = 0;
  // The workbook as the grid shows it, as JSON text:
  //   {"pages":[{"name","cells":{"A1":{"text","value","kind"}},"heights":{"3":18},
  //     "widths":{"A":80}}],"names":[{"name","place"}],"active":0}
  // kind: "number", "text", "logical", "error" or "empty"; value as shown.
  virtual std::string PastaExibidaJSON() const = 0;
  // The cell ("B2") of the page (its index) takes the text; the module
  // recalculates. std::invalid_argument for a page or an address that is
  // not there.
  virtual void EditarCelula(int pagina, std::string_view endereco, std::string_view texto) = 0;
};

}  // namespace fw
