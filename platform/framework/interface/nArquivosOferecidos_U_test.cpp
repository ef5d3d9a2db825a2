#include "nArquivosOferecidos_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nArquivosOferecidos_U_test {
namespace {

TEST(NomeArquivoSeguro, DeixaSoUmNomeSemCaminhoNemCaracteresPerigosos) {
  const struct {
    const char* nome;
    const char* esperado;
  } casos[] = {
      {"S-1000.xml", "S-1000.xml"},
      {"../../etc/passwd", "passwd"},
      {"C:\\Users\\x\\relatorio.pdf", "relatorio.pdf"},
      {"..", "arquivo"},
      {"", "arquivo"},
      {".oculto", "oculto"},
      {"a\"b\r\nc.txt", "abc.txt"},
      {"folha março.csv", "folha março.csv"},
      {"fim. ", "fim"},
  };
  for (const auto& c : casos) EXPECT_EQ(NomeArquivoSeguro(c.nome), c.esperado) << c.nome;
  EXPECT_LE(NomeArquivoSeguro(std::string(300, 'x')).size(), 120u);
  // A long name of two-byte letters is cut between characters.
  const std::string cortado = NomeArquivoSeguro(std::string(61, 'a') + std::string(40, 'x') + "ç" + "ç");
  EXPECT_LE(cortado.size(), 120u);
}

TEST(TipoArquivoSeguro, AceitaTiposDeMidiaERecusaOResto) {
  EXPECT_EQ(TipoArquivoSeguro("text/xml"), "text/xml");
  EXPECT_EQ(TipoArquivoSeguro("text/csv; charset=utf-8"), "text/csv; charset=utf-8");
  EXPECT_EQ(TipoArquivoSeguro("text/html\r\nSet-Cookie: x=1"), "application/octet-stream");
  EXPECT_EQ(TipoArquivoSeguro("texto"), "application/octet-stream");
  EXPECT_EQ(TipoArquivoSeguro("text/plain; charset=\"x\r\n\""), "text/plain");
}

TEST(ArquivosOferecidos, GuardaPorContextoEDescartaOsMaisAntigos) {
  TnArquivosOferecidos arquivos;
  const std::string id = arquivos.Oferecer("../a.txt", "abc", "text/plain");
  TnArquivoOferecido lido;
  ASSERT_TRUE(arquivos.Buscar(id, lido));
  EXPECT_EQ(lido.nome, "a.txt");
  EXPECT_EQ(lido.conteudo, "abc");
  EXPECT_EQ(lido.tamanho, 3u);
  EXPECT_FALSE(arquivos.Buscar("999", lido));

  const auto antes = arquivos.Contagem();
  for (size_t i = 0; i < TnArquivosOferecidos::kMaximoArquivos; ++i) arquivos.Oferecer("n.txt", "x", "text/plain");
  EXPECT_FALSE(arquivos.Buscar(id, lido)) << "the oldest goes when the list is full";
  EXPECT_EQ(arquivos.Lista().size(), TnArquivosOferecidos::kMaximoArquivos);
  EXPECT_EQ(arquivos.OferecidosApos(antes).size(), TnArquivosOferecidos::kMaximoArquivos);
  EXPECT_TRUE(arquivos.OferecidosApos(arquivos.Contagem()).empty());
  EXPECT_TRUE(arquivos.Lista().front().conteudo.empty()) << "the list carries no contents";
}

TEST(ArquivosOferecidos, RecusaArquivoMaiorQueOLimite) {
  TnArquivosOferecidos arquivos;
  EXPECT_THROW(arquivos.Oferecer("grande.bin", std::string(TnArquivosOferecidos::kMaximoBytes + 1, 'x'), "x/y"),
               std::length_error);
  EXPECT_TRUE(arquivos.Lista().empty());
}

TEST(ArquivosOferecidos, CadaContextoTemOsSeus) {
  TnContextoHost a, b;
  {
    TnEscopoContexto escopo(a);
    OferecerArquivo("a.txt", "de a", "text/plain");
  }
  EXPECT_EQ(ArquivosOferecidos(a).Lista().size(), 1u);
  EXPECT_TRUE(ArquivosOferecidos(b).Lista().empty());
}

TEST(EnderecosOferecidos, SoHttpsSeguroEOsMaisNovos) {
  TnEnderecosOferecidos enderecos;
  for (const char* recusado : {"http://pagina.example/", "file:///etc/passwd", "javascript:alert(1)", "https://",
                               "https://a.example/\"x\"", "https://a.example/ b", "cmd /c start x", ""})
    EXPECT_THROW(enderecos.Oferecer("Página", recusado), std::invalid_argument) << recusado;
  EXPECT_EQ(enderecos.Contagem(), 0u);
  enderecos.Oferecer("Página", "https://pagina.example/calculo?x=1");
  const auto lista = enderecos.OferecidosApos(0);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].titulo, "Página");
  EXPECT_EQ(lista[0].endereco, "https://pagina.example/calculo?x=1");
  const auto antes = enderecos.Contagem();
  for (size_t i = 0; i < TnEnderecosOferecidos::kMaximoEnderecos; ++i) enderecos.Oferecer("n", "https://n.example/");
  EXPECT_EQ(enderecos.OferecidosApos(0).size(), TnEnderecosOferecidos::kMaximoEnderecos);
  EXPECT_EQ(enderecos.OferecidosApos(antes).size(), TnEnderecosOferecidos::kMaximoEnderecos);
  EXPECT_TRUE(enderecos.OferecidosApos(enderecos.Contagem()).empty());
}

}  // namespace
}  // namespace nArquivosOferecidos_U_test
}  // namespace fw
