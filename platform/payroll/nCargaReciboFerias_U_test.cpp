/*
 * Exercises the vacation receipt from the database rows to the written pay items: each case
 * inserts a receipt, runs TCalculoFolha on it and reads back what was stored. The fixture provides
 * one contract with 3.000,00 a month and a finished acquisition period, and the cases add only
 * what they vary, such as dependants, advances, earlier payrolls or another kind of receipt.
 * Several run the calculation more than once, since what happens to rows already written is part
 * of what they check.
 */
#include "nCargaReciboFerias_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nCalculoFolha_U.h"
#include "nEventosPadrao_U.h"
#include "nTabelasNoBancoTeste_U.h"
#include "nTabelasOficiaisTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace fw::folha {
namespace {

// The text uses a point for decimals, while the values read back through Valor use a comma.
TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
// Day first, as in the dates of the comments; DeAnoMesDia takes the year first.
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

using TnLinha = std::map<std::string, TnValor>;

// Company 1 with the delivered pay-item set, the INSS tables of 2024 and
// 2025, the IRRF tables of 02/2024 and 05/2025 and contract 1: salary
// 3.000,00 from 01/06/2024, 220 hours, CPF given.
class ReciboFeriasBanco : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this test the
    // inserts below would still run.
    if (IsSkipped()) return;
    // Tables that a case leaves empty are needed too: the simulated run, for one, counts the rows
    // of MEMORIACALCULO and expects none.
    CriarTabelas({"EMPRESA", "ESTAB", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "FUNCSALARIO", "FUNCESCALA",
                  "ESCALA", "FUNCCARGO", "FUNCLOCAL", "AFASTAMENTO", "SITUACAO", "DEPENDENTE", "PENSAOJUD",
                  "PENSAOJUDEV", "EVENTOFIXO", "EVENTOEMPRESA", "EVENTOVARIAVEL", "EVENTO", "PROCEDIMENTO",
                  "ESTRUTURA", "CALCULOEVENTO", "MEMORIACALCULO", "TABELAINSS", "FAIXAINSS", "FAIXASALFAM",
                  "TABELAIRRF", "FAIXAIRRF", "FAIXAIRRFREDUCAO", "FERIADO", "FUNCPESSOA", "EVENTOFORMULACAMPO",
                  "RECIBOFERIAS", "PERIODOAQUIS", "FERIASEVENTO", "RECIBOFERIASIRRF", "ADTOFERIAS",
                  "CFGESTABRUV", "CFGEMPRESARUV", "EVENTOTIPOCALC", "EVENTOBASE", "EVENTOFORMULA"});
    teste::GravarLinhasEntregues(Conexao(), {"EVENTO", "PROCEDIMENTO", "ESTRUTURA"});
    Inserir("EMPRESA", {{"CODIGOEMPRESA", 1}, {"NOMEEMPRESA", "Empresa Um"}});
    Inserir("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}});
    Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Empregado"}, {"CALCULAINSS", "1"},
                             {"CALCULAIRRF", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", D("8")}, {"CODIGOTABINSS", 1}});
    Inserir("TABELAINSS", {{"CODIGOTABINSS", 1}, {"DESCRTABINSS", "Empregados"}, {"CATEGORIACONTRIBUINTE", 1}});
    for (int ano : {2024, 2025}) {
      teste::GravarTabelaINSS(Conexao(), teste::TabelaINSSOficial(ano));
      teste::GravarTabelaIRRF(Conexao(), teste::TabelaIRRFOficial(ano));
    }
    // Loads are in minutes: 220 x 60 = 13.200 a month, which makes the hour 3.000,00 / 220 =
    // 13,6364.
    Inserir("ESCALA", {{"CODIGOESCALA", 1}, {"DESCRESCALA", "Comercial"}, {"CARGAHORMENSAL", 220 * 60},
                       {"CARGAHORDIARIA", 8 * 60}});
    Inserir("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 1}, {"NOMEFUNC", "Ana"}, {"CPFFUNC", "123.456.789-09"}});
    // One date starts the contract, the schedule, the place, the salary and the acquisition
    // period, so all of them are in force on the vacation's first day.
    const TnData admissao = Dia(1, 6, 2024);
    Inserir("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOTIPOCONTR", 1},
                             {"CODIGOFUNCPESSOA", 1}, {"DATAADM", admissao}, {"CODIGOSIT", 1}});
    Inserir("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", admissao},
                           {"CODIGOESCALA", 1}});
    Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", admissao},
                          {"CODIGOESTAB", 1}});
    Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", admissao}, {"SEQ", 1},
                            {"TIPOSALARIO", 1}, {"VALORSAL", D("3000.00")}});
    // The end date limits the payrolls that enter the averages: competences from 06/2024 to
    // 05/2025.
    Inserir("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", admissao},
                             {"DATAFINAL", Dia(31, 5, 2025)}, {"SITPERIODO", 2}});
  }

  void Inserir(const std::string& tabela, const TnLinha& valores) {
    teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  // Only the code varies, so a case can call this more than once for the same contract.
  void Dependente(int codigo) {
    Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGODEPEND", codigo},
                           {"NOMEDEPEND", "Filho"}, {"DATANASC", Dia(1, 1, 2015)}, {"PARENTESCO", "01"},
                           {"EHDEPENDENTEIR", "1"}});
  }
  // 30 days from 01/07/2025 paid 27/06/2025, of the period 01/06/2024.
  void Recibo(TnLinha extras = {}) {
    TnLinha r{{"CODIGOEMPRESA", 1},         {"CODIGOFUNCCONTR", 1},        {"DATAINICIAL", Dia(1, 6, 2024)},
              {"DATAINICIALFERIAS", Dia(1, 7, 2025)}, {"SEQRECIBOFERIAS", 1}, {"DATAFINALFERIAS", Dia(30, 7, 2025)},
              {"DIASFERIAS", D("30")},      {"DATAPGTO", Dia(27, 6, 2025)}, {"TIPORECIBO", 1},
              {"PAGAUMTERCO", "1"},         {"ORIGEMDADO", 1}};
    // Assigning by key lets a case replace a default as well as add a column: TIPORECIBO 3 takes
    // the place of 1, DESCADTO is new.
    for (auto& [k, v] : extras) r[k] = v;
    Inserir("RECIBOFERIAS", r);
  }
  // Prepares a request without running it, so a case can still change its options before
  // ExecutarCalculo. Each call builds a new object; what a second calculation finds of the first
  // can only come from the database.
  std::unique_ptr<TCalculoFolha> Calculo(char tipo = kTipoCalculoFerias, TnData inicio = Dia(1, 7, 2025)) {
    auto c = std::make_unique<TCalculoFolha>();
    c->TipoCalculo = tipo;
    c->Empresas = "1";
    c->Contratos = "1";
    c->DataInicial = inicio;
    c->Competencia = inicio.InicioDoMes();
    c->SeqRecibo = 1;
    c->Descricao = "Férias";
    return c;
  }
  // A written pay item of the receipt from 01/07/2025; "-" when there is no row.
  std::string Valor(int evento, const char* coluna = "VALOREVENTO") {
    // The column is joined to the text because a parameter can stand for a value but not for a
    // name. Callers pass literals.
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                                  "DATAINICIALFERIAS = :I AND CODIGOEVENTO = :E",
                              {{"I", Dia(1, 7, 2025)}, {"E", evento}});
    // Rounded to two places and written without a thousands separator, hence "3000,00" in the
    // expectations. The emptiness test comes first, as there is no field to read without a row.
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, false);
  }
  // Reads the first field of the first row without testing for one, which suits a COUNT(*): it
  // returns a row even when nothing matches.
  int Contar(const std::string& sql) { return Conexao().Abrir(sql)->Fields(0).ComoInteger(); }
  static std::string Avisos(TCalculoFolha& c) { return c.Avisos().ObterMensagensEmString(" | "); }
};

