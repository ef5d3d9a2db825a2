#include "nCalculoFolha_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nSimulaFormula_U.h"
#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "nTravaCalculo_U.h"
#include "nCalculoInterrompido_U.h"

namespace payroll {
namespace nCalculoFolha_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

using TnLinha = std::map<std::string, TnValor>;

// Company 1 with the monthly period 1 of 05/2025 (paid 05/06/2025), the 2025
// INSS and family-allowance brackets, the IRRF table of 05/2025, a contract
// type with FGTS at 8% and a small pay-item set: salary, overtime, family
// allowance, INSS, IRRF, FGTS (5030). No procedure has a script, so the
// engine's own rules price them.
class CalculoFolhaTeste : public fw::teste::TnTesteBanco {
 protected:

  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "ESTAB", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "FUNCSALARIO", "FUNCESCALA",
                  "ESCALA", "FUNCCARGO", "FUNCLOCAL", "AFASTAMENTO", "SITUACAO", "DEPENDENTE", "PENSAOJUD",
                  "PENSAOJUDEV", "EVENTOFIXO", "EVENTOEMPRESA", "EVENTOVARIAVEL", "EVENTO", "PROCEDIMENTO",
                  "EVENTOFORMULA", "EVENTOBASE", "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO",
                  "CALCULOPENSAO", "TRAVACALCULO", "CALCULOINTERROMPIDO", "TABELAINSS", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF",
                  "FAIXAIRRF", "FAIXAIRRFREDUCAO", "FERIADO", "CFGESTABRUV", "CFGEMPRESARUV", "EVENTOTIPOCALC", "GPS",
                  "FPASIMPOSTO", "FUNCPESSOA", "EVENTOFORMULACAMPO", "RECIBOFERIAS", "FERIASEVENTO", "FERIASEVDCTO", "RECIBOFERIASDIASDESCON"});
    Inserir("EMPRESA", {{"CODIGOEMPRESA", 1}, {"NOMEEMPRESA", "Empresa Um"}});
    Inserir("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}});
    Periodo(1, Dia(1, 5, 2025), Dia(5, 6, 2025));
    Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Empregado"}, {"CALCULAINSS", "1"},
                             {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", D("8")}, {"CODIGOTABINSS", 1}});
    Inserir("TABELAINSS", {{"CODIGOTABINSS", 1}, {"DESCRTABINSS", "Empregados"}, {"CATEGORIACONTRIBUINTE", 1}});
    const char* inss[][3] = {{"0", "1518.00", "7.5"}, {"1518.01", "2793.88", "9"}, {"2793.89", "4190.83", "12"},
                             {"4190.84", "8157.41", "14"}};
    for (auto& f : inss)
      Inserir("FAIXAINSS", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Dia(1, 1, 2025)}, {"LIMITEDE", D(f[0])},
                            {"LIMITEATE", D(f[1])}, {"ALIQUOTA", D(f[2])}});
    Inserir("FAIXASALFAM", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Dia(1, 1, 2025)}, {"LIMITEDE", D("0")},
                            {"LIMITEATE", D("1906.04")}, {"VALORSALFAM", D("65.00")}});
    Inserir("TABELAIRRF", {{"DATAINICIAL", Dia(1, 5, 2025)}, {"DEDUCAODEPEND", D("189.59")},
                           {"DEDUCAOSIMPLIFICADA", D("607.20")}});
    const char* irrf[][4] = {{"0", "2428.80", "0", "0"}, {"2428.81", "2826.65", "7.5", "182.16"},
                             {"2826.66", "3751.05", "15", "394.16"}, {"3751.06", "4664.68", "22.5", "675.49"},
                             {"4664.69", "999999999.99", "27.5", "908.73"}};
    for (auto& f : irrf)
      Inserir("FAIXAIRRF", {{"TIPOALIQUOTA", 1}, {"DATAINICIAL", Dia(1, 5, 2025)}, {"LIMITEDE", D(f[0])},
                            {"LIMITEATE", D(f[1])}, {"ALIQUOTA", D(f[2])}, {"DEDUZIR", D(f[3])}});
    Inserir("ESCALA", {{"CODIGOESCALA", 1}, {"DESCRESCALA", "Comercial"}, {"CARGAHORMENSAL", 220 * 60},
                       {"CARGAHORDIARIA", 8 * 60}});
    Inserir("SITUACAO", {{"CODIGOSIT", 10}, {"DESCRSIT", "Auxílio doença"}, {"TIPOSIT", "03"},
                         {"CONSIDDIASSALDOSAL", "0"}});
    // Salary: INSS, IRRF and FGTS incidences, base of the family allowance.
    Evento(1, "Salário", kProcSalario, 4, 1, {{"INSSMENSAL", 1}, {"IRRFMENSAL", 1}, {"FGTSMENSAL", 1},
                                                 {"BASESALFAMILIA", 1}});
    Evento(10, "Horas Extras 50%", kProcHoraExtra, 1, 1,
           {{"VALORCALCULO", D("150")}, {"INSSMENSAL", 1}, {"IRRFMENSAL", 1}, {"FGTSMENSAL", 1}});
    Evento(20, "Salário Família", kProcSalarioFamilia, 5, 1, {});
    Evento(kEventoINSS, "INSS", kProcINSS, 3, 3, {});
    Evento(kEventoIRRF, "IRRF", kProcIRRF, 3, 3, {});
    Evento(kEventoFGTS, "FGTS", kProcFGTS, 3, 4, {});
  }

  // A row with the given columns; the other required columns without a
  // default get a neutral value of their type.
  void Inserir(const std::string& tabela, const TnLinha& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  // The official rows the system delivers for these tables, in place of the
  // fixture's own.
  void InserirLinhasEntregues(std::initializer_list<const char*> tabelas) {
    payroll::teste::GravarLinhasEntregues(Conexao(), tabelas);
  }

  void Periodo(int codigo, TnData compet, TnData pagamento) {
    Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", 1},
                               {"COMPET", compet}, {"DATAINICIALFOLHA", compet}, {"DATAFINALFOLHA", compet.FimDoMes()},
                               {"DATAPGTO", pagamento}, {"DATAPGTODIRET", pagamento}, {"FECHADO", "0"}});
  }
  void Evento(int codigo, const char* descricao, int proced, int referencia, int tipo, TnLinha extras) {
    extras["CODIGOEVENTO"] = codigo;
    extras["DESCREVENTO"] = descricao;
    extras["CODIGOPROCED"] = proced;
    extras["CODIGOESTRUT"] = "01.01";
    extras["REFEREVENTO"] = referencia;
    extras["TIPOEVENTO"] = tipo;
    extras["GRAVAREVENTO"] = "1";
    Inserir("EVENTO", extras);
  }
  void Contrato(int codigo, TnData admissao, const char* salario) {
    Inserir("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"CODIGOTIPOCONTR", 1},
                             {"DATAADM", admissao}, {"CODIGOSIT", 1}});
    Inserir("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao},
                           {"CODIGOESCALA", 1}});
    Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATATRANSF", admissao},
                          {"CODIGOESTAB", 1}});
    if (salario)
      Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", admissao},
                              {"SEQ", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", D(salario)}});
  }
  void Variavel(int contrato, int seq, int evento, const char* referencia, int periodo = 1) {
    Inserir("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                               {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", evento},
                               {"REFEREVENTO", D(referencia)}, {"VALOREVENTO", D("0")}});
  }
  // A child whose birth certificate was delivered in 2024.
  void Filho(int contrato, int codigo, TnData nascimento) {
    Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", codigo},
                           {"NOMEDEPEND", "Filho"}, {"DATANASC", nascimento}, {"PARENTESCO", "01"},
                           {"EHDEPENDENTEIR", "0"}, {"ENTREGACERT", Dia(1, 1, 2024)}});
  }

  std::unique_ptr<TCalculoFolha> Calculo(const std::string& contratos = {}) {
    auto c = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 5, 2025));
    c->CodigoPerCalculo = 1;
    c->Contratos = contratos;
    return c;
  }
  // The written value of a pay item of a contract; "-" when there is no row.
  std::string Valor(int contrato, int evento, const char* coluna = "VALOREVENTO", int periodo = 1) {
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                                  "CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :E",
                              {{"P", periodo}, {"C", contrato}, {"E", evento}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, false);
  }
  int Contar(const std::string& sql) { return Conexao().Abrir(sql)->Fields(0).ComoInteger(); }
  static std::string Texto(const TnResultadoContrato& r, int evento) {
    const TnItemCalculado* i = r.Item(evento);
    return i ? i->valor.ParaTextoBR(2, false) : "-";
  }
  static std::string Avisos(TCalculoFolha& c) { return c.Avisos().ObterMensagensEmString(" | "); }
  // The message of a run refused whole.
  std::string MensagemDaRecusa(TCalculoFolha& c) {
    try {
      c.ExecutarCalculo(Conexao());
    } catch (const EnCalculoFolha& e) {
      return e.what();
    }
    return "calculado: " + Avisos(c);
  }
};

