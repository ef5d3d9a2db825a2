/*
 * Checks the S-1020 writer end to end against a database, along with the shared lookups that name
 * a workplace and find the one in force. SetUp puts a known GPS table and a client into the demo
 * data, and each test then changes the few rows its case depends on. Results are compared as XML
 * fragments or as complete refusal messages. An empty result stands for a workplace that is gone
 * and so is not an error.
 */
#include "nEscritorLotacao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEscritorLotacao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The demo's workplace 1 (type 01 on the head office's unit 1 from 01/2024)
// with the head office's GPS table (FPAS 515, third parties 115), and a
// client (another company) for the types that name whom they serve.
class EscritorLotacaoTeste : public teste::TnTesteEscritor {
 protected:
  // The tables are created once for the suite; the rows a test depends on are put back by SetUp.
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    teste::GarantirTabelasLotacao();
  }
  void SetUp() override {
    TnTesteEscritor::SetUp();
    // A skip in the base SetUp only ends that function, so without this check the statements below
    // would still run in a skipped test.
    if (IsSkipped()) return;
    // The deletes come first so that rows already present can't clash with the inserts or add a
    // second table version. TERCEIROS 115, PERCPARTESAT 2 and PERCACRESCFAP 1 are the source of
    // the "0115", "2" and "1.0000" expected below.
    Sql({"DELETE FROM GPS WHERE CODIGOEMPRESA = 1",
         "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
         "TERCEIROS, PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP) VALUES (1, 1, '2024-01-01', 515, 2100, "
         "1, 115, 20, 2, 5.8, 1)",
         "DELETE FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = 900",
         "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (900, "
         "'Cliente', 1, 2, '11.222.333/0001-81')"});
  }
  void Sql(std::initializer_list<const char*> comandos) {
    for (const char* c : comandos) ExecutarSQLDireto(Conexao(), c);
  }
  // Transaction 100 is the default; a test that needs a validity or key row of its own passes
  // another number.
  std::string Gerar(int operacao, std::vector<TnCampoOperacao> chave = {{"CODIGOLOTACAO", 1}},
                    std::int64_t transacao = 100) {
    return TnTesteEscritor::Gerar("S-1020", operacao, std::move(chave), transacao);
  }
  // Gives back the refusal's text, or "gerou" when the event was generated, so a test can compare
  // either outcome with one string.
  std::string Erro(std::vector<TnCampoOperacao> chave = {{"CODIGOLOTACAO", 1}}) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(100, "S-1020", kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
  // A request of the base's routines, outside a writer.
  TnPedidoEvento Pedido(int empresa, const char* evento) {
    TnPedidoEvento pedido;
    pedido.conexao = &Conexao();
    pedido.evento = evento;
    pedido.codigoEmpresa = empresa;
    return pedido;
  }
  // The demo's workplace of the type given, serving the client.
  void TipoDoCliente(int tipo) {
    ExecutarSQLDireto(Conexao(), "UPDATE LOTACAO SET TIPOLOTACAO = " + std::to_string(tipo) +
                                     " WHERE CODIGOEMPRESA = 1 AND CODIGOLOTACAO = 1");
  }
};

