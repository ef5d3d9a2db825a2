#pragma once
// A grid written out as the person sees it: its captions as the header row,
// its rows in its order, the texts in pt-BR form. CSV goes as a spreadsheet
// in Brazil opens it (UTF-8 with BOM, ';' between fields, CRLF, a field
// holding ';', '"' or a line break quoted with its quotes doubled): the one
// CSV writer of the host, for the web grid's export and `show --format csv`
// alike. XLSX keeps numbers as numbers, grouped with their decimals. Rows
// come one at a time from the caller and the XLSX writer keeps one row in
// memory.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host {

struct TnColunaExportada {
  std::string titulo;
  bool numerica = false;  // written as a number in XLSX
  int escala = 0;         // its decimals
};

struct TnCelulaExportada {
  std::string texto;              // as the grid shows it
  std::optional<double> numero;   // a numeric column's value; none when null
};

// Fills the next row and answers true; false when there is none.
using TnProximaLinhaExportada = std::function<bool(std::vector<TnCelulaExportada>&)>;

void ExportarCSV(std::ostream& saida, const std::vector<TnColunaExportada>& colunas,
                 const TnProximaLinhaExportada& proxima);
// The workbook's bytes; throws std::runtime_error when the writer fails.
std::string ExportarXLSX(const std::vector<TnColunaExportada>& colunas, const TnProximaLinhaExportada& proxima,
                         const std::string& nomePlanilha);

}  // namespace host