// Salary 3.000,00 in 05/2025, paid 05/06/2025, no dependants:
//   INSS  1.518,00 x 7,5% = 113,85; 1.275,88 x 9% = 114,8292; 206,12 x 12% = 24,7344
//         sum 253,4136 -> 253,41
//   IRRF  legal: 3.000,00 - 253,41 = 2.746,59 -> 7,5% - 182,16 = 23,83;
//         simplified: 3.000,00 - 607,20 = 2.392,80, exempt -> 0,00 (more favourable)
//   FGTS  3.000,00 x 8% = 240,00;  net 3.000,00 - 253,41 = 2.746,59
TEST_P(CalculoFolhaTeste, HoleriteMensalGravado) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  auto calculo = Calculo();
  calculo->GerarMemoriaCalculo = true;
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo), "");
  EXPECT_EQ(Valor(1, 1), "3000,00");
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  EXPECT_EQ(Valor(1, kEventoIRRF, "BASEEVENTO"), "2392,80");
  EXPECT_EQ(Valor(1, kEventoIRRF), "0,00");
  EXPECT_EQ(Valor(1, kEventoFGTS), "240,00");
  EXPECT_EQ(Valor(1, kEventoFGTS, "BASEEVENTO"), "3000,00");
  EXPECT_EQ(Valor(1, kEventoTotalProventos), "3000,00");
  EXPECT_EQ(Valor(1, kEventoTotalDescontos), "253,41");
  EXPECT_EQ(Valor(1, kEventoLiquido), "2746,59");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE ORIGEMDADO <> 1"), 0);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM IMPOSTOCALCULO"), "1,1;");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPOSTOCALCULO WHERE VALORFGTSNORM = 240 AND BASEFGTSNORM = 3000"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1 AND ORIGEMDADO = 1"), 1);
  // The memory tells each bracket and the result.
  auto memoria = Conexao().Abrir("SELECT DESCFORMULA FROM MEMORIACALCULO WHERE CODIGOEVENTO = :E ORDER BY SEQ",
                                 {{"E", kEventoINSS}});
  std::vector<std::string> linhas;
  for (memoria->First(); !memoria->Eof(); memoria->Next()) linhas.push_back(memoria->Fields(0).ComoString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"INSS faixa 1: 1.518,00 x 7,5% = 113,8500",
                                              "INSS faixa 2: 1.275,88 x 9% = 114,8292",
                                              "INSS faixa 3: 206,12 x 12% = 24,7344",
                                              "INSS: base 3.000,00 = 253,41"}));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRAVACALCULO"), 0);  // released
  // A second run replaces the calculated rows and keeps a typed one.
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", 10}, {"VALOREVENTO", D("77")}, {"ORIGEMDADO", 2}});
  Calculo()->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(1, 10), "77,00");
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPOSTOCALCULO"), 1);
}

