/*
 * Checks the series 4000 writers against a demo database, comparing pieces of the generated XML
 * and the full text of the refusals. A test builds a key with Chave, adjusts rows with Sql when
 * needed, and calls Gerar for the XML or Erro for the message. Changes made by Sql stay in force
 * for the later steps of the same test, so the order of the steps matters. Two further tests cover
 * the signed lot envelope and the comparison of inscriptions.
 */
#include "nEscritoresPagamentosReinf_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "nLoteEventosReinf_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/bookkeeping/testsupport/nEscritorReinfTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"

namespace bookkeeping {
namespace nEscritoresPagamentosReinf_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The series 4000 open alike: indRetif, the period, the employer and the key's establishment.
constexpr const char* kAberturaMarco =
    "<ideEvento><indRetif>1</indRetif><perApur>2025-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
    "<verProc>tavirel-1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
    "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>12345678000195</nrInscEstab>";

// Adds just the key builder; Gerar, Erro, Sql, Conexao and controle_ are inherited. The tests on
// it are TEST_P because they depend on the parameter of the base fixture.
class EscritoresPagamentosReinfTeste : public teste::TnTesteEscritorReinf {
 protected:
  // The key of the demo's 03/2025 on establishment 1, of a beneficiary when given.
  static std::vector<TnCampoOperacao> Chave(const char* inscricao = nullptr) {
    // The first day stands for the whole month: the writers widen it to 1 to 31 March, so rows
    // dated on the 10th or the 28th are found.
    std::vector<TnCampoOperacao> c{{"CODIGOESTAB", 1}, {"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2025, 3, 1))}};
    // Left out for R-4040, whose key has no beneficiary and whose writer doesn't read the field.
    if (inscricao) c.push_back({"INSCRFEDERAL", std::string(inscricao)});
    return c;
  }
};

// The demo's consultant: one nature, IRRF withheld.
TEST_P(EscritoresPagamentosReinfTeste, R4010DoConsultor) {
  // The key carries the mask on purpose, while the expected cpfBenef has digits alone, so this
  // also covers the comparison and the clean-up of the inscription.
  const std::string xml = Gerar("R-4010", Chave("123.456.789-09"));
  // The comparison stops after "ID1", leaving the rest of the generated identifier open.
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4010PagtoBeneficiarioPF/v2_01_02\">"
                             "<evtRetPF id=\"ID1"));
  // One unbroken piece from ideEvento to the closing tag of the event, so an extra, missing or
  // reordered element makes it fail, not just a wrong amount.
  EXPECT_THAT(xml, HasSubstr(std::string(kAberturaMarco) +
                             "<ideBenef><cpfBenef>12345678909</cpfBenef><nmBenef>Consultor Autônomo</nmBenef>"
                             "<idePgto><natRend>13002</natRend><infoPgto><dtFG>2025-03-10</dtFG>"
                             "<vlrRendBruto>5000,00</vlrRendBruto><vlrRendTrib>5000,00</vlrRendTrib>"
                             "<vlrIR>505,64</vlrIR></infoPgto></idePgto></ideBenef></ideEstab></evtRetPF>"));
}

// The partner's dividends (12001, no IR) beside a second nature: two idePgto, in code order.
TEST_P(EscritoresPagamentosReinfTeste, R4010DoSocioComDuasNaturezas) {
  // The row is tied to partner 9501 and has no person code, so it must arrive through the SOCIO
  // statement. Its base is NULL, which is expected as "0,00" in vlrRendTrib.
  Sql({"INSERT INTO OUTRORENDIMENTOPAGO (CODIGOEMPRESA, CHAVEOUTRORENDIMENTOPAGO, CODIGOESTAB, DATALCTOFIS, "
       "COMPETENCIA, CODIGOSOCIO, CODIGONATUREZARENDIMENTO, BASECALCIRRF, VALORRENDPAGO, VALORIMPOSTO) VALUES "
       "(1, 9010, 1, '2025-03-28', '2025-03-28', 9501, 13001, NULL, 3000.00, 0.00)"});
  const std::string xml = Gerar("R-4010", Chave("98765432100"));
  EXPECT_THAT(xml, HasSubstr("<ideBenef><cpfBenef>98765432100</cpfBenef><nmBenef>Sócio Demonstração</nmBenef>"
                             "<idePgto><natRend>12001</natRend><infoPgto><dtFG>2025-03-20</dtFG>"
                             "<vlrRendBruto>20000,00</vlrRendBruto><vlrRendTrib>0,00</vlrRendTrib></infoPgto>"
                             "</idePgto><idePgto><natRend>13001</natRend><infoPgto><dtFG>2025-03-28</dtFG>"
                             "<vlrRendBruto>3000,00</vlrRendBruto><vlrRendTrib>0,00</vlrRendTrib></infoPgto>"
                             "</idePgto></ideBenef>"));
  // Both payments have no tax, so the element must be absent from the whole event; writing it as
  // "0,00" would fail here.
  EXPECT_THAT(xml, Not(HasSubstr("vlrIR")));
}

// A person abroad: no CPF, the name, the country and the NIF.
TEST_P(EscritoresPagamentosReinfTeste, R4010NoExterior) {
  // The inscription "AB123456" has six digits, so it is matched as text. INDNIF is 1, the case in
  // which the NIF itself is written.
  Sql({"INSERT INTO PESSOAEXTERIOR (CODIGOPESSOAEXTERIOR, NOMEPESSOA, INSCRFEDERAL, CODIGOPAIS, INDNIF, "
       "FORMATRIBUTACAO) VALUES (9101, 'John Smith', 'AB123456', '249', 1, '10')",
       "INSERT INTO RENDIMENTOPAGORESIDEXT (CODIGOEMPRESA, CHAVERENDIMENTOPAGORESIDEXT, CODIGOESTAB, DATALCTOFIS, "
       "COMPETENCIA, CODIGOPESSOAEXTERIOR, CODIGONATUREZARENDIMENTO, BASECALCIRRF, VALORRENDPAGO, VALORIMPOSTO) "
       "VALUES (1, 9101, 1, '2025-03-12', '2025-03-12', 9101, 13002, 3000.00, 3000.00, 450.00)"});
  // ideBenef is followed at once by nmBenef, which proves that no cpfBenef is written for a person
  // abroad.
  EXPECT_THAT(Gerar("R-4010", Chave("AB123456")),
              HasSubstr("<ideBenef><nmBenef>John Smith</nmBenef><idePgto><natRend>13002</natRend><infoPgto>"
                        "<dtFG>2025-03-12</dtFG><vlrRendBruto>3000,00</vlrRendBruto><vlrRendTrib>3000,00</vlrRendTrib>"
                        "<vlrIR>450,00</vlrIR><paisResidExt>249</paisResidExt><infoPgtoExt><indNIF>1</indNIF>"
                        "<nifBenef>AB123456</nifBenef><frmTribut>10</frmTribut></infoPgtoExt></infoPgto></idePgto>"
                        "</ideBenef>"));
  // The same payment is generated again after the country is erased; an empty country is not three
  // digits, so the event is refused.
  Sql({"UPDATE PESSOAEXTERIOR SET CODIGOPAIS = NULL"});
  EXPECT_EQ(Erro("R-4010", Chave("AB123456")),
            "Empresa 1, evento R-4010: campo PESSOAEXTERIOR.CODIGOPAIS do beneficiário do exterior AB123456 não "
            "informado (três dígitos).");
}

// The paying establishment must be the key's: a branch's payment is not
// declared as the head office's.
TEST_P(EscritoresPagamentosReinfTeste, PagamentoDeOutroEstabelecimentoRecusado) {
  // Moves both a payment and the withheld entries to establishment 2 while the key stays on 1. The
  // rows must still be read for the refusal to happen; a filter by establishment in the queries
  // would turn these errors into empty events.
  Sql({"UPDATE OUTRORENDIMENTOPAGO SET CODIGOESTAB = 2 WHERE CHAVEOUTRORENDIMENTOPAGO = 9001",
       "UPDATE LCTOFISENTRETIDO SET CODIGOESTAB = 2"});
  EXPECT_EQ(Erro("R-4010", Chave("12345678909")),
            "Empresa 1, evento R-4010: campo OUTRORENDIMENTOPAGO.CODIGOESTAB do pagamento de 10/03/2025 é o "
            "estabelecimento 2, não o 1 da chave do evento.");
  // The same rule through the other reader: the table named changes to LCTOFISENTRETIDO, which
  // shows that the message follows the payment's own source.
  EXPECT_EQ(Erro("R-4020", Chave("11444777000161")),
            "Empresa 1, evento R-4020: campo LCTOFISENTRETIDO.CODIGOESTAB do pagamento de 05/03/2025 é o "
            "estabelecimento 2, não o 1 da chave do evento.");
}

// The demo's entry with IRRF and PIS, COFINS and CSLL withheld apart; the
// three under one revenue code go aggregated.
TEST_P(EscritoresPagamentosReinfTeste, R4020RetencoesSeparadasEAgregadas) {
  const std::string separadas = Gerar("R-4020", Chave("11.444.777/0001-61"));
  EXPECT_THAT(separadas,
              HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4020PagtoBeneficiarioPJ/v2_01_02\">"
                        "<evtRetPJ id=\"ID1"));
  // The bases of CSLL, COFINS and PIS repeat the gross of 10000,00, and their order after the IR
  // is part of the comparison.
  EXPECT_THAT(separadas, HasSubstr(std::string(kAberturaMarco) +
                                   "<ideBenef><cnpjBenef>11444777000161</cnpjBenef><nmBenef>Serviços Técnicos Ltda."
                                   "</nmBenef><idePgto><natRend>17001</natRend><infoPgto><dtFG>2025-03-05</dtFG>"
                                   "<vlrBruto>10000,00</vlrBruto><retencoes><vlrBaseIR>10000,00</vlrBaseIR>"
                                   "<vlrIR>150,00</vlrIR><vlrBaseCSLL>10000,00</vlrBaseCSLL><vlrCSLL>100,00</vlrCSLL>"
                                   "<vlrBaseCofins>10000,00</vlrBaseCofins><vlrCofins>300,00</vlrCofins>"
                                   "<vlrBasePP>10000,00</vlrBasePP><vlrPP>65,00</vlrPP></retencoes></infoPgto>"
                                   "</idePgto></ideBenef></ideEstab></evtRetPJ>"));
  // Giving the three taxes the same code is the one change needed to switch the output; the
  // amounts stay as they were.
  Sql({"UPDATE LCTOFISENTRETIDO SET CODIGOIMPOSTOPIS = 5952, CODIGOIMPOSTOCOFINS = 5952, CODIGOIMPOSTOCSLL = 5952"});
  // 65,00 + 300,00 + 100,00 = 465,00. The IR keeps its own pair ahead of the aggregate.
  EXPECT_THAT(Gerar("R-4020", Chave("11444777000161")),
              HasSubstr("<retencoes><vlrBaseIR>10000,00</vlrBaseIR><vlrIR>150,00</vlrIR>"
                        "<vlrBaseAgreg>10000,00</vlrBaseAgreg><vlrAgreg>465,00</vlrAgreg></retencoes>"));
  // Amounts of 0 are left out; without the entry's gross it is refused.
  Sql({"UPDATE LCTOFISENTRETIDO SET VALORIRRF = 0, VALORCSLL = 0, CODIGOIMPOSTOCSLL = NULL"});
  // PIS and COFINS still share code 5952, but without CSLL the aggregate doesn't apply and they go
  // apart. The IR's base disappears together with its tax.
  EXPECT_THAT(Gerar("R-4020", Chave("11444777000161")),
              HasSubstr("<retencoes><vlrBaseCofins>10000,00</vlrBaseCofins><vlrCofins>300,00</vlrCofins>"
                        "<vlrBasePP>10000,00</vlrBasePP><vlrPP>65,00</vlrPP></retencoes>"));
  Sql({"UPDATE LCTOFISENT SET VALORTOTAL = NULL"});
  // The message names LCTOFISENT, where the gross is kept, and not the withholding table, and it
  // gives the entry's number so that the row can be found.
  EXPECT_EQ(Erro("R-4020", Chave("11444777000161")),
            "Empresa 1, evento R-4020: campo LCTOFISENT.VALORTOTAL do lançamento 9001 (valor bruto) não informado.");
  // A legal person abroad is refused: the layout asks what is not kept.
  Sql({"INSERT INTO PESSOAEXTERIOR (CODIGOPESSOAEXTERIOR, NOMEPESSOA, INSCRFEDERAL) VALUES (9102, 'Foreign Ltd', "
       "'GB/998877')",
       "INSERT INTO RENDIMENTOPAGORESIDEXT (CODIGOEMPRESA, CHAVERENDIMENTOPAGORESIDEXT, CODIGOESTAB, DATALCTOFIS, "
       "COMPETENCIA, CODIGOPESSOAEXTERIOR, CODIGONATUREZARENDIMENTO, VALORRENDPAGO, VALORIMPOSTO) VALUES (1, 9102, 1, "
       "'2025-03-14', '2025-03-14', 9102, 13002, 800.00, 120.00)"});
  // The gross erased above doesn't interfere: that entry belongs to another inscription and is
  // skipped before its amounts are checked. With no domestic payment left for this key, the search
  // among payments abroad runs and refuses.
  EXPECT_EQ(Erro("R-4020", Chave("GB/998877")),
            "Empresa 1, evento R-4020: campo RENDIMENTOPAGORESIDEXT.CODIGOPESSOAEXTERIOR pagamento a pessoa jurídica "
            "do exterior GB/998877: a relação com a fonte pagadora (relFontPg) não é mantida.");
}

