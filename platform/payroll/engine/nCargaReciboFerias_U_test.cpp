#include "nCargaReciboFerias_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nGravacaoReciboFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/testsupport/nFeriasBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nCargaReciboFerias_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

using TnLinha = std::map<std::string, TnValor>;

constexpr int kReferenciaValorTeste = 2;  // EVENTO.REFEREVENTO "Valor"

// The vacation fixture with contract 1: salary 3.000,00 from 01/06/2024,
// 220 hours, CPF given.
class ReciboFeriasBanco : public payroll::teste::TnTesteBancoFerias {
 protected:
  void SetUp() override {
    TnTesteBancoFerias::SetUp();
    if (IsSkipped()) return;
    Contrato(1, Dia(1, 6, 2024));
  }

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
    for (auto& [k, v] : extras) r[k] = v;
    Inserir("RECIBOFERIAS", r);
  }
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
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                                  "DATAINICIALFERIAS = :I AND CODIGOEVENTO = :E",
                              {{"I", Dia(1, 7, 2025)}, {"E", evento}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, false);
  }
  // The receipt deducting advances, an advance of 500,00 of 10/06/2025 not
  // yet deducted and one of 300,00 another receipt deducted.
  void ReciboComAdiantamentos() {
    Recibo({{"DESCADTO", "1"}});
    Inserir("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                           {"DATAADTO", Dia(10, 6, 2025)}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", D("500.00")}});
    Inserir("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                           {"DATAADTO", Dia(1, 5, 2025)}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", D("300.00")},
                           {"CODIGOEMPRESAFER", 1}, {"CODIGOFUNCCONTRFER", 1}, {"DATAINPERAQDCTO", Dia(1, 6, 2024)},
                           {"DATAINICIALFERIAS", Dia(1, 1, 2025)}});
  }
  int Contar(const std::string& sql) { return Conexao().Abrir(sql)->Fields(0).ComoInteger(); }
  void Esvaziar() {
    for (const char* tabela : {"PENSAOJUD", "PENSAOJUDEV", "CALCULOPENSAO"})
      Conexao().Executar(std::string("DELETE FROM ") + tabela);
  }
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
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  EXPECT_EQ(Valor(kEventoFeriasDias, "REFEREVENTO"), "30,00");
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "1000,00");
  EXPECT_EQ(Valor(kEventoFeriasINSS), "373,41");
  EXPECT_EQ(Valor(kEventoFeriasIRRF), "92,95");
  EXPECT_EQ(Valor(kEventoLiquido), "3533,64");
  EXPECT_EQ(Valor(kEventoLiquido, "BASEEVENTO"), "2,00");
  EXPECT_EQ(Valor(kEventoTotalProventos), "4000,00");
  EXPECT_EQ(Valor(kEventoTotalDescontos), "466,36");
  EXPECT_EQ(Valor(kEventoFeriasBaseINSS, "BASEEVENTO"), "4000,00");
  EXPECT_EQ(Valor(kEventoFeriasBaseIRRF, "BASEEVENTO"), "4000,00");
  EXPECT_EQ(Valor(kEventoFeriasDeducaoIRRF), "373,41");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASEVENTO WHERE ORIGEMDADO <> 1"), 0);
  // The IRRF details by the items' eSocial incidence: the taxable vacation
  // (13) and the INSS deducted (43); the tax withheld (33) is not a detail,
  // as in the monthly and the termination's.
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALIRRF, VALOR, CPF, INDRRA FROM RECIBOFERIASIRRF ORDER BY INCIDESOCIALIRRF"),
            "13,4000.00,123.456.789-09,N;43,373.41,123.456.789-09,N;");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM MEMORIACALCULO WHERE DESCFORMULA = 'Férias: 3.000,00 / 30 x 30 = 3.000,00' "
                   "AND SEQRECIBOFERIAS = 1"),
            1);
  // A second calculation replaces the rows and keeps a typed one.
  Conexao().Executar("UPDATE FERIASEVENTO SET ORIGEMDADO = 2, VALOREVENTO = 77 WHERE CODIGOEVENTO = :E",
                     {{"E", kEventoFeriasUmTerco}});
  Calculo()->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "77,00");
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEVENTO = 153"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIASIRRF WHERE INCIDESOCIALIRRF = 13"), 1);
}

