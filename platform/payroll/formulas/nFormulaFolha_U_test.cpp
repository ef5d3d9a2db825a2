#include "nFormulaFolha_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCatalogoFormula_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {
namespace nFormulaFolha_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// A calculation with known figures: pay item c has value 10c, base 100c,
// reference 60c minutes and type t 1000c + t; situation s has 8s day hours,
// 2s night hours and s + 1 days of leave. It records what is asked.
class TnContextoFalso : public ITnContextoCalculo {
 public:
  std::map<std::string, TnDecimal> variaveis{
      {"CargaHoraMensal", 220}, {"DiasMes", 30}, {"DiasFolga", 4}, {"DiasCompensado", 2},
      {"HorasNoturnas", D("10.5")}, {"Extra", 7}, {"Enorme", D("9999999999999999999999999")},
  };
  std::map<std::string, TnDecimal> campos{{"X1", D("12.5")}, {"vale", 3}};
  std::vector<std::string> pedidos;

  std::optional<TnDecimal> Variavel(std::string_view nome) override {
    pedidos.push_back("v:" + std::string(nome));
    return Procurar(variaveis, nome);
  }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view nome) override {
    pedidos.push_back("c:" + std::string(nome));
    return Procurar(campos, nome);
  }
  TnDecimal EventoValor(int c) override { return Pedir("valor", c, 10 * c); }
  TnDecimal EventoBase(int c) override { return Pedir("base", c, 100 * c); }
  TnDecimal EventoReferencia(int c) override { return Pedir("referencia", c, 60 * c); }
  TnDecimal EventoTipo(int c, int tipo) override { return Pedir("tipo", c, 1000 * c + tipo); }
  TnDecimal HorasDiurnasSituacao(int s) override { return 8 * s; }
  TnDecimal HorasNoturnasSituacao(int s) override { return 2 * s; }
  TnDecimal DiasAfastamentoNoAno(int s) override { return s + 1; }

  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> args) override {
    pedidos.push_back("f:" + std::string(nome));
    const bool umNumero = args.size() == 1 && std::holds_alternative<TnDecimal>(args[0]);
    const bool umTexto = args.size() == 1 && std::holds_alternative<std::string>(args[0]);
    if (nome == "Dobro" && umNumero) return ComoDecimal(args[0]) * TnDecimal(2);
    if (nome == "Verdade") return true;
    if (nome == "Texto") return std::string("abc");
    if (nome == "Tamanho" && umTexto) return TnDecimal(static_cast<int>(ComoTexto(args[0]).size()));
    return std::nullopt;
  }

 private:
  static std::optional<TnDecimal> Procurar(const std::map<std::string, TnDecimal>& m, std::string_view nome) {
    const auto it = m.find(std::string(nome));
    return it == m.end() ? std::nullopt : std::optional<TnDecimal>(it->second);
  }
  TnDecimal Pedir(const char* oque, int codigo, int valor) {
    pedidos.push_back(std::string(oque) + ":" + std::to_string(codigo));
    return valor;
  }
};

TnDecimal Avaliar(std::string_view texto) {
  TnContextoFalso contexto;
  return TnFormula::Compilar(texto).Avaliar(contexto);
}

struct TnCasoValor {
  const char* texto;
  const char* esperado;
};

