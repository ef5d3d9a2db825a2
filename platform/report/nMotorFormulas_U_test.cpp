#include "nMotorFormulas_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace report {
namespace nMotorFormulas_U_test {

namespace {

// A page "Modelo" holding `celulas` (address, text), recalculated with `repositorio`.
TnControlePasta Calcular(const std::vector<std::pair<std::string, std::string>>& celulas,
                         const TnRepositorioFuncoesPlanilha& repositorio) {
  TnControlePasta controle;
  TnPagina& p = controle.Pasta().AdicionarPagina("Modelo");
  for (const auto& [endereco, texto] : celulas) {
    auto ref = LerReferencia(endereco);
    p.DefinirTexto(ref->linha, ref->coluna, texto);
  }
  TnMotorFormulas motor(repositorio);
  motor.Recalcular(controle);
  return controle;
}

std::string Valor(const TnControlePasta& controle, const std::string& endereco) {
  auto ref = LerReferencia(endereco);
  const TnCelula* c = controle.Pasta().Paginas()[0].Celula(ref->linha, ref->coluna);
  return c ? c->valor.Exibir() : std::string();
}

TEST(MotorFormulas, AvaliaAsFormulasDaPagina) {
  TnRepositorioFuncoesPlanilha repositorio;
  // x1 counts the rows and columns of an array argument (a kind-4 parameter).
  repositorio.Add(
      "Dimensoes",
      [](TnResultadoFormula& r, const TnParametrosFuncao& p) {
        if (!p.at(0).vetor) return r.AdicionarTexto("sem vetor");
        r.AdicionarTexto(std::to_string(p[0].vetor->size()) + "x" + std::to_string(p[0].vetor->front().size()));
      },
      [](int& n, std::vector<int>& tipos) { n = 1, tipos = {kParametroVetorOpcional}; }, 0, 0, 9001);
  struct Caso {
    const char* celula;
    const char* texto;
    const char* valor;
  };
  const Caso casos[] = {
      {"A1", "14", "14"},
      {"A2", "=A1*2+1.5", "29.5"},
      {"A3", "=\"a;b\"&\"c\"", "a;bc"},
      {"A4", "=SUM(A1:A2)", "43.5"},
      {"A5", "=IF(A1>10;\"grande\";\"pequeno\")", "grande"},
      {"A6", "=C9+1", "8"},  // computed later in the page
      {"C9", "=7", "7"},
      {"B1", "=B2", "#REF!"},  // a cycle
      {"B2", "=B1", "#REF!"},
      {"B3", "=NAOEXISTE(1)", "#NAME?"},
      {"B4", "=1/0", "#DIV/0!"},
      {"B5", "=B4+1", "#DIV/0!"},  // an error travels
      {"B6", "=DIMENSOES(E1:G3)", "3x3"},  // empty cells too
      {"B7", "=dimensoes(A1)", "sem vetor"},
      {"B8", "=$A$1+A$1", "28"},
      {"B9", "=ROUND(10.025;2)", "10.03"},
      {"D1", "=SUM(D5:D6)", "0"},  // empty cells
      {"D2", "=D5+1", "1"},
      {"D3", "texto", "texto"},
  };
  std::vector<std::pair<std::string, std::string>> celulas;
  for (const Caso& c : casos) celulas.emplace_back(c.celula, c.texto);
  const TnControlePasta controle = Calcular(celulas, repositorio);
  for (const Caso& c : casos) EXPECT_EQ(Valor(controle, c.celula), c.valor) << c.celula << " " << c.texto;
}

// A formula holding JavaScript is parsed as a formula only: nothing runs.
TEST(MotorFormulas, TextoJavaScriptNaoExecuta) {
  TnRepositorioFuncoesPlanilha repositorio;
  const TnControlePasta controle = Calcular({{"A1", "=this.__celula = null"},
                                             {"A2", "=(function(){throw 1})()"},
                                             {"A3", "=eval(\"1+1\")"},
                                             {"A4", "=A5"},
                                             {"A5", "5"}},
                                            repositorio);
  for (const char* a : {"A1", "A2", "A3"}) {
    EXPECT_EQ(Valor(controle, a).front(), '#') << a;
  }
  EXPECT_EQ(Valor(controle, "A4"), "5");  // the bridge still answers
}

// A function's failure is its cell's error; the other cells go on.
TEST(MotorFormulas, FalhaDaFuncaoFicaNaCelula) {
  TnRepositorioFuncoesPlanilha repositorio;
  repositorio.Add(
      "Falhar", [](TnResultadoFormula&, const TnParametrosFuncao&) { throw std::runtime_error("consulta falhou"); },
      nullptr, 0, 0, 9002);
  repositorio.Add(
      "CodigoTres", [](TnResultadoFormula& r, const TnParametrosFuncao&) { r.SetErro(kErroValor); }, nullptr, 0, 0, 9003);
  repositorio.Add(
      "Duas",
      [](TnResultadoFormula& r, const TnParametrosFuncao&) {
        r.AdicionarNumero(1);
        r.AdicionarNumero(2);
      },
      nullptr, 0, 0, 9004);
  const TnControlePasta controle =
      Calcular({{"A1", "=FALHAR()"}, {"A2", "=CODIGOTRES()"}, {"A3", "=DUAS()"}, {"A4", "=1+1"}, {"A5", "=A1"}},
               repositorio);
  EXPECT_EQ(Valor(controle, "A1"), "#ERROR!");
  EXPECT_EQ(Valor(controle, "A2"), "#VALUE!");
  EXPECT_EQ(Valor(controle, "A3"), "#ERROR!");  // exactly one value
  EXPECT_EQ(Valor(controle, "A4"), "2");
  EXPECT_EQ(Valor(controle, "A5"), "#ERROR!");
}

TEST(RepositorioFuncoesPlanilha, RecusaNomeOuIdentificadorRepetidoEGuardaOsTipos) {
  TnRepositorioFuncoesPlanilha repositorio;
  auto info = [](int& n, std::vector<int>& tipos) {
    n = 5;
    tipos = {3, 3, 3, 3, kParametroVetorOpcional};
  };
  repositorio.Add("ruvTeste", nullptr, info, 0, 0, 2150);
  EXPECT_THROW(repositorio.Add("RUVTESTE", nullptr, info, 0, 0, 2151), std::invalid_argument);
  EXPECT_THROW(repositorio.Add("outra", nullptr, info, 0, 0, 2150), std::invalid_argument);
  ASSERT_EQ(repositorio.Funcoes().size(), 1u);
  const TnFuncaoPlanilha* f = repositorio.Achar("RuvTeste");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->identificador, 2150);
  EXPECT_EQ(f->contagem, 5);
  EXPECT_EQ(f->tiposParametros, (std::vector<int>{3, 3, 3, 3, 4}));
  EXPECT_EQ(repositorio.AcharPorIdentificador(2150), f);
}

TEST(RepositorioFuncoesPlanilha, ExtracoesDeTextoENumero) {
  TnParametrosFuncao p(4);
  p[0] = {true, TnValorCelula::Numero(10.5), std::nullopt};
  p[1] = {true, TnValorCelula::Texto("12,25"), std::nullopt};
  p[2] = {true, TnValorCelula::Texto("abc"), std::nullopt};
  EXPECT_EQ(ParametroTexto(p, 0), "10.5");
  EXPECT_EQ(ParametroNumero(p, 1), 12.25);
  EXPECT_EQ(ParametroTexto(p, 3), "");
  EXPECT_EQ(ParametroNumero(p, 3), 0);
  EXPECT_EQ(ParametroTexto(p, 9), "");
  EXPECT_THROW(ParametroNumero(p, 2), std::invalid_argument);
}

}  // namespace
}  // namespace nMotorFormulas_U_test
}  // namespace report