TEST_P(ReciboFeriasBanco, SimuladoNaoGravaNada) {
  Recibo();
  auto c = Calculo();
  c->Simulado = true;
  c->GerarMemoriaCalculo = true;
  c->ExecutarCalculo(Conexao());
  ASSERT_EQ(c->Resultados().size(), 1u);
  const TnItemCalculado* terco = c->Resultados()[0].Item(kEventoFeriasUmTerco);
  ASSERT_NE(terco, nullptr);
  EXPECT_EQ(terco->valor, D("1000.00"));
  for (const char* tabela : {"FERIASEVENTO", "RECIBOFERIASIRRF", "MEMORIACALCULO", "IRRFFOLHA", "DEBITOFOLHA"})
    EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + tabela), 0) << tabela;
}

// The pay items show the catalogue's descriptions, which a user may change.
TEST_P(ReciboFeriasBanco, DescricoesDoCadastroDeEventos) {
  Recibo();
  Conexao().Executar("UPDATE EVENTO SET DESCREVENTO = 'Férias Gozadas' WHERE CODIGOEVENTO = :E",
                     {{"E", kEventoFeriasDias}});
  auto c = Calculo();
  c->Simulado = true;
  c->ExecutarCalculo(Conexao());
  ASSERT_EQ(c->Resultados().size(), 1u);
  EXPECT_EQ(c->Resultados()[0].Item(kEventoFeriasDias)->descricao, "Férias Gozadas");
  EXPECT_EQ(c->Resultados()[0].Item(kEventoFeriasUmTerco)->descricao, "1/3 Constitucional de Férias");
}

// A receipt that cannot be calculated keeps what its last calculation wrote
// and is named in the warnings.
TEST_P(ReciboFeriasBanco, FalhaMantemAsLinhasAnteriores) {
  Recibo();
  Calculo()->ExecutarCalculo(Conexao());
  ASSERT_EQ(Valor(kEventoFeriasDias), "3000,00");
  Conexao().Executar("DELETE FROM FUNCSALARIO");
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(c->ContratosComFalha(), 1);
  EXPECT_NE(Avisos(*c).find("Recibo de férias do contrato 1 de 01/07/2025: contrato sem salário"), std::string::npos)
      << Avisos(*c);
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM DEBITOFOLHA"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IRRFFOLHA"), 1);
  // No receipt on that date: a warning, nothing calculated.
  auto nenhum = Calculo(kTipoCalculoFerias, Dia(2, 7, 2025));
  nenhum->ExecutarCalculo(Conexao());
  EXPECT_TRUE(nenhum->Resultados().empty());
  EXPECT_NE(Avisos(*nenhum).find("Nenhum recibo de férias com início em 02/07/2025"), std::string::npos);
}

// The advances of the period not yet deducted are deducted and carry the
// receipt; a recalculation finds them again.
TEST_P(ReciboFeriasBanco, DescontaAdiantamentosDoPeriodo) {
  ReciboComAdiantamentos();
  for (int vez = 0; vez < 2; ++vez) {
    Calculo()->ExecutarCalculo(Conexao());
    EXPECT_EQ(Valor(kEventoFeriasDescontoAdiantamento), "500,00") << vez;
    // 4.000,00 - 373,41 - 114,76 - 500,00
    EXPECT_EQ(Valor(kEventoLiquido), "3011,83") << vez;
  }
  EXPECT_EQ(Linhas("SELECT DATAADTO, DATAINPERAQDCTO, DATAINICIALFERIAS FROM ADTOFERIAS ORDER BY DATAADTO"),
            "01/05/2025,01/06/2024,01/01/2025;10/06/2025,01/06/2024,01/07/2025;");
}

