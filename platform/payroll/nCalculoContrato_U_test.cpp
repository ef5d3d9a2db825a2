#include "nCalculoContrato_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nCalculoContratoTeste_U.h"
#include "nEventosPadrao_U.h"
#include "nTabelasOficiaisTeste_U.h"

namespace fw::folha {
namespace {

using namespace teste;

TnTabelaINSS INSS(int ano) { return fw::teste::TabelaINSSOficial(ano); }
TnTabelaIRRF IRRF(int ano) { return fw::teste::TabelaIRRFOficial(ano); }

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

}  // namespace
}  // namespace fw::folha