TEST(FormulaFolha, CalculaCadaConstrucaoDaLinguagem) {
  const TnCasoValor casos[] = {
      // precedence, associativity, unary signs, decimals with either mark
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"10 - 4 - 3", "3"},
      {"100 / 10 / 5", "2"},
      {"-2 * 3", "-6"},
      {"- -2", "2"},
      {"+3", "3"},
      {"2 * -3", "-6"},
      {"1,5 + 1.5", "3"},
      {"10 / 3", "3.3333333333"},
      {"2 / 0", "0"},
      {"1 +\n  2", "3"},
      // comparisons give 1/0 and bind loosest
      {"1 + 2 > 2", "1"},
      {"3 = 3,00", "1"},
      {"2 <> 2", "0"},
      {"2 < 3", "1"},
      {"3 <= 3", "1"},
      {"4 >= 5", "0"},
      {"5 > 4", "1"},
      // conditions
      {"condIF(1 > 0; 10; 20)", "10"},
      {"condIF(0; 10; 20)", "20"},
      {"condIF(0,5; 1; 2)", "1"},
      {"condAND(1; 1)", "1"},
      {"condAND(1; 0)", "0"},
      {"condOR(0; 0)", "0"},
      {"condOR(0; 2)", "1"},
      {"condMAIOR(2; 1)", "1"},
      {"condMAIOR(1; 1)", "0"},
      {"condMAIORIGUAL(1; 1)", "1"},
      {"condMAIORIGUAL(0; 1)", "0"},
      {"condMENOR(1; 2)", "1"},
      {"condMENOR(2; 2)", "0"},
      {"condMENORIGUAL(2; 2)", "1"},
      {"condMENORIGUAL(3; 2)", "0"},
      {"condIGUAL(2; 2.00)", "1"},
      {"condIGUAL(2; 3)", "0"},
      {"condIN(3; 1; 2; 3)", "1"},
      {"condIN(4; 1; 2; 3)", "0"},
      {"condIN(1; 1)", "1"},
      {"condBETWEEN(5; 1; 5)", "1"},
      {"condBETWEEN(1; 1; 5)", "1"},
      {"condBETWEEN(0; 1; 5)", "0"},
      {"condBETWEEN(5,01; 1; 5)", "0"},
      {"condBETWEEN(3; 5; 1)", "1"},
      {"CONDIF(1; 2; 3) + condif(0; 2; 3)", "5"},
      // pay items and situations
      {"EventoValor(5)", "50"},
      {"EventoBase(5)", "500"},
      {"EventoReferencia(5)", "300"},
      {"EventoTipo(5; 2)", "5002"},
      {"EventoTipo(5; 1 + 1)", "5002"},
      {"HorasDiurnasSituacao(3)", "24"},
      {"HorasNoturnasSituacao(1 + 2)", "6"},
      {"DiasAfastamentoNoAno(3)", "4"},
      // variables, the inserted names, case, custom fields
      {"vCargaHoraMensal", "220"},
      {"VCARGAHORAMENSAL + vcargahoramensal", "440"},
      {"vDiaFolga", "4"},
      {"vDiasFolga", "4"},
      {"vDiaCompensado", "2"},
      {"vHorasNoturnas * 2", "21"},
      {"vExtra", "7"},
      {"X1 * 2", "25"},
      {"vale", "3"},
      // other functions go to the context
      {"Dobro(21)", "42"},
      {"Dobro(EventoValor(1))", "20"},
      {"Verdade() + 1", "2"},
      {"Tamanho('abcd')", "4"},
      // realistic ones; each division keeps 10 decimals before the next step:
      // 10 / 220 = 0.0454545455; * 1.5 * 120 = 8.18181819; / 60 = 0.1363636365
      {"condIF(condAND(vDiasMes = 30; condIN(vDiaFolga; 4; 5)); EventoValor(3) / vDiasMes * 30; 0)", "30"},
      {"EventoValor(1) / vCargaHoraMensal * 1,5 * EventoReferencia(2) / 60", "0.1363636365"},
  };
  for (const TnCasoValor& c : casos) {
    SCOPED_TRACE(c.texto);
    try {
      EXPECT_EQ(Avaliar(c.texto), D(c.esperado)) << Avaliar(c.texto).ParaTexto();
    } catch (const EnFormula& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

struct TnCasoErro {
  const char* texto;
  const char* mensagem;  // the whole message, position included
  int linha;
  int coluna;
};

TEST(FormulaFolha, ErrosDizemOQueEOnde) {
  const TnCasoErro casos[] = {
      // compiling
      {"", "Fórmula vazia (linha 1, coluna 1)", 1, 1},
      {"   ", "Fórmula vazia (linha 1, coluna 1)", 1, 1},
      {"1 +", "Fórmula incompleta: falta um valor (linha 1, coluna 4)", 1, 4},
      {"1 + * 2", "Falta um valor antes de '*' (linha 1, coluna 5)", 1, 5},
      {"(1 + 2", "Parêntese aberto sem o de fechamento (linha 1, coluna 1)", 1, 1},
      {"condIF(1; 2; (3)", "Parêntese aberto sem o de fechamento (linha 1, coluna 7)", 1, 7},
      {"1 + 2)", "Parêntese fechado sem o de abertura (linha 1, coluna 6)", 1, 6},
      {"()", "Falta um valor antes de ')' (linha 1, coluna 2)", 1, 2},
      {"(1 2)", "Esperado ')' em vez de '2' (linha 1, coluna 4)", 1, 4},
      {"1 2", "Texto inesperado após o fim da fórmula: 2 (linha 1, coluna 3)", 1, 3},
      {"condIF(1; 2 3)", "Esperado ';' ou ')' em vez de '3' (linha 1, coluna 13)", 1, 13},
      {"condIF(1, 2, 3)", "Caractere inesperado: ',' (os argumentos são separados por ';') (linha 1, coluna 9)", 1, 9},
      {"1 @ 2", "Caractere inesperado: '@' (linha 1, coluna 3)", 1, 3},
      {"12abc", "Número inválido: 12abc (linha 1, coluna 1)", 1, 1},
      {"2 * 1.2.3", "Número inválido: 1.2.3 (linha 1, coluna 5)", 1, 5},
      {"1,2,3", "Número inválido: 1,2,3 (linha 1, coluna 1)", 1, 1},
      {"'abc", "Texto sem a aspa de fechamento (linha 1, coluna 1)", 1, 1},
      {"condIF(1; 2)", "Número de argumentos inválido em condIF: esperados 3, informados 2 (linha 1, coluna 1)", 1, 1},
      {"condIN(1)", "Número de argumentos inválido em condIN: esperados ao menos 2, informados 1 (linha 1, coluna 1)",
       1, 1},
      {"1 + eventovalor()", "Número de argumentos inválido em EventoValor: esperados 1, informados 0 (linha 1, coluna 5)",
       1, 5},
      {"EventoValor(vDiasMes)", "EventoValor: o código do evento deve ser um número inteiro (linha 1, coluna 13)", 1, 13},
      {"EventoTipo(1,5; 1)", "EventoTipo: o código do evento deve ser um número inteiro (linha 1, coluna 12)", 1, 12},
      {"condIF + 1", "Faltam os argumentos de condIF (linha 1, coluna 1)", 1, 1},
      // evaluating
      {"1 + vXYZ", "Variável desconhecida: vXYZ (linha 1, coluna 5)", 1, 5},
      {"1 +\n\t vXYZ", "Variável desconhecida: vXYZ (linha 2, coluna 3)", 2, 3},
      {"Tamanho('ação') + vXYZ", "Variável desconhecida: vXYZ (linha 1, coluna 19)", 1, 19},
      {"Naoexiste", "Variável desconhecida: Naoexiste (linha 1, coluna 1)", 1, 1},
      {"2 * Nada(1)", "Função desconhecida: Nada (linha 1, coluna 5)", 1, 5},
      {"'abc' + 1", "Valor não numérico: 'abc' (linha 1, coluna 1)", 1, 1},
      {"Texto() + 1", "A função Texto não retornou um número: abc (linha 1, coluna 1)", 1, 1},
      {"HorasDiurnasSituacao(1,5)", "O código da situação deve ser um número inteiro: 1.5 (linha 1, coluna 22)", 1, 22},
      {"EventoTipo(1; 0,5)", "O tipo deve ser um número inteiro: 0.5 (linha 1, coluna 15)", 1, 15},
      {"99999999999999999999 * 99999999999999999999", "Valor fora do limite dos números (linha 1, coluna 22)", 1, 22},
  };
  for (const TnCasoErro& c : casos) {
    SCOPED_TRACE(c.texto);
    try {
      const TnDecimal v = Avaliar(c.texto);
      ADD_FAILURE() << "calculou " << v.ParaTexto();
    } catch (const EnFormula& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
      EXPECT_EQ(e.linha, c.linha);
      EXPECT_EQ(e.coluna, c.coluna);
    }
  }
}

std::string Repetir(std::string_view pedaco, int vezes) {
  std::string r;
  for (int i = 0; i < vezes; ++i) r += pedaco;
  return r;
}

// The limit counts nesting (parentheses, signs, arguments), never the terms
// of one sum or product: a long sum of pay items is an ordinary formula.
TEST(FormulaFolha, AninhamentoLimitadoTermosNao) {
  struct Caso {
    std::string texto;
    const char* esperado;  // nullptr: refused as nested too deeply
  };
  const Caso casos[] = {
      {"1" + Repetir(" + 1", 500), "501"},
      {"EventoValor(1)" + Repetir(" + EventoValor(1)", 999), "10000"},
      {"1000" + Repetir(" - 1", 300), "700"},
      {"1" + Repetir(" * 2", 50) + Repetir(" / 2", 50), "1"},
      {"2 * 3 + 4 * 5" + Repetir(" + 2 * 3", 400), "2426"},
      {"(1 + 2) * 3" + Repetir(" + (1 + 2) * 3", 300), "2709"},
      {Repetir("(", 150) + "1" + Repetir(" + 1", 400) + Repetir(")", 150), "401"},
      {Repetir("condIF(1; ", 150) + "7" + Repetir("; 0)", 150), "7"},
      {Repetir("(", 500) + "1" + Repetir(")", 500), nullptr},
      {Repetir("-", 500) + "1", nullptr},
      {Repetir("condIF(1; ", 250) + "7" + Repetir("; 0)", 250), nullptr},
      {Repetir("1 - (", 250) + "1" + Repetir(")", 250), nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 60));
    if (!c.esperado) {
      try {
        TnFormula::Compilar(c.texto);
        ADD_FAILURE() << "compilou";
      } catch (const EnFormula& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fórmula aninhada demais", 0), 0u) << e.what();
      }
      continue;
    }
    EXPECT_EQ(Avaliar(c.texto), D(c.esperado));
  }
}

// A division by zero gives zero and tells the context where it happened;
// any other division tells nothing.
TEST(FormulaFolha, DivisaoPorZeroDaZeroEAvisaOContexto) {
  class TnContextoAvisado : public TnContextoFalso {
   public:
    std::vector<std::string> avisos;
    void Avisar(const std::string& aviso) override { avisos.push_back(aviso); }
  };
  struct Caso {
    const char* texto;
    const char* valor;
    std::vector<std::string> avisos;
  };
  const Caso casos[] = {
      {"EventoValor(1) / 0", "0", {"Divisão por zero considerada 0 (linha 1, coluna 16)"}},
      {"10 +\n  5 / (vDiasMes - 30)", "10", {"Divisão por zero considerada 0 (linha 2, coluna 5)"}},
      {"EventoValor(1) / vDiasMes", "0.3333333333", {}},
      {"0 / 5", "0", {}},
  };
  for (const auto& c : casos) {
    TnContextoAvisado contexto;
    EXPECT_EQ(TnFormula::Compilar(c.texto).Avaliar(contexto), D(c.valor)) << c.texto;
    EXPECT_EQ(contexto.avisos, c.avisos) << c.texto;
  }
}

TEST(FormulaFolha, CondIFAvaliaSoORamoQueToma) {
  TnContextoFalso contexto;
  const TnFormula f = TnFormula::Compilar("condIF(vDiasMes > 28; EventoValor(1); EventoValor(2) + vXYZ)");
  EXPECT_EQ(f.Avaliar(contexto), TnDecimal(10));
  EXPECT_EQ(contexto.pedidos, (std::vector<std::string>{"v:DiasMes", "valor:1"}));

  contexto.variaveis["DiasMes"] = 28;
  EXPECT_THROW(f.Avaliar(contexto), EnFormula);  // now the other branch, and its unknown name
}

TEST(FormulaFolha, PedeAoContextoPeloNomeDoVocabulario) {
  TnContextoFalso contexto;
  TnFormula::Compilar("vdiafolga + VDIASCOMPENSADO + vExtra + vale + X1").Avaliar(contexto);
  // A name outside the vocabulary is asked as typed, then as a custom field.
  EXPECT_EQ(contexto.pedidos, (std::vector<std::string>{"v:DiasFolga", "v:DiasCompensado", "v:Extra", "v:ale",
                                                        "c:vale", "c:X1"}));
}

TEST(FormulaFolha, EventosReferidosEmQualquerRamo) {
  const TnFormula f = TnFormula::Compilar(
      "condIF(EventoValor(10) > 0; EventoBase(20); EventoTipo(30; 1)) + EventoReferencia(10) + Dobro(EventoValor(40))");
  EXPECT_EQ(f.EventosReferidos(), (std::set<int>{10, 20, 30, 40}));
  EXPECT_TRUE(TnFormula::Compilar("vDiasMes * 2").EventosReferidos().empty());
}

// Every function of the editor's menu is one the evaluator knows, and every
// variable it inserts reaches the context by its menu name.
TEST(FormulaFolha, EntendeTodoOVocabularioDoEditor) {
  class TnContextoEco : public TnContextoFalso {
   public:
    std::optional<TnDecimal> Variavel(std::string_view nome) override {
      ultimo = std::string(nome);
      return TnDecimal(1);
    }
    std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo>) override {
      ADD_FAILURE() << "função do menu tratada como externa: " << nome;
      return TnDecimal(0);
    }
    std::string ultimo;
  };
  for (const TnItemFormula& item : ItensFormula()) {
    SCOPED_TRACE(item.nome);
    TnContextoEco contexto;
    if (item.tipo == TnTipoItemFormula::Variavel) {
      TnFormula::Compilar(item.textoInserir).Avaliar(contexto);
      EXPECT_EQ(contexto.ultimo, item.nome);
    } else {
      try {
        TnFormula::Compilar(item.nome + "(1)").Avaliar(contexto);
      } catch (const EnFormula& e) {
        EXPECT_NE(std::string(e.what()).find("Número de argumentos"), std::string::npos) << e.what();
      }
    }
  }
}

