/*
 * Runs the S-2299 writer through a TnControleXMLeSocial against the demo database and compares the
 * XML, or the refusal message, with literal text. SetUp saves one termination for contract 51, and
 * each case then edits rows by SQL and generates again, so the steps inside a case build on each
 * other. Accepted events go through Gerar, which also signs and validates, and refused ones
 * through ErroGeracao, which stops at generation. Both share one controller, whose key has to be
 * set before generation and whose event Id belongs to the last generated event. One case carries
 * the signed event on into a lot and its processing return, and the notice-end calculation is
 * tested without a database.
 */
#include "nEscritorDesligamento_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nRescisaoESocialTeste_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornoTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nEscritorDesligamento_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Daniel's termination as saved on the demo. Each case changes it (rolled
// back after) and the event must validate against the official layout.
class EscritorDesligamentoTeste : public teste::TnTesteRescisaoESocial {
 protected:
  // The base SetUp comes first because it may skip the test. A skip raised there only leaves that
  // function, so IsSkipped has to be asked here before the database is touched. GravarRescisao
  // answers with an empty text on success, and the ASSERT stops the case with the refusal text
  // otherwise. The controller gets its company and signer last, ready for Gerar.
  void SetUp() override {
    TnTesteRescisaoESocial::SetUp();
    if (IsSkipped()) return;
    auto& dm = AbrirRescisoes();
    ASSERT_EQ(GravarRescisao(dm), "");
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // The defaults name the termination SetUp has just saved: contract 51, sequence 1. It is static
  // so that it can serve as the default argument of ErroGeracao.
  static std::vector<TnCampoOperacao> Chave(int contrato = 51, int complementar = 1) {
    return {{"CODIGOFUNCCONTR", TnValor(contrato)}, {"COMPLEMENTAR", TnValor(complementar)}};
  }
  // Generates, signs and validates against the layout.
  std::string Gerar(int operacao = kOperacaoInclusao) {
    // The key is set again on each call, so a different key left by an earlier ErroGeracao in the
    // same case cannot leak into this event.
    controle_.SetChaveEvento(Chave());
    const std::string xml = controle_.GerarXML(100, kEventoDesligamento, operacao);
    // An EXPECT and not an ASSERT, because googletest's fatal assertions return without a value
    // and do not compile in a function that returns a string.
    EXPECT_FALSE(xml.empty());
    // Signing comes before validation, so that what is validated is the signed event. Neither
    // call's result is read here.
    controle_.AssinarXML(kEventoDesligamento);
    controle_.Validar();
    return xml;
  }
  // Returns the message of the EnGeracaoXML, or an empty text when generation goes through, so a
  // comparison with the expected message also fails if nothing was refused. Exceptions of other
  // types are not caught and reach the test. Nothing is signed or validated on this path.
  std::string ErroGeracao(std::vector<TnCampoOperacao> chave = Chave(), int operacao = kOperacaoInclusao) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(100, kEventoDesligamento, operacao);
    } catch (const EnGeracaoXML& e) {
      // Cases call this after a successful Gerar on the same controller, so the check also proves
      // that the earlier event's XML was dropped and cannot be taken for the refused one's.
      EXPECT_TRUE(controle_.GetXML().empty()) << "nothing half-made is kept";
      return e.what();
    }
    return {};
  }
  // Runs the statements in list order on the fixture's connection, hence inside whatever
  // transaction the caller has started there.
  void Executar(const std::vector<const char*>& comandos) {
    for (const char* c : comandos) Conexao().Executar(c);
  }

  // googletest builds a new fixture for each test, so the controller never passes from one test to
  // another. Within a test it keeps its state between calls: GetIdEvento must be read after the
  // generation it is meant for and before the next one.
  TnControleXMLeSocial controle_;
};

TEST_P(EscritorDesligamentoTeste, AvisoIndenizadoDoDemoValida) {
  const std::string xml = Gerar();
  // The Id is read from the controller after Gerar and expected in the XML, which ties the two
  // together. indRetif 1 is what an inclusion sends.
  EXPECT_THAT(xml, HasSubstr("<evtDeslig Id=\"" + controle_.GetIdEvento() + "\"><ideEvento><indRetif>1</indRetif>"));
  // The notice date equals the dismissal date, which is accepted: only a later one is refused. The
  // projected end lies 39 days after 28 February 2025: 31 days reach 31 March and 8 more reach 8
  // April.
  EXPECT_THAT(xml, HasSubstr("<ideVinculo><cpfTrab>66260701500</cpfTrab><matricula>DEMO0051</matricula></ideVinculo>"
                             "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2025-02-28</dtDeslig>"
                             "<dtAvPrv>2025-02-28</dtAvPrv><indPagtoAPI>S</indPagtoAPI>"
                             "<dtProjFimAPI>2025-04-08</dtProjFimAPI><pensAlim>0</pensAlim></infoDeslig>"));
}