// Case of two dependants: vacation 3.000,00, one third 1.000,00; INSS of
// 07/2025 on 4.000,00: 113,85 + 114,8292 + 144,7344 = 373,41; IRRF of the
// 05/2025 table: 4.000,00 - 373,41 - 2 x 189,59 = 3.247,41 x 15% - 394,16 =
// 92,95 (the simplified 114,76 is larger); net 3.533,64.
TEST_P(ReciboFeriasBanco, ReciboCalculadoEGravado) {
  Dependente(1);
  Dependente(2);
  Recibo();
  auto c = Calculo();
  c->GerarMemoriaCalculo = true;
  c->ExecutarCalculo(Conexao());
  // An empty text means that the calculation gave no warning; checked first, since a warning
  // explains the wrong values that would follow.
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  EXPECT_EQ(Valor(kEventoFeriasDias, "REFEREVENTO"), "30,00");
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "1000,00");
  EXPECT_EQ(Valor(kEventoFeriasINSS), "373,41");
  EXPECT_EQ(Valor(kEventoFeriasIRRF), "92,95");
  EXPECT_EQ(Valor(kEventoLiquido), "3533,64");
  EXPECT_EQ(Valor(kEventoLiquido, "BASEEVENTO"), "2,00");
  EXPECT_EQ(Valor(kEventoTotalProventos), "4000,00");
  // 373,41 + 92,95 = 466,36, and 4.000,00 less that is the net 3.533,64.
  EXPECT_EQ(Valor(kEventoTotalDescontos), "466,36");
  EXPECT_EQ(Valor(kEventoFeriasBaseINSS, "BASEEVENTO"), "4000,00");
  // The base is the taxable pay before deductions. The deduction row below holds the INSS alone;
  // the 2 x 189,59 = 379,18 of the dependants is not in it.
  EXPECT_EQ(Valor(kEventoFeriasBaseIRRF, "BASEEVENTO"), "4000,00");
  EXPECT_EQ(Valor(kEventoFeriasDeducaoIRRF), "373,41");
  // Origin 1 marks the rows written by the calculation; the update further down sets 2 on one of
  // them to make it pass for a typed row.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASEVENTO WHERE ORIGEMDADO <> 1"), 0);
  // The IRRF details by the items' eSocial incidence: the taxable vacation
  // (13), the INSS deducted (43) and the tax withheld (33).
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALIRRF, VALOR, CPF, INDRRA FROM RECIBOFERIASIRRF ORDER BY INCIDESOCIALIRRF"),
            "13,4000.00,123.456.789-09,N;33,92.95,123.456.789-09,N;43,373.41,123.456.789-09,N;");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM MEMORIACALCULO WHERE DESCFORMULA = 'Férias: 3.000,00 / 30 x 30 = 3.000,00' "
                   "AND SEQRECIBOFERIAS = 1"),
            1);
  // A second calculation replaces the rows and keeps a typed one.
  Conexao().Executar("UPDATE FERIASEVENTO SET ORIGEMDADO = 2, VALOREVENTO = 77 WHERE CODIGOEVENTO = :E",
                     {{"E", kEventoFeriasUmTerco}});
  // A new request over the same receipt, with the rows of the first still stored.
  Calculo()->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "77,00");
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  // A single row in each table shows that the second run replaced its rows instead of adding to
  // them.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEVENTO = 153"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIASIRRF WHERE INCIDESOCIALIRRF = 33"), 1);
}

