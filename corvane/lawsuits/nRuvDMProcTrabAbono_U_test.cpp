/*
 * Checks what happens on saving the small details of a lawsuit: the years of the allowance, the
 * dependant's CPF and the salary description. Rows are appended or edited through the data
 * modules, so their validation runs, and the result is read either as the error text or straight
 * from the table with SQL. The years test is one long sequence in which every step relies on the
 * years stored by the steps before it.
 */
#include "nRuvDMProcTrabAbono_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMProcTrabDependentes_U.h"
#include "nRuvDMProcTrabFuncSalario_U.h"
#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProcTrabAbono_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";
constexpr const char* kCPFAna = "123.456.789-09";

// The small details of the demo lawsuit's contract 1 and of its worker.
class RuvDMProcTrabDetalhesPequenosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base SetUp may have skipped the test, and its return does not end this function.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // Opens header, contract and detail one under the other. Each Locate must come before the
  // CriarDetalhe that follows it, because the detail belongs to the row on which its master
  // stands.
  TnDMClientDataSet& Detalhe(const char* classe) {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& contrato = cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato);
    EXPECT_TRUE(contrato.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    return contrato.CriarDetalhe(classe);
  }
  // Writes straight to the table, past ValidarDado, so years can be stored without meeting its
  // checks. A year is kept as its first of January, the same form GravarAno uses.
  void SemearAno(int ano) {
    Semear("PROCTRABABONO", {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(kProcessoDemo)},
                             {"CPFTRAB", TnValor(kCPFAna)}, {"IDESEQTRAB", TnValor(1)}, {"SEQUENCIA", TnValor(1)},
                             {"ANOBASE", TnValor(TnData::DeAnoMesDia(ano, 1, 1))}});
  }
  // Saves the current row (appended or edited) with the year: "" or the error.
  std::string GravarAno(TnDMClientDataSet& dm, int ano) {
    dm.nClientDataSet().FieldByName("ANOBASE").DefinirValor(TnData::DeAnoMesDia(ano, 1, 1));
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    // A refused row would stay pending in the dataset; cancelling it leaves the dataset ready for
    // the next Append or Locate.
    if (!erro.empty()) dm.Cancelar();
    return erro;
  }
};

// Nine years at most; a stored year is neither repeated nor counted against
// itself when its own row is saved again or changed.
TEST_P(RuvDMProcTrabDetalhesPequenosTeste, AnosDoAbono) {
  // With '0' every save would be refused for lack of an indemnity, whatever the year.
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDENABONO = '1'");
  // Eight years, 2010 to 2017, one short of the limit. They are stored before the dataset is
  // opened so that Locate can find them.
  for (int ano = 2010; ano < 2018; ++ano) SemearAno(ano);
  auto& dm = Detalhe("TnRuvDMProcTrabAbono");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(GravarAno(dm, 2012), std::string("ANOBASE: ") + kMsgAnoBaseJaCadastrado);
  ds.Append();
  EXPECT_EQ(GravarAno(dm, 2018), "");  // the ninth
  ds.Append();
  EXPECT_EQ(GravarAno(dm, 2019), std::string("ANOBASE: ") + kMsgLimiteAbono);
  ASSERT_TRUE(ds.Locate("ANOBASE", TnValores{TnValor(TnData::DeAnoMesDia(2015, 1, 1))}));
  ds.Edit();
  // Nothing was changed, yet ValidarDado runs with nine years stored: 2015 is left out of both
  // queries and 8 others remain.
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ASSERT_TRUE(ds.Locate("ANOBASE", TnValores{TnValor(TnData::DeAnoMesDia(2015, 1, 1))}));
  ds.Edit();
  // Moving 2015 to 2020 at the limit also counts 8 others and passes.
  EXPECT_EQ(GravarAno(dm, 2020), "");
  // Still nine: 2010 to 2014, 2016, 2017, 2018 and 2020.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROCTRABABONO"), "9;");
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDENABONO = '0'");
  ASSERT_TRUE(ds.Locate("ANOBASE", TnValores{TnValor(TnData::DeAnoMesDia(2020, 1, 1))}));
  ds.Edit();
  // 2021 is not stored and only 8 other years count, so the contract's '0' is the one reason left
  // to refuse it.
  EXPECT_EQ(GravarAno(dm, 2021), std::string("ANOBASE: ") + kMsgAnoBaseSemIndenizacao);
}

// A dependant's CPF may not be the worker's; an empty one passes.
TEST_P(RuvDMProcTrabDetalhesPequenosTeste, CPFDoDependente) {
  // Opened on its own and not under a contract, so the lambda has to fill the lawsuit's key
  // columns itself.
  auto& dm = Abrir("TnRuvDMProcTrabDependentes");
  const auto gravar = [&](TnValor cpf) {
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(std::int16_t{1});
    ds.FieldByName("NRPROCTRAB").DefinirValor(std::string(kProcessoDemo));
    ds.FieldByName("CPFTRAB").DefinirValor(std::string(kCPFAna));
    ds.FieldByName("IDESEQTRAB").DefinirValor(std::int16_t{1});
    ds.FieldByName("NOMEDEPEND").DefinirValor(std::string("Lia Souza"));
    ds.FieldByName("CPFDEPEND").DefinirValor(cpf);
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    if (!erro.empty()) dm.Cancelar();
    return erro;
  };
  EXPECT_EQ(gravar(TnValor(std::string(kCPFAna))),
            std::string("CPFDEPEND: ") + kMsgCPFDependenteIgualTrabalhador);
  EXPECT_EQ(gravar(TnValor()), "");
  EXPECT_EQ(gravar(TnValor(std::string("529.982.247-25"))), "");
  // The refused row left nothing behind: the codes are 1 and 2. The test sets neither CODIGODEPEND
  // nor ORIGEMDADO; saving fills them.
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, CPFDEPEND, ORIGEMDADO FROM PROCTRABDEPENDENTES ORDER BY CODIGODEPEND"),
            "1,,2;2,529.982.247-25,2;");
}

// The salary description is saved without surrounding blanks.
TEST_P(RuvDMProcTrabDetalhesPequenosTeste, DescricaoDoSalario) {
  auto& dm = Detalhe("TnRuvDMProcTrabFuncSalario");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  // The key columns are not set here; they come from the contract under which Detalhe opened the
  // dataset.
  ds.FieldByName("DTREMUN").DefinirValor(TnData::DeAnoMesDia(2024, 6, 1));
  ds.FieldByName("UNDSALFIXO").DefinirValor(std::int16_t{6});
  ds.FieldByName("VRSALFIX").DefinirValor(TnDecimal(100));
  ds.FieldByName("DSCSALVAR").DefinirValor(std::string("  10% das vendas  "));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  // Filtered by the date just saved, so other salary rows of the contract do not matter.
  EXPECT_EQ(Linhas("SELECT DSCSALVAR, ORIGEMDADO FROM PROCTRABFUNCSALARIO WHERE DTREMUN = '2024-06-01'"),
            "10% das vendas,2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMProcTrabDetalhesPequenosTeste);

}  // namespace
}  // namespace nRuvDMProcTrabAbono_U_test
}  // namespace corvane
