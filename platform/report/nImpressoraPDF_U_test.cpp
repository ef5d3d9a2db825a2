#include "nImpressoraPDF_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "nConversorPDF_U.h"
#include "nDocumentoHTML_U.h"
#include "nPastaPrivada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/report/testsupport/nImpressoraPDFFalsa_U.h"

namespace report {
namespace nImpressoraPDF_U_test {

namespace {

std::string Documento(int paginas) {
  std::ostringstream html;
  EscreverInicioHTML(html, "Teste");
  for (int i = 1; i <= paginas; ++i) html << "<section class=\"pagina\">Página " << i << "</section>";
  EscreverFimHTML(html);
  return html.str();
}

TEST(ImpressoraPDF, ChromiumImprimeEContaAsPaginasComQpdf) {
  TnImpressoraPDFChromium impressora;
  if (!impressora.Disponivel()) GTEST_SKIP() << "chromium não instalado: a impressão real não é testada";
  if (::access("/usr/bin/qpdf", X_OK) != 0) GTEST_SKIP() << kMsgContadorPaginasAusente;
  TnPastaPrivada pasta;
  const auto destino = pasta.Caminho() / "Recibo.pdf";
  std::ofstream(destino) << "anterior";
  EXPECT_EQ(impressora.Imprimir(Documento(3), destino), 3);
  std::ifstream lido(destino, std::ios::binary);
  std::string inicio(5, '\0');
  lido.read(inicio.data(), 5);
  EXPECT_EQ(inicio, "%PDF-");
  EXPECT_EQ(PaginasDoPDF(destino), 3);
  EXPECT_EQ(impressora.ContarPaginas(Documento(1)), 1);
}

TEST(ImpressoraPDF, SemChromiumNadaEGravadoEAMensagemDiz) {
  TnPastaPrivada pasta;
  ::setenv("TAVIREL_CHROMIUM", (pasta.Caminho() / "nao-existe").c_str(), 1);
  TnImpressoraPDFChromium impressora;
  EXPECT_FALSE(impressora.Disponivel());
  const auto destino = pasta.Caminho() / "Recibo.pdf";
  for (int vez = 0; vez < 2; ++vez) {
    try {
      if (vez == 0)
        impressora.Imprimir(Documento(1), destino);
      else
        impressora.ContarPaginas(Documento(1));
      ADD_FAILURE() << "imprimiu sem impressora";
    } catch (const EImpressoraPDFAusente& e) {
      EXPECT_STREQ(e.what(), kMsgImpressoraPDFAusente);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(destino));
  ::unsetenv("TAVIREL_CHROMIUM");
}

TEST(ImpressoraPDF, ContagemDeUmArquivoQueNaoEPDFFalha) {
  if (::access("/usr/bin/qpdf", X_OK) != 0) GTEST_SKIP() << kMsgContadorPaginasAusente;
  TnPastaPrivada pasta;
  const auto falso = pasta.Caminho() / "x.pdf";
  std::ofstream(falso) << "não é PDF";
  EXPECT_THROW(PaginasDoPDF(falso), EImpressoraPDF);
}

TEST(ImpressoraPDF, OContextoUsaAImpressoraDefinida) {
  fw::TnContextoHost contexto;
  EXPECT_NE(dynamic_cast<TnImpressoraPDFChromium*>(&ImpressoraPDF(contexto)), nullptr);
  auto falsa = teste::UsarImpressoraFalsa(contexto);
  falsa->paginas = [](std::string_view html) { return html.find("dois") != std::string_view::npos ? 2 : 1; };
  EXPECT_EQ(&ImpressoraPDF(contexto), falsa.get());
  EXPECT_EQ(ImpressoraPDF(contexto).ContarPaginas("um e dois"), 2);
  DefinirImpressoraPDF(contexto, nullptr);
  EXPECT_NE(dynamic_cast<TnImpressoraPDFChromium*>(&ImpressoraPDF(contexto)), nullptr);
}

}  // namespace
}  // namespace nImpressoraPDF_U_test
}  // namespace report
