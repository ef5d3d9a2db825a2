#pragma once
// A document report run by its name, unattended, and printed to a PDF file
// (an automation's receipts): the report's class is "T" + its name, any case
// (the catalogue of documents, nRelatorioDocumento_U.h), its panel filled
// from a stored parameter list, its pages printed through the context's PDF
// printer (nImpressoraPDF_U.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The list alternates name and value (payroll::GetParamsToList); names the
// report's panel lacks are passed over. True when the report gave a
// document of one page or more and it was printed into `destino`; false,
// with no file written, when no such report is installed here or it gave no
// page. The report's and the printer's failures raise.
bool ImprimirRelatorioPorNomePDF(std::string_view relatorio, const std::vector<std::string>& parametros,
                                 const std::filesystem::path& destino);

}  // namespace report
