/*
 * Tests the S-1010 writer from the registry rows to the XML, and the two pure conversion functions
 * without a database. The fixture's helpers change rows by direct SQL, set the event key and
 * generate through the controller; Gerar returns the XML and Erro the message of a refusal.
 * Expected values are literal fragments, often spanning neighbouring elements, so they also pin
 * the order of the elements. Cases that loop over database changes open a transaction and roll it
 * back, so one case doesn't leave rows for the next.
 */
#include "nEscritorRubrica_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEscritorRubrica_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The pay items delivered with the official tables (pay item 1, its 1900
// version), the demo's gratification (100) and the processes on pay items.
class EscritorRubricaTeste : public teste::TnTesteEscritor {
 protected:
  // Runs once for the suite, before any fixture exists, so the tables are declared by the time a
  // test opens them.
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    teste::GarantirTabelasRubrica();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "SERVICOTERC", "servicos.tbl");
  }
  // A transaction of the event with its validity (none: null).
  void Transacao(std::int64_t codigo, const char* validade) {
    teste::InserirTransacao(Conexao(), 1, codigo, "S-1010", kStatusAgendada);
    // With a null validity the update is skipped and the writer has to find the start elsewhere.
    if (validade)
      ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '" + std::string(validade) +
                                       "' WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(codigo));
  }
  void Sql(std::initializer_list<const char*> comandos) {
    for (const char* c : comandos) ExecutarSQLDireto(Conexao(), c);
  }
  // Generates, signs and validates against evtTabRubrica.xsd.
  std::string Gerar(int operacao, std::vector<TnCampoOperacao> chave, std::int64_t transacao = 100) {
    return TnTesteEscritor::Gerar("S-1010", operacao, std::move(chave), transacao);
  }
  // Service 0 counts as absent, which sends the writer down the payroll item path.
  static std::vector<TnCampoOperacao> Item(int evento, const char* tabela = "N") {
    return {{"CODIGOEVENTO", evento}, {"CODIGOSERVICO", 0}, {"IDETABRUBREXTERIOR", tabela}};
  }
  // Calls the controller directly and turns the exception into text. An unexpected success returns
  // "gerou", so the comparison fails showing that word.
  std::string Erro(int operacao, std::vector<TnCampoOperacao> chave) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(100, "S-1010", operacao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
  // The demo's gratification with a rubric nature, under the demo's process 3
  // (suspension code 1) on the kind of incidence given.
  void GratificacaoEmProcesso(int tipo, int incidencia) {
    // The nature is filled in because it is checked before the suspension; without it the writer
    // would stop at CODIGOEVENTOESOCIAL.
    Sql({"UPDATE EVENTOHISTORICO SET CODIGOEVENTOESOCIAL = 1202 WHERE CODIGOEVENTO = 100"});
    // Clears process 3 before inserting it again, so the helper works whether or not the row is
    // there.
    Sql({"DELETE FROM PROCESSOJUDADMINDICSUSP WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3",
         "DELETE FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3",
         "INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROC, MATPROC) "
         "VALUES (1, 3, '00012345420254036100', 1)"});
    Sql({"INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP) "
         "VALUES (1, 3, '01')"});
    // The start date lets the process count for a rubric valid from 2024-01, as the comparison
    // includes the first day of the month.
    ExecutarSQLDireto(Conexao(), "INSERT INTO EVENTOPROCESSO (CODIGOEMPRESA, TIPOINCIDENCIA, CODIGOPROCESSOJUDADM, "
                                 "DATAINICIAL) VALUES (1, " + std::to_string(tipo) + ", 3, '2024-01-01')");
    // Links the item to the process; this INCIDESOCIAL is the code the XML must show instead of
    // the item's own.
    ExecutarSQLDireto(Conexao(), "INSERT INTO EVENTOPROCESSODET (CODIGOEMPRESA, TIPOINCIDENCIA, CODIGOPROCESSOJUDADM, "
                                 "CODIGOEVENTO, INCIDESOCIAL) VALUES (1, " + std::to_string(tipo) + ", 3, 100, " +
                                     std::to_string(incidencia) + ")");
  }
};

