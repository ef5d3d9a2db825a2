/*
 * Checks the R-1000, R-1050 and R-1070 writers against demonstration rows, comparing stretches of
 * the generated XML and the exact text of refusals. The fixture adds the demonstration process to
 * what its base prepares, and each test then changes rows with SQL and generates again. Because
 * the expected stretches are contiguous, they also fix element order and prove that nothing stands
 * between two elements. Refusal cases run in a transaction that is rolled back, so each starts
 * from the same rows. A last test, without a database, covers the normalising of the layout
 * version.
 */
#include "nEscritoresTabelasReinf_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "nEscritorReinfBase_U.h"
#include "platform/bookkeeping/testsupport/nEscritorReinfTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"

namespace bookkeeping {
namespace nEscritoresTabelasReinf_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Shared by the three events: the header and taxpayer groups have the same content whichever table
// event carries them. The taxpayer is identified by the eight-digit CNPJ root, not the full
// number.
constexpr const char* kIdeContriDemo =
    "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel-1.0</verProc></ideEvento>"
    "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>";

// Parameterised fixture; the base supplies Gerar, Erro, Sql, Conexao and the control object used
// below.
class EscritoresTabelasReinfTeste : public teste::TnTesteEscritorReinf {
 protected:
  void SetUp() override {
    TnTesteEscritorReinf::SetUp();
    // A skip raised in the base's SetUp returns only from that function, so without this test the
    // insert below would run in a skipped test.
    if (IsSkipped()) return;
    teste::GravarProcessoDemonstracao(Conexao());
  }
};

// The demo's taxpayer with its contact, in the layout's root and namespace.
TEST_P(EscritoresTabelasReinfTeste, R1000DaDemonstracao) {
  const std::string xml = Gerar("R-1000", {});
  // The id begins with ID, the inscription type 1, the root 12345678 filled with zeros to 14
  // positions, and then the first digit of the year, where the fixed part ends.
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02\">"
                             "<evtInfoContri id=\"ID1123456780000002"));
  // Runs from the end of the event's opening tag to the closing Reinf, so the returned text is
  // shown to hold no signature; the signed form is read separately below.
  EXPECT_THAT(xml, HasSubstr(std::string("\">") + kIdeContriDemo +
                             "<infoContri><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"
                             "<infoCadastro><classTrib>99</classTrib><indEscrituracao>0</indEscrituracao>"
                             "<indDesoneracao>0</indDesoneracao><indAcordoIsenMulta>0</indAcordoIsenMulta>"
                             "<contato><nmCtt>Ana Demonstração</nmCtt><cpfCtt>52998224725</cpfCtt>"
                             "<foneFixo>1133334444</foneFixo><email>reinf@empresademo.com.br</email></contato>"
                             "</infoCadastro></inclusao></infoContri></evtInfoContri></Reinf>"));
  EXPECT_THAT(controle_.XMLAssinado(), HasSubstr("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
  // The initial load (5) is an inclusion; an exclusion carries only its period.
  teste::InserirTransacao(Conexao(), 1, 700, "R-1000", kStatusAgendada, nullptr, kOperacaoIniciais);
  EXPECT_THAT(Gerar("R-1000", {}, 700, kOperacaoIniciais), HasSubstr("<infoContri><inclusao>"));
  // The period is followed at once by the closing exclusao, which proves that infoCadastro was
  // left out.
  EXPECT_THAT(Gerar("R-1000", {}, 0, kOperacaoExclusao),
              HasSubstr("<infoContri><exclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo></exclusao>"));
  // The indicators as configured; an alteration of validity moves it to novaValidade.
  Sql({"UPDATE ESOCIALCFG SET INDESCRITURACAO = '1', INDACORDOISENMULTA = '1', FONECONTATOREINF = NULL, "
       "EMAILCONTATOREINF = NULL"});
  // With phone and e-mail null, the contact closes right after cpfCtt: empty optional elements
  // disappear instead of being written blank.
  const std::string alterado = Gerar("R-1000", {});
  EXPECT_THAT(alterado, HasSubstr("<indEscrituracao>1</indEscrituracao><indDesoneracao>0</indDesoneracao>"
                                  "<indAcordoIsenMulta>1</indAcordoIsenMulta><contato><nmCtt>Ana Demonstração</nmCtt>"
                                  "<cpfCtt>52998224725</cpfCtt></contato>"));
  teste::InserirTransacao(Conexao(), 1, 701, "R-1000", kStatusAgendada, nullptr, kOperacaoAlteracao);
  Sql({"UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2025-04-01' WHERE CODIGOESOCIALTRANSACAO = 701"});
  // The transaction's 2025-04-01 is reduced to year and month, and the new validity must come
  // after infoCadastro as the last group of the alteration.
  EXPECT_THAT(Gerar("R-1000", {}, 701, kOperacaoAlteracao),
              HasSubstr("</infoCadastro><novaValidade><iniValid>2025-04</iniValid></novaValidade></alteracao>"));
}

// Each case spoils one column and expects the whole message, so company, event, table and column
// are all checked.
TEST_P(EscritoresTabelasReinfTeste, R1000RecusasNomeiamOCampo) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  // The second case keeps the CPF and removes only the name, hence a message that ties the missing
  // name to the contact's CPF.
  for (const Caso& c : {
           Caso{"UPDATE ESOCIALCFG SET CPFCONTATOREINF = NULL",
                "Empresa 1, evento R-1000: campo ESOCIALCFG.CPFCONTATOREINF (contato do contribuinte na EFD-Reinf) "
                "não informado."},
           Caso{"UPDATE ESOCIALCFG SET NOMECONTATOREINF = NULL",
                "Empresa 1, evento R-1000: campo ESOCIALCFG.NOMECONTATOREINF não informado para o CPF do contato."},
           Caso{"UPDATE ESOCIALCFG SET CPFCONTATOREINF = '123'",
                "Empresa 1, evento R-1000: campo ESOCIALCFG.CPFCONTATOREINF não tem 11 dígitos."},
           Caso{"UPDATE ESOCIALCFG SET INDESCRITURACAO = '2'",
                "Empresa 1, evento R-1000: campo ESOCIALCFG.INDESCRITURACAO deve ser 0 ou 1."},
       }) {
    SCOPED_TRACE(c.sql);
    // The rollback at the end of the loop restores the configuration, so a case never sees the
    // previous one's change.
    Conexao().StartTransaction();
    Sql({c.sql});
    EXPECT_EQ(Erro("R-1000", {}), c.mensagem);
    Conexao().RollBack();
  }
}