// The demo's payment to no identified beneficiary; more natures than the
// layout takes are refused naming the competence, never cut.
TEST_P(EscritoresPagamentosReinfTeste, R4040SemBeneficiarioIdentificado) {
  const std::string xml = Gerar("R-4040", Chave());
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4040PagtoBenefNaoIdentificado/"
                             "v2_01_02\"><evtBenefNId id=\"ID1"));
  // The net is checked against the stored gross and tax: 1538.46 - 538.46 = 1000.00.
  EXPECT_THAT(xml, HasSubstr(std::string(kAberturaMarco) +
                             "<ideNat><natRend>19001</natRend><infoPgto><dtFG>2025-03-25</dtFG>"
                             "<vlrLiq>1000,00</vlrLiq><vlrBaseIR>1538,46</vlrBaseIR><vlrIR>538,46</vlrIR>"
                             "<descr>Pagamento sem identificação do beneficiário</descr></infoPgto></ideNat>"
                             "</ideEstab></evtBenefNId>"));
  // Three natures on top of the demo's 19001 make four, one above the limit. The nature also
  // serves as the row's key, which the DELETE further down relies on.
  for (int natureza : {19002, 19003, 19004})
    Conexao().Executar(
        "INSERT INTO OUTRORENDIMENTOPAGO (CODIGOEMPRESA, CHAVEOUTRORENDIMENTOPAGO, CODIGOESTAB, DATALCTOFIS, "
        "COMPETENCIA, CODIGONATUREZARENDIMENTO, BASECALCIRRF, VALORRENDPAGO, VALORIMPOSTO, DESCRICAO) VALUES "
        "(1, :K, 1, '2025-03-26', '2025-03-26', :N, 100.00, 100.00, 35.00, 'Outro')",
        {{"K", natureza}, {"N", natureza}});
  // The message carries the month, the count found and the limit, so the whole sentence is
  // compared.
  EXPECT_EQ(Erro("R-4040", Chave()),
            "Empresa 1, evento R-4040: a competência 03/2025 tem 4 naturezas de rendimento; o leiaute aceita 3.");
  // Removes the rows keyed 19003 and 19004, leaving two natures and so a month within the limit,
  // and then erases the description of row 9003 to reach the other refusal.
  Sql({"DELETE FROM OUTRORENDIMENTOPAGO WHERE CHAVEOUTRORENDIMENTOPAGO > 19002",
       "UPDATE OUTRORENDIMENTOPAGO SET DESCRICAO = NULL WHERE CHAVEOUTRORENDIMENTOPAGO = 9003"});
  EXPECT_EQ(Erro("R-4040", Chave()),
            "Empresa 1, evento R-4040: campo OUTRORENDIMENTOPAGO.DESCRICAO do rendimento 9003 não informado.");
}

