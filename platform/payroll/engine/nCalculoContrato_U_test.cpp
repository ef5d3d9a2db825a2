#include "nCalculoContrato_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nCalculoContrato_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

TnTabelaINSS INSS(int ano) { return payroll::teste::TabelaINSSOficial(ano); }
TnTabelaIRRF IRRF(int ano) { return payroll::teste::TabelaIRRFOficial(ano); }

// Salary, alimony, INSS, IRRF, FGTS with the engine's own rules (no script,
// no formula); the order comes from the phases (ORDEMCALCULO all zero).
TnCatalogoCalculo Catalogo() {
  TnCatalogoCalculo c;
  c.eventos = {Evento(kEventoIRRF, "IRRF", kProcIRRF, tpDesconto, 0, 0, 0),
               Evento(kEventoINSS, "INSS", kProcINSS, tpDesconto, 0, 0, 0),
               Evento(1, "Salário", kProcSalario, tpProvento, 1, 1, 1),
               Evento(80, "Pensão Alimentícia", kProcPensaoAlimenticia, tpDesconto, 0, 0, 0),
               Evento(kEventoFGTS, "FGTS", kProcFGTS, 7, 0, 0, 0)};
  return c;
}

// Hand-computed payslips:
//  2025, 10.000,00: INSS on the ceiling 8.157,41: 113,85 + 114,8292 + 167,634
//    + 3.966,58 x 14% = 555,3212 -> 951,63; IRRF legal base 9.048,37 x 27,5%
//    - 908,73 = 1.579,57 (simplified: 9.392,80 -> 1.674,29, worse).
//  2025, 5.000,00, two dependants, alimony 500,00: INSS 113,85 + 114,8292 +
//    167,634 + 809,17 x 14% = 113,2838 -> 509,60; legal deductions 509,60 +
//    379,18 + 500,00 -> base 3.611,22 x 15% - 394,16 = 147,52 (simplified:
//    4.392,80 -> 312,89); net 5.000 - 509,60 - 147,52 - 500 = 3.842,88.
//  2024, 3.000,00: INSS 105,90 + 112,9212 + 39,9984 -> 258,82; IRRF legal
//    2.741,18 -> 36,15, simplified 2.435,20 x 7,5% - 169,44 = 13,20 (wins).
TEST(CalculoContrato, ImpostosDoHolerite) {
  struct Caso {
    int ano;
    const char* salario;
    int dependentes;
    const char* pensao;
    const char *inss, *irrf, *fgts, *liquido;
  };
  const Caso casos[] = {
      {2025, "10000.00", 0, nullptr, "951,63", "1579,57", "800,00", "7468,80"},
      {2025, "5000.00", 2, "500.00", "509,60", "147,52", "400,00", "3842,88"},
      {2024, "3000.00", 0, nullptr, "258,82", "13,20", "240,00", "2727,98"},
      {2025, "3000.00", 0, nullptr, "253,41", "0,00", "240,00", "2746,59"},
  };
  const TnCatalogoCalculo catalogo = Catalogo();
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(c.ano, c.salario);
    d.dependentesIRRF = c.dependentes;
    if (c.pensao) d.lancamentos.push_back({80, {}, D(c.pensao), false});
    TnTabelasCalculo t;
    t.inss = INSS(c.ano);
    t.irrf = IRRF(c.ano);
    const TnResultadoContrato r = TnCalculoContrato(d, catalogo, t, false).Calcular();
    EXPECT_EQ(Valor(r, kEventoINSS), c.inss) << c.ano << " " << c.salario;
    EXPECT_EQ(Valor(r, kEventoIRRF), c.irrf) << c.ano << " " << c.salario;
    EXPECT_EQ(Valor(r, kEventoFGTS), c.fgts) << c.ano << " " << c.salario;
    EXPECT_EQ(Valor(r, kEventoLiquido), c.liquido) << c.ano << " " << c.salario;
    EXPECT_EQ(r.Item(kEventoLiquido)->base, TnDecimal(c.dependentes));
  }
}

TEST(CalculoContrato, TipoDeContratoSemImpostos) {
  TnDadosContrato d = Dados(2025, "3000.00");
  d.calculaFGTS = false;
  d.calculaIRRF = false;
  TnTabelasCalculo t;
  t.inss = INSS(2025);  // no IRRF table: not needed
  const TnResultadoContrato r = TnCalculoContrato(d, Catalogo(), t, false).Calcular();
  EXPECT_EQ(Valor(r, kEventoINSS), "253,41");
  EXPECT_EQ(Valor(r, kEventoIRRF), "-");
  EXPECT_EQ(Valor(r, kEventoFGTS), "-");
}