// The canonical subset of pay item 1 of the delivered set, written by hand.
TEST_P(EscritorRubricaTeste, SalarioMensalDoConjuntoEntregue) {
  // The transaction gives no validity and the 1900 version has no start of its own, so 2024-01
  // comes from the company's eSocial start.
  const std::string xml = Gerar(kOperacaoInclusao, Item(1));
  EXPECT_THAT(xml, HasSubstr("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel-1.0</verProc>"
                             "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_THAT(xml, HasSubstr("<infoRubrica><inclusao><ideRubrica><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr>"
                             "<iniValid>2024-01</iniValid></ideRubrica>"));
  // The delivered first version of pay item 1 keeps PIS/PASEP "00" (its EVENTO row says 11).
  EXPECT_THAT(xml, HasSubstr("<dadosRubrica><dscRubr>Salário Mensal</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr>"
                             "<codIncCP>11</codIncCP><codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS>"
                             "<codIncPisPasep>00</codIncPisPasep><tetoRemun>N</tetoRemun></dadosRubrica>"));
  // The rubric has no end of validity, so the element must be missing, not empty.
  EXPECT_THAT(xml, Not(HasSubstr("fimValid")));
}

TEST_P(EscritorRubricaTeste, GratificacaoSemNaturezaERecusadaPeloNome) {
  // The message names EVENTOHISTORICO and not EVENTO because the item has a version, and the error
  // follows the table the data was read from.
  EXPECT_EQ(Erro(kOperacaoInclusao, Item(100)),
            "Empresa 1, evento S-1010: campo EVENTOHISTORICO.CODIGOEVENTOESOCIAL do evento 100 não informado.");
}

TEST_P(EscritorRubricaTeste, GratificacaoSobOProcessoDaDemonstracao) {
  // Kind 1 with 91: the code reaches codIncCP through the process row, and the kind gives
  // extDecisao 2.
  GratificacaoEmProcesso(1, 91);
  const std::string xml = Gerar(kOperacaoInclusao, Item(100));
  EXPECT_THAT(xml, HasSubstr("<codRubr>100</codRubr>"));
  EXPECT_THAT(xml, HasSubstr("<natRubr>1202</natRubr><tpRubr>1</tpRubr><codIncCP>91</codIncCP>"));
  EXPECT_THAT(xml, HasSubstr("<ideProcessoCP><tpProc>2</tpProc><nrProc>00012345420254036100</nrProc>"
                             "<extDecisao>2</extDecisao><codSusp>1</codSusp></ideProcessoCP>"));
}

// Each kind of suspended incidence changes its own code and carries the process in its group.
TEST_P(EscritorRubricaTeste, OsQuatroTiposDeIncidenciaSuspensa) {
  struct Caso {
    int tipo;
    int incidencia;
    const char* codigo;
    const char* grupo;
  };
  // Kind 2 shares codIncCP with kind 1 but gives extDecisao 1. The FGTS group has no codSusp, and
  // 9011 shows that an IRRF code may have four digits.
  for (const Caso& c : {Caso{2, 92, "<codIncCP>92</codIncCP>",
                             "<ideProcessoCP><tpProc>2</tpProc><nrProc>00012345420254036100</nrProc>"
                             "<extDecisao>1</extDecisao><codSusp>1</codSusp></ideProcessoCP>"},
                        Caso{3, 91, "<codIncFGTS>91</codIncFGTS>",
                             "<ideProcessoFGTS><nrProc>00012345420254036100</nrProc></ideProcessoFGTS>"},
                        Caso{4, 9011, "<codIncIRRF>9011</codIncIRRF>",
                             "<ideProcessoIRRF><nrProc>00012345420254036100</nrProc><codSusp>1</codSusp>"
                             "</ideProcessoIRRF>"},
                        Caso{5, 91, "<codIncPisPasep>91</codIncPisPasep>",
                             "<ideProcessoPisPasep><nrProc>00012345420254036100</nrProc><codSusp>1</codSusp>"
                             "</ideProcessoPisPasep>"}}) {
    SCOPED_TRACE(c.tipo);
    // Without the rollback the process of one kind would stay linked to item 100, and the next
    // case would carry both groups.
    Conexao().StartTransaction();
    GratificacaoEmProcesso(c.tipo, c.incidencia);
    const std::string xml = Gerar(kOperacaoInclusao, Item(100));
    EXPECT_THAT(xml, HasSubstr(c.codigo));
    EXPECT_THAT(xml, HasSubstr(c.grupo));
    Conexao().RollBack();
  }
}

