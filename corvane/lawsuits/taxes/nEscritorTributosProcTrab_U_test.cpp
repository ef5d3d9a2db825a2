/*
 * Seeds the rows of a payment, has the S-2501 XML generated, signed and validated, and compares
 * pieces of its text. Linha writes one row with the shared key filled in, and Pagamento and IRRF
 * build on it. Gerar then takes the same payment date, sets the event's key and drives the
 * controller in a fixed order: generate, sign, validate. Rows and event meet only through company
 * 1, the demo lawsuit, sequence 1 and that date, so each scenario has a date of its own.
 */
#include "nEscritorTributosProcTrab_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nEscritorTributosProcTrab_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Stored with its mask, while the expected XML has the digits alone: 123.456.789-09 must come out
// as 12345678909.
constexpr const char* kCPFAna = "123.456.789-09";
constexpr const char* kCPFDependente = "529.982.247-25";
// Already twenty plain digits, so nrProcTrab is expected to repeat it unchanged.
constexpr const char* kProcessoDemo = "00012349520245020001";

// Amounts are given as text and parsed as decimals, so 189.59 does not pass through a binary
// floating-point number on its way to the row.
TnValor D(const char* valor) { return TnValor(TnDecimal::DeTexto(valor)); }

// Holds the controller under test and the helpers that seed rows. The helpers and Gerar must agree
// on company, lawsuit, sequence and date, or the event would not find its rows.
class EscritorTributosProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp only leaves that function, so IsSkipped is asked before
  // anything else is prepared.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The same company that Linha writes in CODIGOEMPRESA.
    controle_.SetCodigoEmpresa(1);
    // Gerar signs before it validates, so the controller needs a signer; this one comes from the
    // test support.
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // The event of the demo lawsuit's payment of that date, signed and
  // validated against evtContProc.xsd.
  std::string Gerar(const char* pagamento) {
    // Set again on each call, because one controller serves several payments in the table test.
    // The company is not part of this key; it comes from SetUp.
    controle_.SetChaveEvento({{"NRPROCTRAB", TnValor(std::string(kProcessoDemo))},
                              {"IDESEQTRAB", TnValor(1)},
                              {"DATAPGTO", TnValor(fw::teste::Data(pagamento))}});
    // The text returned is the one taken here, before the signing, so the expectations compare the
    // event as GerarXML gave it.
    const std::string xml = controle_.GerarXML(0, kEventoTributosProcessoTrabalhista, kOperacaoInclusao);
    // An EXPECT and not an ASSERT, since ASSERT macros return without a value and cannot be used
    // in a function that returns a string.
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML(kEventoTributosProcessoTrabalhista);
    // A refusal by the schema leaves here as an exception, so a caller gets the text only of an
    // event that passed.
    controle_.Validar();
    return xml;
  }
  // A row of the table under the payment of that date (Ana's, of the demo
  // lawsuit), with the columns given.
  void Linha(const char* tabela, const char* pagamento, std::map<std::string, TnValor> colunas) {
    // Defaults that the tables seeded here share: the payment's key and the record-keeping
    // columns, with ORIGEMDADO 2 for a typed row.
    std::map<std::string, TnValor> c = {{"CODIGOEMPRESA", TnValor(1)},
                                        {"NRPROCTRAB", TnValor(kProcessoDemo)},
                                        {"IDESEQTRAB", TnValor(1)},
                                        {"DATAPGTO", TnValor(fw::teste::Data(pagamento))},
                                        {"ORIGEMDADO", TnValor(2)},
                                        {"CODIGOUSUARIO", TnValor(0)},
                                        {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
    // The payment row stands above the worker level and its key has no CPFTRAB; the rows below it
    // all carry the worker's CPF.
    if (std::string(tabela) != "FUNCPROCESSOTRABTRIB") c["CPFTRAB"] = TnValor(kCPFAna);
    // Copied last, so a column given by the caller replaces the default of the same name.
    for (auto& [k, v] : colunas) c[k] = v;
    Semear(tabela, c);
  }
  // A payment with Ana as its worker.
  void Pagamento(const char* pagamento) {
    // Parent first: the payment, then the worker row under it. Competences and IRRF rows are added
    // by the cases themselves.
    Linha("FUNCPROCESSOTRABTRIB", pagamento, {});
    Linha("FUNCPROCESSOTRABTRIBCPF", pagamento, {});
  }
  // Takes the columns by value, so it can complete them without touching the caller's map. The
  // sequence and revenue code arguments overwrite such entries in the map, but a VRCR given there
  // is kept.
  void IRRF(const char* pagamento, int sequencia, int receita, std::map<std::string, TnValor> mais = {}) {
    mais["SEQINFOCRIRRF"] = TnValor(sequencia);
    mais["TPCR"] = TnValor(receita);
    // Cases that are not about the amount leave it out and expect vrCR="150.00".
    if (!mais.count("VRCR")) mais["VRCR"] = D("150.00");
    Linha("FUNCPROCESSOTRABINFOCRIRRF", pagamento, mais);
  }

  // New for each test, as gtest builds a fixture per test, but kept through all the cases of the
  // table test.
  TnControleXMLeSocial controle_;
};

// The demo payment: Ana's competence 02/2025 with one revenue code and her
// IRRF under 593656; the S-1.1 IRRF bases are not written.
TEST_P(EscritorTributosProcTrabTeste, PagamentoDoDemo) {
  // Nothing is seeded here; the payment is already in the demo data. Dates are day first, so
  // 01/03/2025 gives perApurPgto 2025-03, while the competence paid is 2025-02.
  const std::string xml = Gerar("01/03/2025");
  // The Id is asked of the controller after Gerar, when the event it belongs to exists.
  EXPECT_THAT(xml, HasSubstr("<evtContProc Id=\"" + controle_.GetIdEvento() + "\">"));
  EXPECT_THAT(xml, HasSubstr("<ideProc><nrProcTrab>00012349520245020001</nrProcTrab><perApurPgto>2025-03</perApurPgto>"
                             "<ideSeqProc>1</ideSeqProc><obs>Parcela única do acordo</obs></ideProc>"));
  // One unbroken piece of text, so it also fixes the order of attributes and elements. A base of
  // zero is still written, as vrBcCp13="0.00".
  EXPECT_THAT(xml, HasSubstr("<ideTrab cpfTrab=\"12345678909\"><calcTrib perRef=\"2025-02\" vrBcCpMensal=\"3000.00\" "
                             "vrBcCp13=\"0.00\"><infoCRContrib tpCR=\"113851\" vrCR=\"253.41\"/></calcTrib>"
                             "<infoCRIRRF tpCR=\"593656\" vrCR=\"150.00\"/></ideTrab>"));
  // The shorter name is also the beginning of vrRendIRRF13, so this one test covers both bases.
  EXPECT_THAT(xml, Not(HasSubstr("vrRendIRRF")));
}

// A table of payments, each against the layout.
TEST_P(EscritorTributosProcTrabTeste, PagamentosContraOLeiaute) {
  // One payment scenario: semear receives the date in pagamento and writes the rows, and each text
  // in esperado must then appear in the XML. descricao only labels a failure.
  struct Caso {
    const char* descricao;
    const char* pagamento;
    std::function<void(const char*)> semear;
    std::vector<std::string> esperado;
  };
  // The dates run from April to August 2025, clear of the demo's March and the September of the
  // refusal test. That lets every case number its rows from 1 without meeting another's.
  const std::vector<Caso> casos = {
      {"duas competências de dois códigos",
       "01/04/2025",
       [&](const char* p) {
         Pagamento(p);
         for (const char* compet : {"01/01/2025", "01/02/2025"}) {
           Linha("FUNCPROCESSOTRABTRIBCOMPET", p,
                 {{"COMPETENCIA", TnValor(fw::teste::Data(compet))}, {"VRBCCPMENSAL", D("2000.00")}, {"VRBCCP13", D("0.00")}});
           // Seeded as 113851 and then 108251 but expected the other way round, which shows that
           // the codes come out in ascending order and not in the order of insertion.
           for (int codigo : {113851, 108251})
             Linha("FUNCPROCESSOTRABTRIBCR", p,
                   {{"COMPETENCIA", TnValor(fw::teste::Data(compet))}, {"CODIGORECEITA", TnValor(codigo)},
                    {"VALORCR", D("100.00")}});
         }
       },
       {"<calcTrib perRef=\"2025-01\" vrBcCpMensal=\"2000.00\" vrBcCp13=\"0.00\"><infoCRContrib tpCR=\"108251\" "
        "vrCR=\"100.00\"/><infoCRContrib tpCR=\"113851\" vrCR=\"100.00\"/></calcTrib><calcTrib perRef=\"2025-02\""}},
      {"593656 com dependente, pensão e a cadeia de suspensão",
       "01/05/2025",
       [&](const char* p) {
         Pagamento(p);
         IRRF(p, 1, 593656, {{"VRRENDTRIB", D("5000.00")}, {"VRPREVOFICIAL", D("500.00")}});
         // The dependant's deduction, like the alimony below, hangs from IRRF row 1 by
         // SEQINFOCRIRRF, and its CPF is expected without the mask.
         Linha("FUNCPROCESSOTRABDEDDEPEN", p,
               {{"SEQINFOCRIRRF", TnValor(1)}, {"SEQDEDDEPEN", TnValor(1)}, {"TPREND", TnValor(11)},
                {"CPFDEP", TnValor(kCPFDependente)}, {"VLRDEDUCAO", D("189.59")}});
         Linha("FUNCPROCESSOTRABPENALIM", p,
               {{"SEQINFOCRIRRF", TnValor(1)}, {"SEQPENALIM", TnValor(1)}, {"TPREND", TnValor(11)},
                {"CPFDEP", TnValor(kCPFDependente)}, {"VLRPENSAO", D("700.00")}});
         // The key of the suspension chain, which grows by one sequence per level. It starts with
         // the IRRF row and the process and ends with five sequences at the beneficiary.
         std::map<std::string, TnValor> chave = {{"SEQINFOCRIRRF", TnValor(1)}, {"SEQINFOPROCRET", TnValor(1)}};
         // Captures chave by reference, so each later call sees the sequences added since; a copy
         // would leave the lower levels without their parents' numbers.
         auto com = [&](std::map<std::string, TnValor> mais) {
           for (auto& [k, v] : chave) mais[k] = v;
           return mais;
         };
         Linha("FUNCPROCESSOTRABINFOPROCRET", p,
               com({{"TPPROCRET", TnValor(2)}, {"NRPROCRET", TnValor("00012345420254036100")}, {"CODSUSP", TnValor(1)}}));
         // Added before the row it numbers, as are the two sequences further down; com reads the
         // key at the moment of the call.
         chave["SEQINFOVALORES"] = TnValor(1);
         Linha("FUNCPROCESSOTRABINFOVALORES", p,
               com({{"INDAPURACAO", TnValor(1)}, {"VLRNRETIDO", D("80.00")}, {"VLRRENDSUSP", D("1000.00")}}));
         chave["SEQDEDSUSP"] = TnValor(1);
         Linha("FUNCPROCESSOTRABDEDSUSP", p, com({{"INDTPDEDUCAO", TnValor(7)}, {"VLRDEDSUSP", D("189.59")}}));
         chave["SEQBENEFPEN"] = TnValor(1);
         Linha("FUNCPROCESSOTRABBENEFPEN", p, com({{"CPFDEP", TnValor(kCPFDependente)}, {"VLRDEPENSUSP", D("189.59")}}));
       },
       {"<infoCRIRRF tpCR=\"593656\" vrCR=\"150.00\"><infoIR vrRendTrib=\"5000.00\" vrPrevOficial=\"500.00\"/>"
        "<dedDepen tpRend=\"11\" cpfDep=\"52998224725\" vlrDeducao=\"189.59\"/>"
        "<penAlim tpRend=\"11\" cpfDep=\"52998224725\" vlrPensao=\"700.00\"/>"
        "<infoProcRet tpProcRet=\"2\" nrProcRet=\"00012345420254036100\" codSusp=\"1\">"
        "<infoValores indApuracao=\"1\" vlrNRetido=\"80.00\" vlrRendSusp=\"1000.00\">"
        "<dedSusp indTpDeducao=\"7\" vlrDedSusp=\"189.59\"><benefPen cpfDep=\"52998224725\" vlrDepenSusp=\"189.59\"/>"
        "</dedSusp></infoValores></infoProcRet></infoCRIRRF>"}},
      {"056152 com rendimentos isentos da CCP",
       "01/06/2025",
       [&](const char* p) {
         Pagamento(p);
         // The code is the integer 56152, and the expected tpCR is 056152, padded to six digits.
         // Only exempt incomes are filled, so infoIR has no attributes and just holds
         // rendIsen0561.
         IRRF(p, 1, 56152, {{"VLRDIARIAS", D("120.00")}, {"VLRAUXMORADIA", D("300.00")}});
       },
       {"<infoCRIRRF tpCR=\"056152\" vrCR=\"150.00\"><infoIR><rendIsen0561 vlrDiarias=\"120.00\" "
        "vlrAuxMoradia=\"300.00\"/></infoIR></infoCRIRRF>"}},
      {"188951 com RRA, custas e advogado",
       "01/07/2025",
       [&](const char* p) {
         Pagamento(p);
         // Flat columns of one row become nested elements: the two expenses go to despProcJud
         // inside infoRRA, while VRCR13 stays beside vrCR on infoCRIRRF.
         IRRF(p, 1, 188951,
              {{"DESCRRA", TnValor("Diferenças salariais")}, {"QTDMESESRRA", TnValor(12)},
               {"VLRDESPCUSTAS", D("50.00")}, {"VLRDESPADVOGADOS", D("900.00")}, {"VRCR13", D("10.00")}});
         // The lawyer's CNPJ goes in with its mask, 11.222.333/0001-81, and is expected as 14
         // digits.
         Linha("FUNCPROCESSOTRABIDEADV", p,
               {{"SEQINFOCRIRRF", TnValor(1)}, {"SEQIDEADV", TnValor(1)}, {"TPINSC", TnValor(1)},
                {"NRINSC", TnValor("11.222.333/0001-81")}, {"VLRADV", D("900.00")}});
       },
       {"<infoCRIRRF tpCR=\"188951\" vrCR=\"150.00\" vrCR13=\"10.00\"><infoRRA descRRA=\"Diferenças salariais\" "
        "qtdMesesRRA=\"12\"><despProcJud vlrDespCustas=\"50.00\" vlrDespAdvogados=\"900.00\"/>"
        "<ideAdv tpInsc=\"1\" nrInsc=\"11222333000181\" vlrAdv=\"900.00\"/></infoRRA></infoCRIRRF>"}},
      {"data da moléstia e dependente não cadastrado",
       "01/08/2025",
       [&](const char* p) {
         Pagamento(p);
         IRRF(p, 1, 593656);
         // No SEQINFOCRIRRF here: the report date belongs to the worker and not to one IRRF row,
         // so it is expected in infoIRComplem.
         Linha("FUNCPROCESSOTRABINFOIRCOMPL", p,
               {{"SEQINFOIRCOMPL", TnValor(1)}, {"DTLAUDO", TnValor(fw::teste::Data("15/07/2025"))}});
         // Stored forms differ from written ones: DEPIRRF "1" becomes "S", and 02/03/2015 becomes
         // 2015-03-02.
         Linha("FUNCPROCESSOTRABINFODEP", p,
               {{"SEQINFODEP", TnValor(1)}, {"CPFDEP", TnValor(kCPFDependente)},
                {"DTNASCTO", TnValor(fw::teste::Data("02/03/2015"))}, {"NOME", TnValor("Lia Souza")},
                {"DEPIRRF", TnValor("1")}, {"TPDEP", TnValor("06")}, {"DESCRDEP", TnValor("Sobrinha sob guarda")}});
       },
       {"<infoIRComplem dtLaudo=\"2025-07-15\"><infoDep cpfDep=\"52998224725\" dtNascto=\"2015-03-02\" "
        "nome=\"Lia Souza\" depIRRF=\"S\" tpDep=\"06\" descrDep=\"Sobrinha sob guarda\"/></infoIRComplem>"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    c.semear(c.pagamento);
    std::string xml;
    // An exception in one case becomes a failure with its message and the loop goes on. xml then
    // stays empty, so the expectations of that case fail too.
    try {
      xml = Gerar(c.pagamento);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    for (const std::string& trecho : c.esperado) EXPECT_THAT(xml, HasSubstr(trecho));
  }
}

// A revenue code of value 0 brought in by an import is refused by the layout
// with the schema's message.
TEST_P(EscritorTributosProcTrabTeste, ValorQueOLeiauteRecusa) {
  Pagamento("01/09/2025");
  // The zero reaches the XML instead of being dropped, which is what gives the schema something to
  // refuse.
  IRRF("01/09/2025", 1, 593656, {{"VRCR13", D("0.00")}});
  // The steps of Gerar are repeated here so that only Validar stands inside the try; a failure to
  // generate or sign cannot pass for the expected refusal.
  controle_.SetChaveEvento({{"NRPROCTRAB", TnValor(std::string(kProcessoDemo))},
                            {"IDESEQTRAB", TnValor(1)},
                            {"DATAPGTO", TnValor(fw::teste::Data("01/09/2025"))}});
  ASSERT_FALSE(controle_.GerarXML(0, kEventoTributosProcessoTrabalhista, kOperacaoInclusao).empty());
  controle_.AssinarXML(kEventoTributosProcessoTrabalhista);
  try {
    controle_.Validar();
    // Reached only when Validar returns normally, which would mean that the zero was accepted.
    ADD_FAILURE() << "validou";
  } catch (const EnValidacaoXML& e) {
    EXPECT_THAT(e.what(), HasSubstr("vrCR13"));
  }
  // A refused event must not be left marked as validated.
  EXPECT_FALSE(controle_.Validado());
}

// TEST_P bodies do not run by themselves; this line instantiates the suite for the engines.
TAVIREL_NOS_DOIS_MOTORES(EscritorTributosProcTrabTeste);

}  // namespace
}  // namespace nEscritorTributosProcTrab_U_test
}  // namespace corvane