// A random formula of the language: mostly well formed, with numbers that
// overflow, divisions by zero, unknown names and wrong argument counts.
std::string FormulaAleatoria(std::mt19937& g, int profundidade) {
  static const char* const kFolhas[] = {
      "0", "1", "2,5", "7.25", "-3", "9999999999999999999999999", "0.000000001", "vEnorme", "vDiasMes",
      "vDiaFolga", "vXYZ", "X1", "vale", "'a'", "Texto()", "Verdade()", "EventoValor(3)", "EventoReferencia(2)",
  };
  static const char* const kOperadores[] = {" + ", " - ", " * ", " / ", " = ", " <> ", " < ", " >= "};
  static const char* const kFuncoes[] = {
      "condIF", "condAND", "condOR", "condMAIOR", "condIGUAL", "condIN", "condBETWEEN", "EventoTipo",
      "HorasDiurnasSituacao", "DiasAfastamentoNoAno", "Dobro", "Nada",
  };
  auto sorteio = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  if (profundidade <= 0 || sorteio(4) == 0) return kFolhas[sorteio(std::size(kFolhas))];
  switch (sorteio(4)) {
    case 0: return "(" + FormulaAleatoria(g, profundidade - 1) + ")";
    case 1: return "-" + FormulaAleatoria(g, profundidade - 1);
    case 2:
      return FormulaAleatoria(g, profundidade - 1) + kOperadores[sorteio(std::size(kOperadores))] +
             FormulaAleatoria(g, profundidade - 1);
    default: {
      std::string texto = std::string(kFuncoes[sorteio(std::size(kFuncoes))]) + "(";
      for (int k = sorteio(4); k >= 0; --k) texto += FormulaAleatoria(g, profundidade - 1) + (k ? "; " : "");
      return texto + ")";
    }
  }
}

