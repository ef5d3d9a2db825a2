/*
 * Checks the two company-master screens on seeded data: the companies listed in and out of cloud
 * mode, the detail classes with their link fields, and the list that receives a transaction
 * rejected for duplicity. The fixture's helpers open a screen by class name and turn its rows or
 * details into plain values to compare. The cloud flag lives in the host modes of the test
 * context, so the company test sets it before each opening and the teardown clears it. The last
 * test covers only the date check of a receipt parameter, without running that process.
 */
#include "nRuvDMEFDReinfTransacaoCloud_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDMEFDReinfTransacaoCloud_U_test {
namespace {

using fw::TnValor;

class ReinfTransacaoCloudTeste : public fw::teste::TnTesteModulo {
 protected:
  // The flag is cleared before the inherited teardown, while the fixture's context is still in
  // use, and also when an expectation failed in the cloud half of a test.
  void TearDown() override {
    fw::ModosHost(Contexto()).cloud = false;
    fw::teste::TnTesteModulo::TearDown();
  }
  // Gives the codes in dataset order, each followed by a semicolon: companies 1 and 2 make "1;2;",
  // no rows make an empty text. The text is complete before DestruirDM, because `ds` refers to a
  // dataset that belongs to the module. Destroying the module lets the next call open the class
  // afresh under another cloud mode.
  std::string Empresas(const char* classe) {
    fw::TnDMClientDataSet& dm = Abrir(classe);
    std::string codigos;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOEMPRESA").Valor().ComoString() + ";";
    fw::DestruirDM(&dm);
    return codigos;
  }
  // Keeps the order of the details, so comparing the result also checks the order of the pages.
  static std::vector<std::string> Classes(const fw::TnDMClientDataSet& dm) {
    std::vector<std::string> classes;
    for (const fw::TnInfoDetalhe& d : dm.InfoDetalhes()) classes.push_back(d.classe);
    return classes;
  }
};

// In the cloud the master shows only the selected company; elsewhere every company.
TEST_P(ReinfTransacaoCloudTeste, NaNuvemSoAEmpresaSelecionada) {
  // Two companies: the demo company and this one (the demo school and household aside).
  fw::ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA IN (20, 26)");
  Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(2)}, {"NOMEEMPRESA", TnValor(std::string("Segunda"))}});
  // Company 1 stays selected in both halves of the loop, so "1;2;" outside the cloud shows that
  // the selection is ignored there, not that it is missing.
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  for (const char* classe : {"TnRuvDMEFDReinfTransacaoCloud", "TnRuvDMEFDReinfProcessadasCloud"}) {
    SCOPED_TRACE(classe);
    fw::ModosHost(Contexto()).cloud = false;
    EXPECT_EQ(Empresas(classe), "1;2;");
    fw::ModosHost(Contexto()).cloud = true;
    EXPECT_EQ(Empresas(classe), "1;");
  }
}

// The status lists of each screen, in order, linked by the company; a
// transaction rejected for duplicity is under "Processadas" only.
TEST_P(ReinfTransacaoCloudTeste, DetalhesDeCadaTelaERejeitadaPorDuplicidade) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  auto& transacoes = Abrir("TnRuvDMEFDReinfTransacaoCloud");
  EXPECT_EQ(Classes(transacoes),
            (std::vector<std::string>{"TnRuvDMEFDReinfTransacaoSobDem", "TnRuvDMEFDReinfTransacaoReagendada",
                                      "TnRuvDMEFDReinfTransacaoPendente", "TnRuvDMEFDReinfTransacao",
                                      "TnRuvDMEFDReinfTransacaoEnv", "TnRuvDMEFDReinfTransacaoLote",
                                      "TnRuvDMEFDReinfTransacaoSubst", "TnRuvDMEFDReinfTransacaoVal"}));
  // The first screen stays open, as the loop below reads the details of both.
  auto& processadas = Abrir("TnRuvDMEFDReinfProcessadasCloud");
  EXPECT_EQ(Classes(processadas),
            (std::vector<std::string>{"TnRuvDMEFDReinfTransacaoProcessada", "TnRuvDMEFDReinfTransacaoExcluida",
                                      "TnRuvDMEFDReinfTransacaoRej", "TnRuvDMEFDReinfTransacaoRejDupl",
                                      "TnRuvDMEFDReinfTransacaoLoteProcessado",
                                      "TnRuvDMEFDReinfTransacaoRejIntervencao",
                                      "TnRuvDMEFDReinfTransacaoExcluidaNaoProc"}));
  for (const auto* dm : {&transacoes, &processadas})
    for (const fw::TnInfoDetalhe& d : dm->InfoDetalhes()) {
      EXPECT_EQ(d.camposMestre, "CODIGOEMPRESA");
      EXPECT_EQ(d.camposDetalhe, "CODIGOEMPRESA");
    }

  // Seeded before the duplicity list is opened, so the row is already stored when that list reads
  // its data. Status 10 is what should bring it there.
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)},
                              {"CODIGOESOCIALTRANSACAO", TnValor(830001)},
                              {"ESCRITURACAO", TnValor(2)},
                              {"STATUS", TnValor(10)},
                              {"OPERACAO", TnValor(1)},
                              {"EVENTO", TnValor(std::string("R-1000"))}});
  auto& dupl = Abrir("TnRuvDMEFDReinfTransacaoRejDupl");
  EXPECT_TRUE(dupl.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {TnValor(830001)}));
}

// The receipt's send date that is not a date is refused before anything is recorded.
TEST_P(ReinfTransacaoCloudTeste, ReciboComDataInvalidaRecusado) {
  // The text has the form of a date, with a day up to 31 and a valid month, but February has no
  // day 31; a check of the format alone would let it through.
  report::TnSubProcesso p("TnRuvDPEFDReinfIncluirReciboCloud");
  EXPECT_NE(Erro([&] { p->DefinirParametro("pDataEnvio", "31/02/2025"); }), "");
  EXPECT_FALSE(p->Param("pCodigoTransacao").Visible());
}

TAVIREL_NOS_DOIS_MOTORES(ReinfTransacaoCloudTeste);

}  // namespace
}  // namespace nRuvDMEFDReinfTransacaoCloud_U_test
}  // namespace ostrel