// The canonical subset of the demo's workplace, written by hand.
TEST_P(EscritorLotacaoTeste, LotacaoDaDemonstracao) {
  const std::string xml = Gerar(kOperacaoInclusao);
  EXPECT_THAT(xml, HasSubstr("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel-1.0</verProc>"
                             "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  // The start comes from the unit's row and 115 is padded to "0115". With fpasLotacao directly
  // after tpLotacao, the fragment also proves that type 01 writes no inscription.
  EXPECT_THAT(xml, HasSubstr("<infoLotacao><inclusao><ideLotacao><codLotacao>1</codLotacao>"
                             "<iniValid>2024-01</iniValid></ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao>"
                             "<fpasLotacao><fpas>515</fpas><codTercs>0115</codTercs></fpasLotacao></dadosLotacao>"
                             "</inclusao></infoLotacao>"));
  // The exclusion keeps the code and start that identify the record, and nothing else of the
  // workplace.
  const std::string exclusao = Gerar(kOperacaoExclusao);
  EXPECT_THAT(exclusao, HasSubstr("<exclusao><ideLotacao><codLotacao>1</codLotacao><iniValid>2024-01</iniValid>"
                                  "</ideLotacao></exclusao>"));
  EXPECT_THAT(exclusao, Not(HasSubstr("dadosLotacao")));
}

TEST(EscritorLotacao, TiposQueLevamInscricao) {
  for (int tipo : {1, 10, 21, 24, 90, 91, 92}) EXPECT_FALSE(LotacaoTemInscricao(tipo)) << tipo;
  for (int tipo : {2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(LotacaoTemInscricao(tipo)) << tipo;
}

// A type serving another company carries its inscription; without the
// company it is refused; type 01 never carries one.
TEST_P(EscritorLotacaoTeste, InscricaoDeQuemEServido) {
  // No key field or row names a client yet, so type 04 has nobody to take the inscription from.
  TipoDoCliente(4);
  EXPECT_EQ(Erro(), "Empresa 1, evento S-1020: campo ESOCIALDADOSS1020.CODIGOOUTEMP da lotação 1 (tipo 04) sem a "
                    "outra empresa cadastrada (OUTRAEMPRESA).");
  // The client is stored with TIPOINSCR 2 and a punctuated CNPJ. The event uses its own numbering,
  // where a CNPJ is 1, and only the digits.
  const std::string xml = Gerar(kOperacaoInclusao, {{"CODIGOLOTACAO", 1}, {"CODIGOOUTEMP", 900}});
  EXPECT_THAT(xml, HasSubstr("<tpLotacao>04</tpLotacao><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
                             "<fpasLotacao>"));
  // The client is still in the key, yet type 01 leaves it out.
  TipoDoCliente(1);
  EXPECT_THAT(Gerar(kOperacaoInclusao, {{"CODIGOLOTACAO", 1}, {"CODIGOOUTEMP", 900}}),
              HasSubstr("<tpLotacao>01</tpLotacao><fpasLotacao>"));
}

// A partial contract work names its contractor; a port operator its RAT and FAP.
TEST_P(EscritorLotacaoTeste, EmpreitadaParcialEOperadorPortuario) {
  // Type 02 writes the client twice, as the inscription of the workplace and as the contractor.
  TipoDoCliente(2);
  EXPECT_THAT(Gerar(kOperacaoInclusao, {{"CODIGOLOTACAO", 1}, {"CODIGOOUTEMP", 900}}),
              HasSubstr("</fpasLotacao><infoEmprParcial><tpInscContrat>1</tpInscContrat>"
                        "<nrInscContrat>11222333000181</nrInscContrat></infoEmprParcial>"));
  TipoDoCliente(8);
  EXPECT_THAT(Gerar(kOperacaoInclusao, {{"CODIGOLOTACAO", 1}, {"CODIGOOUTEMP", 900}}),
              HasSubstr("</fpasLotacao><dadosOpPort><aliqRat>2</aliqRat><fap>1.0000</fap></dadosOpPort>"));
  // 2.5 lies above the FAP's upper limit of 2.0000, so the event is refused rather than the factor
  // being cut to fit.
  Sql({"UPDATE GPS SET PERCACRESCFAP = 2.5 WHERE CODIGOEMPRESA = 1"});
  EXPECT_EQ(Erro({{"CODIGOLOTACAO", 1}, {"CODIGOOUTEMP", 900}}),
            "Empresa 1, evento S-1020: campo GPS.PERCACRESCFAP fora do intervalo do FAP (0,5000 a 2,0000).");
}

// The third parties: "0000" for the Simples Nacional; a process on their
// share suspends them.
TEST_P(EscritorLotacaoTeste, TerceirosSimplesESuspensos) {
  teste::GravarProcessoDemonstracao(Conexao());
  // Process 3 has to be the demo process recorded just above. Since it suspends the whole share,
  // the code 0115 appears three times.
  Sql({"UPDATE GPS SET CODIGOPROCESSOJUDADMTER = 3 WHERE CODIGOEMPRESA = 1"});
  EXPECT_THAT(Gerar(kOperacaoInclusao),
              HasSubstr("<fpas>515</fpas><codTercs>0115</codTercs><codTercsSusp>0115</codTercsSusp>"
                        "<infoProcJudTerceiros><procJudTerceiro><codTerc>0115</codTerc>"
                        "<nrProcJud>00012345420254036100</nrProcJud><codSusp>1</codSusp></procJudTerceiro>"
                        "</infoProcJudTerceiros></fpasLotacao>"));
  // The process is cleared so that only the classification changes the result: TERCEIROS is still
  // 115, yet "0000" is written.
  Sql({"UPDATE GPS SET CODIGOPROCESSOJUDADMTER = NULL WHERE CODIGOEMPRESA = 1",
       "UPDATE ESOCIALCFG SET CLASSIFTRIB = 1 WHERE CODIGOEMPRESA = 1"});
  // The context keeps the configuration it has read, so a direct UPDATE goes unnoticed until this
  // refresh.
  eSocialRuv(Contexto()).AtualizarEmpresas();
  EXPECT_THAT(Gerar(kOperacaoInclusao), HasSubstr("<codTercs>0000</codTercs>"));
  // Puts the classification back, in the table and in the context's copy.
  Sql({"UPDATE ESOCIALCFG SET CLASSIFTRIB = 99 WHERE CODIGOEMPRESA = 1"});
  eSocialRuv(Contexto()).AtualizarEmpresas();
}

// Validity: the transaction's (novaValidade in an alteração that changes
// it), else the unit's row, which also closes it; the key row's type and GPS
// table go before the registry's.
TEST_P(EscritorLotacaoTeste, ValidadeEChaveDaTransacao) {
  // COMPETFINAL of the unit's row is what becomes fimValid.
  Sql({"UPDATE ORGANOGRAMALOTACAO SET COMPETFINAL = '2026-12-01' WHERE CODIGOEMPRESA = 1 AND CODIGOLOTACAO = 1"});
  EXPECT_THAT(Gerar(kOperacaoInclusao), HasSubstr("<iniValid>2024-01</iniValid><fimValid>2026-12</fimValid>"));
  // An alteração with its own validity start: the identification must keep the old 2024-01, and
  // 2025-06 must go to novaValidade.
  teste::InserirTransacao(Conexao(), 1, 700, "S-1020", kStatusAgendada, nullptr, kOperacaoAlteracao);
  // The key row differs from the demo in each value, so type 03, FPAS 507 and 0079 can only come
  // from it. GPS table 2 starts in 2024 because it has to be in force at the old start. The client
  // becomes a person: TIPOINSCR 1 turns into tpInsc 2.
  Sql({"UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2025-06-01' WHERE CODIGOESOCIALTRANSACAO = 700",
       "INSERT INTO ESOCIALDADOSS1020 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOLOTACAO, TIPOLOTACAO, CODIGOTABGPS, "
       "CODIGOOUTEMP) VALUES (1, 700, 1, '03', 2, 900)",
       "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, TERCEIROS) VALUES (1, 2, '2024-01-01', "
       "507, 79)",
       "UPDATE OUTRAEMPRESA SET TIPOINSCR = 1, INSCRFEDERAL = '123.456.789-09' WHERE CODIGOOUTEMP = 900"});
  // The key is empty here, so it is read from the ESOCIALDADOSS1020 row of transaction 700.
  const std::string xml = Gerar(kOperacaoAlteracao, {}, 700);
  EXPECT_THAT(xml, HasSubstr("<alteracao><ideLotacao><codLotacao>1</codLotacao><iniValid>2024-01</iniValid>"
                             "<fimValid>2026-12</fimValid></ideLotacao><dadosLotacao><tpLotacao>03</tpLotacao>"
                             "<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><fpasLotacao><fpas>507</fpas>"
                             "<codTercs>0079</codTercs></fpasLotacao></dadosLotacao><novaValidade>"
                             "<iniValid>2025-06</iniValid></novaValidade></alteracao>"));
}

// A company with tax workplaces of its own list sends those: their start is
// the validity; a workplace it did not pick is gone.
TEST_P(EscritorLotacaoTeste, LotacoesTributariasDaEmpresa) {
  // One row in LOTACAOEMPRESA is enough to switch the registry. The start moves from 2024-01 to
  // 2024-05, while type 01 now comes from the unit's row.
  Sql({"INSERT INTO LOTACAOTRIBUTARIA (CODIGOLOTACAO, DESCRICAOLOTACAO) VALUES (1, 'Atividade econômica')",
       "INSERT INTO LOTACAOEMPRESA (CODIGOLOTACAO, STATUS, CODIGOEMPRESA, DATAINICIAL) VALUES (1, 1, 1, '2024-05-01')"});
  EXPECT_THAT(Gerar(kOperacaoInclusao), HasSubstr("<codLotacao>1</codLotacao><iniValid>2024-05</iniValid>"
                                                  "</ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao>"));
  // The company still has a list, just without workplace 1. LOTACAO still holds that code but is
  // not consulted, so the result is empty.
  Sql({"UPDATE LOTACAOEMPRESA SET CODIGOLOTACAO = 2"});
  controle_.SetChaveEvento({{"CODIGOLOTACAO", 1}});
  EXPECT_EQ(controle_.GerarXML(100, "S-1020", kOperacaoInclusao), "") << "not picked: nothing to send";
}

// A company sending under the head office's employer names its workplaces by
// the head office's relative code.
TEST_P(EscritorLotacaoTeste, CodigoRelativoDaMatriz) {
  // Company 2 shares the inscription root 12.345.678 with company 1. Workplace 1 has a relative
  // code there and workplace 3 has none; company 1 gets "M-1" to show that its own relative code
  // is ignored.
  Sql({"INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, GEROUINICIAIS, "
       "CLASSIFTRIB, DESNONERAFOLHA, TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (2, '2024-01-01', 2, 1, 1, "
       "'0', 99, 0, 1, '12.345.678/0002-76', 'S_01_03_00')",
       "INSERT INTO LOTACAOEMPRESA (CODIGOLOTACAO, CODIGOMATRIZRELAT, STATUS, CODIGOEMPRESA, DATAINICIAL) VALUES "
       "(1, 'F2-0001', 1, 2, '2024-01-01')",
       "INSERT INTO LOTACAOEMPRESA (CODIGOLOTACAO, STATUS, CODIGOEMPRESA, DATAINICIAL) VALUES (3, 1, 2, '2024-01-01')",
       "INSERT INTO LOTACAOEMPRESA (CODIGOLOTACAO, CODIGOMATRIZRELAT, STATUS, CODIGOEMPRESA, DATAINICIAL) VALUES "
       "(1, 'M-1', 1, 1, '2024-01-01')"});
  TnPedidoEvento pedido = Pedido(2, "S-1020");
  EXPECT_EQ(CodigoLotacao(pedido, 1), "F2-0001");
  EXPECT_EQ(CodigoLotacao(pedido, 3), "3") << "no relative code typed";
  // The same request is reused with only the company changed, so the differing answer depends on
  // the company alone.
  pedido.codigoEmpresa = 1;
  EXPECT_EQ(CodigoLotacao(pedido, 1), "1") << "the head office keeps its own codes";
}

// The workplace in force for a unit or another company at a competence.
TEST_P(EscritorLotacaoTeste, LotacaoEmVigorNaCompetencia) {
  // Workplace 1 ends in December 2024 and workplace 5 follows in January 2025 on the same unit,
  // while workplace 7 serves client 900 from March 2024.
  Sql({"UPDATE ORGANOGRAMALOTACAO SET COMPETFINAL = '2024-12-01' WHERE CODIGOEMPRESA = 1",
       "INSERT INTO ORGANOGRAMALOTACAO (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, ORIGEMLOTACAO, CODIGOFPAS, "
       "TIPOLOTACAO, CODIGOLOTACAO, COMPETINICIAL, ATIVIDADESIMPLES) VALUES (1, 1, '1', 1, 515, 1, 5, '2025-01-01', 1)",
       "INSERT INTO OUTRAEMPEMPLOTACAO (CODIGOEMPRESA, CODIGOOUTEMP, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, "
       "CODIGOLOTACAO, COMPETINICIAL) VALUES (1, 900, 2, 515, 4, 7, '2024-03-01')"});
  const TnPedidoEvento pedido = Pedido(1, "S-1200");
  struct Caso {
    const char* compet;
    int lotacao;  // 0: none
  };
  // Covers the month before the first start, both ends of workplace 1 and the start of workplace
  // 5. 2024-12-15 still finds 1 although its end is stored as 2024-12-01: the final competence
  // counts as a whole month.
  for (const Caso& c : {Caso{"2023-12-01", 0}, Caso{"2024-01-01", 1}, Caso{"2024-12-15", 1}, Caso{"2025-01-01", 5},
                        Caso{"2026-11-01", 5}}) {
    SCOPED_TRACE(c.compet);
    const auto l = LotacaoDaUnidade(pedido, 1, "1", *TnData::LerISO(c.compet));
    EXPECT_EQ(l ? l->codigoLotacao : 0, c.lotacao);
  }
  // February 2024 comes one month before the client's workplace starts. Having no end, the row
  // still answers in 2025.
  EXPECT_FALSE(LotacaoDaOutraEmpresa(pedido, 900, *TnData::LerISO("2024-02-01")));
  const auto outra = LotacaoDaOutraEmpresa(pedido, 900, *TnData::LerISO("2025-02-01"));
  ASSERT_TRUE(outra);
  EXPECT_EQ(outra->codigoLotacao, 7);
  EXPECT_EQ(outra->tipoLotacao, 4);
  EXPECT_EQ(outra->codigoOutEmp, 900);
}

TEST_P(EscritorLotacaoTeste, SemTabelaGPSOuTipoERecusado) {
  // CFGESTABRUV still names table 1, so the refusal is about the table having no version in force,
  // and the message gives its number.
  Sql({"DELETE FROM GPS WHERE CODIGOEMPRESA = 1"});
  EXPECT_EQ(Erro(), "Empresa 1, evento S-1020: campo GPS.CODIGOTABGPS 1 da lotação 1 sem vigência em 2024-01.");
  // Now no source names a table, so the lookup ends at 0 and a different column is reported.
  Sql({"UPDATE CFGESTABRUV SET CODIGOTABGPS = NULL WHERE CODIGOEMPRESA = 1"});
  EXPECT_EQ(Erro(), "Empresa 1, evento S-1020: campo CFGESTABRUV.CODIGOTABGPS da lotação 1 não informado.");
  // Both sources have to be emptied, as the unit's type would fill in for a null in the registry.
  // The GPS rows are still missing, so this message also shows that the type is checked first.
  Sql({"UPDATE LOTACAO SET TIPOLOTACAO = NULL", "UPDATE ORGANOGRAMALOTACAO SET TIPOLOTACAO = 0"});
  EXPECT_EQ(Erro(), "Empresa 1, evento S-1020: campo LOTACAO.TIPOLOTACAO da lotação 1 não informado.");
  // Without the registry row the workplace is gone, and the missing type and table no longer
  // matter.
  Sql({"DELETE FROM LOTACAO WHERE CODIGOEMPRESA = 1"});
  controle_.SetChaveEvento({{"CODIGOLOTACAO", 1}});
  EXPECT_EQ(controle_.GerarXML(100, "S-1020", kOperacaoInclusao), "") << "gone: nothing to send";
}

// Without this instantiation GoogleTest would run none of the TEST_P cases above.
TAVIREL_NOS_DOIS_MOTORES(EscritorLotacaoTeste);

}  // namespace
}  // namespace nEscritorLotacao_U_test
}  // namespace bookkeeping