// Each case one contract of the period (arithmetic in the comments).
TEST_P(CalculoFolhaTeste, DiasHorasEFamilia) {
  // 2: admitted 16/05: 16 days, 3.000,00 / 30 x 16 = 1.600,00;
  //    INSS 113,85 + 82,00 x 9% = 7,38 -> 121,23; FGTS 128,00.
  Contrato(2, Dia(16, 5, 2025), "3000.00");
  // 3: sick leave 11/05 to 20/05 (10 unpaid days): 20 days = 2.000,00;
  //    INSS 113,85 + 482,00 x 9% = 43,38 -> 157,23; FGTS 160,00.
  Contrato(3, Dia(1, 1, 2024), "3000.00");
  Inserir("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAAFAST", Dia(11, 5, 2025)}, {"SEQ", 1},
                          {"CODIGOSIT", 10}, {"DATATERMINO", Dia(20, 5, 2025)}, {"PERDEVALETRANSP", "0"},
                          {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"}});
  // 4: 2.200,00 for 220 h = 10,00 an hour; 10 h of overtime at 150%: 150,00;
  //    INSS base 2.350,00: 113,85 + 832,00 x 9% = 74,88 -> 188,73; FGTS 188,00.
  Contrato(4, Dia(1, 1, 2024), "2200.00");
  Variavel(4, 1, 10, "600");  // minutes
  // 5: 1.500,00 with two children under 14: 2 x 65,00 = 130,00 (the
  //    remuneration is under 1.906,04); INSS 1.500,00 x 7,5% = 112,50;
  //    net 1.500,00 + 130,00 + 50,00 - 112,50 = 1.567,50.
  Contrato(5, Dia(1, 1, 2024), "1500.00");
  Filho(5, 1, Dia(10, 2, 2020));
  Filho(5, 2, Dia(3, 7, 2015));
  Filho(5, 3, Dia(3, 7, 2005));  // 19 years old: no allowance
  // Fixed entries of the contract and of the company, in force in 05/2025,
  // of an item without incidences (type 1): 40,00 + 10,00 on the net.
  Evento(25, "Ajuda de custo", kProcValorInformado, 2, 1, {});
  Inserir("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 5}, {"CODIGOEVENTO", 25},
                         {"REFEREVENTO", D("0")}, {"VALOREVENTO", D("40")}, {"COMPETINICIAL", Dia(1, 1, 2025)}});
  Inserir("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", 2}, {"CODIGOFUNCCONTR", 5}, {"CODIGOEVENTO", 25},
                         {"REFEREVENTO", D("0")}, {"VALOREVENTO", D("500")}, {"COMPETINICIAL", Dia(1, 1, 2025)},
                         {"COMPETFINAL", Dia(1, 4, 2025)}});  // ended
  Inserir("EVENTOEMPRESA", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODIGOEVENTO", 25}, {"REFEREVENTO", D("0")},
                            {"VALOREVENTO", D("10")}, {"COMPETINICIAL", Dia(1, 5, 2025)},
                            {"COMPETFINAL", Dia(1, 5, 2025)}});
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo), "");
  struct Caso {
    int contrato, evento;
    const char* valor;
  };
  const Caso casos[] = {
      {2, 1, "1600,00"}, {2, kEventoINSS, "121,23"}, {2, kEventoFGTS, "128,00"},
      {3, 1, "2000,00"}, {3, kEventoINSS, "157,23"}, {3, kEventoFGTS, "160,00"},
      {4, 1, "2200,00"}, {4, 10, "150,00"},          {4, kEventoINSS, "188,73"}, {4, kEventoFGTS, "188,00"},
      {5, 20, "130,00"}, {5, kEventoINSS, "112,50"}, {5, kEventoLiquido, "1567,50"},   {5, 25, "50,00"},
  };
  for (const auto& c : casos) EXPECT_EQ(Valor(c.contrato, c.evento), c.valor) << c.contrato << "/" << c.evento;
  EXPECT_EQ(Valor(2, 1, "REFEREVENTO"), "16,00");
  EXPECT_EQ(Valor(3, 1, "REFEREVENTO"), "20,00");
}

// A procedure script and a value formula run instead of the engine's rules.
TEST_P(CalculoFolhaTeste, ProcedimentoEFormula) {
  Contrato(4, Dia(1, 1, 2024), "2200.00");
  Inserir("PROCEDIMENTO", {{"CODIGOPROCED", kProcHoraExtra}, {"DESCRPROCED", "Hora extra"},
                           {"DETALHPROCED", "begin\n  ResultadoBase := BsCalcVlrHora;\n"
                                            "  ResultadoValor := ResultadoBase * ResultadoReferencia / 60 * "
                                            "vValorCalculo / 100;\nend."}});
  Evento(15, "Gratificação", kProcValorInformado, 2, 1, {{"INSSMENSAL", 1}});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 15}, {"TIPO", "01"}, {"FORMULA", "EventoValor(1) * 0,1"}});
  Variavel(4, 1, 10, "120");  // 2 h x 10,00 x 150% = 30,00
  Variavel(4, 2, 15, "1");    // 10% of the salary: 220,00
  // INSS base 2.200 + 30 + 220 = 2.450,00: 113,85 + 932,00 x 9% = 83,88 -> 197,73
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo), "");
  EXPECT_EQ(Valor(4, 10), "30,00");
  EXPECT_EQ(Valor(4, 10, "BASEEVENTO"), "10,00");
  EXPECT_EQ(Valor(4, 15), "220,00");
  EXPECT_EQ(Valor(4, kEventoINSS), "197,73");
}

// A failing contract stops alone, keeps its previous results and is named
// in the warnings; the others are calculated.
TEST_P(CalculoFolhaTeste, ContratoComFalhaNaoParaOsOutros) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Contrato(6, Dia(1, 3, 2020), nullptr);  // no salary
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 6},
                            {"CODIGOEVENTO", 1}, {"VALOREVENTO", D("999")}, {"ORIGEMDADO", 1}});
  Contrato(7, Dia(1, 3, 2020), "3000.00");
  Evento(16, "Prêmio", kProcValorInformado, 2, 1, {});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 16}, {"TIPO", "01"}, {"FORMULA", "EventoValor(1) * ("}});
  Variavel(7, 1, 16, "1");
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao());
  ASSERT_EQ(calculo->Resultados().size(), 3u);
  EXPECT_EQ(calculo->ContratosComFalha(), 2);
  const auto& itens = calculo->Avisos().Itens();
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].codigoContrato, "6");
  EXPECT_EQ(itens[0].texto, "Contrato 6: salário não cadastrado no histórico de salários (FUNCSALARIO) em 31/05/2025");
  EXPECT_EQ(itens[1].codigoContrato, "7");
  EXPECT_EQ(itens[1].texto.rfind("Evento 16 - Prêmio: Evento 16, fórmula 01: ", 0), 0u) << itens[1].texto;
  EXPECT_NE(itens[1].texto.find("coluna"), std::string::npos) << itens[1].texto;
  EXPECT_EQ(Valor(6, 1), "999,00");  // untouched
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 7"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR IN (6, 7)"), 0);
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
}

// A missing table stops the contract that needs it; a cycle among the pay
// items stops the whole run, naming them, before anything is written.
TEST_P(CalculoFolhaTeste, TabelaAusenteParaOContratoECicloOCalculo) {
  Contrato(1, Dia(1, 3, 2018), "3000.00");
  Periodo(2, Dia(1, 5, 2019), Dia(5, 6, 2019));
  auto antigo = TCalculoFolha::MontarCalculoNormal(1, 1, TnTipoCalculoFolha::tcMensal, Dia(1, 5, 2019));
  antigo->ExecutarCalculo(Conexao(), TnIntegrando::inFeriasNaFolha);  // the period found by competence
  EXPECT_EQ(Avisos(*antigo), "Empresa 1 / Contrato 1: Evento 70 - INSS: Tabela de INSS não cadastrada para a "
                             "competência 05/2019");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);

  Evento(17, "A", kProcValorInformado, 2, 1, {});
  Evento(18, "B", kProcValorInformado, 2, 1, {});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 17}, {"TIPO", "01"}, {"FORMULA", "EventoValor(18) + 1"}});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 18}, {"TIPO", "01"}, {"FORMULA", "EventoValor(17) + 1"}});
  EXPECT_EQ(MensagemDaRecusa(*Calculo()), "Referência circular entre os eventos: 17 - A, 18 - B, 17 - A");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRAVACALCULO"), 0);

  // A cycle through the pay items' bases stops the run as well.
  Conexao().Executar("DELETE FROM EVENTOFORMULA WHERE CODIGOEVENTO IN (17, 18)");
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 17}, {"TIPO", "01"}, {"FORMULA", "EventoValor(18) + 1"}});
  Inserir("EVENTOBASE", {{"CODIGOEVENTOREF", 18}, {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTOUTIL", 17},
                         {"TIPO", "01"}});
  EXPECT_EQ(MensagemDaRecusa(*Calculo()), "Referência circular entre os eventos: 17 - A, 18 - B, 17 - A");
  // So does one through a tax: the INSS reads the item, the item the INSS.
  Conexao().Executar("DELETE FROM EVENTOBASE");
  Conexao().Executar("DELETE FROM EVENTOFORMULA");
  Conexao().Executar("UPDATE EVENTO SET INSSMENSAL = 1 WHERE CODIGOEVENTO = 17");
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 17}, {"TIPO", "01"}, {"FORMULA", "EventoValor(70) + 1"}});
  EXPECT_EQ(MensagemDaRecusa(*Calculo()), "Referência circular entre os eventos: 17 - A, 70 - INSS, 17 - A");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);
}