// The termination's pay (verbasResc): one dmDev per termination of the
// dismissal ("RS" + COMPLEMENTAR + "-" + registration, the complementary
// one's too), on the contract's workplace at the dismissal, one detVerbas
// per item sent to eSocial with a value, and the worker's processes in
// force (procJudTrab); an item without rubric nature
// fails the whole event naming every such item; a reason the layout takes
// without the pay (11, a succession) and a dismissal before the employer's
// periodic events began write none.
TEST_P(EscritorDesligamentoTeste, VerbasRescisoriasDosDemonstrativosDoDesligamento) {
  const auto item = [&](int complementar, int evento, const char* referencia, const char* valor) {
    teste::InserirItemRescisaoDaniel(Conexao(), complementar, evento, referencia, valor);
  };
  // Clears the items the saved termination may hold, so the demonstrative contains exactly the
  // ones inserted below and can be compared as one unbroken text.
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  item(1, 1, "28", "1000.00");
  item(1, 70, "7.5", "75.00");
  // The reference of item 1 goes out as a quantity, 28 becoming 28.00. Item 70 below also has a
  // reference, 7.5, yet its expected text carries no qtdRubr, so a reference alone does not
  // produce one.
  const std::string verba1 =
      "<detVerbas><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr><qtdRubr>28.00</qtdRubr><vrRubr>1000.00</vrRubr>"
      "<indApurIR>0</indApurIR></detVerbas>";
  const std::string verba70 =
      "<detVerbas><codRubr>70</codRubr><ideTabRubr>N</ideTabRubr><vrRubr>75.00</vrRubr><indApurIR>0</indApurIR>"
      "</detVerbas>";
  // Only the identifier and the items vary between demonstratives. The establishment, workplace
  // and exposure degree come from the contract and are the same for both sequences.
  const auto demonstrativo = [](const char* ide, const std::string& verbas) {
    return std::string("<dmDev><ideDmDev>") + ide + "</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>"
           "12345678000195</nrInsc><codLotacao>1</codLotacao>" + verbas + "<infoAgNocivo><grauExp>1</grauExp>"
           "</infoAgNocivo></ideEstabLot></infoPerApur></dmDev>";
  };
  // The expected text runs from pensAlim to the end of infoDeslig without a gap, so it also proves
  // that there is a single demonstrative and no process group yet.
  EXPECT_THAT(Gerar(), HasSubstr("<pensAlim>0</pensAlim><verbasResc>" + demonstrativo("RS1-DEMO0051", verba1 + verba70) +
                                 "</verbasResc></infoDeslig>"));
  // The complementary termination's demonstrative goes with the first one.
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 2},
                                 {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 2, 28))}});
  // The reference is zero, and the text expected for this item has no qtdRubr, although the same
  // rubric sent 28.00 in the first termination.
  item(2, 1, "0", "120.00");
  const std::string complementar =
      "<detVerbas><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr><vrRubr>120.00</vrRubr><indApurIR>0</indApurIR>"
      "</detVerbas>";
  // The key still names sequence 1. The second demonstrative appears because the writer gathers
  // the dismissal's terminations and not just the row of the key, and they come in sequence order.
  EXPECT_THAT(Gerar(), HasSubstr("<verbasResc>" + demonstrativo("RS1-DEMO0051", verba1 + verba70) +
                                 demonstrativo("RS2-DEMO0051", complementar) + "</verbasResc>"));
  // The worker's process in force in the dismissal's month (the demo's
  // process 3, on the IRRF).
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCPROCESSO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"ABRANGENCIADECISAO", 1},
                                 {"CODIGOPROCESSOJUDADM", 3}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                                 {"DATAFINAL", TnValor(TnData::DeAnoMesDia(2025, 12, 31))}});
  // Scope 1 in ABRANGENCIADECISAO puts the process under procJudTrab with tpTrib 1; the social
  // contribution case uses scope 3 and gets procCS instead. The validity, January to December
  // 2025, covers the dismissal's month. The text starts at the closing dmDev, which fixes the
  // group's place after the last demonstrative.
  EXPECT_THAT(Gerar(), HasSubstr("</dmDev><procJudTrab><tpTrib>1</tpTrib><nrProcJud>00012345420254036100</nrProcJud>"
                                 "<codSusp>1</codSusp></procJudTrab></verbasResc>"));
  // A dismissal before the employer's periodic events began goes without its pay.
  ASSERT_NE(Linhas("SELECT COUNT(*) FROM ESOCIALFASEAMENTO WHERE TIPOEVENTO = 3"), "0;");
  // Moves the start of the periodic events to June 2025, after the dismissal of 28 February, so
  // the pay must disappear although its items are still there.
  Conexao().Executar("UPDATE ESOCIALFASEAMENTO SET DATA = '2025-06-01' WHERE TIPOEVENTO = 3");
  EXPECT_THAT(Gerar(), Not(HasSubstr("verbasResc")));
  // Puts the start back before the dismissal. Without this the pay would stay out of the event and
  // the missing rubric nature tested next would never be noticed.
  Conexao().Executar("UPDATE ESOCIALFASEAMENTO SET DATA = '2018-05-01' WHERE TIPOEVENTO = 3");
  // Both rubrics in use lose their nature at once, so the message has to list 1 and 70 together;
  // stopping at the first would fail the comparison.
  Conexao().Executar("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO IN (1, 70)");
  EXPECT_EQ(ErroGeracao(),
            "Empresa 1, evento S-2299: campo EVENTO.CODIGOEVENTOESOCIAL das rubricas 1, 70 não informado.");
  // The rubrics are left without nature on purpose. With reason 11 the event must still be
  // generated, which shows that the pay is not checked at all when the layout takes the event
  // without it.
  Conexao().Executar("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 11 WHERE CODIGOCAUSA = 14");
  Conexao().Executar("UPDATE RESCISAO SET CODIGOCAUSA = 14, TPINSCSUC = 2, CNPJSUCESSOR = '11.444.777/0001-61' WHERE "
                     "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
  EXPECT_THAT(Gerar(), Not(HasSubstr("verbasResc")));
}

