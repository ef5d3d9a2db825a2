/*
 * Checks the S-1070 writer end to end against a database connection, starting from the
 * demonstration's process 3. Each case may change rows through Sql, then asks for the XML and
 * compares fragments of it, or the exact text of the refusal. Gerar serves events expected to come
 * out, Erro those expected to be refused. Many expected fragments span neighbouring elements, so
 * they pin the order of the XML groups as well as the values.
 */
#include "nEscritorProcesso_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEscritorProcesso_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The demo's process 3 (teste::GravarProcessoDemonstracao).
class EscritorProcessoTeste : public teste::TnTesteEscritor {
 protected:
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1070", "keytables.tbl");
  }
  void SetUp() override {
    TnTesteEscritor::SetUp();
    // The base SetUp may skip the test, and a skip raised there doesn't leave this function by
    // itself, so the demonstration rows must not be written then.
    if (IsSkipped()) return;
    teste::GravarProcessoDemonstracao(Conexao());
  }
  void Sql(std::initializer_list<const char*> comandos) {
    for (const char* c : comandos) ExecutarSQLDireto(Conexao(), c);
  }
  std::string Gerar(int operacao, std::int64_t transacao = 100) {
    return TnTesteEscritor::Gerar("S-1070", operacao, {{"CODIGOPROCESSOJUDADM", 3}}, transacao);
  }
  // Turns a refusal into its message so that it can be compared whole. The word gerou comes back
  // when no EnGeracaoXML was thrown, which makes an unexpected success show up in the comparison.
  std::string Erro() {
    controle_.SetChaveEvento({{"CODIGOPROCESSOJUDADM", 3}});
    try {
      controle_.GerarXML(100, "S-1070", kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
};

// The key given by Gerar holds just the process code, so tpProc 2 here follows from the 20-digit
// number.
TEST_P(EscritorProcessoTeste, ProcessoDaDemonstracao) {
  const std::string xml = Gerar(kOperacaoInclusao);
  EXPECT_THAT(xml, HasSubstr("<infoProcesso><inclusao><ideProcesso><tpProc>2</tpProc>"
                             "<nrProc>00012345420254036100</nrProc><iniValid>2025-01</iniValid>"
                             "<fimValid>2025-12</fimValid></ideProcesso>"));
  EXPECT_THAT(xml, HasSubstr("<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc>"
                             "<observacao>Suspensão do IRRF sobre o abono anual</observacao>"
                             "<dadosProcJud><ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>1</idVara>"
                             "</dadosProcJud><infoSusp><codSusp>1</codSusp><indSusp>01</indSusp>"
                             "<dtDecisao>2025-01-10</dtDecisao><indDeposito>N</indDeposito></infoSusp></dadosProc>"));
  EXPECT_THAT(Gerar(kOperacaoExclusao), Not(HasSubstr("dadosProc")));
}

// The updates pile up within the test. DEPOSITOMONT is still S when INDSUSP becomes 90, yet
// indDeposito turns to N; the 17-digit number then makes the process administrative, so the nulls
// in INDAUTORIA and UFVARA cause no refusal.
TEST_P(EscritorProcessoTeste, DepositoEProcessoAdministrativo) {
  Sql({"UPDATE PROCESSOJUDADMINDICSUSP SET DEPOSITOMONT = 'S'"});
  EXPECT_THAT(Gerar(kOperacaoInclusao), HasSubstr("<indDeposito>S</indDeposito>"));
  Sql({"UPDATE PROCESSOJUDADMINDICSUSP SET INDSUSP = '90'"});
  EXPECT_THAT(Gerar(kOperacaoInclusao), HasSubstr("<indSusp>90</indSusp><dtDecisao>2025-01-10</dtDecisao>"
                                                  "<indDeposito>N</indDeposito>"));
  Sql({"UPDATE PROCESSOJUDADM SET NUMEROPROC = '12345678901234567', INDAUTORIA = NULL, UFVARA = NULL"});
  const std::string xml = Gerar(kOperacaoInclusao);
  EXPECT_THAT(xml, HasSubstr("<tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"));
  EXPECT_THAT(xml, Not(HasSubstr("indAutoria")));
  EXPECT_THAT(xml, Not(HasSubstr("dadosProcJud")));
}

TEST_P(EscritorProcessoTeste, RecusasNomeiamOCampo) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  for (const Caso& c : {
           // The check digits here are 20 where 54 is due: the number without them, times 100,
           // leaves 44 modulo 97, and 98 minus 44 is 54.
           Caso{"UPDATE PROCESSOJUDADM SET NUMEROPROC = '00012342020254036100'",
                "Empresa 1, evento S-1070: campo PROCESSOJUDADM.NUMEROPROC 00012342020254036100 não confere com os "
                "dígitos verificadores da numeração única."},
           Caso{"UPDATE PROCESSOJUDADM SET UFVARA = NULL",
                "Empresa 1, evento S-1070: campo PROCESSOJUDADM.UFVARA do processo judicial não informado."},
           Caso{"UPDATE PROCESSOJUDADM SET INDAUTORIA = NULL",
                "Empresa 1, evento S-1070: campo PROCESSOJUDADM.INDAUTORIA do processo judicial deve ser 1 ou 2."},
           Caso{"UPDATE PROCESSOJUDADMINDICSUSP SET INDSUSP = NULL",
                "Empresa 1, evento S-1070: campo PROCESSOJUDADMINDICSUSP.INDSUSP do processo 3, suspensão 1 não "
                "informado."},
           Caso{"DELETE FROM PROCESSOJUDADMINDICSUSP",
                "Empresa 1, evento S-1070: campo PROCESSOJUDADMINDICSUSP.CODIGOINDICSUSP do processo 3 (matéria "
                "tributária) não informado."},
       }) {
    SCOPED_TRACE(c.sql);
    // Each statement is undone after its case, so a refusal comes from one change to the
    // demonstration's rows and not from an earlier case.
    Conexao().StartTransaction();
    Sql({c.sql});
    EXPECT_EQ(Erro(), c.mensagem);
    Conexao().RollBack();
  }
  // With the registry row gone the writer returns before it looks for suspensions, so the result
  // is empty text and not the refusal about a missing suspension.
  Sql({"DELETE FROM PROCESSOJUDADMINDICSUSP", "DELETE FROM PROCESSOJUDADM"});
  controle_.SetChaveEvento({{"CODIGOPROCESSOJUDADM", 3}});
  EXPECT_EQ(controle_.GerarXML(100, "S-1070", kOperacaoInclusao), "") << "gone: nothing to send";
}

// The transaction's own validity and the key's number and kind go before the registry's.
TEST_P(EscritorProcessoTeste, ValidadeEChaveDaTransacao) {
  // The transaction sets a start and no end, so novaValidade has iniValid alone, while ideProcesso
  // keeps the registry's January to December period because the inserted key leaves its own dates
  // null.
  teste::InserirTransacao(Conexao(), 1, 600, "S-1070", kStatusAgendada, nullptr, kOperacaoAlteracao);
  Sql({"UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2025-06-01' WHERE CODIGOESOCIALTRANSACAO = 600",
       "INSERT INTO ESOCIALDADOSS1070 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOPROCESSOJUDADM, TIPOPROCESSO) "
       "VALUES (1, 600, 3, 2)"});
  const std::string xml = Gerar(kOperacaoAlteracao, 600);
  EXPECT_THAT(xml, HasSubstr("<iniValid>2025-01</iniValid><fimValid>2025-12</fimValid></ideProcesso>"));
  EXPECT_THAT(xml, HasSubstr("</dadosProc><novaValidade><iniValid>2025-06</iniValid></novaValidade>"));
}

TAVIREL_NOS_DOIS_MOTORES(EscritorProcessoTeste);

}  // namespace
}  // namespace nEscritorProcesso_U_test
}  // namespace bookkeeping
