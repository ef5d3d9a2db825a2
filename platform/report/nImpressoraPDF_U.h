#pragma once
// The printer that turns a report's HTML document into a PDF file and tells
// how many A4 pages it laid the document out on. Behind an interface, so
// that a process prints through whichever printer the user's context holds:
// the installed browser's headless print (Debian's chromium, the converter
// of nConversorPDF_U.h) with the pages counted by `qpdf --show-npages`
// (Debian's qpdf), or the tests' own. Without the browser the printer is
// absent: nothing is written and the message says so.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fw {
class TnContextoHost;
}

namespace report {

// No printer installed (the browser is missing): no file was written.
class EImpressoraPDFAusente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The printer, or the page count, failed: no file was written.
class EImpressoraPDF : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgImpressoraPDFAusente =
    "A impressora de PDF (chromium) não está instalada nesta máquina: o arquivo PDF não foi gravado";
inline constexpr const char* kMsgContadorPaginasAusente =
    "O contador de páginas de PDF (qpdf) não está instalado: instale o pacote qpdf";

class ITnImpressoraPDF {
 public:
  virtual ~ITnImpressoraPDF() = default;
  virtual bool Disponivel() const = 0;
  // Prints the HTML document into the file `destino` (made or replaced
  // whole, never half written) and answers its page count.
  // EImpressoraPDFAusente, EImpressoraPDF.
  virtual int Imprimir(std::string_view html, const std::filesystem::path& destino) = 0;
  // How many pages the document takes when printed; nothing is kept.
  virtual int ContarPaginas(std::string_view html) = 0;
};

// The browser's print with qpdf's page count.
class TnImpressoraPDFChromium : public ITnImpressoraPDF {
 public:
  bool Disponivel() const override;
  int Imprimir(std::string_view html, const std::filesystem::path& destino) override;
  int ContarPaginas(std::string_view html) override;
};

// The pages of a PDF file, read by `qpdf --show-npages`. EImpressoraPDF.
int PaginasDoPDF(const std::filesystem::path& pdf);

// The printer of the user's context: the browser's, unless one was set.
ITnImpressoraPDF& ImpressoraPDF(fw::TnContextoHost& contexto);
ITnImpressoraPDF& ImpressoraPDF();
// Another printer for the context (the tests' own); null goes back to the
// browser's.
void DefinirImpressoraPDF(fw::TnContextoHost& contexto, std::shared_ptr<ITnImpressoraPDF> impressora);

}  // namespace report