// An intermittent worker's termination (Daniel made category 111) lists the
// days worked in the dismissal's month up to the dismissal, from the worked
// days of his intermittent receipts: a day worked in two convocations once,
// with its minutes summed; the days of other months and after the dismissal
// left out. A month without work goes as dia 0. The tax classification 22
// adds each day's hours, and a day without them is refused.
TEST_P(EscritorDesligamentoTeste, IntermitenteInformaOsDiasTrabalhadosNoMes) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 111 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  // No worked day has been inserted at this point, so the group is still written, with the single
  // dia 0, and not left out.
  EXPECT_THAT(Gerar(), HasSubstr("<pensAlim>0</pensAlim><infoInterm><dia>0</dia></infoInterm></infoDeslig>"));
  // The month comes before the day in the initialisers below: {1, 2, 3, ...} is convocation 1, 3
  // February. The minutes are a TnValor because they go straight into the HRSTRAB column.
  struct Dia {
    int convocacao, mes, dia;
    TnValor minutos;
  };
  // Six rows for three expected days. 30 January falls in another month and 1 March after the
  // dismissal, so both drop out. 4 February appears in convocations 1 and 2 and must be merged,
  // leaving the 3rd, 4th and 27th.
  for (const Dia& d : {Dia{1, 1, 30, TnValor(480)}, Dia{1, 2, 3, TnValor(480)}, Dia{1, 2, 4, TnValor(300)},
                       Dia{2, 2, 4, TnValor(120)}, Dia{2, 2, 27, TnValor(360)}, Dia{2, 3, 1, TnValor(480)}}) {
    // The period is stored as the first day of the worked day's month, so each row's COMPET and
    // DIA agree.
    const TnData compet = TnData::DeAnoMesDia(2025, d.mes, 1);
    fw::teste::InserirLinhaMinima(Conexao(), "DIATRABINTERMITENTEDET",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"CODIGOCONVOCACAO", d.convocacao},
                                   {"COMPET", TnValor(compet)}, {"CODIGOTIPOCALC", 40}, {"SEQRECIBOINTERMITENTE", 1},
                                   {"DIA", TnValor(TnData::DeAnoMesDia(2025, d.mes, d.dia))}, {"HRSTRAB", d.minutos}});
  }
  // The hours are already in the table, but no hrsTrab is expected while the company's tax
  // classification is not 22.
  EXPECT_THAT(Gerar(), HasSubstr("<pensAlim>0</pensAlim><infoInterm><dia>3</dia></infoInterm><infoInterm><dia>4</dia>"
                                 "</infoInterm><infoInterm><dia>27</dia></infoInterm></infoDeslig>"));
  Conexao().Executar("UPDATE ESOCIALCFG SET CLASSIFTRIB = 22 WHERE CODIGOEMPRESA = 1");
  // The minutes become hours and minutes in four digits: 480 gives 0800, 300 + 120 = 420 gives
  // 0700, and 360 gives 0600.
  EXPECT_THAT(Gerar(), HasSubstr("<infoInterm><dia>3</dia><hrsTrab>0800</hrsTrab></infoInterm><infoInterm><dia>4</dia>"
                                 "<hrsTrab>0700</hrsTrab></infoInterm><infoInterm><dia>27</dia><hrsTrab>0600</hrsTrab>"
                                 "</infoInterm>"));
  // The 27th has a single row, so clearing its minutes leaves that day without hours. The refusal
  // depends on classification 22, set above, since otherwise the hours are not sent.
  Conexao().Executar("UPDATE DIATRABINTERMITENTEDET SET HRSTRAB = NULL WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOFUNCCONTR = 51 AND DIA = '2025-02-27'");
  EXPECT_EQ(ErroGeracao(), "Empresa 1, evento S-2299: campo DIATRABINTERMITENTEDET.HRSTRAB (horas trabalhadas) do dia "
                           "27/02/2025 não informado.");
}