// The entry, its withholding and its person are tied by the two inserts: person 9002 is expected
// to have the CNPJ used in the key, and VALORIRRF must be above zero for the query to select the
// row.
TEST_P(EscritoresPagamentosReinfTeste, R4080RetencaoNoRecebimento) {
  Sql({"INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, CODIGOPESSOA) VALUES "
       "(1, 9101, 1, '2025-03-18', 9002)",
       "INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, BASECALCULOIRRF, "
       "VALORIRRF, CODIGONATUREZARENDIMENTO, VALORBRUTO) VALUES (1, 9101, 1, '2025-03-18', 8000.00, 120.00, 17001, "
       "8000.00)"});
  const std::string xml = Gerar("R-4080", Chave("11444777000161"));
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4080RetencaoRecebimento/"
                             "v2_01_02\"><evtRetRec id=\"ID1"));
  // The amounts sit directly in infoRec, without the retencoes group of R-4020, and no name
  // follows cnpjFont.
  EXPECT_THAT(xml, HasSubstr(std::string(kAberturaMarco) +
                             "<ideFont><cnpjFont>11444777000161</cnpjFont><ideRend><natRend>17001</natRend>"
                             "<infoRec><dtFG>2025-03-18</dtFG><vlrBruto>8000,00</vlrBruto><vlrBaseIR>8000,00"
                             "</vlrBaseIR><vlrIR>120,00</vlrIR></infoRec></ideRend></ideFont></ideEstab>"));
  // Erases the gross and keeps the tax, so the row is still selected and the refusal comes from
  // the check on VALORBRUTO.
  Sql({"UPDATE LCTOFISSAIRETIDO SET VALORBRUTO = NULL"});
  EXPECT_EQ(Erro("R-4080", Chave("11444777000161")),
            "Empresa 1, evento R-4080: campo LCTOFISSAIRETIDO.VALORBRUTO do lançamento 9101 não informado.");
}