TEST_P(EscritorRubricaTeste, SuspensaoSemProcessoOuProcessoSemCodigoSaoRecusados) {
  // The suspended code is put on the version itself, with no process linked, so the rule has
  // nothing to justify it.
  Sql({"UPDATE EVENTOHISTORICO SET CODIGOEVENTOESOCIAL = 1202, INCIDESOCIALCP = 91 WHERE CODIGOEVENTO = 100"});
  EXPECT_EQ(Erro(kOperacaoInclusao, Item(100)),
            "Empresa 1, evento S-1010: campo EVENTOHISTORICO.INCIDESOCIALCP do evento 100 é suspensa sem processo "
            "(EVENTOPROCESSO) em vigor.");
  // Now the process exists and the first rule passes; removing its suspension code moves the
  // refusal to the reading of the process.
  GratificacaoEmProcesso(1, 91);
  Sql({"DELETE FROM PROCESSOJUDADMINDICSUSP WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3"});
  EXPECT_EQ(Erro(kOperacaoInclusao, Item(100)),
            "Empresa 1, evento S-1010: campo PROCESSOJUDADMINDICSUSP.CODIGOINDICSUSP do processo 3 não informado.");
}

TEST(EscritorRubrica, TipoDaRubricaPeloTipoDoEvento) {
  struct Caso {
    int tipoEvento, natureza, tpRubr;
  };
  // The last cases cover the exceptions: nature 9253 gives 2 for types 4 and 1, and type 9, which
  // is unknown, gives 0.
  for (const Caso& c : {Caso{1, 1000, 1}, Caso{2, 1000, 1}, Caso{5, 1000, 1}, Caso{3, 9201, 2}, Caso{6, 9201, 2},
                        Caso{4, 9901, 3}, Caso{7, 9901, 3}, Caso{4, 9253, 2}, Caso{1, 9253, 2}, Caso{9, 1000, 0}}) {
    SCOPED_TRACE(c.tipoEvento);
    EXPECT_EQ(TipoRubrica(c.tipoEvento, c.natureza), c.tpRubr);
  }
  // 0 and 9 are padded, 11 and 9011 stay as they are, which covers both sides of the limit of 10.
  EXPECT_EQ(IncidenciaIRRF(0), "00");
  EXPECT_EQ(IncidenciaIRRF(9), "09");
  EXPECT_EQ(IncidenciaIRRF(11), "11");
  EXPECT_EQ(IncidenciaIRRF(9011), "9011");
}