// The alimony on the FGTS in value: the calculated alimonies of the
// dismissal's terminations whose beneficiary is marked for the S-2299
// (vrAlim, pensAlim 2), with the percentage too (3); an unmarked
// beneficiary's and the monthly payroll's (sequence 0) are left out, as is a
// later complementary termination's from an earlier sequence's event.
TEST_P(EscritorDesligamentoTeste, PensaoSobreOFGTSEmValor) {
  // Beneficiary 1 is marked for the statement and beneficiary 2 is not. The flag is the text '1'
  // or '0', not a number.
  for (const auto& [beneficiario, marcado] : {std::pair{1, "1"}, std::pair{2, "0"}})
    fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"CODIGOBENEF", beneficiario},
                                   {"IMPRIMIRCAMPO27RESC", marcado}});
  // The initialisers below read beneficiary, calculation sequence, termination sequence and value.
  // The complementar field decides which termination a calculation belongs to, with 0 for the
  // monthly payroll.
  struct Pensao {
    int beneficiario, seq, complementar;
    const char* valor;
  };
  // Each row after the first fails exactly one condition: 99.00 is the payroll's, 40.00 belongs to
  // the unmarked beneficiary and 25.00 to termination sequence 2. Adding everything would give
  // 314.00, so a vrAlim of 150.00 proves all three filters.
  for (const Pensao& c : {Pensao{1, 1, 1, "150.00"}, Pensao{1, 2, 0, "99.00"}, Pensao{2, 1, 1, "40.00"},
                          Pensao{1, 3, 2, "25.00"}})
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOPENSAO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"CODIGOBENEF", c.beneficiario},
                                   {"SEQ", c.seq}, {"COMPLEMENTAR", c.complementar},
                                   {"VALORPENSAO", TnValor(*TnDecimal::LerMaquina(c.valor))},
                                   {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 3, 5))}});
  EXPECT_THAT(Gerar(), HasSubstr("<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2025-04-08</dtProjFimAPI>"
                                 "<pensAlim>2</pensAlim><vrAlim>150.00</vrAlim></infoDeslig>"));
  // Adds a percentage to the value already there. The value alone gave pensAlim 2 and a percentage
  // alone gives 1, and with both it is 3, with percAliment written before vrAlim.
  Conexao().Executar("UPDATE RESCISAO SET PERCPENSAOJUD = 30 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  EXPECT_THAT(Gerar(), HasSubstr("<pensAlim>3</pensAlim><percAliment>30.00</percAliment><vrAlim>150.00</vrAlim>"));
}

// A collective agreement's complementary termination (sequence 2, type 5,
// the demo's raise 1: a convention, kind C, homologated on 15/05/2025)
// declares its pay as the earlier period's difference: infoPerAnt with the
// raise's instrument and description, the dismissal's month as its period
// and the workplace's items; the normal termination stays under
// infoPerApur. A raise without description is refused naming it.
TEST_P(EscritorDesligamentoTeste, RescisaoComplementarDoDissidioNoPeriodoAnterior) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  teste::InserirItemRescisaoDaniel(Conexao(), 1, 1, "28", "1000.00");
  // TIPORESCISAO 5 together with the link to raise 1 is what sends this termination to infoPerAnt.
  // The complementary one in the pay test has neither, and it stays under infoPerApur.
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 2},
                                 {"TIPORESCISAO", 5}, {"CODIGOSINDDISSIDIOEMP", 1},
                                 {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 2, 28))},
                                 {"DATAPGTORESC", TnValor(TnData::DeAnoMesDia(2025, 5, 30))}});
  teste::InserirItemRescisaoDaniel(Conexao(), 2, 1, "0", "60.00");
  // The workplace wrapper is identical in both period groups, so it is split into an opening and a
  // closing part that enclose the items of either.
  const std::string estab = "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>1</codLotacao>";
  const std::string agente = "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></ideEstabLot>";
  // perRef is 2025-02, from DATARESC, although the payment is dated 30 May and the agreement 15
  // May. The two demonstratives are compared as adjacent text, so nothing may come between them.
  EXPECT_THAT(Gerar(), HasSubstr("<verbasResc><dmDev><ideDmDev>RS1-DEMO0051</ideDmDev><infoPerApur>" + estab +
                                 "<detVerbas><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr><qtdRubr>28.00</qtdRubr>"
                                 "<vrRubr>1000.00</vrRubr><indApurIR>0</indApurIR></detVerbas>" + agente +
                                 "</infoPerApur></dmDev><dmDev><ideDmDev>RS2-DEMO0051</ideDmDev><infoPerAnt><ideADC>"
                                 "<dtAcConv>2025-05-15</dtAcConv><tpAcConv>C</tpAcConv><dsc>Convenção coletiva de "
                                 "trabalho 2025/2026</dsc><idePeriodo><perRef>2025-02</perRef>" + estab +
                                 "<detVerbas><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr><vrRubr>60.00</vrRubr>"
                                 "<indApurIR>0</indApurIR></detVerbas>" + agente +
                                 "</idePeriodo></ideADC></infoPerAnt></dmDev>"));
  // A single space, not NULL: a description made of blanks counts as missing.
  Conexao().Executar("UPDATE SINDDISSIDIO SET OBSERVACAO = ' ' WHERE CODIGOSINDDISSIDIO = 1");
  EXPECT_THAT(ErroGeracao(), HasSubstr("SINDDISSIDIO.OBSERVACAO"));
}