// The run orders its pay items itself, whatever ORDEMCALCULO says: an item
// added since the last reordering (or an order written by hand) never runs
// before what it reads, in a simulation as in a real run.
TEST_P(CalculoFolhaTeste, OrdemDoGrafoACadaCalculo) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Evento(2, "Prêmio", kProcValorInformado, 2, 1, {{"INSSMENSAL", 1}});
  Evento(40, "Comissão", kProcValorInformado, 2, 1, {{"INSSMENSAL", 1}});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 2}, {"TIPO", "01"}, {"FORMULA", "EventoValor(40) * 2"}});
  Inserir("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1},
                             {"CODIGOEVENTO", 40}, {"REFEREVENTO", D("0")}, {"VALOREVENTO", D("100")}});
  Variavel(1, 2, 2, "1");
  // A stale order: the INSS first, then the bonus before the commission it doubles.
  const std::pair<int, int> ordem[] = {{kEventoINSS, 1}, {2, 2}, {40, 3}, {1, 4}};
  for (auto [evento, lugar] : ordem)
    Conexao().Executar("UPDATE EVENTO SET ORDEMCALCULO = :O WHERE CODIGOEVENTO = :E", {{"O", lugar}, {"E", evento}});
  // 3.000,00 + 200,00 + 100,00 = 3.300,00: 113,85 + 1.275,88 x 9% + 506,12 x 12% = 289,41.
  auto simulado = Calculo("1");
  simulado->Simulado = true;
  simulado->ExecutarCalculo(Conexao());
  ASSERT_EQ(simulado->Resultados().size(), 1u);
  EXPECT_EQ(Texto(simulado->Resultados()[0], 2), "200,00");
  EXPECT_EQ(Texto(simulado->Resultados()[0], kEventoINSS), "289,41");
  Calculo("1")->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(1, 2), "200,00");
  EXPECT_EQ(Valor(1, kEventoINSS), "289,41");
  EXPECT_EQ(Valor(1, kEventoIRRF, "BASEEVENTO"), "2392,80");  // after the salary and the INSS
  EXPECT_EQ(Linhas("SELECT ORDEMCALCULO FROM EVENTO WHERE CODIGOEVENTO = 2"), "2;");  // the run writes no order
}

TEST_P(CalculoFolhaTeste, SimuladoNaoGrava) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Evento(15, "Gratificação", kProcValorInformado, 2, 1, {});
  Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 15}, {"TIPO", "01"}, {"FORMULA", "EventoValor(1) * 0,1"}});
  Variavel(1, 1, 15, "1");
  TnSimulaFormula simulador(15, 1);
  auto calculo = Calculo("1");
  calculo->Simulado = true;
  calculo->Simulador = &simulador;
  calculo->ExecutarCalculo(Conexao());
  ASSERT_EQ(calculo->Resultados().size(), 1u);
  const auto& r = calculo->Resultados()[0];
  EXPECT_EQ(Texto(r, 1), "3000,00");
  EXPECT_EQ(Texto(r, 15), "300,00");
  ASSERT_TRUE(simulador.Avaliada());
  EXPECT_EQ(*simulador.ResultadoExato(), D("300"));
  for (const char* t :
       {"CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO", "CALCULOPENSAO", "TRAVACALCULO"})
    EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
}

TEST_P(CalculoFolhaTeste, PedidoETipos) {
  auto c = TCalculoFolha::MontarCalculoNormal(1, 25, TnTipoCalculoFolha::tcMensal, Dia(17, 5, 2025));
  EXPECT_EQ(c->TipoCalculo, '1');
  EXPECT_EQ(c->CodigoTipoCalc, 1);
  EXPECT_EQ(c->Empresas, "1");
  EXPECT_EQ(c->Contratos, "25");
  EXPECT_EQ(c->Competencia, Dia(1, 5, 2025));
  EXPECT_EQ(c->DataFinal, Dia(31, 5, 2025));
  EXPECT_EQ(TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 5, 2025))->Contratos, "");

  TCalculoFolha vazio;
  EXPECT_THROW(vazio.ExecutarCalculo(Conexao()), EnCalculoContrato);
  TCalculoFolha ruim;
  ruim.Empresas = "1";
  ruim.Contratos = "1,x";
  EXPECT_THROW(ruim.ExecutarCalculo(Conexao()), EnCalculoContrato);

  TCalculoFolha outro;  // a kind the engine does not calculate yet
  outro.Empresas = "1";
  outro.TipoCalculo = '3';
  outro.Competencia = Dia(1, 5, 2025);
  EXPECT_EQ(MensagemDaRecusa(outro),
            "O tipo de cálculo 3 (tipo 1 - Folha Mensal) ainda não é calculado por este motor.");
  TCalculoFolha ferias;  // a vacation receipt names its start
  ferias.Empresas = "1";
  ferias.TipoCalculo = '2';
  EXPECT_EQ(MensagemDaRecusa(ferias), "Informe a data inicial das férias do cálculo.");

  Contrato(1, Dia(1, 3, 2020), "3000.00");
  auto lote = TCalculoFolha::MontarCalculoNormal(1, 1, TnTipoCalculoFolha::tcMensal, Dia(1, 5, 2025));
  lote->ExecutarCalculo(Conexao(), TnIntegrando::inMensalAposLote);
  EXPECT_FALSE(lote->Avisos().TemErro()) << Avisos(*lote);
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  EXPECT_NE(lote->MensagemTempo().find("1 contrato(s)"), std::string::npos) << lote->MensagemTempo();
  lote->AdicionarMensagemTempo("Recibo: 0,1 s");
  EXPECT_NE(lote->MensagemTempo().find("\r\nRecibo: 0,1 s"), std::string::npos);
}