// The IRRF of a receipt deducting advances is the tax on the whole vacation
// (114,76: simplified, no dependants) less what the advances it deducts had
// withheld when paid (their IRRFFOLHA rows of origin 12), never below 0; an
// advance another receipt deducted does not count.
TEST_P(ReciboFeriasBanco, IRRFDosAdiantamentosDescontados) {
  struct Caso {
    const char* retido;
    const char* irrf, *liquido, *irrfFolha;
  };
  const Caso casos[] = {
      // 114,76 - 40,00 = 74,76; net 4.000,00 - 373,41 - 74,76 - 500,00.
      {"40.00", "74,76", "3051,83", "74.76"},
      // 200,00 withheld is more than the tax: nothing more; 4.000,00 -
      // 373,41 - 500,00.
      {"200.00", "-", "3126,59", "0.00"},
  };
  ReciboComAdiantamentos();
  auto irrfDoAdiantamento = [&](int seq, TnData data, const char* valor) {
    Inserir("IRRFFOLHA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"ORIGEMIRRF", kOrigemIRRFAdiantamentoFerias},
                          {"SEQ", seq}, {"CODIGOESTAB", 1}, {"COMPET", data.InicioDoMes()}, {"TIPOIRRF", 1},
                          {"DATAPGTO", data}, {"DATAINICIAL", Dia(1, 6, 2024)}, {"DATAADTO", data},
                          {"BASEIRRF", D("500")}, {"VALORIRRF", D(valor)}, {"CODIGOIMPOSTO", 561},
                          {"VARIACAOIMPOSTO", 0}, {"ORIGEMDADO", 1}});
  };
  irrfDoAdiantamento(2, Dia(1, 5, 2025), "30.00");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.retido);
    Conexao().Executar("DELETE FROM IRRFFOLHA WHERE SEQ = 1 AND ORIGEMIRRF = 12");
    irrfDoAdiantamento(1, Dia(10, 6, 2025), caso.retido);
    auto c = Calculo();
    c->GerarMemoriaCalculo = true;
    c->ExecutarCalculo(Conexao());
    EXPECT_EQ(Avisos(*c), "");
    EXPECT_EQ(Valor(kEventoFeriasDescontoAdiantamento), "500,00");
    EXPECT_EQ(Valor(kEventoFeriasIRRF), caso.irrf);
    EXPECT_EQ(Valor(kEventoLiquido), caso.liquido);
    EXPECT_EQ(Linhas("SELECT VALORIRRF FROM IRRFFOLHA WHERE ORIGEMIRRF = 5"), std::string(caso.irrfFolha) + ";");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM MEMORIACALCULO WHERE DESCFORMULA LIKE 'IRRF retido nos adiantamentos de "
                     "férias descontados: 114,76 - %'"),
              1);
  }
}