TEST_P(ReciboFeriasBanco, SimuladoNaoGravaNada) {
  Recibo();
  auto c = Calculo();
  c->Simulado = true;
  // The memory is asked for as well, so that its table staying empty is due to the simulation and
  // not to the option being off.
  c->GerarMemoriaCalculo = true;
  c->ExecutarCalculo(Conexao());
  // ASSERT and not EXPECT, because the next line reads the first result; the same goes for the
  // pointer before it is dereferenced.
  ASSERT_EQ(c->Resultados().size(), 1u);
  const TnItemCalculado* terco = c->Resultados()[0].Item(kEventoFeriasUmTerco);
  ASSERT_NE(terco, nullptr);
  EXPECT_EQ(terco->valor, D("1000.00"));
  for (const char* tabela : {"FERIASEVENTO", "RECIBOFERIASIRRF", "MEMORIACALCULO"})
    EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + tabela), 0) << tabela;
}

// A receipt that cannot be calculated keeps what its last calculation wrote
// and is named in the warnings.
TEST_P(ReciboFeriasBanco, FalhaMantemAsLinhasAnteriores) {
  Recibo();
  Calculo()->ExecutarCalculo(Conexao());
  // Confirms that there is a row to keep; without it the last check on this value would prove
  // nothing.
  ASSERT_EQ(Valor(kEventoFeriasDias), "3000,00");
  // With no salary in force SalarioMensal throws, and the error reaches the caller as a counted
  // failure and a warning, not as an exception.
  Conexao().Executar("DELETE FROM FUNCSALARIO");
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(c->ContratosComFalha(), 1);
  EXPECT_NE(Avisos(*c).find("Recibo de férias do contrato 1 de 01/07/2025: contrato sem salário"), std::string::npos)
      << Avisos(*c);
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  // No receipt on that date: a warning, nothing calculated.
  auto nenhum = Calculo(kTipoCalculoFerias, Dia(2, 7, 2025));
  nenhum->ExecutarCalculo(Conexao());
  EXPECT_TRUE(nenhum->Resultados().empty());
  EXPECT_NE(Avisos(*nenhum).find("Nenhum recibo de férias com início em 02/07/2025"), std::string::npos);
}

