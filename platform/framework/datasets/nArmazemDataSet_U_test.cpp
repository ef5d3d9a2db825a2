#include "nArmazemDataSet_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace nArmazemDataSet_U_test {
namespace {

TnArmazemDataSet TextosENumeros(int linhas) {
  TnArmazemDataSet a;
  a.AdicionarColuna(TnDefTipo{TnTipoCampo::Integer});
  a.AdicionarColuna(TnDefTipo{TnTipoCampo::String, 40});
  for (int i = 0; i < linhas; ++i) a.Acrescentar({i, i % 3 == 0 ? TnValor() : TnValor("texto " + std::to_string(i))});
  return a;
}

std::string Texto(const TnArmazemDataSet& a, std::size_t linha) {
  return a.EhNulo(linha, 1) ? "<nulo>" : a.Ler(linha, 1).ComoString();
}

// A text rewritten keeps every other row's: the last row's and a middle
// row's, shorter, as long and longer, to empty and to null and back.
TEST(ArmazemDataSet, TextoReescritoNaoTocaOsOutros) {
  struct Caso {
    std::size_t linha;
    TnValor valor;
  };
  const std::vector<Caso> casos = {
      {9, TnValor("curto")},  {9, TnValor("um texto bem mais longo")}, {4, TnValor("x")},
      {4, TnValor("mesmo tamanho")}, {4, TnValor("mesmo TAMANHO")}, {5, TnValor("")},
      {5, TnValor()},          {0, TnValor("antes nulo")},               {9, TnValor()},
  };
  TnArmazemDataSet a = TextosENumeros(10);
  std::vector<std::string> esperado;
  for (std::size_t l = 0; l < 10; ++l) esperado.push_back(Texto(a, l));
  for (const Caso& c : casos) {
    a.Escrever(c.linha, 1, c.valor);
    esperado[c.linha] = c.valor.EhNulo() ? "<nulo>" : c.valor.ComoString();
    for (std::size_t l = 0; l < 10; ++l) EXPECT_EQ(Texto(a, l), esperado[l]) << "linha " << l;
    EXPECT_EQ(a.Ler(c.linha, 0).ComoInteger(), static_cast<int>(c.linha));
  }
  // Rows added after the rewrites start where the last one ended.
  a.Acrescentar({10, "nova"});
  EXPECT_EQ(Texto(a, 10), "nova");
  EXPECT_EQ(Texto(a, 4), "mesmo TAMANHO");
}

// A row that fails to convert is taken back whole, its text too.
TEST(ArmazemDataSet, LinhaRecusadaNaoDeixaTexto) {
  TnArmazemDataSet a;
  a.AdicionarColuna(TnDefTipo{TnTipoCampo::String, 40});
  a.AdicionarColuna(TnDefTipo{TnTipoCampo::Integer});
  a.Acrescentar({"primeira", 1});
  EXPECT_THROW(a.Acrescentar({"segunda", "não é número"}), EConvertError);
  ASSERT_EQ(a.Linhas(), 1u);
  a.Acrescentar({"terceira", 3});
  EXPECT_EQ(a.Ler(0, 0).ComoString(), "primeira");
  EXPECT_EQ(a.Ler(1, 0).ComoString(), "terceira");
}

}  // namespace
}  // namespace nArmazemDataSet_U_test
}  // namespace fw
