#include "nRelatorioDocumento_U.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "nConversorPDF_U.h"
#include "nDocumentoHTML_U.h"
#include "nModeloRelatorio_U.h"
#include "nPastaPrivada_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

void TnEscritorPaginas::Total(int paginas) {
  total_ = paginas;
  if (progresso_) progresso_->ConfigurarProgressoTotal(paginas);
}

void TnEscritorPaginas::Pagina(const TnModeloRelatorio& modelo, const TnRegistroRelatorio& registro) {
  modelo.Escrever(registro, saida_);
  saida_ << '\n';
  ++paginas_;
  if (progresso_) {
    progresso_->IncProgressoTotal("Página " + std::to_string(paginas_) +
                                  (total_ > 0 ? " de " + std::to_string(total_) : std::string()));
    if (progresso_->Cancelado()) throw EAbort();
  }
}

void TnEscritorPaginas::Texto(std::string_view texto) { saida_ << texto; }

void TnRelatorioDocumento::CriarParametros() {
  TnRelatorioProcesso::CriarParametros();
  SetCaptionExecutar(kCaptionImprimirDocumento);
  TnpqPowerParam& p = Params();
  const int empresa = PegarEmpresaAtiva();
  p.AddItem(documento::kCodigoEmpresa, "Empresa", {TnTipoCampo::String, 10})
      .SetRequired(true)
      .SetValorPadrao(empresa > 0 ? std::to_string(empresa) : std::string());
  p.AddItem(documento::kCodigoPerCalculo, "Período de Cálculo", {TnTipoCampo::String, 10})
      .SetValorPadrao(DocumentoDePeriodo() ? PegarValorExternalVar("gCodigoPerCalculo") : std::string());
  p.AddItem(documento::kContratos, "Contratos", {TnTipoCampo::String, 4000});
  p.AddItem(documento::kFormato, "Formato", {TnTipoCampo::String, 4}, TnControleParam::Combo)
      .SetNomesValores("PDF=pdf;HTML=html")
      .SetValorPadrao(documento::kFormatoPDF)
      .SetRequired(true);
}

int TnRelatorioDocumento::Empresa() const {
  const int e = InteiroDeTextoOuZero(ApararEspacos(GetControlValues(documento::kCodigoEmpresa)));
  if (e <= 0) throw EnParam(documento::kCodigoEmpresa, "Empresa inválida");
  return e;
}

int TnRelatorioDocumento::Periodo() const {
  return InteiroDeTextoOuZero(ApararEspacos(GetControlValues(documento::kCodigoPerCalculo)));
}

std::string TnRelatorioDocumento::Contratos() const {
  return std::string(ApararEspacos(GetControlValues(documento::kContratos)));
}

bool TnRelatorioDocumento::EmPDF() const {
  return EmMinusculas(ApararEspacos(GetControlValues(documento::kFormato))) != documento::kFormatoHTML;
}

int TnRelatorioDocumento::EscreverHTML(std::ostream& saida, TnFraProgresso* progresso) {
  EscreverInicioHTML(saida, TituloDocumento(), EstiloDocumento());
  if (const std::string aviso = AvisoDocumento(); !aviso.empty())
    saida << "<p class=\"" << kClasseAvisoDocumento << "\" role=\"alert\">" << EscaparHTML(aviso) << "</p>\n";
  TnEscritorPaginas escritor(saida, progresso);
  EscreverPaginas(escritor);
  EscreverFimHTML(saida);
  return escritor.Paginas();
}

std::vector<TnDocumentoRelatorio> TnRelatorioDocumento::GerarDocumentos() {
  const bool pdf = EmPDF();
  // Asked for PDF without a converter: said before any page is read.
  if (pdf && !ConversorPDFDisponivel()) throw EConversorPDFAusente(kMsgConversorPDFAusente);
  TnPastaPrivada pasta;
  const std::filesystem::path html = pasta.Caminho() / "documento.html";
  int paginas = 0;
  {
    std::ofstream arquivo(html, std::ios::binary | std::ios::trunc);
    if (!arquivo) throw std::runtime_error("Não foi possível gravar o relatório na pasta temporária");
    TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.MostrarTexto(TituloDocumento());
    paginas = EscreverHTML(arquivo, &progresso);
    if (!arquivo.flush()) throw std::runtime_error("Não foi possível gravar o relatório na pasta temporária");
  }
  if (paginas == 0) return {};
  if (pdf) return {{NomeArquivoDocumento() + ".pdf", "application/pdf", ConverterHTMLParaPDF(pasta.Caminho(), html)}};
  std::ifstream arquivo(html, std::ios::binary);
  std::ostringstream conteudo;
  conteudo << arquivo.rdbuf();
  return {{NomeArquivoDocumento() + ".html", "text/html; charset=UTF-8", conteudo.str()}};
}

TnListaRegistrada<TnDocumentoCatalogo>& CatalogoDocumentos() {
  static TnListaRegistrada<TnDocumentoCatalogo> lista;
  return lista;
}

}  // namespace report