// The termination's S-2299 recorded for the XML step goes in a lot of its
// own; the loopback processing return carries the totalisers built from
// the event's own figures (S-5001: the INSS of 75,00 on the saldo de
// salário of 1.000,00 of the dismissal month; S-5003: its FGTS of 80,00
// with the dismissal's date and reason): the transaction ends processed (8)
// with its receipt and both returns are stored under it.
TEST_P(EscritorDesligamentoTeste, LoteERetornoComTotalizadoresDaRescisao) {
  // The return built further down quotes 1,000.00 and 75.00, so the termination must hold just
  // those two items for event and totalisers to tell the same story.
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  teste::InserirItemRescisaoDaniel(Conexao(), 1, 1, "28", "1000.00");
  teste::InserirItemRescisaoDaniel(Conexao(), 1, 70, "7.5", "75.00");
  constexpr std::int64_t kTransacao = 9101;
  // The transaction starts with STATUS 0 and without receipt or event Id. The Id is filled in once
  // the event exists, and the status and receipt are checked after the return is processed.
  Conexao().Executar(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES (1, :T, 1, :D, :H, 0, 1, "
      "'S-2299', 1, 0, 2, 1)",
      {{"T", TnValor(kTransacao)},
       {"D", TnData::DeAnoMesDia(2025, 3, 5)},
       {"H", TnDataHora::DeComponentes(2025, 3, 5, 9, 0, 0)}});
  // Holds the event's key, contract 51 and sequence 1, under the transaction: the same pair that
  // Chave() gives the controller.
  Conexao().Executar("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                     "COMPLEMENTAR) VALUES (1, :T, 51, 1)",
                     {{"T", TnValor(kTransacao)}});
  // Gerar is not used because it generates under transaction number 100, while here the event has
  // to belong to the row just inserted. The order is the same: key, generation, signature,
  // validation.
  controle_.SetChaveEvento(Chave());
  // Fatal here, unlike in Gerar, because the lot, the return and the stored rows below all depend
  // on this event.
  ASSERT_THAT(controle_.GerarXML(kTransacao, kEventoDesligamento, kOperacaoInclusao),
              HasSubstr("<ideDmDev>RS1-DEMO0051</ideDmDev>"));
  controle_.AssinarXML(kEventoDesligamento);
  controle_.Validar();
  // From here on one Id links the steps: it is written to the transaction, expected as the lot's
  // only Id and quoted by the return.
  const std::string id = controle_.GetIdEvento();
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET IDEVENTO = :I WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESOCIALTRANSACAO = :T",
                     {{"I", id}, {"T", TnValor(kTransacao)}});
  const TnLoteEventosESocial lote = MontarLoteEventos(
      TnContextoHost::Atual(),
      {.codigoEmpresa = 1, .transmissor = {1, "12345678000195"}, .eventos = {controle_.XMLAssinado()}});
  EXPECT_EQ(lote.evento, kEventoDesligamento);
  EXPECT_EQ(lote.ids, std::vector<std::string>{id});
  const char* const recibo = "1.1.0000000000000000091";
  // The FGTS deposit follows from the base, 8% of 1,000.00 being 80.00. The dismissal date and
  // reason repeat those of the generated event, 2025-02-28 and 02.
  const std::string retorno = teste::RetornoComTotalizadoresRescisao(
      {.idEvento = id, .recibo = recibo, .perApur = "2025-02", .cpf = "66260701500", .dia = "2025-03-05",
       .corpo5001 = "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>75.00</vrCpSeg><vrDescSeg>75.00</vrDescSeg></infoCpCalc>"
                  "<infoCp><classTrib>99</classTrib><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                  "<codLotacao>1</codLotacao><infoCategIncid><matricula>DEMO0051</matricula><codCateg>101</codCateg>"
                  "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>1000.00</valor></infoBaseCS>"
                  "</infoCategIncid></ideEstabLot></infoCp>",
       .corpo5003 = "<infoFGTS><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><ideLotacao>"
                  "<codLotacao>1</codLotacao><tpLotacao>01</tpLotacao><infoTrabFGTS><matricula>DEMO0051</matricula>"
                  "<codCateg>101</codCateg><dtDeslig>2025-02-28</dtDeslig><mtvDeslig>02</mtvDeslig><infoBaseFGTS>"
                  "<basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>1000.00</remFGTS>"
                  "<dpsFGTS>80.00</dpsFGTS></basePerApur></infoBaseFGTS></infoTrabFGTS></ideLotacao></ideEstab>"
                  "</infoFGTS>"});
  // The hand-written return is itself checked against the layout first, so a slip in its text
  // fails here and is not mistaken for an error in the processing.
  ValidarXMLEvento(TnContextoHost::Atual(), retorno);
  EXPECT_EQ(bookkeeping::teste::ProcessarRetornoDaTransacao(Conexao(), retorno, kTransacao, kEventoDesligamento, id),
            8);
  // The totalisers are stored by a step of their own, after the transaction has taken its status.
  // Two records are expected, one for S-5001 and one for S-5003.
  const TnResultadoEventoRetorno totalizadores = TControleEventoRetorno(Conexao(), 1).Executar(retorno);
  EXPECT_EQ(totalizadores.gravados, 2);
  EXPECT_TRUE(totalizadores.erros.empty()) << (totalizadores.erros.empty() ? "" : totalizadores.erros.front());
  const std::string daTransacao = " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + std::to_string(kTransacao);
  EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO" + daTransacao), std::string("8,") + recibo + ";");
  // Each first text is the middle of a query: the loop puts SELECT before it and the transaction's
  // filter after it. Linhas separates columns with commas and ends a row with a semicolon. The
  // period 2025-02 is stored as a date, hence 01/02/2025.
  const std::vector<std::pair<std::string, std::string>> gravados{
      {"PERAPUR, CPFTRAB FROM ESOCIALEVENTORETORNO5001", "01/02/2025,66260701500;"},
      {"TPCR, VRCPSEG, VRDESCSEG FROM ESOCIALRET5001INFOCPCALC", "108201,75.00,75.00;"},
      {"PERAPUR, CPFTRAB FROM ESOCIALEVENTORETORNO5003", "01/02/2025,66260701500;"},
      {"MATRICULA, CODCATEG, DTDESLIG, MTVDESLIG FROM ESOCIALRET5003INFOTRABFGTS", "DEMO0051,101,28/02/2025,02;"},
      {"TPVALOR, REMFGTS, DPSFGTS FROM ESOCIALRET5003BASEPERAPUR", "11,1000.00,80.00;"},
  };
  for (const auto& [consulta, esperado] : gravados)
    EXPECT_EQ(Linhas("SELECT " + consulta + daTransacao), esperado) << consulta;
}