// A rectification of a processed event carries indRetif 2 and its receipt;
// without the receipt it is refused.
TEST_P(EscritoresPagamentosReinfTeste, RetificacaoComRecibo) {
  // Transaction 900 is the processed original with its receipt and 901 is the scheduled
  // rectification, which has no receipt of its own. The receipt expected in the XML is the one of
  // 900.
  teste::InserirTransacao(Conexao(), 1, 900, "R-4010", kStatusProcessado, "12345-03-2025-0001-99");
  teste::InserirTransacao(Conexao(), 1, 901, "R-4010", kStatusAgendada, nullptr, kOperacaoRetificacao);
  // Links 901 to 900 and stores the event's key in its data row, since the calls below pass an
  // empty key together with transaction 901.
  Sql({"UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = 900 WHERE CODIGOESOCIALTRANSACAO = 901",
       "INSERT INTO ESOCIALDADOSR4010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, COMPETENCIA, INSCRFEDERAL) "
       "VALUES (1, 901, 1, '2025-03-01', '123.456.789-09')"});
  // nrRecibo must stand between indRetif and perApur, and indRetif changes from the 1 of the other
  // tests to 2.
  EXPECT_THAT(Gerar("R-4010", {}, 901, kOperacaoRetificacao),
              HasSubstr("<ideEvento><indRetif>2</indRetif><nrRecibo>12345-03-2025-0001-99</nrRecibo>"
                        "<perApur>2025-03</perApur>"));
  // Erases the receipt on the original, not on the rectification, and the message accordingly
  // names transaction 900.
  Sql({"UPDATE ESOCIALTRANSACAO SET RECIBO = NULL WHERE CODIGOESOCIALTRANSACAO = 900"});
  EXPECT_EQ(Erro("R-4010", {}, 901, kOperacaoRetificacao),
            "Empresa 1, evento R-4010: campo ESOCIALTRANSACAO.RECIBO da transação retificada 900 não informado.");
}