// The averages of the monthly calculations of the period: 8 overtime hours
// (480 minutes) at 50% in each of 12 months: 96 / 12 = 8 h x 3.000,00 / 220
// x 1,5 = 163,6364 a month; 163,6364 x 30 / 30 = 163,64; a commission of
// 1.200,00 in the period: 100,00 a month. Months outside the period and
// other calculation types are not counted.
TEST_P(ReciboFeriasBanco, MediasDasFolhasDoPeriodo) {
  Recibo();
  Inserir("EVENTO", {{"CODIGOEVENTO", 80}, {"DESCREVENTO", "Comissões"}, {"CODIGOPROCED", kProcValorInformado},
                     {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", 2}, {"TIPOEVENTO", 1}, {"SALCOMIS", 1}});
  for (int mes = 0; mes < 14; ++mes) {
    const TnData compet = Dia(1, 5, 2024).SomarMeses(mes);  // 05/2024 to 06/2025
    Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", mes + 1}, {"CODIGOTIPOCALC", 1},
                               {"COMPET", compet}, {"FECHADO", "1"}});
    Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", mes + 1}, {"CODIGOFUNCCONTR", 1},
                              {"CODIGOEVENTO", kEventoHoraExtra50}, {"REFEREVENTO", D("480")},
                              {"VALOREVENTO", D("163.64")}, {"ORIGEMDADO", 1}});
  }
  Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 20}, {"CODIGOTIPOCALC", 8},
                             {"COMPET", Dia(1, 9, 2024)}, {"FECHADO", "1"}});
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 20}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", kEventoHoraExtra50}, {"REFEREVENTO", D("6000")},
                            {"VALOREVENTO", D("9999")}, {"ORIGEMDADO", 1}});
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
  Recibo({{"TIPORECIBO", 2}, {"DIASFERIAS", D("17.50")}, {"DIASREMUN", D("2.50")}});
  Calculo(kTipoCalculoFeriasColetivas)->ExecutarCalculo(Conexao());
  EXPECT_EQ(Valor(kEventoFeriasDias), "1750,00");
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "583,33");
  EXPECT_EQ(Valor(kEventoFeriasLicencaRemunerada), "250,00");
  EXPECT_EQ(Linhas("SELECT ORIGEMIRRF, TIPOIRRF FROM IRRFFOLHA"), "6,2;");

  Conexao().Executar("DELETE FROM RECIBOFERIAS");
  Conexao().Executar("DELETE FROM FERIASEVENTO");
  Recibo({{"TIPORECIBO", 3}});
  // A termination receipt of another month is not this termination's.
  Recibo({{"TIPORECIBO", 3}, {"DATAINICIALFERIAS", Dia(1, 8, 2025)}, {"DATAFINALFERIAS", Dia(30, 8, 2025)}});
  auto c = Calculo(kTipoCalculoFeriasRescisao, Dia(1, 7, 2025));
  c->Complementar = 1;
  c->IndicadorRescisao = true;
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(c->Resultados().size(), 1u);
  EXPECT_EQ(Valor(kEventoFeriasIndenizadas), "3000,00");
  EXPECT_EQ(Valor(kEventoFeriasIndenizadasUmTerco), "1000,00");
  EXPECT_EQ(Valor(kEventoFeriasINSS), "-");
  EXPECT_EQ(Valor(kEventoFeriasIRRF), "-");
  EXPECT_EQ(Valor(kEventoLiquido), "4000,00");
  // Untaxed and paid with the termination: no tax row, no debt of its own.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IRRFFOLHA"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM DEBITOFOLHA"), 0);
}

// Case of two dependants (3.247,41 taxed, 92,95 withheld, net 3.533,64): the
// tax row of the payment month and the net's debt, due on the payment date,
// both under the receipt's columns; a recalculation replaces them, the
// deletion's clearing finds the debt by the receipt's five columns, and a
// settled debt is kept as it was with a notice.
TEST_P(ReciboFeriasBanco, IRRFEDebitoDoRecibo) {
  Dependente(1);
  Dependente(2);
  Recibo();
  const char* kIRRF =
      "SELECT ORIGEMIRRF, SEQ, CODIGOESTAB, COMPET, TIPOIRRF, DATAPGTO, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, NUMERODEPEND, BASEIRRF, VALORIRRF, CODIGOIMPOSTO, ORIGEMDADO FROM IRRFFOLHA";
  const char* kDebito =
      "SELECT CODIGOESTAB, TIPOMOVIMENTO, DATAVENCIMENTO, DATAINICIALPERAQUIS, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "VALORDEBITO, SITUACAODEBITO, ORIGEMDADO FROM DEBITOFOLHA";
  for (int vez = 0; vez < 2; ++vez) {
    auto c = Calculo();
    c->ExecutarCalculo(Conexao());
    EXPECT_EQ(Avisos(*c), "");
    EXPECT_EQ(Linhas(kIRRF), "5,1,1,01/06/2025,2,27/06/2025,01/06/2024,01/07/2025,1,2,3247.41,92.95,561,1;") << vez;
    EXPECT_EQ(Linhas(kDebito), "1,5,27/06/2025,01/06/2024,01/07/2025,1,3533.64,1,1;") << vez;
  }
  EXPECT_FALSE(TemProtocoloOuReciboBaixado(1, 1, Dia(1, 7, 2025)));

  // Settled: a recalculation with another net keeps the debt and says so.
  Conexao().Executar("UPDATE DEBITOFOLHA SET SITUACAODEBITO = 2");
  EXPECT_TRUE(TemProtocoloOuReciboBaixado(1, 1, Dia(1, 7, 2025)));
  Conexao().Executar("DELETE FROM DEPENDENTE WHERE CODIGODEPEND = 2");
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c),
            std::string("Empresa 1 / Contrato 1: Recibo de férias do contrato 1 de 01/07/2025") +
                kAvisoDebitoFeriasBaixado);
  EXPECT_EQ(Linhas(kDebito), "1,5,27/06/2025,01/06/2024,01/07/2025,1,3533.64,2,1;");
  EXPECT_NE(Valor(kEventoLiquido), "3533,64");

  // Open again: the deletion's clearing by the five columns removes it.
  Conexao().Executar("UPDATE DEBITOFOLHA SET SITUACAODEBITO = 1");
  TnFiltroDebitoFolha filtro;
  filtro.empresa = 1;
  filtro.contrato = 1;
  filtro.dataInicialPerAquis = Dia(1, 6, 2024);
  filtro.dataInicialFerias = Dia(1, 7, 2025);
  filtro.seqReciboFerias = 1;
  EXPECT_EQ(LimparDebitoFolha(filtro).removidos, 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM DEBITOFOLHA"), 0);
}