// The demo's partnership (an SCP, kind 4) by its CNPJ with or without mask.
TEST_P(EscritoresTabelasReinfTeste, R1050DaSCP) {
  // The row stores the masked CNPJ, so the first form proves that the stored value is reduced to
  // digits and the second that the key is as well.
  for (const char* cnpj : {"33555777000171", "33.555.777/0001-71"}) {
    SCOPED_TRACE(cnpj);
    const std::string xml = Gerar("R-1050", {{"INSCRFEDERAL", std::string(cnpj)}});
    EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt1050TabLig/v2_01_02\">"
                               "<evtTabLig id=\"ID1"));
    EXPECT_THAT(xml, HasSubstr(std::string(kIdeContriDemo) +
                               "<infoLig><inclusao><ideEntLig><tpEntLig>4</tpEntLig><cnpjLig>33555777000171</cnpjLig>"
                               "<iniValid>2024-01</iniValid></ideEntLig></inclusao></infoLig>"));
  }
  // Without tpEntLig: the kind is data, and an exclusion sends only what identifies the entity and
  // its period.
  EXPECT_THAT(Gerar("R-1050", {{"INSCRFEDERAL", std::string("33555777000171")}}, 0, kOperacaoExclusao),
              HasSubstr("<infoLig><exclusao><ideEntLig><cnpjLig>33555777000171</cnpjLig><iniValid>2024-01</iniValid>"
                        "</ideEntLig></exclusao></infoLig>"));
}

