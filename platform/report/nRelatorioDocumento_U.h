#pragma once
// The reports that print a document of the payroll (payslips, the payroll
// summary, receipts): a TnRelatorioProcesso whose panel names the company,
// the calculation period, the contracts and the format, and whose run writes
// the document page by page into a private temporary folder, showing its
// progress, then offers it as HTML or as PDF (nConversorPDF_U.h). A run with
// no page says kMsgRelatorioVazio and offers nothing.
//
// Each document registers itself in the catalogue of documents (its class
// name and caption) with a static TnRegistroDocumento, so the command line
// lists and runs them by name (`tavirel report --list`, `tavirel report NAME`).
#include <iosfwd>
#include <string>
#include <vector>

#include "nModeloRelatorio_U.h"
#include "nRelatorioProcesso_U.h"
#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace report {

namespace documento {
inline constexpr const char* kCodigoEmpresa = "pCodigoEmpresa";      // the company (required)
inline constexpr const char* kCodigoPerCalculo = "pCodigoPerCalculo";  // the calculation period
inline constexpr const char* kContratos = "pContratos";              // contracts, "1,3-5"; empty: all
inline constexpr const char* kFormato = "pFormato";                  // "pdf" (default) or "html"
inline constexpr const char* kFormatoPDF = "pdf";
inline constexpr const char* kFormatoHTML = "html";
}  // namespace documento

// Writes the pages of a document: each page is a template written over its
// record, one progress step per page.
class TnEscritorPaginas {
 public:
  TnEscritorPaginas(std::ostream& saida, fw::TnFraProgresso* progresso) : saida_(saida), progresso_(progresso) {}

  // The progress bar's total (the pages to come, when known).
  void Total(int paginas);
  void Pagina(const TnModeloRelatorio& modelo, const TnRegistroRelatorio& registro);
  // Text written between pages (a block that groups them), not a page.
  void Texto(std::string_view texto);
  int Paginas() const { return paginas_; }

 private:
  std::ostream& saida_;
  fw::TnFraProgresso* progresso_;
  int paginas_ = 0;
  int total_ = 0;
};

// The run's caption of a document: its run prints it (the web client opens
// the file in a tab of its own).
inline constexpr const char* kCaptionImprimirDocumento = "Imprimir / PDF";

class TnRelatorioDocumento : public TnRelatorioProcesso {
 public:
  void CriarParametros() override;
  bool ImprimeDocumento() const override { return true; }
  // The whole HTML document written to `saida`; the number of pages.
  int EscreverHTML(std::ostream& saida, fw::TnFraProgresso* progresso = nullptr);

 protected:
  virtual std::string TituloDocumento() const = 0;
  // The file name without extension ("holerites_1_7").
  virtual std::string NomeArquivoDocumento() const = 0;
  virtual std::string EstiloDocumento() const { return {}; }
  // What the document says before its pages (a period whose calculation was
  // left halfway); empty: nothing.
  virtual std::string AvisoDocumento() { return {}; }
  // A document of a calculation period (payslips, the summary) takes the
  // selected period by default; one that is not (a vacation or termination
  // receipt, printed from its record) takes none, so the selection never
  // hides the receipt: a period typed still narrows it to that month.
  virtual bool DocumentoDePeriodo() const { return true; }
  virtual void EscreverPaginas(TnEscritorPaginas& escritor) = 0;

  std::vector<TnDocumentoRelatorio> GerarDocumentos() override;

  int Empresa() const;
  // Zero when the panel names none.
  int Periodo() const;
  std::string Contratos() const;
  bool EmPDF() const;
};

// One entry of the catalogue of documents.
struct TnDocumentoCatalogo {
  std::string nome;     // the report's class name
  std::string caption;  // what the menu and the list call it
  bool operator==(const TnDocumentoCatalogo&) const = default;
};

fw::TnListaRegistrada<TnDocumentoCatalogo>& CatalogoDocumentos();

class TnRegistroDocumento {
 public:
  explicit TnRegistroDocumento(TnDocumentoCatalogo documento) : item_(CatalogoDocumentos(), std::move(documento)) {}

 private:
  fw::TnItemRegistrado<TnDocumentoCatalogo> item_;
};

}  // namespace report