// An exempt receipt still reports its taxable base; a contract without
// IRRF writes no tax row, but its debt.
TEST_P(ReciboFeriasBanco, IRRFIsentoEContratoSemIRRF) {
  Conexao().Executar("UPDATE FUNCSALARIO SET VALORSAL = 1500");
  Recibo();
  Calculo()->ExecutarCalculo(Conexao());
  // 1.500,00 + 500,00 = 2.000,00; INSS 113,85 + 482,00 x 9% = 157,23;
  // the legal deductions give 2.000,00 - 157,23 = 1.842,77, the simplified
  // 1.392,80, both below the exempt band: no tax either way, the legal base
  // kept.
  EXPECT_EQ(Linhas("SELECT BASEIRRF, VALORIRRF, NUMERODEPEND FROM IRRFFOLHA"), "1842.77,0.00,0;");
  EXPECT_EQ(Linhas("SELECT VALORDEBITO FROM DEBITOFOLHA"), "1842.77;");
  Conexao().Executar("UPDATE TIPOCONTRATO SET CALCULAIRRF = '0'");
  Calculo()->ExecutarCalculo(Conexao());
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IRRFFOLHA"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM DEBITOFOLHA"), 1);
}

// The alimonies that reach vacations (DESCFERIAS "1"), in force at the
// payment date, of a receipt of 3.000,00 + 1.000,00 with INSS 373,41 and no
// dependants (IRRF table of 05/2025; simplified discount 607,20).
TEST_P(ReciboFeriasBanco, PensaoJudicialSobreFerias) {
  struct Caso {
    const char* nome;
    int tipoPgto;  // 1 percentage of the base, 2 fixed value
    const char* percValor;
    const char* descontaIRRF;
    const char* pensao, *irrf, *liquido;
  };
  const Caso casos[] = {
      // 500,00; legal 4.000,00 - 373,41 - 500,00 = 3.126,59 x 15% - 394,16 =
      // 74,83 (the simplified 114,76 is larger); net 4.000,00 - 373,41 -
      // 500,00 - 74,83.
      {"fixa", 2, "500", "1", "500,00", "74,83", "3051,76"},
      // Not deducted from the tax: legal 3.626,59 x 15% - 394,16 = 149,83,
      // simplified 114,76.
      {"fixa sem IRRF", 2, "500", "0", "500,00", "114,76", "3011,83"},
      // 30% of the vacation and its third (4.000,00) = 1.200,00; 4.000,00 -
      // 373,41 - 1.200,00 = 2.426,59, within the exempt band.
      {"percentual", 1, "30", "1", "1200,00", "-", "2426,59"},
  };
  Recibo();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Esvaziar();
    Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Beatriz"},
                          {"TIPOPGTO", caso.tipoPgto}, {"PERCVALOR", D(caso.percValor)},
                          {"DESCONTAIRRF", caso.descontaIRRF}, {"DATAINICIAL", Dia(1, 1, 2025)},
                          {"DATAFINAL", Dia(31, 12, 2030)}, {"DESCFERIAS", "1"}, {"DESCNORMAL", "1"}});
    // Neither the one of the monthly payroll alone nor one ended before the payment.
    Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 2}, {"NOMEBENEF", "Caio"},
                          {"TIPOPGTO", 2}, {"PERCVALOR", D("90")}, {"DESCONTAIRRF", "1"},
                          {"DATAINICIAL", Dia(1, 1, 2025)}, {"DATAFINAL", Dia(31, 12, 2030)}, {"DESCFERIAS", "0"},
                          {"DESCNORMAL", "1"}});
    Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 3}, {"NOMEBENEF", "Davi"},
                          {"TIPOPGTO", 2}, {"PERCVALOR", D("80")}, {"DESCONTAIRRF", "1"},
                          {"DATAINICIAL", Dia(1, 1, 2025)}, {"DATAFINAL", Dia(26, 6, 2025)}, {"DESCFERIAS", "1"}});
    int seq = 0;
    for (int evento : {kEventoFeriasDias, kEventoFeriasUmTerco})
      Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"DESCONTAR", 2},
                              {"SEQ", ++seq}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", evento}});
    // The normal payroll's base is not the vacation's.
    Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"DESCONTAR", 1},
                            {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", kEventoSalario}});
    auto c = Calculo();
    c->ExecutarCalculo(Conexao());
    EXPECT_EQ(Avisos(*c), "");
    EXPECT_EQ(Valor(kEventoFeriasPensao), caso.pensao);
    EXPECT_EQ(Valor(kEventoFeriasIRRF), caso.irrf);
    EXPECT_EQ(Valor(kEventoLiquido), caso.liquido);
    EXPECT_EQ(Linhas("SELECT CODIGOBENEF, SEQ, VALORPENSAO, DATAPGTO, DATAINICIAL, DATAINICIALFERIAS, "
                     "SEQRECIBOFERIAS, ORIGEMDADO, COMPET FROM CALCULOPENSAO"),
              std::string("1,1,") + std::string(caso.pensao).replace(std::string(caso.pensao).find(','), 1, ".") +
                  ",27/06/2025,01/06/2024,01/07/2025,1,1,01/06/2025;");
    // A recalculation replaces its row and keeps one the user typed.
    Conexao().Executar("UPDATE CALCULOPENSAO SET SEQ = 7, ORIGEMDADO = 2");
    Calculo()->ExecutarCalculo(Conexao());
    EXPECT_EQ(Linhas("SELECT SEQ, ORIGEMDADO FROM CALCULOPENSAO ORDER BY SEQ"), "7,2;8,1;");
  }
}