TEST_P(EscritoresTabelasReinfTeste, R1050Recusas) {
  // An absent key is an error, whereas a key that matches no row, further below, yields empty
  // text.
  EXPECT_EQ(Erro("R-1050", {}), "Empresa 1, evento R-1050: campo ENTIDADELIGADA.INSCRFEDERAL da entidade ligada não "
                                "informado.");
  // Kind 5 is one past the accepted range. The change is not undone, and the assertions after the
  // next one use other CNPJs.
  Sql({"UPDATE ENTIDADELIGADA SET TIPOENTLIG = 5 WHERE INSCRFEDERAL = '33.555.777/0001-71'"});
  EXPECT_EQ(Erro("R-1050", {{"INSCRFEDERAL", std::string("33555777000171")}}),
            "Empresa 1, evento R-1050: campo ENTIDADELIGADA.TIPOENTLIG da entidade 33555777000171 deve ser 1 a 4.");
  controle_.SetChaveEvento({{"INSCRFEDERAL", std::string("99888777000166")}});
  EXPECT_EQ(controle_.GerarXML(0, "R-1050", kOperacaoInclusao), "") << "not registered: nothing to send";
  // A control of its own, set to a layout before 2.1.01. Its key has to name a registered entity,
  // because the writer looks the entity up before it compares versions and would otherwise return
  // nothing.
  TnControleXMLEFDReinf antigo("v2_01_00");
  antigo.SetCodigoEmpresa(1);
  antigo.SetChaveEvento({{"INSCRFEDERAL", std::string("11222333000181")}});
  EXPECT_THAT([&] { antigo.GerarXML(0, "R-1050", kOperacaoInclusao); },
              ::testing::ThrowsMessage<EnGeracaoXML>(HasSubstr("anterior ao 2.1.01")));
}

// The demo's process 3: judicial, one suspension, the court; read as the S-1070 reads it.
TEST_P(EscritoresTabelasReinfTeste, R1070DaDemonstracao) {
  const std::string xml = Gerar("R-1070", {{"CODIGOPROCESSOJUDADM", 3}});
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTabProcesso/v2_01_02\">"
                             "<evtTabProcesso id=\"ID1"));
  // The 20-digit number makes the process judicial, tpProc 2, so indAutoria stands before the
  // suspension and dadosProcJud after it.
  EXPECT_THAT(xml, HasSubstr(std::string(kIdeContriDemo) +
                             "<infoProcesso><inclusao><ideProcesso><tpProc>2</tpProc>"
                             "<nrProc>00012345420254036100</nrProc><iniValid>2025-01</iniValid>"
                             "<fimValid>2025-12</fimValid><indAutoria>1</indAutoria><infoSusp><codSusp>1</codSusp>"
                             "<indSusp>01</indSusp><dtDecisao>2025-01-10</dtDecisao><indDeposito>N</indDeposito>"
                             "</infoSusp><dadosProcJud><ufVara>SP</ufVara><codMunic>3550308</codMunic>"
                             "<idVara>1</idVara></dadosProcJud></ideProcesso></inclusao></infoProcesso>"));
  // The exclusion keeps the type, the number and both validity dates, and drops everything from
  // indAutoria on.
  EXPECT_THAT(Gerar("R-1070", {{"CODIGOPROCESSOJUDADM", 3}}, 0, kOperacaoExclusao),
              HasSubstr("<exclusao><ideProcesso><tpProc>2</tpProc><nrProc>00012345420254036100</nrProc>"
                        "<iniValid>2025-01</iniValid><fimValid>2025-12</fimValid></ideProcesso></exclusao>"));
  // A suspension of indicator 14 (eSocial only) is left out; an administrative process has no court.
  Sql({"INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP, DEPOSITOMONT, "
       "DECISAO, INDSUSP) VALUES (1, 3, '2', 'S', '2025-02-10', '14')",
       "UPDATE PROCESSOJUDADM SET NUMEROPROC = '12345678901234567'"});
  // Only the number changes, to 17 digits, and the type becomes 1. INDAUTORIA and the court
  // columns are still filled in the row, so their absence below shows that the type decides, not
  // the data.
  const std::string administrativo = Gerar("R-1070", {{"CODIGOPROCESSOJUDADM", 3}});
  EXPECT_THAT(administrativo, HasSubstr("<tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"));
  // The suspension with code 1 now follows fimValid directly, with no indAutoria between them.
  EXPECT_THAT(administrativo, HasSubstr("<fimValid>2025-12</fimValid><infoSusp><codSusp>1</codSusp>"));
  EXPECT_THAT(administrativo, Not(HasSubstr("<codSusp>2</codSusp>")));
  EXPECT_THAT(administrativo, Not(HasSubstr("indAutoria")));
  EXPECT_THAT(administrativo, Not(HasSubstr("dadosProcJud")));
}