TEST(CalculoContrato, FalhasNomeiamEventoTabelaOuCampo) {
  struct Caso {
    const char* nome;
    bool comSalario, comINSS, lancamentoDesconhecido;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"sem salário", false, true, false,
       "Contrato 9: salário não cadastrado no histórico de salários (FUNCSALARIO) em 31/05/2025"},
      {"sem tabela", true, false, false, "Evento 70 - INSS: Tabela de INSS não cadastrada para a competência 05/2025"},
      {"evento desconhecido", true, true, true, "Evento 999: lançado para o contrato 9 mas não cadastrado (EVENTO)"},
  };
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(2025, "3000.00");
    if (!c.comSalario) d.salario.reset();
    if (c.lancamentoDesconhecido) d.lancamentos.push_back({999, D("1"), {}, true});
    TnTabelasCalculo t;
    t.irrf = IRRF(2025);
    if (c.comINSS) t.inss = INSS(2025);
    else t.erroINSS = "Tabela de INSS não cadastrada para a competência 05/2025";
    try {
      TnCalculoContrato(d, Catalogo(), t, false).Calcular();
      ADD_FAILURE() << c.nome << ": sem erro";
    } catch (const EnCalculoContrato& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem) << c.nome;
    }
  }
}

// The variables the standard procedures ask, over a month entered on the 12th
// (20 calendar days, 2 of them Sundays) with a 5-day leave.
// Rest days are the Sundays and the holidays of the contract's table: May
// 2025 has 4 Sundays (4, 11, 18, 25); Labour Day (Thursday 1) and a local
// holiday on a Sunday (18, counted once) leave 27 - 1 = 26 normal days.
TEST(CalculoContrato, DSRContaDomingosEFeriados) {
  TnDadosContrato d = Dados(2025, "3000.00");
  d.feriados = {Dia(1, 5, 2025), Dia(18, 5, 2025)};
  TnTabelasCalculo t;
  t.inss = INSS(2025);
  t.irrf = IRRF(2025);
  const TnCatalogoCalculo catalogo = Catalogo();
  TnCalculoContrato calculo(d, catalogo, t, false);
  calculo.Calcular();
  EXPECT_EQ(*calculo.Variavel("DiasDSR"), D("5"));
  EXPECT_EQ(*calculo.Variavel("DiasDSRFeriados"), D("1"));
  EXPECT_EQ(*calculo.Variavel("DiasNormais"), D("26"));
}

TEST(CalculoContrato, VariaveisDoPeriodo) {
  TnDadosContrato d = Dados(2025, "3000.00");
  d.dataAdm = Dia(12, 5, 2025);
  d.afastamentos.push_back({10, Dia(16, 5, 2025), Dia(20, 5, 2025), false});
  d.afastamentosAno.push_back({10, 3, Dia(16, 5, 2025), Dia(20, 5, 2025), 0});
  d.dependentesIRRF = 1;
  d.filhosSalarioFamilia = 2;
  TnTabelasCalculo t;
  t.inss = INSS(2025);
  t.irrf = IRRF(2025);
  TnCatalogoCalculo catalogo = Catalogo();
  TnCalculoContrato calculo(d, catalogo, t, false);
  const TnResultadoContrato r = calculo.Calcular();
  // 20 days of contract (12 to 31) less 5 of leave.
  EXPECT_EQ(calculo.DiasTrabalhados(), 15);
  EXPECT_EQ(Valor(r, 1), "1500,00");
  const std::pair<const char*, const char*> casos[] = {
      {"DiasTrabalhados", "15"}, {"DiasMes", "31"},     {"DiasDSR", "2"},   {"DiasNormais", "18"},
      {"Salario", "3000"},       {"CargaHoraMensal", "13200"}, {"DependentesIRRF", "1"},
      {"FilhosSalarioFamilia", "2"}, {"AliquotaFGTS", "8"}, {"Avos13", "1"}, {"BaseINSS", "1500"},
  };
  for (auto [nome, esperado] : casos) {
    auto v = calculo.Variavel(nome);
    ASSERT_TRUE(v) << nome;
    EXPECT_EQ(*v, D(esperado)) << nome;
  }
  EXPECT_EQ(calculo.Variavel("TotalDescontos"), r.Item(kEventoTotalDescontos)->valor);
  EXPECT_FALSE(calculo.Variavel("NaoExiste"));

  // A variable of the editor the engine has no data for counts 0, noted once.
  catalogo.eventos.push_back(Evento(15, "Prêmio", kProcValorInformado, tpProvento, 0, 0, 0));
  catalogo.formulas.Adicionar(15, 1, "vDiaFolga + vDiaFolga + 5");
  d.lancamentos.push_back({15, D("1"), {}, true});
  const TnResultadoContrato comNota = TnCalculoContrato(d, catalogo, t, false).Calcular();
  EXPECT_EQ(Valor(comNota, 15), "5,00");
  EXPECT_EQ(comNota.avisos, std::vector<std::string>{"Variável vDiasFolga não calculada pelo motor: considerada 0"});
  EXPECT_EQ(calculo.DiasAfastamentoNoAno(10), TnDecimal(5));
  EXPECT_EQ(ComoDecimal(*calculo.Funcao("BsCalcVlrHora", {})), D("13.6363636364"));
  EXPECT_EQ(calculo.EventoValor(1), D("1500"));
  EXPECT_EQ(calculo.EventoTipo(1, tpProvento), D("1500"));
  EXPECT_EQ(calculo.EventoTipo(1, tpDesconto), TnDecimal());
}

