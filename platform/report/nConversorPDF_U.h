#pragma once
// HTML to PDF through the installed browser's headless print (Debian's
// chromium package): its print CSS, page breaks and repeated table headers
// are the browser's own. The converter is run with an argument vector, never
// through a shell, on a file in a private folder, with its own profile there,
// and is killed (with the processes it started) when it takes longer than
// the time limit. TAVIREL_CHROMIUM names another browser executable.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace report {

// No converter installed: the document can still be had as HTML.
class EConversorPDFAusente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The converter failed or exceeded its time.
class EConversorPDF : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgConversorPDFAusente =
    "O conversor de PDF (chromium) não está instalado: instale o pacote chromium ou gere o relatório em HTML";
inline constexpr int kTempoLimitePDFSegundos = 120;

// The converter's executable; empty when none is installed.
std::filesystem::path ConversorPDF();
bool ConversorPDFDisponivel();

// The PDF of the HTML file `html`, which lies in the private folder `pasta`
// (where the converter keeps its profile and writes the PDF).
// EConversorPDFAusente, EConversorPDF.
std::string ConverterHTMLParaPDF(const std::filesystem::path& pasta, const std::filesystem::path& html,
                                 int segundos = kTempoLimitePDFSegundos);

}  // namespace report