// The receipt's income-tax details by the monthly save's routine: each
// dependant counted under its CPF in the vacation's income (13) with the
// table's deduction, the alimony under the beneficiary's CPF; a dependant
// without CPF has no row. 4.000,00 - 373,41 - 500,00 - 3 x 189,59 =
// 2.557,82 x 7,5% - 182,16 = 9,68 (the simplified 114,76 is larger), below
// the minimum withholding: no tax withheld.
TEST_P(ReciboFeriasBanco, DetalhesIRRFDosDependentesEDaPensao) {
  Dependente(1);
  Dependente(2);
  Dependente(3);
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = '602.214.076-50' WHERE CODIGODEPEND = 1");
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = '271.828.182-84' WHERE CODIGODEPEND = 2");
  Recibo();
  Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Beatriz"},
                        {"CPFBENEF", "315.926.535-88"}, {"TIPOPGTO", 2}, {"PERCVALOR", D("500")},
                        {"DESCONTAIRRF", "1"}, {"DATAINICIAL", Dia(1, 1, 2025)}, {"DATAFINAL", Dia(31, 12, 2030)},
                        {"DESCFERIAS", "1"}, {"DESCNORMAL", "1"}});
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Linhas("SELECT CPF, INCIDESOCIALIRRF, VALOR, DATAPGTO FROM RECIBOFERIASIRRF ORDER BY CPF, "
                   "INCIDESOCIALIRRF"),
            "123.456.789-09,13,4000.00,27/06/2025;"
            "123.456.789-09,43,373.41,27/06/2025;271.828.182-84,13,189.59,27/06/2025;"
            "315.926.535-88,53,500.00,27/06/2025;602.214.076-50,13,189.59,27/06/2025;");
}