// The editor's variables the contract's data answers and the custom fields
// by name reach the formulas; a field without a value stops its pay item,
// naming both.
TEST(CalculoContrato, VariaveisDoEditorECamposPersonalizados) {
  TnDadosContrato d = Dados(2025, "3000.00");
  d.nascimento = Dia(10, 3, 1985);  // 40 on 31/05/2025
  d.camposPersonalizados["NIVEL"] = D("3");
  d.camposPersonalizados["Quebrado"] = std::string("Campo personalizado Quebrado: não há coluna com esse nome em "
                                                   "FUNCCONTRATO nem em FUNCPESSOA");
  TnTabelasCalculo t;
  t.inss = INSS(2025);
  t.irrf = IRRF(2025);
  TnCatalogoCalculo catalogo = Catalogo();
  catalogo.eventos.push_back(Evento(15, "Prêmio", kProcValorInformado, tpProvento, 0, 0, 0));
  catalogo.formulas.Adicionar(15, 1, "vIdadeEmAnoColaborador * 10 + nivel");
  d.lancamentos.push_back({15, D("1"), {}, true});
  const TnResultadoContrato r = TnCalculoContrato(d, catalogo, t, false).Calcular();
  EXPECT_EQ(Valor(r, 15), "403,00");
  EXPECT_TRUE(r.avisos.empty());

  catalogo.formulas.Adicionar(15, 1, "Quebrado + 1");
  try {
    TnCalculoContrato(d, catalogo, t, false).Calcular();
    ADD_FAILURE() << "calculou";
  } catch (const EnCalculoContrato& e) {
    EXPECT_STREQ(e.what(), "Evento 15 - Prêmio: Campo personalizado Quebrado: não há coluna com esse nome em "
                           "FUNCCONTRATO nem em FUNCPESSOA");
  }
  // A name registered nowhere is the formula's own unknown name.
  catalogo.formulas.Adicionar(15, 1, "Outro + 1");
  try {
    TnCalculoContrato(d, catalogo, t, false).Calcular();
    ADD_FAILURE() << "calculou";
  } catch (const EnCalculoContrato& e) {
    EXPECT_NE(std::string(e.what()).find("Variável desconhecida: Outro"), std::string::npos) << e.what();
  }
}