// Every event the EFD-Reinf writers make for the demo, signed, goes into one
// lot envelope the service takes, each under its own Id.
TEST_P(EscritoresPagamentosReinfTeste, OsEventosDaDemonstracaoEntramNoLote) {
  teste::GravarProcessoDemonstracao(Conexao());
  const TnValor marco(TnData::DeAnoMesDia(2025, 3, 1));
  // Pairs of event and key, mixing tables, closings and payments. R-4080 is not in the list; its
  // own test has to insert the entries it declares.
  const std::vector<std::pair<const char*, std::vector<TnCampoOperacao>>> eventos = {
      {"R-1000", {}},
      {"R-1050", {{"INSCRFEDERAL", std::string("33555777000171")}}},
      {"R-1070", {{"CODIGOPROCESSOJUDADM", 3}}},
      {"R-2098", {{"COMPETENCIA", marco}}},
      {"R-2099", {{"COMPETENCIA", marco}}},
      {"R-4099", {{"COMPETENCIA", marco}, {"INDICATIVOEVENTO", 0}}},
      {"R-4010", Chave("12345678909")},
      {"R-4020", Chave("11444777000161")},
      {"R-4040", Chave()}};
  std::vector<std::string> assinados;
  std::vector<std::string> ids;
  for (const auto& [evento, chave] : eventos) {
    // Adds the event's code to a failure inside the loop, which would otherwise not tell which of
    // the events caused it.
    SCOPED_TRACE(evento);
    Gerar(evento, chave);
    // The signed XML and the Id are taken from controle_ in the same turn, before the next Gerar
    // call, so that both vectors stay in step.
    assinados.push_back(controle_.XMLAssinado());
    ids.push_back(controle_.GetIdEvento());
  }
  const TnLoteEventosReinf lote = MontarLoteEventosReinf(TnContextoHost::Atual(), 1, assinados);
  // Comparing the vectors checks the number of events, their Ids and their order in the lot at
  // once.
  EXPECT_EQ(lote.ids, ids);
  EXPECT_THAT(lote.xml, HasSubstr("<ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContribuinte>"));
}

