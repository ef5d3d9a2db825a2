/*
 * Runs the statements of TnRuvConsultaIRRFTrabSQLEFDReinf against seeded tables and compares their
 * rows, written as text, with literals. SetUp fixes company 1, June 2026, two taxes and one
 * beneficiary; each test on the fixture then seeds its own entries through Semear and the helpers
 * built on it, and reads a statement back through Rodar. The rows are tied by their codes: the
 * taxes 9901 and 9902 and the person 9801 are referred to by later seeds, so a change to them
 * reaches the expected texts. The two empty datasets are checked apart, without the fixture.
 */
#include "nRuvConsultaIRRFTrabSQLEFDReinf_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvConsultaIRRFTrabSQLEFDReinf_U_test {
namespace {

using fw::TnData;
using fw::TnValor;

// Amounts are given as decimal text, so 6.50 reaches the tables without passing through binary
// floating point.
TnValor Dec(const char* v) { return TnValor(fw::TnDecimal::Ler(v).value()); }

// Googletest builds a new fixture object for each test, so a competence changed inside one test
// does not carry over to the next through sql_.
class ConsultaIRRFTrabSQLEFDReinfTeste : public fw::teste::TnTesteModulo {
 protected:
  // Held as the concrete class because the component statements, such as PegarSQLRetencoesFiscais,
  // are not part of the interface.
  std::shared_ptr<TnRuvConsultaIRRFTrabSQLEFDReinf> sql_ = std::make_shared<TnRuvConsultaIRRFTrabSQLEFDReinf>();

  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // The federal debts, declared by the payroll library.
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/debts", "DEBITOFEDERAL", "debitos.tbl");
    // A day in mid-month: the rows seeded for June are dated the 1st or the 10th, so they are
    // found only if the statements widen this date to its whole month.
    sql_->SetarCodigoEmpresa(1).SetarCompetencia(TnData::DeAnoMesDia(2026, 6, 15));
    // Expected as receita 595201: DCTF code 5952 followed by variation 1 padded to 01.
    Semear("IMPOSTO", {{"CODIGOIMPOSTO", TnValor(9901)}, {"VARIACAOIMPOSTO", TnValor(1)},
                       {"CODIGOIMPOSTODCTF", TnValor("5952")}, {"VARIACAOIMPOSTODCTF", TnValor(1)}});
    // Expected as receita 320801 in the same way; Rendimento puts this tax on its rows.
    Semear("IMPOSTO", {{"CODIGOIMPOSTO", TnValor(9902)}, {"VARIACAOIMPOSTO", TnValor(1)},
                       {"CODIGOIMPOSTODCTF", TnValor("3208")}, {"VARIACAOIMPOSTODCTF", TnValor(1)}});
    Semear("PESSOA", {{"CODIGOPESSOA", TnValor(9801)}, {"NOMEPESSOA", TnValor("Fornecedor")},
                      {"INSCRFEDERAL", TnValor("98000000000101")}});
  }
  // Wraps the statement as subselect Z, so colunas and ordem must be qualified with Z. Values are
  // joined by commas and each row ends in a semicolon; no rows give an empty string and a null
  // shows as nothing between commas. The order has to be given, since SQL promises none without
  // it.
  std::string Rodar(const std::string& sql, const std::string& colunas, const std::string& ordem) {
    std::string s;
    for (auto r = Conexao().Abrir("SELECT " + colunas + " FROM (" + sql + ") Z ORDER BY " + ordem); !r->Eof();
         r->Next()) {
      for (int i = 0; i < r->FieldCount(); ++i) s += (i ? "," : "") + r->Fields(i).ComoString();
      s += ";";
    }
    return s;
  }
  // Seeds one R-4010 transaction with its XML and its data row, all three joined by company and
  // transaction code. With retifica at 0 the rectification column is left out of the insert, so
  // the transaction rectifies nothing.
  void Transacao(std::int64_t codigo, std::int64_t retifica = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                     {"ESCRITURACAO", TnValor(2)}, {"STATUS", TnValor(8)},
                                     {"EVENTO", TnValor("R-4010")}};
    if (retifica) c["CODIGOESOCIALTRANSACAORETIF"] = TnValor(retifica);
    Semear("ESOCIALTRANSACAO", c);
    Semear("ESOCIALXML", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                          {"XML", TnValor("<x/>")}});
    Semear("ESOCIALDADOSR4010", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOESTAB", TnValor(1)}, {"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2026, 6, 1))},
                                 {"INSCRFEDERAL", TnValor("98000000000101")}});
  }
  // Seeds a federal debt and its link to withholding 1, which share chave; the withholding itself
  // is seeded by the test. Here imposto is the code stored on the debt, such as 5952, and not a
  // code of the IMPOSTO table such as 9901.
  void Debito(std::int64_t chave, int tipo, int imposto, const char* valor) {
    Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                             {"CHAVEDEBITOFED", TnValor(chave)}, {"CODIGOIMPOSTO", TnValor(imposto)},
                             {"VARIACAOIMPOSTO", TnValor(1)},
                             {"DATALCTOCTR", TnValor(TnData::DeAnoMesDia(2026, 6, 10))}});
    Semear("LCTOFISENTRETIDODEBITOFED", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENTRETIDO", TnValor(1)},
                                         {"TIPOIMPOSTORETIDO", TnValor(tipo)}, {"CHAVEDEBITOFED", TnValor(chave)},
                                         {"CODIGOESTAB", TnValor(1)}, {"BASECALCULOIMPOSTO", Dec("1000.00")},
                                         {"VALORIMPOSTO", Dec(valor)}});
  }
  // The income paid is fixed at 5000.00 and the tax at 150.00, so the amount a statement returns
  // tells which of the two columns it chose. Only the base, the month and the payee vary.
  void Rendimento(std::int64_t chave, int pessoa, const TnData& compet, const char* base, bool socio = false) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(1)}, {"CHAVEOUTRORENDIMENTOPAGO", TnValor(chave)},
                                     {"CODIGOESTAB", TnValor(1)}, {"COMPETENCIA", TnValor(compet)},
                                     {"CODIGONATUREZARENDIMENTO", TnValor(12001)}, {"CODIGOIMPOSTO", TnValor(9902)},
                                     {"VARIACAOIMPOSTO", TnValor(1)}, {"BASECALCIRRF", Dec(base)},
                                     {"VALORRENDPAGO", Dec("5000.00")}, {"VALORIMPOSTO", Dec("150.00")}};
    // The code goes to one of the two payee columns and the other stays unset, which is what
    // separates the partner origin from the person origin.
    c[socio ? "CODIGOSOCIO" : "CODIGOPESSOA"] = TnValor(pessoa);
    Semear("OUTRORENDIMENTOPAGO", c);
  }
};

