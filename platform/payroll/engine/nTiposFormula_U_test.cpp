// Every formula type and every figure a procedure script reads or sets,
// calculated for one contract: salary 2.200,00, 220 hours a month (an hourly
// wage of 10,00), the whole of May 2025 (30 salary days).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"
#include "platform/payroll/formulas/nCatalogoFormula_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nSimulaFormula_U.h"

namespace payroll {
namespace nTiposFormula_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

constexpr int kEventoTeste = 100;
constexpr int kProcTeste = 200;
constexpr int kEventoAdicional = 2;  // entered: 440,00
constexpr int kEventoDesconto = 3;   // entered: 200,00

TnLancamento Variavel(const char* referencia, const char* valor = "0") {
  return {kEventoTeste, D(referencia), D(valor), true};
}
TnLancamento Fixo(const char* referencia) { return {kEventoTeste, D(referencia), {}, false}; }

struct TnCasoTipo {
  const char* nome;
  int referenciaEvento = refValor;  // REFEREVENTO of the pay item under test
  const char* valorCalculo = "0";
  std::vector<std::pair<int, const char*>> formulas{};  // type -> text
  const char* script = nullptr;                       // its procedure; none: the engine's rule
  TnLancamento lancamento = Variavel("0");
  std::vector<TnBaseEvento> bases{};
  const char *referencia = "0", *base = "0", *valor = "0";  // expected
  const char* horaMedia = nullptr;              // expected; nullptr: none
  const char* valorMedia = nullptr;
};

// Salary (the engine's own rule), two entered items that bases may list, and
// the pay item under test with the case's formulas, procedure and bases.
TnCatalogoCalculo Catalogo(const TnCasoTipo& c) {
  TnCatalogoCalculo catalogo;
  TnEventoCalculo salario = Evento(kEventoSalario, "Salário", kProcSalario, tpProvento, 1, 1, 1);
  TnEventoCalculo adicional = Evento(kEventoAdicional, "Adicional", kProcValorInformado, tpProvento, 1, 1, 1);
  TnEventoCalculo desconto = Evento(kEventoDesconto, "Desconto", kProcValorInformado, tpDesconto, -1, -1, -1);
  desconto.codigoEstrut = "02.01.01.01";
  TnEventoCalculo teste = Evento(kEventoTeste, "Teste", kProcTeste, tpProvento, 0, 0, 0);
  teste.codigoEstrut = "01.01.99.01";
  teste.tipoReferencia = c.referenciaEvento;
  teste.valorCalculo = D(c.valorCalculo);
  catalogo.eventos = {salario, adicional, desconto, teste};
  for (const TnBaseEvento& b : c.bases) catalogo.AdicionarBase(kEventoTeste, b);
  for (const auto& [tipo, texto] : c.formulas) catalogo.formulas.Adicionar(kEventoTeste, tipo, texto);
  if (c.script) catalogo.procedimentos[kProcTeste] = c.script;
  return catalogo;
}

TnDadosContrato Contrato(const TnLancamento& lancamento) {
  TnDadosContrato d = Dados(2025, "2200.00");
  d.lancamentos = {{kEventoAdicional, {}, D("440"), true}, {kEventoDesconto, {}, D("200"), true}, lancamento};
  return d;
}

TnResultadoContrato Calcular(const TnCatalogoCalculo& catalogo, const TnDadosContrato& d,
                             TnSimulaFormula* simulador = nullptr) {
  const TnTabelasCalculo tabelas;
  return TnCalculoContrato(d, catalogo, tabelas, false, simulador).Calcular();
}

std::string Texto(const std::optional<TnDecimal>& v) { return v ? v->ParaTextoBR(4, false) : "nenhum"; }

// The "Acrescentar" types add 5 to the figures of a pay item whose formulas
// give value 100, reference 10 and base 1.000.
TnCasoTipo Acrescentar(const char* nome, int tipo, const char* referencia, const char* base, const char* valor) {
  const std::vector<std::pair<int, const char*>> formulas{
      {kFormulaValor, "100"}, {kFormulaReferencia, "10"}, {kFormulaBase, "1000"}, {tipo, "5"}};
  return {nome, refValor, "0", formulas, nullptr, Variavel("0"), {}, referencia, base, valor};
}

TEST(TiposFormula, CadaTipoEResultadoDoProcedimento) {
  const TnCasoTipo casos[] = {
      // 2.200,00 x 0,1; the value formula takes the place of the engine's rule.
      {"01 valor", refValor, "0", {{kFormulaValor, "EventoValor(1) * 0,1"}}, nullptr, Variavel("0"), {}, "0", "0",
       "220"},
      // Hourly value 2.200,00 / 220 h x 2 = 20,00; 600 minutes = 10 h x 20,00
      // = 200,00 (the hourly wage 10,00 would give 100,00).
      {"16 valor hora", refHora, "0", {{kFormulaValorHora, "vSalario / (vCargaHoraMensal / 60) * 2"}}, nullptr,
       Variavel("600"), {}, "600", "20", "200"},
      // Base 2.200,00 / 2 = 1.100,00 x 10% = 110,00 (not 10% of the salary).
      {"31 base", refPercentual, "0", {{kFormulaBase, "EventoValor(1) / 2"}}, nullptr, Variavel("10"), {}, "10", "1100",
       "110"},
      // A base formula that gives 0 is the base: 10% of nothing.
      {"31 base zero", refPercentual, "0", {{kFormulaBase, "0"}}, nullptr, Variavel("10"), {}, "10", "0", "0"},
      // A fixed entry takes 41, not 42: 4 x VALORCALCULO 15,00 = 60,00.
      {"41 referência de lançamento fixo", refValor, "15",
       {{kFormulaReferenciaFixo, "4"}, {kFormulaReferenciaVariavel, "7"}}, nullptr, Fixo("1"), {}, "4", "0", "60"},
      // A variable entry takes 42: 7 x 15,00 = 105,00.
      {"42 referência de lançamento variável", refValor, "15",
       {{kFormulaReferenciaFixo, "4"}, {kFormulaReferenciaVariavel, "7"}}, nullptr, Variavel("1"), {}, "7", "0", "105"},
      // 2,5 days of 2.200,00 / 30 = 73,3333333333: 183,33.
      {"51 referência", refDia, "0", {{kFormulaReferencia, "2,5"}}, nullptr, Variavel("0"), {}, "2.5", "73.3333333333",
       "183.33"},
      // 600 minutes at 10,00 an hour = 100,00; hours for averages: its own
      // reference 600 + 60 = 660 minutes; the figures stay.
      {"61 hora para média", refHora, "0", {{kFormulaHoraMedia, "EventoReferencia(100) + 60"}}, nullptr,
       Variavel("600"), {}, "600", "10", "100", "660"},
      // Value entered 50,00; value for averages: its own value x 2 = 100,00.
      {"71 valor para média", refValor, "0", {{kFormulaValorMedia, "EventoValor(100) * 2"}}, nullptr,
       Variavel("0", "50"), {}, "0", "0", "50", nullptr, "100"},
      // (reference, base, value) = (10, 1.000, 100) plus 5 where the type says.
      Acrescentar("84 acrescentar à base e à referência", kFormulaAcrescentarBaseReferencia, "15", "1005", "100"),
      Acrescentar("85 acrescentar ao valor e à base", kFormulaAcrescentarValorBase, "10", "1005", "105"),
      Acrescentar("86 acrescentar ao valor e à referência", kFormulaAcrescentarValorReferencia, "15", "1000", "105"),
      Acrescentar("87 acrescentar ao valor, à referência e à base", kFormulaAcrescentarTudo, "15", "1005", "105"),
      Acrescentar("88 acrescentar à base", kFormulaAcrescentarBase, "10", "1005", "100"),
      Acrescentar("89 acrescentar à referência", kFormulaAcrescentarReferencia, "15", "1000", "100"),
      Acrescentar("90 acrescentar ao valor", kFormulaAcrescentarValor, "10", "1000", "105"),
      // 2.200,00 x 0,3 = 660,00; the reference entered (3) stays as given.
      {"ResultadoValor", refValor, "0", {}, "ResultadoValor := vSalario * 0.3;", Variavel("3"), {}, "3", "0", "660"},
      // 30 days / 2.
      {"ResultadoReferencia", refValor, "0", {}, "ResultadoReferencia := vDiasTrabalhados / 2;", Variavel("0"), {},
       "15", "0", "0"},
      // 2.200,00 + 300.
      {"ResultadoBase", refValor, "0", {}, "ResultadoBase := EventoValor(1) + 300;", Variavel("0"), {}, "0", "2500",
       "0"},
      // Bases of type 01: salary 2.200,00 + additional 440,00 - deduction
      // 200,00 = 2.440,00 (the type-16 row is not counted) x 10% = 244,00.
      {"BsCalcVlr", refValor, "0", {}, "ResultadoBase := BsCalcVlr; ResultadoValor := ResultadoBase * 0.1;",
       Variavel("0"),
       {{kEventoSalario, 1, kFormulaValor}, {kEventoAdicional, 1, kFormulaValor}, {kEventoDesconto, -1, kFormulaValor},
        {kEventoAdicional, 1, kFormulaValorHora}},
       "0", "2440", "244"},
      // No base of type 01: the salary in force, 2.200,00 x 10% = 220,00.
      {"BsCalcVlr sem bases", refValor, "0", {}, "ResultadoBase := BsCalcVlr; ResultadoValor := ResultadoBase * 0.1;",
       Variavel("0"), {{kEventoAdicional, 1, kFormulaValorHora}}, "0", "2200", "220"},
      // Bases of type 16: (2.200,00 + 440,00) / 220 h = 12,00 an hour (the
      // type-01 row is not counted); 120 minutes = 24,00.
      {"BsCalcVlrHora", refHora, "0", {},
       "ResultadoBase := BsCalcVlrHora; ResultadoValor := ResultadoBase * ResultadoReferencia / 60;", Variavel("120"),
       {{kEventoSalario, 1, kFormulaValorHora}, {kEventoAdicional, 1, kFormulaValorHora},
        {kEventoDesconto, -1, kFormulaValor}},
       "120", "12", "24"},
      // No base of type 16: the hourly wage 10,00; 120 minutes = 20,00.
      {"BsCalcVlrHora sem bases", refHora, "0", {},
       "ResultadoBase := BsCalcVlrHora; ResultadoValor := ResultadoBase * ResultadoReferencia / 60;", Variavel("120"),
       {}, "120", "10", "20"},
      // Its own structure "01.01.99.01" starts "01.01"; pay item 3's is
      // "02.01.01.01".
      {"EstruturaEvento", refValor, "0", {},
       "if Copy(EstruturaEvento, 1, 5) = '01.01' then ResultadoValor := 10 else ResultadoValor := 20;\n"
       "if EstruturaEvento(3) = '02.01.01.01' then ResultadoReferencia := 1;",
       Variavel("0"), {}, "1", "0", "10"},
  };
  for (const TnCasoTipo& c : casos) {
    const TnResultadoContrato r = Calcular(Catalogo(c), Contrato(c.lancamento));
    const TnItemCalculado* item = r.Item(kEventoTeste);
    ASSERT_NE(item, nullptr) << c.nome;
    EXPECT_EQ(item->referencia, D(c.referencia)) << c.nome;
    EXPECT_EQ(item->base, D(c.base)) << c.nome;
    EXPECT_EQ(item->valor, D(c.valor)) << c.nome;
    EXPECT_EQ(Texto(item->horaMedia), c.horaMedia ? Texto(D(c.horaMedia)) : "nenhum") << c.nome;
    EXPECT_EQ(Texto(item->valorMedia), c.valorMedia ? Texto(D(c.valorMedia)) : "nenhum") << c.nome;
  }
}

// Admitted on 16/05/2025: 16 days of salary, 2.200,00 / 30 x 16 = 1.173,33.
// A value base counts the salary paid; an hourly base the monthly salary, as
// the hourly wage of the month does not shrink with the days: 2.200 / 220.
TEST(TiposFormula, BasesDoMesIncompleto) {
  TnCasoTipo c{"mês incompleto"};
  c.script = "ResultadoValor := BsCalcVlr; ResultadoBase := BsCalcVlrHora;";
  c.bases = {{kEventoSalario, 1, kFormulaValor}, {kEventoSalario, 1, kFormulaValorHora}};
  TnDadosContrato d = Contrato(c.lancamento);
  d.dataAdm = Dia(16, 5, 2025);
  const TnResultadoContrato r = Calcular(Catalogo(c), d);
  EXPECT_EQ(Valor(r, kEventoSalario), "1173,33");
  EXPECT_EQ(r.Item(kEventoTeste)->valor, D("1173.33"));
  EXPECT_EQ(r.Item(kEventoTeste)->base, D("10"));
}

// The formula test gets the figure of the one formula it asks for, also of
// a type that runs after the item's value (71), and none of a type the pay
// item lacks.
TEST(TiposFormula, SimulacaoRecebeOResultadoDoTipo) {
  TnCasoTipo c{"simulação"};
  c.formulas = {{kFormulaValor, "EventoValor(1) * 0,1"}, {kFormulaValorMedia, "EventoValor(100) * 2"}};
  const TnCatalogoCalculo catalogo = Catalogo(c);
  const std::pair<int, std::optional<TnDecimal>> casos[] = {
      {kFormulaValor, D("220")}, {kFormulaValorMedia, D("440")}, {kFormulaHoraMedia, std::nullopt}};
  for (const auto& [tipo, esperado] : casos) {
    TnSimulaFormula simulador(kEventoTeste, tipo);
    Calcular(catalogo, Contrato(c.lancamento), &simulador);
    EXPECT_EQ(Texto(simulador.ResultadoExato()), Texto(esperado)) << tipo;
  }
}

// A failure inside a figure's formula or procedure names the pay item.
TEST(TiposFormula, FalhaNomeiaOEvento) {
  const std::pair<TnCasoTipo, const char*> casos[] = {
      {{"estrutura", refValor, "0", {}, "ResultadoValor := Length(EstruturaEvento(1, 2));"},
       "Evento 100 - Teste: EstruturaEvento: informe no máximo o código do evento"},
      {{"média", refValor, "0", {{kFormulaValorMedia, "vNaoExiste"}}, nullptr, Variavel("0", "50")},
       "Evento 100 - Teste: "},
  };
  for (const auto& [c, mensagem] : casos) {
    try {
      Calcular(Catalogo(c), Contrato(c.lancamento));
      ADD_FAILURE() << c.nome << ": sem erro";
    } catch (const EnCalculoContrato& e) {
      EXPECT_EQ(std::string(e.what()).rfind(mensagem, 0), 0u) << c.nome << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace nTiposFormula_U_test
}  // namespace payroll