// Inside a module's transaction the run joins it: a failing contract is
// undone alone, and the caller's rollback undoes everything.
TEST_P(CalculoFolhaTeste, DentroDaTransacaoDoChamador) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Contrato(6, Dia(1, 3, 2020), nullptr);
  Conexao().StartTransaction();
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao(), TnIntegrando::inFeriasNaFolha);
  EXPECT_EQ(calculo->ContratosComFalha(), 1);
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  Conexao().RollBack();
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);

  Conexao().StartTransaction();
  Calculo()->ExecutarCalculo(Conexao(), TnIntegrando::inFeriasNaFolha);
  Conexao().Commit();
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 6"), 0);
}

// A contract without a schedule is priced at 220 hours and told so.
TEST_P(CalculoFolhaTeste, NotificaContratoSemEscala) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Conexao().Executar("DELETE FROM FUNCESCALA");
  TnRuvGerenteNotificacao proprio;
  auto calculo = Calculo();
  calculo->DefinirNotificacoes(&proprio);
  calculo->ExecutarCalculo(Conexao());
  ASSERT_EQ(proprio.Notificacoes().size(), 1u);
  EXPECT_EQ(proprio.Notificacoes()[0].contrato, 1);
  EXPECT_NE(proprio.Notificacoes()[0].texto.find("220 horas"), std::string::npos);
}

// Another run's lock: the second run waits a bounded time and gives up,
// raising, calculating nothing; a request that waits for it does the same.
TEST_P(CalculoFolhaTeste, TravaDeOutroProcessoRecusaOCalculo) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  auto outra = OutraConexao();
  TnTravaCalculo trava(*outra, 1, 1, "ana");
  ASSERT_TRUE(trava.VerificarPodeCalcular());
  auto calculo = Calculo();
  calculo->EsperaTrava = std::chrono::milliseconds(300);
  EXPECT_NE(MensagemDaRecusa(*calculo).find("está em uso por outro processo (Usuário ana"), std::string::npos);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);
  // Asked to wait for it, the request gives up as boundedly, with the same
  // message, holding nothing; once released it holds the company.
  try {
    calculo->AguardarPodeCalcular(Conexao(), "1");
    ADD_FAILURE() << "a trava de outro processo foi ignorada";
  } catch (const EnCalculoFolha& e) {
    EXPECT_NE(std::string(e.what()).find("está em uso por outro processo (Usuário ana"), std::string::npos);
  }
  EXPECT_EQ(outra->Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(), 1);
  trava.Liberar();
  calculo->AguardarPodeCalcular(Conexao(), "1");
  EXPECT_EQ(outra->Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(), 1);
  calculo->LiberarEmpresas();
  Calculo()->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
}

// Whole-run refusals raise; what only one contract lacks stays in Avisos.
TEST_P(CalculoFolhaTeste, RecusasDoCalculoInteiroLevantam) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Periodo(2, Dia(1, 4, 2025), Dia(5, 5, 2025));
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOPERCALCULO = 2");
  Periodo(3, Dia(1, 5, 2025), Dia(5, 6, 2025));
  Conexao().Executar("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 10 WHERE CODIGOPERCALCULO = 3");
  struct Caso {
    const char* nome;
    std::function<void(TCalculoFolha&)> pedido;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"sem empresas", [](TCalculoFolha& c) { c.Empresas = ""; }, "Informe as empresas do cálculo."},
      {"empresa sem períodos", [](TCalculoFolha& c) { c.Empresas = "7"; },
       "Nenhuma empresa com período de cálculo em 7."},
      {"tipo de cálculo", [](TCalculoFolha& c) { c.CodigoPerCalculo = 3; },
       "Empresa 1: Período de cálculo 3: O tipo de cálculo 1 (tipo 10 - Distribuição de Lucros) ainda não é "
       "calculado por este motor."},
      {"período fechado", [](TCalculoFolha& c) { c.CodigoPerCalculo = 2; },
       "Empresa 1 - Empresa Um: o período de cálculo 2 (04/2025) está fechado"},
      {"período que não existe", [](TCalculoFolha& c) { c.CodigoPerCalculo = 9; },
       "Empresa 1 - Empresa Um: período de cálculo 9 não cadastrado"},
      {"competência sem período", [](TCalculoFolha& c) {
         c.CodigoPerCalculo = 0;
         c.Competencia = Dia(1, 8, 2025);
       },
       "Empresa 1: Nenhum período de cálculo mensal na competência 08/2025."},
  };
  for (const Caso& c : casos) {
    auto calculo = Calculo();
    c.pedido(*calculo);
    EXPECT_EQ(MensagemDaRecusa(*calculo), c.mensagem) << c.nome;
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRAVACALCULO"), 0);
  // A simulation writes nothing: a closed period does not stop it.
  auto simulado = Calculo();
  simulado->CodigoPerCalculo = 2;
  simulado->Simulado = true;
  simulado->ExecutarCalculo(Conexao());
  EXPECT_EQ(simulado->Resultados().size(), 1u);
}

// The termination's way: ask until the request may calculate (inside its
// own transaction 1), release, then run; a busy company answers false and
// holds nothing, a company that may not be calculated raises.
TEST_P(CalculoFolhaTeste, VerificarPodeCalcularELiberarEmpresas) {
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Inserir("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Empresa Dois"}});
  Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 2}, {"CODIGOPERCALCULO", 1}, {"CODIGOTIPOCALC", 1},
                             {"COMPET", Dia(1, 5, 2025)}, {"DATAINICIALFOLHA", Dia(1, 5, 2025)},
                             {"DATAFINALFOLHA", Dia(31, 5, 2025)}, {"DATAPGTO", Dia(5, 6, 2025)},
                             {"DATAPGTODIRET", Dia(5, 6, 2025)}, {"FECHADO", "0"}});
  auto outra = OutraConexao();
  TnTravaCalculo daOutra(*outra, 2, 1, "ana");
  ASSERT_TRUE(daOutra.VerificarPodeCalcular());

  auto calculo = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 5, 2025));
  calculo->Empresas = "1-2";
  Conexao().StartTransaction();
  EXPECT_FALSE(calculo->VerificarPodeCalcular(Conexao(), "1-2"));
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM TRAVACALCULO ORDER BY 1"), "2;");  // none of ours
  daOutra.Liberar();
  EXPECT_TRUE(calculo->VerificarPodeCalcular(Conexao(), "1-2"));
  EXPECT_EQ(outra->Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(), 2);
  calculo->LiberarEmpresas();
  EXPECT_EQ(outra->Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(), 0);
  Conexao().Commit();

  // Held through to the run, the locks are the run's and go with it.
  ASSERT_TRUE(calculo->VerificarPodeCalcular(Conexao(), "1"));
  calculo->Empresas = "1";
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(1, kEventoINSS), "253,41");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRAVACALCULO"), 0);

  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 2");
  try {
    calculo->VerificarPodeCalcular(Conexao(), "2");
    ADD_FAILURE() << "a empresa do período fechado foi aceita";
  } catch (const EnCalculoFolha& e) {
    EXPECT_STREQ(e.what(), "Empresa 2 - Empresa Dois: o período de cálculo 1 (05/2025) está fechado");
  }
}