// Kinds 4 "Outros" are informative: in no total, not in the net; kind 5
// "Outros Proventos" is paid. 3.000,00 + 50,00 - 253,41 = 2.796,59.
TEST(CalculoContrato, OutrosNaoEntramNoLiquido) {
  TnCatalogoCalculo catalogo = Catalogo();
  catalogo.eventos.push_back(Evento(90, "Base informativa", kProcValorInformado, tpOutros, 0, 0, 0));
  catalogo.eventos.push_back(Evento(91, "Auxílio", kProcValorInformado, tpOutrosProventos, 0, 0, 0));
  TnDadosContrato d = Dados(2025, "3000.00");
  d.lancamentos.push_back({90, {}, D("100.00"), true});
  d.lancamentos.push_back({91, {}, D("50.00"), true});
  TnTabelasCalculo t;
  t.inss = INSS(2025);
  t.irrf = IRRF(2025);
  TnCalculoContrato calculo(d, catalogo, t, false);
  const TnResultadoContrato r = calculo.Calcular();
  const std::pair<int, const char*> casos[] = {
      {90, "100,00"},  {91, "50,00"},   {kEventoTotalProventos, "3000,00"}, {kEventoTotalOutrosProventos, "50,00"},
      {kEventoTotalDescontos, "253,41"}, {kEventoLiquido, "2796,59"},
  };
  for (auto [evento, valor] : casos) EXPECT_EQ(Valor(r, evento), valor) << evento;
  EXPECT_EQ(*calculo.Variavel("TotalOutrosProventos"), D("50"));
}

// A division by zero gives 0, as the formula language says, and the result
// tells which pay item and formula divided.
TEST(CalculoContrato, DivisaoPorZeroDaZeroEAvisa) {
  TnCatalogoCalculo catalogo = Catalogo();
  catalogo.eventos.push_back(Evento(15, "Prêmio", kProcValorInformado, tpProvento, 0, 0, 0));
  catalogo.eventos.push_back(Evento(16, "Rateio", kProcValorInformado, tpProvento, 0, 0, 0));
  catalogo.formulas.Adicionar(15, 1, "EventoValor(1) / vDiasDSRPerder");
  catalogo.formulas.Adicionar(16, 1, "EventoValor(1) / 30");
  TnDadosContrato d = Dados(2025, "3000.00");
  d.lancamentos.push_back({15, D("1"), {}, true});
  d.lancamentos.push_back({16, D("1"), {}, true});
  TnTabelasCalculo t;
  t.inss = INSS(2025);
  t.irrf = IRRF(2025);
  const TnResultadoContrato r = TnCalculoContrato(d, catalogo, t, false).Calcular();
  EXPECT_EQ(Valor(r, 15), "0,00");
  EXPECT_EQ(Valor(r, 16), "100,00");
  EXPECT_EQ(r.avisos, std::vector<std::string>{
                          "Evento 15 - Prêmio: Evento 15, fórmula 01: Divisão por zero considerada 0 (linha 1, coluna 16)"});
}

// May 2025 (Labour Day a holiday), 3.000,00 a month.
//  An absence on Friday 2 that loses the rest: the holiday and Sunday 4 go
//  with the day itself: 27 days, 2.700,00.
//  A salary raised to 3.300,00 on the 16th: 1.500,00 + 1.650,00 = 3.150,00.
TEST(CalculoContrato, DiasDoSalarioComFaltasEMudancaDeSalario) {
  struct Caso {
    const char* nota;
    bool falta, mudanca;
    int dias;
    const char *perdidos, *salario, *memoria;
  };
  const Caso casos[] = {
      {"falta que perde o DSR", true, false, 27, "2", "2700,00", "Salário: 3.000,00 / 30 x 27 dias = 2.700,00"},
      {"mudanca de salario", false, true, 30, "0", "3150,00",
       "Salário: 3.000,00 / 30 x 15 dias + 3.300,00 / 30 x 15 dias = 3.150,00"},
      // the 2nd and its lost rest days come off the first part: 12 days of 3.000,00, then 15 of 3.300,00
      {"as duas", true, true, 27, "2", "2850,00",
       "Salário: 3.000,00 / 30 x 12 dias + 3.300,00 / 30 x 15 dias = 2.850,00"},
  };
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(2025, "3000.00");
    d.feriados = {Dia(1, 5, 2025)};
    if (c.falta) d.afastamentos.push_back({50, Dia(2, 5, 2025), Dia(2, 5, 2025), false, true});
    if (c.mudanca) {
      d.salarios = {{Dia(1, 1, 2024), D("3000"), 1}, {Dia(16, 5, 2025), D("3300"), 1}};
      d.salario = D("3300");
    }
    TnTabelasCalculo t;
    t.inss = INSS(2025);
    t.irrf = IRRF(2025);
    const TnCatalogoCalculo catalogo = Catalogo();
    TnCalculoContrato calculo(d, catalogo, t, true);
    const TnResultadoContrato r = calculo.Calcular();
    EXPECT_EQ(calculo.DiasTrabalhados(), c.dias) << c.nota;
    EXPECT_EQ(*calculo.Variavel("DiasDSRPerder"), D(c.perdidos)) << c.nota;
    EXPECT_EQ(Valor(r, 1), c.salario) << c.nota;
    EXPECT_EQ(*calculo.Variavel("SalarioDoPeriodo"), r.Item(1)->valor) << c.nota;
    ASSERT_FALSE(r.memoria.empty()) << c.nota;
    EXPECT_EQ(r.memoria.front().descricao, c.memoria) << c.nota;
  }
}