// Where iniValid comes from: the transaction's validity, a dated version, or
// (for the 1900 version) the company's eSocial start; novaValidade only in
// an alteração whose validity differs from the version's.
TEST_P(EscritorRubricaTeste, FontesDaValidade) {
  // Gives item 1 a second version, so the choice between 01/01/1900 and 01/03/2025 depends on the
  // validity.
  Sql({"INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, DATAINICIAL, SEQUENCIA, DESCREVENTO, TIPOEVENTO, "
       "CODIGOEVENTOESOCIAL, INCIDESOCIALCONTRSIND, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, INCIDESOCIALIRRF, "
       "TETOREMUN, DATAHORALCTO, CODIGOUSUARIO, EVENTOMOTIVOALTERACAO) VALUES (1, '2025-03-01', 1, 'Salário', 1, "
       "1000, 0, 11, 11, '11', 11, '0', '2025-03-01 08:00:00', 0, '2')"});
  struct Caso {
    const char* validade;  // DATAINICIOVALIDADE; nullptr none
    int operacao;
    const char* ide;
    const char* nova;  // "" none
  };
  // Without a validity the latest version supplies 2025-03. An inclusion or exclusion takes the
  // transaction's month, as in 2024-06 and 2024-02. An alteration keeps the version's 2025-03 and
  // adds novaValidade just when the transaction says another month, here 2025-07.
  for (const Caso& c : {Caso{nullptr, kOperacaoInclusao, "<iniValid>2025-03</iniValid>", ""},
                        Caso{"2024-06-01", kOperacaoInclusao, "<iniValid>2024-06</iniValid>", ""},
                        Caso{"2025-03-01", kOperacaoAlteracao, "<iniValid>2025-03</iniValid>", ""},
                        Caso{"2025-07-01", kOperacaoAlteracao, "<iniValid>2025-03</iniValid>",
                             "<novaValidade><iniValid>2025-07</iniValid></novaValidade>"},
                        Caso{"2024-02-01", kOperacaoExclusao, "<iniValid>2024-02</iniValid>", ""}}) {
    SCOPED_TRACE(std::string(c.validade ? c.validade : "-") + " " + std::to_string(c.operacao));
    // Each case inserts transaction 500 again, which works because the previous one was rolled
    // back.
    Conexao().StartTransaction();
    Transacao(500, c.validade);
    const std::string xml = Gerar(c.operacao, Item(1), 500);
    EXPECT_THAT(xml, HasSubstr(c.ide));
    if (*c.nova)
      EXPECT_THAT(xml, HasSubstr(c.nova));
    else
      EXPECT_THAT(xml, Not(HasSubstr("novaValidade")));
    // An exclusion must go out without the rubric's data.
    if (c.operacao == kOperacaoExclusao) EXPECT_THAT(xml, Not(HasSubstr("dadosRubrica")));
    Conexao().RollBack();
  }
  // A version dated after the transaction's validity is not the one in force.
  Conexao().StartTransaction();
  // The new name makes the versions easy to tell apart: with a validity of 01/06/2024 the text
  // must still be that of the 1900 version.
  Sql({"UPDATE EVENTOHISTORICO SET DESCREVENTO = 'Salário novo' WHERE CODIGOEVENTO = 1 AND DATAINICIAL = '2025-03-01'"});
  Transacao(500, "2024-06-01");
  EXPECT_THAT(Gerar(kOperacaoInclusao, Item(1), 500), HasSubstr("<dscRubr>Salário Mensal</dscRubr>"));
  Conexao().RollBack();
}