// A judicial process over the contract's FGTS in force in the dismissal's
// month suspends the termination's social contribution (procCS, after the
// worker's processes); an administrative one cannot.
TEST_P(EscritorDesligamentoTeste, ProcessoDaContribuicaoRescisoria) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  teste::InserirItemRescisaoDaniel(Conexao(), 1, 1, "28", "1000.00");
  // Process 3 is the one the pay test uses, but with scope 3 it goes to procCS. The text expected
  // below has procCS directly after dmDev, so no procJudTrab is written for it.
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCPROCESSO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"ABRANGENCIADECISAO", 3},
                                 {"CODIGOPROCESSOJUDADM", 3}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                                 {"DATAFINAL", TnValor(TnData::DeAnoMesDia(2025, 12, 31))}});
  EXPECT_THAT(Gerar(), HasSubstr("</dmDev><procCS><nrProcJud>00012345420254036100</nrProcJud></procCS></verbasResc>"));
  // Seventeen digits instead of the twenty of a judicial process. The writer refuses the event and
  // does not quietly leave the group out.
  Conexao().Executar("UPDATE PROCESSOJUDADM SET NUMEROPROC = '12345678901234567' WHERE CODIGOPROCESSOJUDADM = 3");
  EXPECT_EQ(ErroGeracao(), "Empresa 1, evento S-2299: campo PROCESSOJUDADM.NUMEROPROC do processo 3 (contribuição "
                           "social rescisória) não é judicial de 20 dígitos.");
}

// A termination by change of CPF (reason 36) names the worker's new CPF,
// the contract's latest change (FUNCMUDANCACPF), and goes without the pay.
TEST_P(EscritorDesligamentoTeste, MudancaDeCPFComONovoCPF) {
  Conexao().Executar("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 36 WHERE CODIGOCAUSA = 2");
  // Two changes for one contract, so that taking the wrong one shows. The later, on the very day
  // of the dismissal, must win, which also proves that this day still counts.
  const std::pair<TnData, const char*> mudancas[] = {{TnData::DeAnoMesDia(2024, 1, 10), "111.444.777-35"},
                                                     {TnData::DeAnoMesDia(2025, 2, 28), "529.982.247-25"}};
  for (const auto& [data, cpf] : mudancas)
    Conexao().Executar("INSERT INTO FUNCMUDANCACPF (CODIGOEMPRESA, DATAINICIAL, CODIGOFUNCCONTRORIGEM, CPFANTERIOR, "
                       "CPFATUAL) VALUES (1, :D, 51, '662.607.015-00', :C)",
                       {{"D", TnValor(data)}, {"C", std::string(cpf)}});
  const std::string xml = Gerar();
  EXPECT_THAT(xml, HasSubstr("<mtvDeslig>36</mtvDeslig>"));
  // The CPF goes out as digits only, 529.982.247-25 becoming 52998224725. The group is followed at
  // once by the end of infoDeslig, so no other group comes after it.
  EXPECT_THAT(xml, HasSubstr("<mudancaCPF><novoCPF>52998224725</novoCPF></mudancaCPF></infoDeslig>"));
}