// The standard pay-item set with its procedures' scripts, as delivered:
// salary 2.200,00 with 10 h of overtime at 50% (10,00 x 10 h x 150% =
// 150,00) and its weekly rest, with no entry (Lei 605/1949 art. 7: 150,00 x
// 4 Sundays / 27 working days, no holiday table here = 22,22); INSS on
// 2.372,22: 113,85 + 854,22 x 9% = 76,88 -> 190,73; IRRF exempt; FGTS 8% of
// 2.372,22 = 189,78; net 2.372,22 - 190,73 = 2.181,49.
TEST_P(CalculoFolhaTeste, ConjuntoPadraoDeEventos) {
  InserirLinhasEntregues({"EVENTO", "PROCEDIMENTO"});
  ASSERT_GT(Contar("SELECT COUNT(*) FROM PROCEDIMENTO"), 10);
  Contrato(4, Dia(1, 1, 2024), "2200.00");
  Variavel(4, 1, kEventoHoraExtra50, "600");
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo), "");
  const std::pair<int, const char*> casos[] = {
      {kEventoSalario, "2200,00"},        {kEventoHoraExtra50, "150,00"}, {kEventoDSRVariaveis, "22,22"},
      {kEventoINSS, "190,73"},            {kEventoIRRF, "0,00"},          {kEventoFGTS, "189,78"},
      {kEventoTotalProventos, "2372,22"}, {kEventoTotalDescontos, "190,73"}, {kEventoLiquido, "2181,49"},
  };
  for (auto [evento, valor] : casos) EXPECT_EQ(Valor(4, evento), valor) << evento;
}

// A contract dismissed on or before the period's last day is left out (its
// termination pays its last days), and the run says so for one dismissed
// inside the period; one dismissed after it is calculated in full.
TEST_P(CalculoFolhaTeste, DemitidosFicamForaDoPeriodo) {
  struct Caso {
    int contrato;
    const char* demissao;
    bool calculado;
  };
  const Caso casos[] = {{1, nullptr, true},        {2, "30/04/2025", false}, {3, "10/05/2025", false},
                        {4, "31/05/2025", false},  {5, "01/06/2025", true}};
  for (const auto& c : casos) {
    Contrato(c.contrato, Dia(1, 3, 2020), "3000.00");
    if (c.demissao)
      Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = :C",
                         {{"D", *TnData::LerBR(c.demissao)}, {"C", c.contrato}});
  }
  auto calculo = Calculo();
  calculo->ExecutarCalculo(Conexao());
  std::string calculados;
  for (const auto& r : calculo->Resultados()) calculados += std::to_string(r.contrato) + " ";
  EXPECT_EQ(calculados, "1 5 ");
  for (const auto& c : casos)
    EXPECT_EQ(Valor(c.contrato, 1) != "-", c.calculado) << c.contrato;
  EXPECT_EQ(Valor(5, 1), "3000,00");
  EXPECT_EQ(Avisos(*calculo),
            "Empresa 1: Contrato 3 demitido em 10/05/2025: fora do cálculo do período (os seus dias são pagos na "
            "rescisão). | Empresa 1: Contrato 4 demitido em 31/05/2025: fora do cálculo do período (os seus dias "
            "são pagos na rescisão).");
}

// The employees' IRRF table follows the period's payment date; a date given
// for the directors (DataPgtoCalculo) moves only theirs. Paid on 30/04/2025
// the director is under the IRRF of 02/2024: 3.000,00 - 253,41 = 2.746,59
// pays 36,55, the simplified 2.435,20 pays 13,20; the employee, paid on
// 05/06/2025, is exempt.
TEST_P(CalculoFolhaTeste, DataDePagamentoDosDiretoresSoParaEles) {
  Inserir("TABELAIRRF", {{"DATAINICIAL", Dia(1, 2, 2024)}, {"DEDUCAODEPEND", D("189.59")},
                         {"DEDUCAOSIMPLIFICADA", D("564.80")}, {"VALORMINRECOL", D("10.00")}});
  const char* irrf[][4] = {{"0", "2259.20", "0", "0"}, {"2259.21", "2826.65", "7.5", "169.44"},
                           {"2826.66", "999999999.99", "15", "381.44"}};
  for (auto& f : irrf)
    Inserir("FAIXAIRRF", {{"TIPOALIQUOTA", 1}, {"DATAINICIAL", Dia(1, 2, 2024)}, {"LIMITEDE", D(f[0])},
                          {"LIMITEATE", D(f[1])}, {"ALIQUOTA", D(f[2])}, {"DEDUZIR", D(f[3])}});
  Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"DESCRTIPOCONTR", "Diretor"}, {"TIPOCONTR", "04"},
                           {"CALCULAINSS", "1"}, {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "0"}, {"CODIGOTABINSS", 1}});
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Contrato(2, Dia(1, 3, 2020), "3000.00");
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 2");
  auto calculo = Calculo();
  calculo->DataPgtoCalculo = Dia(30, 4, 2025);
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo), "");
  struct Caso {
    int contrato;
    const char *pagamento, *irrf;
  };
  const Caso casos[] = {{1, "05/06/2025", "0,00"}, {2, "30/04/2025", "13,20"}};
  for (const auto& c : casos) {
    EXPECT_EQ(Linhas("SELECT DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = " + std::to_string(c.contrato)),
              std::string(c.pagamento) + ";");
    EXPECT_EQ(Valor(c.contrato, kEventoIRRF), c.irrf) << c.contrato;
  }
}

// A competence of a year after the newest rows of a table warns, naming the
// table and its date, once per run; the tables still apply.
TEST_P(CalculoFolhaTeste, TabelaDeAnoAnteriorAvisa) {
  Periodo(3, Dia(1, 1, 2026), Dia(5, 2, 2026));
  Contrato(1, Dia(1, 3, 2020), "3000.00");
  Contrato(2, Dia(1, 3, 2020), "1500.00");
  Filho(2, 1, Dia(10, 2, 2020));
  auto calculo = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 1, 2026));
  calculo->CodigoPerCalculo = 3;
  calculo->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*calculo),
            "Empresa 1: Tabela de INSS mais recente de 01/01/2025 aplicada à competência 01/2026: verifique se já há "
            "tabela de 2026. | Empresa 1: Tabela de IRRF mais recente de 01/05/2025 aplicada ao pagamento de "
            "05/02/2026: verifique se já há tabela de 2026. | Empresa 1: Tabela de salário família mais recente de "
            "01/01/2025 aplicada à competência 01/2026: verifique se já há tabela de 2026.");
  EXPECT_EQ(calculo->ContratosComFalha(), 0);
  // 05/2025 has its tables: nothing to say.
  auto maio = Calculo();
  maio->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*maio), "");
}

