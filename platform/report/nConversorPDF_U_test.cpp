#include "nConversorPDF_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "nComandoRelatorio_U.h"
#include "nDocumentoHTML_U.h"
#include "nPastaPrivada_U.h"
#include "platform/report/testsupport/nTextoPDFTeste_U.h"

namespace report {
namespace nConversorPDF_U_test {

namespace {

using ::testing::HasSubstr;

TEST(PastaPrivada, SoODonoLeEElaSomeNoFim) {
  std::filesystem::path caminho;
  {
    TnPastaPrivada pasta;
    caminho = pasta.Caminho();
    struct stat s {};
    ASSERT_EQ(::stat(caminho.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    std::ofstream(caminho / "x.html") << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(caminho));
}

TEST(ConversorPDF, DuasPaginasA4ComOTextoDoHTML) {
  if (!ConversorPDFDisponivel()) GTEST_SKIP() << "chromium não instalado: o PDF não é testado";
  TnPastaPrivada pasta;
  const auto html = pasta.Caminho() / "documento.html";
  {
    std::ofstream f(html);
    EscreverInicioHTML(f, "Teste");
    f << "<section class=\"pagina\">Página um: João 1.234,56</section><section class=\"pagina\">Página dois</section>";
    EscreverFimHTML(f);
  }
  const std::string pdf = ConverterHTMLParaPDF(pasta.Caminho(), html);
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_THAT(pdf, HasSubstr("/Count 2"));
  const std::string texto = report::teste::TextoDoPDF(pasta.Caminho() / "documento.pdf");
  if (texto.empty()) GTEST_SKIP() << report::teste::kSemPdftotext;
  EXPECT_THAT(texto, HasSubstr("Página um: João 1.234,56"));
  EXPECT_THAT(texto, HasSubstr("Página dois"));
}

TEST(ConversorPDF, SemConversorDizQueFaltaEOHTMLContinua) {
  TnPastaPrivada pasta;
  ::setenv("TAVIREL_CHROMIUM", (pasta.Caminho() / "nao-existe").c_str(), 1);
  EXPECT_FALSE(ConversorPDFDisponivel());
  try {
    ConverterHTMLParaPDF(pasta.Caminho(), pasta.Caminho() / "documento.html");
    ADD_FAILURE() << "converteu sem conversor";
  } catch (const EConversorPDFAusente& e) {
    EXPECT_STREQ(e.what(), kMsgConversorPDFAusente);
  }
  ::unsetenv("TAVIREL_CHROMIUM");
}

TEST(ConversorPDF, ConversorQueNaoTerminaEMortoNoTempo) {
  TnPastaPrivada pasta;
  const auto lento = pasta.Caminho() / "lento.sh";
  std::ofstream(lento) << "#!/bin/sh\nsleep 30\n";
  std::filesystem::permissions(lento, std::filesystem::perms::owner_all);
  ::setenv("TAVIREL_CHROMIUM", lento.c_str(), 1);
  EXPECT_THROW(ConverterHTMLParaPDF(pasta.Caminho(), pasta.Caminho() / "documento.html", 1), EConversorPDF);
  ::unsetenv("TAVIREL_CHROMIUM");
}

TEST(GravarArquivoExclusivo, ArquivoNovo0600NuncaSobreOutroNemPorLink) {
  TnPastaPrivada pasta;
  const std::string novo = (pasta.Caminho() / "rel.pdf").string();
  GravarArquivoExclusivo(novo, "conteúdo");
  struct stat s {};
  ASSERT_EQ(::stat(novo.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  std::stringstream lido;
  lido << std::ifstream(novo).rdbuf();
  EXPECT_EQ(lido.str(), "conteúdo");
  EXPECT_THROW(GravarArquivoExclusivo(novo, "outro"), std::runtime_error);
  const std::string alvo = (pasta.Caminho() / "alvo").string();
  const std::string link = (pasta.Caminho() / "link.pdf").string();
  std::filesystem::create_symlink(alvo, link);
  EXPECT_THROW(GravarArquivoExclusivo(link, "x"), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(alvo));
}

}  // namespace
}  // namespace nConversorPDF_U_test
}  // namespace report