// The advances of the period not yet deducted are deducted and carry the
// receipt; a recalculation finds them again.
TEST_P(ReciboFeriasBanco, DescontaAdiantamentosDoPeriodo) {
  Recibo({{"DESCADTO", "1"}});
  // Not tied to a vacation, so it is the one to be deducted.
  Inserir("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                         {"DATAADTO", Dia(10, 6, 2025)}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", D("500.00")}});
  Inserir("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                         {"DATAADTO", Dia(1, 5, 2025)}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", D("300.00")},
                         {"CODIGOEMPRESAFER", 1}, {"CODIGOFUNCCONTRFER", 1}, {"DATAINPERAQDCTO", Dia(1, 6, 2024)},
                         {"DATAINICIALFERIAS", Dia(1, 1, 2025)}});  // deducted by another receipt
  // The first pass finds the advance untied and ties it to this receipt; the second finds it
  // through that tie, and must still deduct 500,00 once.
  for (int vez = 0; vez < 2; ++vez) {
    Calculo()->ExecutarCalculo(Conexao());
    // 800,00 here would mean that the advance of the other vacation was taken too.
    EXPECT_EQ(Valor(kEventoFeriasDescontoAdiantamento), "500,00") << vez;
    // 4.000,00 - 373,41 - 114,76 - 500,00
    EXPECT_EQ(Valor(kEventoLiquido), "3011,83") << vez;
  }
  // The older advance keeps its tie to 01/01/2025; the newer one now carries the period and the
  // start of this receipt.
  EXPECT_EQ(Linhas("SELECT DATAADTO, DATAINPERAQDCTO, DATAINICIALFERIAS FROM ADTOFERIAS ORDER BY DATAADTO"),
            "01/05/2025,01/06/2024,01/01/2025;10/06/2025,01/06/2024,01/07/2025;");
}

