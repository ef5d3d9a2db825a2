/*
 * Turns stored accident rows into S-2210 XML and compares fragments of the text, or the message
 * when generation is refused. One controller carries the work: the helpers set the event key on
 * it, then either run the whole path of generating, signing and validating, or generate alone and
 * hand back the error. Tests change the demo rows or seed a reopening and its transactions first,
 * since the generator reads them from the database. The transaction tables are emptied before each
 * test, so the receipts found are those the test itself seeded.
 */
#include "platform/bookkeeping/nGravarEventoS2210_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nGravarEventoS2210_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Bruno's initial CAT of the demo (contract 2, 12/03/2025, accident 1)
// written as S-2210, signed and validated against the official layout
// S-1.3; its reopening (sequence 2) refers to the initial CAT's receipt once
// that one is processed.
class GravarEventoS2210Teste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp merely returns from that function, so it has to be asked for
    // here; otherwise the lines below would still run.
    if (IsSkipped()) return;
    // A processed transaction left over from another test could supply a receipt and break the
    // refusals expected for the reopening.
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2210"});
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // Contract, CAT date and accident number are fixed to the demo's accident; sequence and type
  // alone choose between its communications. GerarXML takes no key, so this has to be called
  // before it.
  void Chave(int seq, int tipo) {
    controle_.SetChaveEvento({{"CODIGOFUNCCONTR", TnValor(2)},
                              {"DATACAT", TnValor(Data("12/03/2025"))},
                              {"NUMEROACIDENTE", TnValor(1)},
                              {"SEQ", TnValor(seq)},
                              {"TIPOCAT", TnValor(tipo)}});
  }
  // The document stays in the controller between the steps: AssinarXML and Validar are not handed
  // the text, so they must follow GerarXML in this order. The text returned is the one from before
  // signing, which keeps the signature out of the comparisons.
  std::string Gerar(int seq, int tipo) {
    Chave(seq, tipo);
    const std::string xml = controle_.GerarXML(100, kEventoCAT, kOperacaoInclusao);
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML(kEventoCAT);
    EXPECT_TRUE(XmlComAssinatura(controle_.XMLAssinado()));
    controle_.Validar();
    return xml;
  }
  // An empty answer means that generation succeeded, so expecting a message also proves the
  // refusal. Any other exception type is not caught and fails the test.
  std::string ErroGeracao(int seq, int tipo) {
    Chave(seq, tipo);
    try {
      controle_.GerarXML(100, kEventoCAT, kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return {};
  }
  // The reopening of the demo's accident, a month later, with nothing of
  // its own but the key and the certificate.
  void SemearReabertura() {
    // DATACAT repeats the initial CAT's 12/03/2025 because it is part of the accident's key, while
    // DATAAFAST is 10/04/2025. The two differ so that a test can tell which date reaches the XML.
    Semear("FUNCCATSST", {{"CODIGOEMPRESA", TnValor(1)},          {"CODIGOFUNCCONTR", TnValor(2)},
                          {"DATACAT", TnValor(Data("12/03/2025"))}, {"NUMEROACIDENTE", TnValor(1)},
                          {"SEQ", TnValor(2)},                      {"TIPOCAT", TnValor(2)},
                          {"TIPOACID", TnValor(1)},                 {"DATAAFAST", TnValor(Data("10/04/2025"))},
                          {"HORAAFAST", TnValor(615)},              {"HORAATEACIDTRAB", TnValor(135)},
                          {"ULTIMODIATRAB", TnValor(Data("09/04/2025"))}, {"HOUVEAFAST", TnValor("1")},
                          {"HOUVEOBITO", TnValor("0")},             {"REGISTPOLIC", TnValor("0")},
                          {"SITGERADORAACID", TnValor(200004300)},  {"PARTEATINGIDA", TnValor(755030000)},
                          {"LATERALIDADE", TnValor(1)},             {"AGENCAUSADORACID", TnValor(302010300)},
                          {"LOCALACID", TnValor(1)},                {"ESTABACID", TnValor(1)},
                          {"ENDERECO", TnValor("Paulista")},        {"NUMERO", TnValor(1578)},
                          {"SIGLAESTADO", TnValor("SP")},           {"CODIGOMUNIC", TnValor(1)},
                          {"CEP", TnValor("01310-200")},            {"DATAATENDIMENTO", TnValor(Data("10/04/2025"))},
                          {"HORAATENDIMENTO", TnValor(540)},        {"HOUVEINTERNACAO", TnValor("0")},
                          {"AFASTTRATAMENTO", TnValor("1")},        {"DURACAOTRATAMENTO", TnValor(15)},
                          {"CODIGOLESAO", TnValor(706050000)},      {"CODIGOCID", TnValor("S619")},
                          {"CODIGOCORPOCLINICO", TnValor(1)},       {"ORIGEMDADO", TnValor(2)},
                          {"CODIGOUSUARIO", TnValor(0)},            {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  }
  // A S-2210 transaction of the accident's sequence, with its status.
  void SemearTransacao(int codigo, int seq, int status, const char* recibo) {
    std::map<std::string, TnValor> t{{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                     {"EVENTO", TnValor(kEventoCAT)}, {"DATA", TnValor(TnData::Hoje())},
                                     {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"TIPOENVIO", TnValor(1)},
                                     {"STATUS", TnValor(status)}, {"TIPOAMBIENTE", TnValor(2)}, {"ORIGEMDADO", TnValor(1)}};
    // With a null receipt the column is left out of the insert altogether, as for a transaction
    // that has not been answered.
    if (recibo) t["RECIBO"] = TnValor(recibo);
    Semear("ESOCIALTRANSACAO", t);
    // This second row ties the transaction to the accident and sequence; the two share company and
    // transaction code. Sequence 1 is seeded as type 1 and any other as type 2.
    Semear("ESOCIALDADOSS2210", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOFUNCCONTR", TnValor(2)}, {"SEQ", TnValor(seq)},
                                 {"DATACAT", TnValor(Data("12/03/2025"))}, {"NUMEROACIDENTE", TnValor(1)},
                                 {"TIPOCAT", TnValor(seq == 1 ? 1 : 2)}});
  }
  // GoogleTest builds a new fixture object for each test, so the controller carries nothing from
  // one test to the next.
  TnControleXMLeSocial controle_;
};

TEST_P(GravarEventoS2210Teste, CATInicialDaDemonstracaoValida) {
  const std::string xml = Gerar(1, 1);
  // The fragments hold several elements with nothing between them, so they check the order of the
  // elements as well as their values.
  EXPECT_THAT(xml, HasSubstr("<ideVinculo><cpfTrab>98765432100</cpfTrab><matricula>DEMO0002</matricula></ideVinculo>"));
  EXPECT_THAT(xml, HasSubstr("<cat><dtAcid>2025-03-12</dtAcid><tpAcid>1</tpAcid><hrAcid>1015</hrAcid>"
                             "<hrsTrabAntesAcid>0215</hrsTrabAntesAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
                             "<indComunPolicia>N</indComunPolicia><codSitGeradora>200004300</codSitGeradora>"
                             "<iniciatCAT>1</iniciatCAT><ultDiaTrab>2025-03-12</ultDiaTrab><houveAfast>N</houveAfast>"));
  // The postal code is expected as eight digits without a hyphen, and the municipality as a
  // seven-digit code, unlike the 1 that the seeded reopening holds in CODIGOMUNIC.
  EXPECT_THAT(xml, HasSubstr("<localAcidente><tpLocal>1</tpLocal><dscLocal>Almoxarifado da sede</dscLocal>"
                             "<tpLograd>AV</tpLograd><dscLograd>Paulista</dscLograd><nrLograd>1578</nrLograd>"
                             "<complemento>Conjunto 101</complemento><bairro>Bela Vista</bairro><cep>01310200</cep>"
                             "<codMunic>3550308</codMunic><uf>SP</uf>"
                             "<ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideLocalAcid>"
                             "</localAcidente>"));
  EXPECT_THAT(xml, HasSubstr("<parteAtingida><codParteAting>755030000</codParteAting><lateralidade>1</lateralidade>"
                             "</parteAtingida><agenteCausador><codAgntCausador>302010300</codAgntCausador>"
                             "</agenteCausador>"));
  // The fragment runs up to the closing cat tag, so it also proves that nothing follows the
  // certificate.
  EXPECT_THAT(xml, HasSubstr("<atestado><dtAtendimento>2025-03-12</dtAtendimento><hrAtendimento>1130</hrAtendimento>"
                             "<indInternacao>N</indInternacao><durTrat>1</durTrat><indAfast>N</indAfast>"
                             "<dscLesao>706050000</dscLesao><diagProvavel>Corte superficial na mão esquerda</diagProvavel>"
                             "<codCID>S619</codCID><emitente><nmEmit>Helena Prado</nmEmit><ideOC>1</ideOC>"
                             "<nrOC>123456</nrOC><ufOC>SP</ufOC></emitente></atestado></cat>"));
  // An initial CAT has no earlier communication whose receipt it could name.
  EXPECT_THAT(xml, Not(HasSubstr("catOrigem")));
}

// A reopening names the receipt of the accident's latest processed S-2210
// of a lower sequence, and carries the initial CAT's accident date; while
// none is processed it is not generated.
TEST_P(GravarEventoS2210Teste, ReaberturaLevaReciboDaCATAnteriorProcessada) {
  SemearReabertura();
  // The reopening exists but no transaction does, so there is no receipt to refer to. The whole
  // message is compared, including the company and event placed before it.
  EXPECT_EQ(ErroGeracao(2, 2), std::string("Empresa 1, evento S-2210: ") + kMsgCATAnteriorNaoProcessada + ".");
  // A transaction that is merely scheduled does not count as processed, so the same refusal is
  // expected again.
  SemearTransacao(50, 1, kStatusAgendada, nullptr);
  EXPECT_EQ(ErroGeracao(2, 2), std::string("Empresa 1, evento S-2210: ") + kMsgCATAnteriorNaoProcessada + ".");
  // Processed with a warning is enough. Transaction 50 stays in the table, so the generator has to
  // pass over it and take the receipt from 51.
  SemearTransacao(51, 1, kStatusProcessadoAdvertencia, "1.2.0000000000000000210");
  const std::string xml = Gerar(2, 2);
  // The reopening's own DATAAFAST would have given 2025-04-10.
  EXPECT_THAT(xml, HasSubstr("<dtAcid>2025-03-12</dtAcid>"));
  EXPECT_THAT(xml, HasSubstr("<tpCat>2</tpCat>"));
  // The seeded AFASTTRATAMENTO of "1" comes out as S, since this reopening has no death.
  EXPECT_THAT(xml, HasSubstr("<indAfast>S</indAfast>"));
  EXPECT_THAT(xml, HasSubstr("<catOrigem><nrRecCatOrig>1.2.0000000000000000210</nrRecCatOrig></catOrigem></cat>"));
}

// A disease leaves the times out and takes the disease's situation and
// agent; a death communication says so with its date.
TEST_P(GravarEventoS2210Teste, DoencaSemHorasEObito) {
  // The accident's situation and agent are set to null, so the codes expected below can come from
  // the disease columns alone. HOUVEOBITO and AFASTTRATAMENTO are both '1', a pair that
  // ValidarLinha would have normalised; the direct update does not pass through it.
  Conexao().Executar(
      "UPDATE FUNCCATSST SET TIPOACID = 2, SITGERADORAACID = NULL, AGENCAUSADORACID = NULL, SITGERADORADOEN = 500000100, "
      "AGENCAUSADORDOEN = 500000200, HOUVEOBITO = '1', DATAOBITO = '2025-03-20', AFASTTRATAMENTO = '1' "
      "WHERE CODIGOFUNCCONTR = 2");
  const std::string xml = Gerar(1, 1);
  // tpCat comes straight after tpAcid, which leaves no room for the accident time or for the hours
  // worked before it.
  EXPECT_THAT(xml, HasSubstr("<tpAcid>2</tpAcid><tpCat>1</tpCat><indCatObito>S</indCatObito><dtObito>2025-03-20</dtObito>"));
  EXPECT_THAT(xml, HasSubstr("<codSitGeradora>500000100</codSitGeradora>"));
  EXPECT_THAT(xml, HasSubstr("<codAgntCausador>500000200</codAgntCausador>"));
  // The stored leave flag is '1', yet N is expected: the generator itself lets the death prevail
  // over it.
  EXPECT_THAT(xml, HasSubstr("<indAfast>N</indAfast>"));
  EXPECT_THAT(xml, Not(HasSubstr("hrAcid")));
}

TEST_P(GravarEventoS2210Teste, SemLogradouroNaoGera) {
  Conexao().Executar("UPDATE FUNCCATSST SET ENDERECO = NULL WHERE CODIGOFUNCCONTR = 2");
  // The message must name table and column, so the user can tell what to fill in. A successful
  // generation would return empty text and fail here too.
  EXPECT_THAT(ErroGeracao(1, 1), HasSubstr("FUNCCATSST.ENDERECO"));
}

// TEST_P bodies run once their suite is instantiated with parameters, which is left to this macro.
TAVIREL_NOS_DOIS_MOTORES(GravarEventoS2210Teste);

}  // namespace
}  // namespace nGravarEventoS2210_U_test
}  // namespace corvane