// The sold days' base (DESCONTAR 7) joins the vacation's; a pay item in both
// counts once. 20 days and 10 sold of 3.000,00: 2.000,00 + 666,67 +
// 1.000,00 + 333,33 = 4.000,00 x 10% = 400,00.
TEST_P(ReciboFeriasBanco, PensaoSobreFeriasEAbono) {
  Recibo({{"DIASFERIAS", D("20")}, {"DIASABONO", D("10")}, {"DATAABONO", Dia(21, 7, 2025)}});
  Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Beatriz"},
                        {"TIPOPGTO", 1}, {"PERCVALOR", D("10")}, {"DESCONTAIRRF", "1"},
                        {"DATAINICIAL", Dia(1, 1, 2025)}, {"DATAFINAL", Dia(31, 12, 2030)}, {"DESCFERIAS", "1"}});
  const std::pair<int, int> base[] = {{2, kEventoFeriasDias}, {2, kEventoFeriasUmTerco}, {7, kEventoAbonoDias},
                                      {7, kEventoAbonoUmTerco}, {7, kEventoFeriasDias}};
  int seq = 0;
  for (const auto& [descontar, evento] : base)
    Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"DESCONTAR", descontar},
                            {"SEQ", ++seq}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", evento}});
  auto c = Calculo();
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  EXPECT_EQ(Valor(kEventoAbonoDias), "1000,00");
  EXPECT_EQ(Valor(kEventoFeriasPensao), "400,00");
  EXPECT_EQ(Valor(kEventoFeriasPensao, "BASEEVENTO"), "4000,00");
  EXPECT_EQ(Valor(kEventoFeriasPensao, "REFEREVENTO"), "10,00");
}

// The typed movements of a receipt of 3.000,00 + 1.000,00, each priced as
// an entered pay item by its kind: a value; 600 minutes at 150% of the
// hourly wage 3.000,00 / 220 = 13,6364 x 10 x 1,5 = 204,55; 2 days of
// 3.000,00 / 30 = 200,00; 10% of the salary = 300,00; a deduction of 50,00.
// Each counts in the bases its vacation switches name.
TEST_P(ReciboFeriasBanco, MovimentosDoRecibo) {
  struct Movimento {
    int evento, referencia, tipoEvento;
    const char* valorCalculo, *referenciaMov, *valorMov;
    int inss, irrf, fgts;
    const char* esperado;
  };
  const Movimento movimentos[] = {
      {81, kReferenciaValorTeste, 1, "0", "0", "200", 1, 1, 1, "200.00"},
      {82, 1, 1, "150", "600", "0", 1, 0, 0, "204.55"},
      {83, 4, 1, "0", "2", "0", 0, 1, 0, "200.00"},
      {84, 3, 1, "0", "10", "0", 0, 0, 1, "300.00"},
      {85, kReferenciaValorTeste, 3, "0", "0", "50", 0, 0, 0, "50.00"},
  };
  Recibo();
  for (const Movimento& m : movimentos) {
    Inserir("EVENTO", {{"CODIGOEVENTO", m.evento}, {"DESCREVENTO", "Movimento " + std::to_string(m.evento)},
                       {"CODIGOPROCED", kProcValorInformado}, {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", m.referencia},
                       {"TIPOEVENTO", m.tipoEvento}, {"VALORCALCULO", D(m.valorCalculo)}, {"INSSFERIAS", m.inss},
                       {"IRRFFERIAS", m.irrf}, {"FGTSFERIAS", m.fgts}});
    Inserir("FERIASMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                            {"DATAINICIALFERIAS", Dia(1, 7, 2025)}, {"SEQRECIBOFERIAS", 1}, {"CODIGOEVENTO", m.evento},
                            {"SEQ", 1}, {"REFEREVENTO", D(m.referenciaMov)}, {"VALOREVENTO", D(m.valorMov)},
                            {"ORIGEMDADO", 2}});
  }
  auto c = Calculo();
  c->Simulado = true;
  c->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*c), "");
  ASSERT_EQ(c->Resultados().size(), 1u);
  const TnResultadoContrato& r = c->Resultados()[0];
  for (const Movimento& m : movimentos) {
    const TnItemCalculado* item = r.Item(m.evento);
    ASSERT_NE(item, nullptr) << m.evento;
    EXPECT_EQ(item->valor, D(m.esperado)) << m.evento;
    EXPECT_EQ(item->descricao, "Movimento " + std::to_string(m.evento));
  }
  // INSS: 4.000,00 + 200,00 + 204,55; IRRF: 4.000,00 + 200,00 + 200,00;
  // FGTS: 4.000,00 + 200,00 + 300,00.
  EXPECT_EQ(r.impostos.baseINSS, D("4404.55"));
  EXPECT_EQ(r.impostos.remuneracao, D("4400.00"));
  EXPECT_EQ(r.impostos.baseFGTS, D("4500.00"));
  // Earnings 4.000,00 + 904,55; deductions the INSS, the IRRF and 50,00.
  EXPECT_EQ(r.Item(kEventoTotalProventos)->valor, D("4904.55"));
  EXPECT_EQ(r.Item(kEventoTotalDescontos)->valor,
            r.Item(kEventoFeriasINSS)->valor + r.Item(kEventoFeriasIRRF)->valor + D("50"));
}