// The averages of the monthly calculations of the period: 8 overtime hours
// (480 minutes) at 50% in each of 12 months: 96 / 12 = 8 h x 3.000,00 / 220
// x 1,5 = 163,6364 a month; 163,6364 x 30 / 30 = 163,64; a commission of
// 1.200,00 in the period: 100,00 a month. Months outside the period and
// other calculation types are not counted.
TEST_P(ReciboFeriasBanco, MediasDasFolhasDoPeriodo) {
  Recibo();
  // Reference 2 is not a time, so this item is averaged by the amounts paid; SALCOMIS is what
  // brings it into the query.
  Inserir("EVENTO", {{"CODIGOEVENTO", 80}, {"DESCREVENTO", "Comissões"}, {"CODIGOPROCED", kProcValorInformado},
                     {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", 2}, {"TIPOEVENTO", 1}, {"SALCOMIS", 1}});
  // Fourteen months for a period of twelve: 05/2024 and 06/2025 lie just outside it. If both were
  // summed, the average would be 112 / 12 = 9,33 hours instead of 8.
  for (int mes = 0; mes < 14; ++mes) {
    const TnData compet = Dia(1, 5, 2024).SomarMeses(mes);  // 05/2024 to 06/2025
    Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", mes + 1}, {"CODIGOTIPOCALC", 1},
                               {"COMPET", compet}, {"FECHADO", "1"}});
    Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", mes + 1}, {"CODIGOFUNCCONTR", 1},
                              {"CODIGOEVENTO", kEventoHoraExtra50}, {"REFEREVENTO", D("480")},
                              {"VALOREVENTO", D("163.64")}, {"ORIGEMDADO", 1}});
  }
  // Inside the period but of another type. Its 6.000 minutes, 100 hours, would add 8,33 hours a
  // month if the type were ignored.
  Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 20}, {"CODIGOTIPOCALC", 8},
                             {"COMPET", Dia(1, 9, 2024)}, {"FECHADO", "1"}});
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 20}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", kEventoHoraExtra50}, {"REFEREVENTO", D("6000")},
                            {"VALOREVENTO", D("9999")}, {"ORIGEMDADO", 1}});
  // Calculation 5 is 09/2024, four months after the first. The divisor is the whole period and not
  // the months with a commission: 1.200,00 / 12 = 100,00.
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 5}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", 80}, {"VALOREVENTO", D("1200.00")}, {"ORIGEMDADO", 1}});
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Valor(kEventoFeriasMediaHoras), "163,64");
  EXPECT_EQ(Valor(kEventoFeriasMediaValores), "100,00");
  // (3.000,00 + 163,64 + 100,00) / 3
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "1087,88");
}

// The collective kind pays the paid-leave days; the termination kind pays
// the termination receipts untaxed.
TEST_P(ReciboFeriasBanco, ColetivasERescisao) {
  // At 100,00 a day, 17,5 days give 1.750,00 and a third of 583,33; the 2,5 paid-leave days give
  // 250,00 and do not enter that third. DIASREMUN is read only for the collective kind.
  Recibo({{"TIPORECIBO", 2}, {"DIASFERIAS", D("17.50")}, {"DIASREMUN", D("2.50")}});
  Calculo(kTipoCalculoFeriasColetivas)->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(kEventoFeriasDias), "1750,00");
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "583,33");
  EXPECT_EQ(Valor(kEventoFeriasLicencaRemunerada), "250,00");

  // The next receipt has the same key, and items left from the collective calculation would spoil
  // the checks for absent rows below.
  Conexao().Executar("DELETE FROM RECIBOFERIAS");
  Conexao().Executar("DELETE FROM FERIASEVENTO");
  // Type 3 is what a termination request looks for, from the given date on.
  Recibo({{"TIPORECIBO", 3}});
  auto c = Calculo(kTipoCalculoFeriasRescisao, Dia(1, 7, 2025));
  c->Complementar = 1;
  c->IndicadorRescisao = true;
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Valor(kEventoFeriasIndenizadas), "3000,00");
  EXPECT_EQ(Valor(kEventoFeriasIndenizadasUmTerco), "1000,00");
  // No INSS or IRRF row at all, not a row of zero, so the net is the full 3.000,00 + 1.000,00.
  EXPECT_EQ(Valor(kEventoFeriasINSS), "-");
  EXPECT_EQ(Valor(kEventoFeriasIRRF), "-");
  EXPECT_EQ(Valor(kEventoLiquido), "4000,00");
}

// Supplies the parameters of the TEST_P cases above, which do not run without an instantiation.
TAVIREL_NOS_DOIS_MOTORES(ReciboFeriasBanco);

}  // namespace
}  // namespace fw::folha