// Needs no database, so it is a plain TEST outside the fixture. It covers both branches: digits
// from 11 on, and trimmed text below that.
TEST(InscricaoReinf, MesmoBeneficiario) {
  EXPECT_TRUE(MesmaInscricaoReinf("123.456.789-09", "12345678909"));
  EXPECT_TRUE(MesmaInscricaoReinf("11.444.777/0001-61", "11444777000161"));
  // Same length and one different final digit: the comparison must use the digits, not just their
  // count.
  EXPECT_FALSE(MesmaInscricaoReinf("123.456.789-09", "12345678900"));
  EXPECT_TRUE(MesmaInscricaoReinf("AB123456", " AB123456 "));
  // The longer text begins with the shorter one, so a comparison by prefix would wrongly accept
  // it.
  EXPECT_FALSE(MesmaInscricaoReinf("AB123456", "AB1234567"));
  // Two missing inscriptions are not the same beneficiary; otherwise a row without one could be
  // matched to an empty key.
  EXPECT_FALSE(MesmaInscricaoReinf("", ""));
}

// TEST_P cases run when their suite is instantiated, so this line must stay in the namespace of
// the fixture and name it.
TAVIREL_NOS_DOIS_MOTORES(EscritoresPagamentosReinfTeste);

}  // namespace
}  // namespace nEscritoresPagamentosReinf_U_test
}  // namespace bookkeeping