// Each text either evaluates or throws EnFormula with a position, never
// anything else: random formulas, some with one character changed.
TEST(FormulaFolha, TextosAleatoriosNaoDerrubam) {
  const std::string estranhos = "();+-*/<>=,.'@\n\x01\xc3v9";
  std::mt19937 gerador(20250315);
  for (int n = 0; n < 5000; ++n) {
    std::string texto = FormulaAleatoria(gerador, 5);
    if (n % 2 == 1 && !texto.empty()) {
      const std::size_t onde = gerador() % texto.size();
      texto[onde] = estranhos[gerador() % estranhos.size()];
    }
    try {
      TnContextoFalso contexto;
      TnFormula::Compilar(texto).Avaliar(contexto);
    } catch (const EnFormula& e) {
      if (e.linha < 1 || e.coluna < 1) ADD_FAILURE() << texto << ": " << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << texto << ": " << e.what();
    }
  }
}

// ---- The cache of a calculation run ----

TEST(CacheFormulas, CompilaUmaVezENomeiaEventoETipo) {
  TnCacheFormulas cache;
  cache.Adicionar(150, 1, "1 +");
  cache.Adicionar(7, 31, "EventoBase(1) + vXYZ");
  cache.Adicionar(7, 1, "EventoValor(2) * 2");
  cache.Adicionar(7, 16, "EventoValor(3)");

  EXPECT_EQ(cache.Formula(1, 1), nullptr);
  EXPECT_FALSE(cache.Tem(150, 31));
  EXPECT_EQ(cache.Tipos(7), (std::vector<int>{1, 16, 31}));
  EXPECT_EQ(cache.Formula(7, 1), cache.Formula(7, 1));  // compiled once

  for (int vez = 0; vez < 2; ++vez) {
    try {
      cache.Formula(150, 1);
      ADD_FAILURE() << "compilou";
    } catch (const EnFormula& e) {
      EXPECT_STREQ(e.what(), "Evento 150, fórmula 01: Fórmula incompleta: falta um valor (linha 1, coluna 4)");
      EXPECT_EQ(e.coluna, 4);
    }
  }

  TnContextoFalso contexto;
  EXPECT_EQ(cache.Avaliar(7, 1, contexto), std::optional<TnDecimal>(40));
  EXPECT_EQ(cache.Avaliar(7, 90, contexto), std::nullopt);
  try {
    cache.Avaliar(7, 31, contexto);
    ADD_FAILURE() << "avaliou";
  } catch (const EnFormula& e) {
    EXPECT_STREQ(e.what(), "Evento 7, fórmula 31: Variável desconhecida: vXYZ (linha 1, coluna 17)");
  }
  EXPECT_EQ(cache.EventosReferidos(7), (std::set<int>{1, 2, 3}));
}

class CacheFormulasBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EVENTOFORMULA"});
  }
  void Inserir(int evento, const char* tipo, const char* formula) {
    ExecutarSQLDireto(Conexao(), "INSERT INTO EVENTOFORMULA (CODIGOEVENTO, TIPO, FORMULA) VALUES (:E, :T, :F)",
                      {{"E", evento}, {"T", tipo}, {"F", formula}});
  }
};

TEST_P(CacheFormulasBanco, CarregaAsFormulasGravadas) {
  Inserir(1, "01", "vCargaHoraMensal * 10");
  Inserir(1, "16", "EventoValor(1) / vCargaHoraMensal");
  Inserir(2, "31", "condIF(1; 2");
  const TnCacheFormulas cache = TnCacheFormulas::Carregar(Conexao());
  TnContextoFalso contexto;
  EXPECT_EQ(cache.Avaliar(1, kFormulaValor, contexto), std::optional<TnDecimal>(2200));
  EXPECT_EQ(cache.Avaliar(1, kFormulaValorHora, contexto), std::optional<TnDecimal>(D("0.0454545455")));
  EXPECT_THROW(cache.Formula(2, kFormulaBase), EnFormula);
}

TEST_P(CacheFormulasBanco, TipoQueNaoENumeroNomeiaOEvento) {
  Inserir(9, "X", "1");
  try {
    TnCacheFormulas::Carregar(Conexao());
    ADD_FAILURE() << "carregou";
  } catch (const EnFormula& e) {
    EXPECT_STREQ(e.what(), "Evento 9: tipo de fórmula inválido: 'X'");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CacheFormulasBanco, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nFormulaFolha_U_test
}  // namespace payroll