// The delivered tables, holidays and standard pay items:
//  11/2026, paid on 05/12/2026: 5.000,00 with two dependants: INSS 501,51,
//    IRRF 0,00 (the 2026 reduction); 6.000,00: INSS 641,51, IRRF base
//    5.358,49 (the legal deductions beat the simplified 607,20), 564,85
//    less 978,62 - 0,133145 x 6.000,00 = 179,75: 385,10 (nImpostosFolha_U_test);
//    8.000,00 with 30% of the net to an alimony, simulated: INSS 921,51,
//    alimony 1.975,14, IRRF 494,69 (nPensaoJudicial_U_test).
//  05/2025: 3.500,00 and 20 overtime hours at 50%: 3.500,00 / 220 x 20 x
//    1,5 = 477,27; DSR 477,27 x 5 rest days (4 Sundays and Labour Day) / 26
//    = 91,78.
TEST_P(CalculoFolhaTeste, TabelasFeriadosEEventosEntregues) {
  InserirLinhasEntregues({"TABELAINSS", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF", "FAIXAIRRFREDUCAO",
                          "FERIADO", "EVENTO", "PROCEDIMENTO"});
  Periodo(2, Dia(1, 11, 2026), Dia(5, 12, 2026));
  Contrato(1, Dia(1, 3, 2020), "5000.00");
  for (int dependente : {1, 2})
    Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGODEPEND", dependente},
                           {"NOMEDEPEND", "Filho"}, {"DATANASC", Dia(1, 1, 2000)}, {"PARENTESCO", "01"},
                           {"EHDEPENDENTEIR", "1"}});
  Contrato(2, Dia(1, 3, 2020), "6000.00");
  Contrato(3, Dia(1, 3, 2020), "8000.00");
  Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Maria"},
                        {"TIPOPGTO", 1}, {"PERCVALOR", D("30")}, {"DESCONTAIRRF", "1"}, {"DESCNORMAL", "1"},
                        {"DATAINICIAL", Dia(1, 1, 2026)}, {"DATAFINAL", Dia(31, 12, 2030)}});
  Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1}, {"DESCONTAR", 1},
                          {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", kEventoLiquido}});
  auto novembro = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 11, 2026));
  novembro->CodigoPerCalculo = 2;
  novembro->Simulado = true;
  novembro->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*novembro), "");
  ASSERT_EQ(novembro->Resultados().size(), 3u);
  Contrato(4, Dia(1, 3, 2020), "3500.00");
  Variavel(4, 1, kEventoHoraExtra50, "1200");
  Variavel(4, 2, kEventoDSRVariaveis, "0");
  auto maio = Calculo("4");
  maio->Simulado = true;
  maio->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*maio), "");
  ASSERT_EQ(maio->Resultados().size(), 1u);
  struct Caso {
    const TnResultadoContrato& r;
    int evento;
    const char* valor;
  };
  const auto& n = novembro->Resultados();
  const Caso casos[] = {
      {n[0], kEventoINSS, "501,51"},  {n[0], kEventoIRRF, "0,00"},
      {n[1], kEventoINSS, "641,51"},  {n[1], kEventoIRRF, "385,10"},
      {n[2], kEventoINSS, "921,51"},  {n[2], kEventoPensaoAlimenticia, "1975,14"}, {n[2], kEventoIRRF, "494,69"},
      {n[2], kEventoLiquido, "4608,66"},
      {maio->Resultados()[0], kEventoHoraExtra50, "477,27"}, {maio->Resultados()[0], kEventoDSRVariaveis, "91,78"},
  };
  for (const auto& c : casos) EXPECT_EQ(Texto(c.r, c.evento), c.valor) << c.r.contrato << "/" << c.evento;
  EXPECT_EQ(n[1].Item(kEventoIRRF)->base.ParaTextoBR(2, false), "5358,49");
}