// The judicial alimony of the register on the first alimony item (80), paid
// in 2026: 8.000,00 (INSS 2026 921,51), 30% of the net solved with the IRRF
// (nPensaoJudicial_U_test): 1.975,14 and IRRF 494,69; net 8.000,00 - 921,51
// - 494,69 - 1.975,14 = 4.608,66. Not deducted from the IRRF: 1.812,19 and
// IRRF 1.037,85 (net 4.228,45).
TEST(CalculoContrato, PensaoJudicialSobreOLiquido) {
  struct Caso {
    bool deduz;
    const char *pensao, *irrf, *liquido;
  };
  const Caso casos[] = {{true, "1975,14", "494,69", "4608,66"}, {false, "1812,19", "1037,85", "4228,45"}};
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(2026, "8000.00");
    d.dataPgto = Dia(5, 6, 2026);
    d.pensoes.push_back({1, "Maria", true, D("30"), c.deduz, {{kEventoLiquido, 1}}});
    TnTabelasCalculo t;
    t.inss = INSS(2026);
    t.irrf = IRRF(2025);
    t.reducoesIRRF = payroll::teste::ReducaoIRRFOficial2026();
    const TnResultadoContrato r = TnCalculoContrato(d, Catalogo(), t, true).Calcular();
    EXPECT_EQ(Valor(r, kEventoINSS), "921,51");
    EXPECT_EQ(Valor(r, 80), c.pensao) << c.deduz;
    EXPECT_EQ(Valor(r, kEventoIRRF), c.irrf) << c.deduz;
    EXPECT_EQ(Valor(r, kEventoLiquido), c.liquido) << c.deduz;
    ASSERT_EQ(r.pensoes.size(), 1u);
    EXPECT_EQ(r.pensoes[0].valor, D(c.pensao)) << c.deduz;
  }
  // An entry of the item stays beside the register's fixed 500,00: 600,00, all of it
  // deducted: 27,5% x (8.000,00 - 921,51 - 600,00) - 908,73 = 872,85.
  {
    TnDadosContrato d = Dados(2026, "8000.00");
    d.lancamentos.push_back({80, {}, D("100.00"), true});
    d.pensoes.push_back({2, "João", false, D("500"), true, {}});
    TnTabelasCalculo t;
    t.inss = INSS(2026);
    t.irrf = IRRF(2025);
    const TnResultadoContrato r = TnCalculoContrato(d, Catalogo(), t, false).Calcular();
    EXPECT_EQ(Valor(r, 80), "600,00");
    EXPECT_EQ(Valor(r, kEventoIRRF), "872,85");
    EXPECT_EQ(Valor(r, kEventoLiquido), "5605,64");
  }
  // No alimony pay item in the catalogue: the contract cannot be calculated.
  TnCatalogoCalculo semPensao = Catalogo();
  semPensao.eventos.erase(semPensao.eventos.begin() + 3);
  TnDadosContrato d = Dados(2026, "8000.00");
  d.pensoes.push_back({1, "Maria", false, D("500"), true, {}});
  TnTabelasCalculo t;
  t.inss = INSS(2026);
  t.irrf = IRRF(2025);
  try {
    TnCalculoContrato(d, semPensao, t, false).Calcular();
    ADD_FAILURE() << "sem erro";
  } catch (const EnCalculoContrato& e) {
    EXPECT_STREQ(e.what(), "Contrato 9: pensão judicial cadastrada, mas nenhum evento de pensão alimentícia "
                           "(procedimento 55) no cadastro de eventos");
  }
}

}  // namespace
}  // namespace nCalculoContrato_U_test
}  // namespace payroll
