#pragma once
// A workbook written as an .xlsx file with its computed values: one sheet
// per page in order, numbers as numbers, texts and errors as texts, the
// page's row heights and column widths.
#include <string>

#include "nPastaTrabalho_U.h"

namespace report {

// The file's bytes. Throws std::runtime_error when the writer fails.
std::string ExportarPastaXlsx(const TnPastaTrabalho& pasta);

}  // namespace report