// The suite has a name of its own because googletest does not allow TEST and TEST_P in one suite.
// No company or competence is set: creating the datasets needs neither.
TEST(ConsultaIRRFTrabSQLEFDReinfDatasets, ColunasEIndices) {
  auto sql = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
  auto nomes = [](const fw::TnClientDataSet& ds) {
    std::string s;
    for (int i = 0; i < ds.FieldCount(); ++i) s += ds.Fields(i).Nome() + ";";
    return s;
  };
  auto r = sql->CriarCdsXMLRetorno();
  auto e = sql->CriarCdsXMLEnvio();
  EXPECT_TRUE(r->Active() && r->IsEmpty() && e->Active() && e->IsEmpty());
  EXPECT_EQ(nomes(*r), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;INSCRFEDERAL;CODIGORECEITA;CODIGONATUREZARENDIMENTO;"
                       "VALORBASECALCULOEFDREINF;VALOREFDREINF;");
  EXPECT_EQ(nomes(*e), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;INSCRFEDERAL;CODIGONATUREZARENDIMENTO;VALOREFDREINF;");
  EXPECT_EQ(r->IndexFieldNames(), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;INSCRFEDERAL;CODIGORECEITA;CODIGONATUREZARENDIMENTO");
}

// A processed R-4010 rectified by a processed one gives the rectifying one.
TEST_P(ConsultaIRRFTrabSQLEFDReinfTeste, XMLDaTransacaoProcessadaNaoRetificada) {
  Transacao(940001);
  // Both transactions are processed and carry the same inscription, so only the link to 940001 can
  // decide which one is left out.
  Transacao(940002, 940001);
  EXPECT_EQ(Rodar(sql_->PegarSQLXMLEFDReinf(), "Z.CODIGOESOCIALTRANSACAO, Z.INSCRFEDERAL",
                  "Z.CODIGOESOCIALTRANSACAO"),
            "940002,98000000000101;");
}

// A withholding whose debts carry 5952 comes once, by the combined
// statement, under the PIS tax's receita, its four debts summed; an entry
// with no withheld amount is ignored.
TEST_P(ConsultaIRRFTrabSQLEFDReinfTeste, CodigoAgregadoUmaVezSobAReceitaDoPIS) {
  Semear("LCTOFISENT", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENT", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                        {"CODIGOPESSOA", TnValor(9801)}});
  // PIS and IRPJ both point to tax 9901, and VALORPIS is the one withheld amount on the entry.
  Semear("LCTOFISENTRETIDO", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENTRETIDO", TnValor(1)},
                              {"CHAVELCTOFISENT", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                              {"CODIGONATUREZARENDIMENTO", TnValor(17001)}, {"CODIGOIMPOSTOPIS", TnValor(9901)},
                              {"VARIACAOIMPOSTOPIS", TnValor(1)}, {"CODIGOIMPOSTOIRPJ", TnValor(9901)},
                              {"VARIACAOIMPOSTOIRPJ", TnValor(1)}, {"VALORPIS", Dec("6.50")}});
  // The four debts differ in tax type but share code 5952: 6.50 + 30.00 + 10.00 + 15.00 = 61.50,
  // expected in a single row.
  Debito(1, 24, 5952, "6.50");
  Debito(2, 25, 5952, "30.00");
  Debito(3, 26, 5952, "10.00");
  Debito(4, 29, 5952, "15.00");
  EXPECT_EQ(Rodar(sql_->PegarSQLRetencoesFiscais(), "Z.CODIGOPESSOA, Z.CODIGORECEITA, Z.VALORTAVIREL",
                  "Z.CODIGOPESSOA"),
            "9801,595201,61.50;");
  // The debts stay in place and only the entry's own amount is cleared, so the empty result shows
  // that the entry's amounts, not the debts, decide whether it counts.
  Conexao().Executar("UPDATE LCTOFISENTRETIDO SET VALORPIS = 0 WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Rodar(sql_->PegarSQLRetencoesFiscais(), "Z.CODIGOPESSOA", "Z.CODIGOPESSOA"), "");
}

// Nature 12001: in 2025 the income paid; in 2026 the tax with a positive
// base, the income without one. A partner of another company with the same
// code is not matched.
TEST_P(ConsultaIRRFTrabSQLEFDReinfTeste, DividendosPorAnoESocioDaPropriaEmpresa) {
  Rendimento(1, 9801, TnData::DeAnoMesDia(2026, 6, 1), "5000.00");
  // Same person and month with a zero base: the value expected is the 5000.00 paid, where the row
  // before gives its 150.00 of tax.
  Rendimento(2, 9801, TnData::DeAnoMesDia(2026, 6, 1), "0.00");
  EXPECT_EQ(Rodar(sql_->PegarSQLOutrosRendimentos(kOrigemPessoaIRRF),
                  "Z.CODIGOPESSOA, Z.CODIGORECEITA, Z.VALORBASECALCULOTAVIREL, Z.VALORTAVIREL", "Z.VALORTAVIREL"),
            "9801,320801,5000.00,150.00;9801,320801,0.00,5000.00;");
  // The new competence also holds for the partner checks below, which is why their income is dated
  // 2025. The two 2026 rows fall outside it and do not appear in the next result.
  sql_->SetarCompetencia(TnData::DeAnoMesDia(2025, 6, 1));
  Rendimento(3, 9801, TnData::DeAnoMesDia(2025, 6, 1), "5000.00");
  EXPECT_EQ(Rodar(sql_->PegarSQLOutrosRendimentos(kOrigemPessoaIRRF), "Z.VALORTAVIREL", "Z.VALORTAVIREL"),
            "5000.00;");

  // The income belongs to company 1 while partner 9701 exists only in company 2, so a join on the
  // partner code alone would wrongly return a row named Outro.
  Semear("SOCIO", {{"CODIGOEMPRESA", TnValor(2)}, {"CODIGOSOCIO", TnValor(9701)}, {"NOMESOCIO", TnValor("Outro")}});
  Rendimento(4, 9701, TnData::DeAnoMesDia(2025, 6, 1), "0.00", true);
  EXPECT_EQ(Rodar(sql_->PegarSQLOutrosRendimentos(kOrigemSocioIRRF), "Z.CODIGOPESSOA", "Z.CODIGOPESSOA"), "");
  // With both companies holding partner 9701, exactly one row with the name Meu is expected; a
  // join without the company would give two.
  Semear("SOCIO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOSOCIO", TnValor(9701)}, {"NOMESOCIO", TnValor("Meu")}});
  EXPECT_EQ(Rodar(sql_->PegarSQLOutrosRendimentos(kOrigemSocioIRRF), "Z.CODIGOPESSOA, Z.NOMEPESSOA",
                  "Z.CODIGOPESSOA"),
            "9701,Meu;");
}

// Every statement of the side runs on the engine; the beneficiaries carry
// no status and the inscription as CODIGOCPF.
TEST_P(ConsultaIRRFTrabSQLEFDReinfTeste, BeneficiariosEValoresRodam) {
  Rendimento(1, 9801, TnData::DeAnoMesDia(2026, 6, 1), "5000.00");
  // The empty place between the two commas before the inscription is the null STATUS.
  EXPECT_EQ(Rodar(sql_->PegarSQLReceitaPessoaEFDReinf(),
                  "Z.ESCRITURACAO, Z.CODIGO, Z.CODIGORECEITA, Z.TIPOPESSOA, Z.STATUS, Z.CODIGOCPF", "Z.CODIGO"),
            "2,9801,320801,2,,98000000000101;");
  // The 2026 rule applies here as well: the base is positive, so the value is the tax of 150.00.
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosEFDReinfTavirel(), "Z.CODIGOPESSOA, Z.CODIGORECEITA, Z.VALORTAVIREL",
                  "Z.CODIGOPESSOA"),
            "9801,320801,150.00;");
}

// Googletest runs a TEST_P body only through an instantiation of its suite, so the fixture has to
// be named here.
TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabSQLEFDReinfTeste);

}  // namespace
}  // namespace nRuvConsultaIRRFTrabSQLEFDReinf_U_test
}  // namespace ostrel