TEST_P(EscritorRubricaTeste, TabelaDaRubricaEServicoDeTerceiro) {
  // "E" in the key goes straight to ideTabRubr, while the key "N" used below gives way to the
  // table configured for the company.
  EXPECT_THAT(Gerar(kOperacaoInclusao, Item(1, "E")), HasSubstr("<ideTabRubr>E</ideTabRubr>"));
  Sql({"UPDATE ESOCIALCFG SET IDTABRUBR = 'FOLHA01' WHERE CODIGOEMPRESA = 1"});
  // The configuration is reloaded after each direct update, so the writer sees the new value and
  // not the one read earlier.
  eSocialRuv(Contexto()).AtualizarEmpresas();
  EXPECT_THAT(Gerar(kOperacaoInclusao, Item(1)), HasSubstr("<ideTabRubr>FOLHA01</ideTabRubr>"));
  // This configured name must be refused, with the error naming its column.
  Sql({"UPDATE ESOCIALCFG SET IDTABRUBR = 'eSocial1' WHERE CODIGOEMPRESA = 1"});
  eSocialRuv(Contexto()).AtualizarEmpresas();
  EXPECT_THAT(Erro(kOperacaoInclusao, Item(1)), HasSubstr("ESOCIALCFG.IDTABRUBR"));
  // Back to null, so the service below goes out with the "N" of its key.
  Sql({"UPDATE ESOCIALCFG SET IDTABRUBR = NULL WHERE CODIGOEMPRESA = 1"});
  eSocialRuv(Contexto()).AtualizarEmpresas();

  // A service's code is "S" and its number: never read back as a pay item's. The
  // company's services are a table of a subsystem not in this program: made here.
  Sql({"CREATE TABLE SERVICOTERCEMPRESA (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOSERVICO INTEGER NOT NULL, "
       "DATAINICIAL DATE, STATUS SMALLINT)"});
  // The company's row supplies the start 2024-05, as the transaction has no validity. Both
  // incidences of 0 must come out as "00".
  Sql({"INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, "
       "INCIDESOCIALIRRF, INCIDESOCIALFGTS) VALUES (7, 'Frete', 1, 3501, 13, 0, 0)",
       "INSERT INTO SERVICOTERCEMPRESA (CODIGOEMPRESA, CODIGOSERVICO, DATAINICIAL, STATUS) VALUES (1, 7, '2024-05-01', 1)"});
  const std::string xml =
      Gerar(kOperacaoInclusao, {{"CODIGOEVENTO", 0}, {"CODIGOSERVICO", 7}, {"IDETABRUBREXTERIOR", "N"}});
  EXPECT_THAT(xml, HasSubstr("<codRubr>S7</codRubr><ideTabRubr>N</ideTabRubr><iniValid>2024-05</iniValid>"));
  // dadosRubrica closes right after codIncFGTS, which proves that a service sends neither
  // codIncPisPasep nor tetoRemun.
  EXPECT_THAT(xml, HasSubstr("<natRubr>3501</natRubr><tpRubr>1</tpRubr><codIncCP>13</codIncCP>"
                             "<codIncIRRF>00</codIncIRRF><codIncFGTS>00</codIncFGTS></dadosRubrica>"));
  EXPECT_EQ(CodigoRubrica(1, 0), "1");
  EXPECT_EQ(CodigoRubrica(0, 7), "S7");
}

TEST_P(EscritorRubricaTeste, ItemForaDoESocialOuApagadoNadaTemAEnviar) {
  // With the item switched off, inclusion and alteration return an empty text, but the exclusion
  // is still generated so the rubric can be withdrawn.
  Sql({"UPDATE EVENTO SET GERARESOCIAL = '0' WHERE CODIGOEVENTO = 1"});
  controle_.SetChaveEvento(Item(1));
  EXPECT_EQ(controle_.GerarXML(100, "S-1010", kOperacaoInclusao), "");
  EXPECT_EQ(controle_.GerarXML(100, "S-1010", kOperacaoAlteracao), "");
  const std::string exclusao = Gerar(kOperacaoExclusao, Item(1));
  EXPECT_THAT(exclusao, HasSubstr("<exclusao><ideRubrica><codRubr>1</codRubr>"));
  // An item that doesn't exist is nothing to send, not an error.
  controle_.SetChaveEvento(Item(9999));
  EXPECT_EQ(controle_.GerarXML(100, "S-1010", kOperacaoInclusao), "");
  // With neither item nor service the writer can't tell what to generate, so this case throws
  // instead of returning an empty text.
  controle_.SetChaveEvento({});
  EXPECT_THROW(controle_.GerarXML(100, "S-1010", kOperacaoInclusao), EnGeracaoXML);
}

// The key comes from the transaction's key row when the request has none.
TEST_P(EscritorRubricaTeste, ChaveDaLinhaDaTransacao) {
  Transacao(501, nullptr);
  // The row says "E" and the request's key is empty, so finding "E" in the XML proves the key was
  // read from here.
  Sql({"INSERT INTO ESOCIALDADOSS1010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOEVENTO, CODIGOSERVICO, "
       "IDETABRUBREXTERIOR) VALUES (1, 501, 1, 0, 'E')"});
  const std::string xml = Gerar(kOperacaoInclusao, {}, 501);
  EXPECT_THAT(xml, HasSubstr("<codRubr>1</codRubr><ideTabRubr>E</ideTabRubr>"));
}

// GoogleTest needs an instantiation to run the TEST_P cases; the conversion test above is a plain
// TEST and doesn't depend on it.
TAVIREL_NOS_DOIS_MOTORES(EscritorRubricaTeste);

}  // namespace
}  // namespace nEscritorRubrica_U_test
}  // namespace bookkeeping