// A table of independent cases: each one alters the saved termination, generates it and is undone
// before the next. Running Gerar in each means that every variant must also pass validation,
// besides containing the expected groups.
TEST_P(EscritorDesligamentoTeste, GruposPeloQueARescisaoGuarda) {
  // tem lists the fragments the XML must contain and naoTem those that must be absent. A bare tag
  // name in naoTem rules the group out whatever its content.
  struct Caso {
    const char* nome;
    std::vector<const char*> sql;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  // Some cases turn on a rule and not on a copied value. In the death case INDPDV is '1' but
  // indPDV must stay out, because reason 10 does not go with such a programme. In the succession,
  // TPINSCSUC 2 goes out as tpInsc 1, so the column's code is not the layout's. For REGIMETRAB 2
  // the whole pensAlim element is missing, not sent as 0.
  const std::vector<Caso> casos{
      {"aviso trabalhado",
       {"UPDATE RESCISAO SET AVISOPREVIO = 1, DIASAVINDEN = 0, DATAAVPREVIO = '2025-01-29'"},
       {"<dtDeslig>2025-02-28</dtDeslig><dtAvPrv>2025-01-29</dtAvPrv><indPagtoAPI>N</indPagtoAPI><pensAlim>0"},
       {"dtProjFimAPI"}},
      {"falecimento: sem aviso e sem PDV",
       {"UPDATE RESCISAO SET CODIGOCAUSA = 10, AVISOPREVIO = 3, DIASAVINDEN = 0, DATAAVPREVIO = NULL, "
        "INDPDV = '1', NUMCERTOBITO = '12345601552025100012123000123412'"},
       {"<infoDeslig><mtvDeslig>10</mtvDeslig><dtDeslig>2025-02-28</dtDeslig><indPagtoAPI>N</indPagtoAPI>"
        "<pensAlim>0</pensAlim></infoDeslig>"},
       {"dtAvPrv", "indPDV", "dtProjFimAPI"}},
      {"programa de demissão voluntária",
       {"UPDATE RESCISAO SET INDPDV = '1'"},
       {"<pensAlim>0</pensAlim><indPDV>S</indPDV>"},
       {}},
      {"pensão alimentícia",
       {"UPDATE RESCISAO SET PERCPENSAOJUD = 30"},
       {"<pensAlim>1</pensAlim><percAliment>30.00</percAliment></infoDeslig>"},
       {}},
      {"estatutário: sem pensão",
       {"UPDATE FUNCCONTRATO SET REGIMETRAB = 2 WHERE CODIGOFUNCCONTR = 51"},
       {},
       {"pensAlim"}},
      {"processo trabalhista e observação",
       {"UPDATE RESCISAO SET NUMPROCTRAB = '00012345620245020001', OBSERVACAO = 'Acordo homologado em juízo'"},
       {"<pensAlim>0</pensAlim><nrProcTrab>00012345620245020001</nrProcTrab><observacoes>"
        "<observacao>Acordo homologado em juízo</observacao></observacoes></infoDeslig>"},
       {}},
      {"sucessão do vínculo",
       {"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 11 WHERE CODIGOCAUSA = 14",
        "UPDATE RESCISAO SET CODIGOCAUSA = 14, TPINSCSUC = 2, CNPJSUCESSOR = '11.444.777/0001-61'"},
       {"<mtvDeslig>11</mtvDeslig>", "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc></sucessaoVinc>"},
       {}},
      {"quarentena remunerada",
       {"UPDATE RESCISAO SET REMUNAPOSDESLIG = 1, DTFIMREMUN = '2025-06-30'"},
       {"<remunAposDeslig><indRemun>1</indRemun><dtFimRemun>2025-06-30</dtFimRemun></remunAposDeslig>"},
       {}},
      {"empréstimo consignado com garantia do FGTS",
       {"UPDATE RESCISAO SET EMPRESTIMOGARANTIAFGTS = '1', MATRICULACONSIGNATARIAFGTS = '12345', "
        "NUMEROCONTRATOEMPRESTIMOFGTS = '987654321'"},
       {"<consigFGTS><insConsig>12345</insConsig><nrContr>987654321</nrContr></consigFGTS></infoDeslig>"},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().StartTransaction();
    // An exception is turned into a test failure here, so the rollback below still runs and the
    // remaining cases start from the saved termination.
    try {
      Executar(c.sql);
      const std::string xml = Gerar();
      for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
      for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    Conexao().RollBack();
  }
}

// Compares whole messages, since company, event, table and column are what the user needs to find
// the value to correct. Each case leaves one thing wrong in an otherwise acceptable termination,
// so the result does not depend on the order of the writer's checks.
TEST_P(EscritorDesligamentoTeste, ErrosNomeiamEmpresaEventoECampo) {
  struct Caso {
    std::vector<const char*> sql;
    const char* mensagem;
  };
  // Cause 2 is the one the saved termination uses, so changing its reason changes the event. The
  // malformed values are too short, not empty: '0001234-56.2024' has 13 digits of the 20 needed
  // and '11.444.777' has 8 of a CNPJ's 14. The two reason 11 cases go in steps: first no
  // registration type, then a type with a bad number.
  const std::vector<Caso> casos{
      {{"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = NULL WHERE CODIGOCAUSA = 2"},
       "Empresa 1, evento S-2299: campo CAUSADEMISSAO.CODIGOMOTIVODESLIG (motivo de desligamento do eSocial) da causa "
       "2 "
       "não informado."},
      {{"UPDATE FUNCPESSOA SET CPFFUNC = '662.607' WHERE CODIGOFUNCPESSOA = 51"},
       "Empresa 1, evento S-2299: campo FUNCPESSOA.CPFFUNC não informado ou inválido."},
      {{"UPDATE RESCISAO SET DATAAVPREVIO = '2025-03-03'"},
       "Empresa 1, evento S-2299: campo RESCISAO.DATAAVPREVIO 03/03/2025 posterior à data da rescisão."},
      {{"UPDATE RESCISAO SET NUMPROCTRAB = '0001234-56.2024'"},
       "Empresa 1, evento S-2299: campo RESCISAO.NUMPROCTRAB (processo trabalhista) sem os 20 dígitos."},
      {{"UPDATE RESCISAO SET PERCPENSAOJUD = 120"},
       "Empresa 1, evento S-2299: campo RESCISAO.PERCPENSAOJUD acima de 100%."},
      {{"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 11 WHERE CODIGOCAUSA = 2"},
       "Empresa 1, evento S-2299: campo RESCISAO.TPINSCSUC (inscrição do sucessor) não informado para o motivo de "
       "sucessão."},
      {{"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 11 WHERE CODIGOCAUSA = 2",
        "UPDATE RESCISAO SET TPINSCSUC = 2, CNPJSUCESSOR = '11.444.777'"},
       "Empresa 1, evento S-2299: campo RESCISAO.CNPJSUCESSOR (inscrição do sucessor) não informado ou inválido."},
      {{"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 34 WHERE CODIGOCAUSA = 2"},
       "Empresa 1, evento S-2299: campo RESCISAO.CPFSUBSTITUTO (CPF do novo titular) não informado ou inválido."},
      {{"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = 36 WHERE CODIGOCAUSA = 2"},
       "Empresa 1, evento S-2299: campo FUNCMUDANCACPF.CPFATUAL do contrato 51 não informado ou igual ao CPF anterior "
       "(o motivo 36, mudança de CPF, pede o novo CPF do trabalhador)."},
      {{"UPDATE RESCISAO SET REMUNAPOSDESLIG = 1"},
       "Empresa 1, evento S-2299: campo RESCISAO.DTFIMREMUN (fim da remuneração após o desligamento) não informado ou "
       "não posterior à rescisão."},
      {{"UPDATE RESCISAO SET EMPRESTIMOGARANTIAFGTS = '1', MATRICULACONSIGNATARIAFGTS = '12345'"},
       "Empresa 1, evento S-2299: campo RESCISAO.NUMEROCONTRATOEMPRESTIMOFGTS (contrato do empréstimo consignado) não "
       "informado ou não numérico."},
      {{"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 722 WHERE CODIGOFUNCCONTR = 51"},
       "Empresa 1, evento S-2299: campo FUNCCONTRATO.CATEGESOCIAL 722 é de trabalhador sem vínculo de emprego (evento "
       "S-2399)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Conexao().StartTransaction();
    Executar(c.sql);
    // No try block is needed around this one: ErroGeracao catches the expected exception itself,
    // so the rollback that follows is reached.
    EXPECT_EQ(ErroGeracao(), c.mensagem);
    Conexao().RollBack();
  }
  // The key carries the contract alone. The missing sequence is refused and not taken as sequence
  // 1, even though that termination exists.
  EXPECT_EQ(ErroGeracao({{"CODIGOFUNCCONTR", TnValor(51)}}),
            "Empresa 1, evento S-2299: sequência da rescisão (ESOCIALDADOSS2299.COMPLEMENTAR) não informada.");
  // The key is valid and the termination exists, so only the operation is at fault: an exclusion
  // is never written as an S-2299.
  EXPECT_EQ(ErroGeracao(Chave(), kOperacaoExclusao),
            "Empresa 1, evento S-2299: operação 3 não gera o XML do evento (a exclusão é o S-3000).");
}

// A termination deleted since it was recorded has nothing to send.
TEST_P(EscritorDesligamentoTeste, RescisaoQueNaoExisteMaisDaXMLVazio) {
  // Sequence 2 is not inserted in this test, so the key points at no row. The answer is an empty
  // text and not an exception, which is why GerarXML is called directly: Gerar would report the
  // empty XML as a failure.
  controle_.SetChaveEvento(Chave(51, 2));
  EXPECT_EQ(controle_.GerarXML(100, kEventoDesligamento, kOperacaoInclusao), "");
}

// TEST_P cases run only for the parameters of an instantiation, so the fixture has to be named
// here for the cases above to run.
TAVIREL_NOS_DOIS_MOTORES(EscritorDesligamentoTeste);

// A plain TEST, since the function takes a date and a count and needs neither fixture nor
// connection.
TEST(EscritorDesligamento, FimProjetadoDoAvisoIndenizado) {
  struct Caso {
    const char *resc, *fim;
    int dias;
  };
  // The termination day itself is not counted. From 31 January 2025, 28 days reach 28 February and
  // 2 more 2 March. From 29 February 2024, 90 days are 31 to the end of March, 30 to the end of
  // April and 29 in May. The last case crosses the year: 16 days to 31 December and 14 in January.
  for (const Caso& c : {Caso{"2025-02-28", "2025-04-08", 39}, Caso{"2025-01-31", "2025-03-02", 30},
                        Caso{"2024-02-29", "2024-05-29", 90}, Caso{"2025-12-15", "2026-01-14", 30}}) {
    SCOPED_TRACE(c.resc);
    EXPECT_EQ(FimProjetadoAvisoIndenizado(*TnData::LerISO(c.resc), c.dias), *TnData::LerISO(c.fim));
  }
}

}  // namespace
}  // namespace nEscritorDesligamento_U_test
}  // namespace corvane