// A receipt that pays no one third leaves its one-third movement (30 days,
// of the pay item of structure 03.01.50.01) to the vacation's one-third
// receipt, sequence 2 without percentage: 3.000,00 x 30 / 30 / 3 =
// 1.000,00, INSS of 07/2025 1.000,00 x 7,5% = 75,00, the rest exempt.
TEST_P(ReciboFeriasBanco, ReciboDeUmTercoPagaOsMovimentos) {
  Recibo({{"PAGAUMTERCO", "0"}});
  Recibo({{"SEQRECIBOFERIAS", 2}, {"DIASFERIAS", D("0")}, {"PAGAUMTERCO", "1"}});
  Inserir("FERIASMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                          {"DATAINICIALFERIAS", Dia(1, 7, 2025)}, {"SEQRECIBOFERIAS", 1},
                          {"CODIGOEVENTO", kEventoFeriasUmTerco}, {"SEQ", 1}, {"REFEREVENTO", D("30")},
                          {"VALOREVENTO", D("0")}, {"ORIGEMDADO", 1}});
  auto primeiro = Calculo();
  primeiro->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*primeiro), "");
  EXPECT_EQ(Valor(kEventoFeriasDias), "3000,00");
  EXPECT_EQ(Valor(kEventoFeriasUmTerco), "-");

  auto terco = Calculo();
  terco->SeqRecibo = 2;
  terco->Simulado = true;
  terco->ExecutarCalculo(Conexao());
  EXPECT_EQ(Avisos(*terco), "");
  ASSERT_EQ(terco->Resultados().size(), 1u);
  const TnResultadoContrato& r = terco->Resultados()[0];
  ASSERT_NE(r.Item(kEventoFeriasUmTerco), nullptr);
  EXPECT_EQ(r.Item(kEventoFeriasUmTerco)->valor, D("1000.00"));
  EXPECT_EQ(r.Item(kEventoFeriasDias), nullptr);
  EXPECT_EQ(r.Item(kEventoFeriasINSS)->valor, D("75.00"));
  EXPECT_EQ(r.Item(kEventoLiquido)->valor, D("925.00"));
}

TAVIREL_NOS_DOIS_MOTORES(ReciboFeriasBanco);

}  // namespace
}  // namespace nCargaReciboFerias_U_test
}  // namespace payroll