TEST_P(EscritoresTabelasReinfTeste, R1070Recusas) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  // The first and last cases look alike but fail at different steps: with every row at 14 the
  // writer ends with none written and names INDSUSP, while with no rows at all the reading itself
  // fails and names CODIGOINDICSUSP.
  for (const Caso& c : {
           Caso{"UPDATE PROCESSOJUDADMINDICSUSP SET INDSUSP = '14'",
                "Empresa 1, evento R-1070: campo PROCESSOJUDADMINDICSUSP.INDSUSP do processo 3 sem suspensão que a "
                "EFD-Reinf receba (todas 14)."},
           Caso{"UPDATE PROCESSOJUDADM SET MATPROC = 7",
                "Empresa 1, evento R-1070: campo PROCESSOJUDADM.MATPROC do processo 3 não é 1 (tributária)."},
           Caso{"UPDATE PROCESSOJUDADM SET IDVARA = NULL",
                "Empresa 1, evento R-1070: campo PROCESSOJUDADM.IDVARA do processo judicial não informado."},
           Caso{"DELETE FROM PROCESSOJUDADMINDICSUSP",
                "Empresa 1, evento R-1070: campo PROCESSOJUDADMINDICSUSP.CODIGOINDICSUSP do processo 3 (matéria "
                "tributária) não informado."},
       }) {
    SCOPED_TRACE(c.sql);
    Conexao().StartTransaction();
    Sql({c.sql});
    EXPECT_EQ(Erro("R-1070", {{"CODIGOPROCESSOJUDADM", 3}}), c.mensagem);
    Conexao().RollBack();
  }
}

TEST(VersaoReinf, NomeDaPasta) {
  // An empty version gives the default folder, v2_01_02.
  EXPECT_EQ(NomeVersaoReinf(""), "v2_01_02");
  EXPECT_EQ(NomeVersaoReinf("v2_01_02"), "v2_01_02");
  EXPECT_EQ(NomeVersaoReinf("2.01.02"), "v2_01_02");
  // Each part is padded to two digits, so 2.1.1 becomes v2_01_01; the R-1050 version check relies
  // on this fixed width.
  EXPECT_EQ(NomeVersaoReinf("2.1.1"), "v2_01_01");
  EXPECT_EQ(NomeVersaoReinf("S_01_03_00"), "v2_01_02") << "an eSocial layout is not an EFD-Reinf one";
  // Text that does not read as a version falls back to the default too and is not copied into the
  // name.
  EXPECT_EQ(NomeVersaoReinf("../x"), "v2_01_02");
}

// The TEST_P cases above need this instantiation to run; the plain VersaoReinf test does not.
TAVIREL_NOS_DOIS_MOTORES(EscritoresTabelasReinfTeste);

}  // namespace
}  // namespace nEscritoresTabelasReinf_U_test
}  // namespace bookkeeping