// 11/2026 with the delivered tables, 8.000,00 (INSS 921,51, net before the
// tax 7.078,49) and two alimonies the IRRF deducts: 30% of the net to
// beneficiary 1 and 500,00 to beneficiary 2. With T the tax and P the 30%:
// T = 22,5% x (7.078,49 - 500,00 - P) - 675,49 and P = 30% x (7.078,49 - T),
// so T = 326,872175 / 0,9325 = 350,53 and P = 30% x 6.727,96 = 2.018,39
// (the base 4.560,10 is in the 22,5% bracket): the alimony item is
// 2.518,39. With beneficiary 2's alimony ended, the 30% alone is 1.975,14.
TEST_P(CalculoFolhaTeste, PensaoGravadaPorBeneficiario) {
  InserirLinhasEntregues({"TABELAINSS", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF", "FAIXAIRRFREDUCAO",
                          "FERIADO", "EVENTO", "PROCEDIMENTO"});
  Periodo(2, Dia(1, 11, 2026), Dia(5, 12, 2026));
  const auto pensao = [&](int contrato, int beneficiario, int tipo, const char* valor) {
    Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOBENEF", beneficiario},
                          {"NOMEBENEF", "Beneficiário"}, {"TIPOPGTO", tipo}, {"PERCVALOR", D(valor)},
                          {"DESCONTAIRRF", "1"}, {"DESCNORMAL", "1"}, {"DATAINICIAL", Dia(1, 1, 2026)},
                          {"DATAFINAL", Dia(31, 12, 2030)}});
  };
  Contrato(3, Dia(1, 3, 2020), "8000.00");
  pensao(3, 1, 1, "30");
  Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1}, {"DESCONTAR", 1},
                          {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", kEventoLiquido}});
  pensao(3, 2, 2, "500");
  // A percentage without pay items of its base: the contract fails.
  Contrato(4, Dia(1, 3, 2020), "5000.00");
  pensao(4, 1, 1, "20");
  // A row the user typed in the period and one another calculation wrote.
  const auto linha = [&](int contrato, int seq, int periodo, const char* valor, int origem) {
    Inserir("CALCULOPENSAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOBENEF", 1},
                              {"SEQ", seq}, {"CODIGOPERCALCULO", periodo}, {"VALORPENSAO", D(valor)},
                              {"DATAPGTO", Dia(5, 6, 2025)}, {"ORIGEMDADO", origem}});
  };
  linha(3, 1, 2, "100", kOrigemDigitado);
  linha(3, 2, 1, "1900", kOrigemAutomatico);
  // A beneficiary whose next row numbers past the column's range: the
  // contract's writing fails and is undone whole.
  Contrato(5, Dia(1, 3, 2020), "3000.00");
  pensao(5, 1, 2, "300");
  linha(5, 32767, 2, "300", kOrigemDigitado);
  const auto calcular = [&] {
    auto c = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Dia(1, 11, 2026));
    c->CodigoPerCalculo = 2;
    c->GerarMemoriaCalculo = true;
    c->ExecutarCalculo(Conexao());
    return c;
  };
  const auto linhas = [&] {
    std::string t;
    for (auto ds = Conexao().Abrir(
             "SELECT CODIGOFUNCCONTR, CODIGOBENEF, SEQ, CODIGOPERCALCULO, VALORPENSAO, ORIGEMDADO, DATAPGTO, "
             "CODIGOTIPOCALC, COMPET FROM CALCULOPENSAO ORDER BY CODIGOFUNCCONTR, CODIGOBENEF, SEQ");
         !ds->Eof(); ds->Next()) {
      t += std::to_string(ds->Fields(0).ComoInteger()) + "/" + std::to_string(ds->Fields(1).ComoInteger()) + "/" +
           std::to_string(ds->Fields(2).ComoInteger()) + " p" + std::to_string(ds->Fields(3).ComoInteger()) + " " +
           ds->Fields(4).ComoDecimal().ParaTextoBR(2, false) + " o" + std::to_string(ds->Fields(5).ComoInteger()) +
           " " + ds->Fields(6).ComoData().ParaTextoBR();
      if (!ds->Fields(7).EhNulo())
        t += " t" + std::to_string(ds->Fields(7).ComoInteger()) + " " + ds->Fields(8).ComoData().ParaTextoBR();
      t += "; ";
    }
    return t;
  };
  auto novembro = calcular();
  EXPECT_EQ(novembro->ContratosComFalha(), 2);
  EXPECT_NE(Avisos(*novembro).find("percentual sem eventos de base"), std::string::npos) << Avisos(*novembro);
  EXPECT_EQ(linhas(),
            "3/1/1 p2 100,00 o2 05/06/2025; 3/1/2 p1 1900,00 o1 05/06/2025; "
            "3/1/3 p2 2018,39 o1 05/12/2026 t1 01/11/2026; 3/2/1 p2 500,00 o1 05/12/2026 t1 01/11/2026; "
            "5/1/32767 p2 300,00 o2 05/06/2025; ");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR IN (4, 5)"), 0);
  EXPECT_EQ(Valor(3, kEventoPensaoAlimenticia, "VALOREVENTO", 2), "2518,39");
  EXPECT_EQ(Valor(3, kEventoIRRF, "VALOREVENTO", 2), "350,53");
  // The memory has a line per beneficiary.
  const TnResultadoContrato& r = novembro->Resultados()[0];
  std::vector<std::string> memoria;
  for (const TnLinhaMemoria& m : r.memoria)
    if (m.codigoEvento == kEventoPensaoAlimenticia) memoria.push_back(m.descricao);
  EXPECT_EQ(memoria,
            (std::vector<std::string>{
                "Pensão judicial do beneficiário 1: 30% x 6.727,96 (líquido após IRRF de 350,53) = 2.018,39",
                "Pensão judicial do beneficiário 2: valor fixo = 500,00"}));
  // The recalculation replaces its own rows only.
  Conexao().Executar("UPDATE PENSAOJUD SET DATAFINAL = :F WHERE CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 2",
                     {{"F", Dia(31, 10, 2026)}});
  EXPECT_EQ(calcular()->ContratosComFalha(), 2);
  EXPECT_EQ(linhas(),
            "3/1/1 p2 100,00 o2 05/06/2025; 3/1/2 p1 1900,00 o1 05/06/2025; "
            "3/1/4 p2 1975,14 o1 05/12/2026 t1 01/11/2026; 5/1/32767 p2 300,00 o2 05/06/2025; ");
  EXPECT_EQ(Valor(3, kEventoPensaoAlimenticia, "VALOREVENTO", 2), "1975,14");
}

// A run stopped after a commit (a process killed midway) leaves its period
// marked with how far it got; the next run says so: a run of some contracts
// redoes only those and the mark stays, a run of every contract redoes it
// and clears it.
TEST_P(CalculoFolhaTeste, CalculoInterrompidoMarcaOPeriodoAteUmCalculoCompleto) {
  for (int c : {1, 2, 3}) Contrato(c, Dia(1, 3, 2020), "3000.00");
  const char* kResultados = "SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR IN (1, 2, 3)";
  auto interrompido = Calculo();
  interrompido->ContratosPorTransacao = 1;
  interrompido->AposGravar = [](int gravados) {
    if (gravados == 2) throw std::runtime_error("processo encerrado");
  };
  EXPECT_THROW(interrompido->ExecutarCalculo(Conexao()), std::runtime_error);
  EXPECT_EQ(Contar(kResultados), 2);
  const auto marca = LerCalculoInterrompido(Conexao(), 1, 1);
  ASSERT_TRUE(marca.has_value());
  EXPECT_EQ(marca->contratos, 3);
  EXPECT_EQ(marca->gravados, 2);
  const std::string texto = TextoCalculoInterrompido(Conexao(), 1, 1);
  EXPECT_EQ(texto.rfind("Período 1: cálculo interrompido (iniciado em ", 0), 0u) << texto;
  EXPECT_NE(texto.find(", 2 de 3 contratos gravados)"), std::string::npos) << texto;

  auto avisoDe = [](TCalculoFolha& c) {
    for (const auto& item : c.Avisos().Itens())
      if (item.texto.find(kTextoCalculoInterrompido) != std::string::npos) return item.texto;
    return std::string();
  };
  auto alguns = Calculo("3");
  alguns->ExecutarCalculo(Conexao());
  EXPECT_EQ(avisoDe(*alguns), texto + ": este cálculo refaz só os contratos pedidos; o período segue marcado até um "
                                      "cálculo de todos os contratos.");
  EXPECT_EQ(TextoCalculoInterrompido(Conexao(), 1, 1), texto);

  auto todos = Calculo();
  todos->ExecutarCalculo(Conexao());
  EXPECT_EQ(avisoDe(*todos), texto + ": este cálculo o refaz com os 3 contratos.");
  EXPECT_EQ(TextoCalculoInterrompido(Conexao(), 1, 1), "");
  EXPECT_EQ(Contar(kResultados), 3);
  auto seguinte = Calculo();
  seguinte->ExecutarCalculo(Conexao());
  EXPECT_EQ(avisoDe(*seguinte), "");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoFolhaTeste);

}  // namespace
}  // namespace nCalculoFolha_U_test
}  // namespace payroll
