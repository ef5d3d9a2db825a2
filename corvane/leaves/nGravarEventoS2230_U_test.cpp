/*
 * Runs leave rows through the e-Social control and compares the S-2230 XML, or the error text,
 * with what each leave should give. A test seeds a leave and hands its key to the fixture's shared
 * control object, which reads the row, builds the event, signs it and validates it. Row and key
 * must agree on contract, start date and sequence, so the seeding and generating helpers are
 * called with the same day. Successful cases look for fragments of the unsigned XML; failing ones
 * look for a column or element name in the exception message.
 */
#include "platform/bookkeeping/nGravarEventoS2230_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nGravarEventoS2230_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using fw::teste::Data;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Leaves of the demo contract 1 (Ana, CPF 123.456.789-09, DEMO0001) written
// as S-2230, signed and validated against the official layout S-1.3.
// Situations 3 (sickness, motive 03), 6 (maternity, 17), 2 (vacation, 15) and
// 8 (marriage, none) are the system's; 814, 821, 822 and 824 are seeded with
// the motives 14, 21, 22 and 24.
class GravarEventoS2230Teste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this check the
    // seeding below would still run.
    if (IsSkipped()) return;
    // Earlier transactions go as well as leaves: a processed S-2230 left over for the same key
    // would turn a full event into one that carries only the end.
    Esvaziar({"AFASTAMENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2230"});
    // The situation code is 800 plus the motive, and AFASTAMENTOESOCIAL is the column that carries
    // the motive: 814 holds 14 there, and the tests expect codMotAfast 14 from it.
    for (auto [codigo, motivo] : {std::pair{814, 14}, std::pair{821, 21}, std::pair{822, 22}, std::pair{824, 24}})
      Semear("SITUACAO", {{"CODIGOSIT", TnValor(codigo)}, {"DESCRSIT", TnValor("Motivo " + std::to_string(motivo))},
                          {"TIPOSIT", TnValor("24")}, {"AFASTAMENTOESOCIAL", TnValor(motivo)},
                          {"PERDEFERIAS", TnValor(4)}, {"HORADIAUTIL", TnValor("0")}, {"TEMPOSERVICO", TnValor("1")},
                          {"AVOSUP15DIAS13", TnValor("0")}, {"HORASMENSAL", TnValor(2)}, {"HORASHORISTA", TnValor(2)},
                          {"TEMPORAIS", TnValor("1")}, {"DIMINUIREFEICAO", TnValor("0")},
                          {"DIMINUIVALETRANSP", TnValor("0")}, {"PAGAADTOSAL", TnValor("1")},
                          {"GERAESTABIL", TnValor("0")}, {"PRORROGACONTRATOEXP", TnValor("0")}});
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // The leave of contract 1 starting on the day, with its columns.
  void SemearAfastamento(const char* inicio, int situacao, std::map<std::string, TnValor> mais) {
    // Defaults for a plain leave. Contract, start date and sequence are the values Chave uses, so
    // changing one here means changing it there too. ENVIARDATATERMINOESOCIAL "1" lets the end
    // date into the event; the maternity case overrides it with "2" and expects no fimAfastamento.
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", TnValor(1)},      {"CODIGOFUNCCONTR", TnValor(1)},
                                         {"DATAAFAST", TnValor(Data(inicio))}, {"SEQ", TnValor(1)},
                                         {"CODIGOSIT", TnValor(situacao)},    {"ENVIARDATATERMINOESOCIAL", TnValor("1")},
                                         {"PERDEVALETRANSP", TnValor("0")},    {"PERDEDSR", TnValor("0")},
                                         {"PERDEFERIAS", TnValor("0")},        {"EXAMERETORNO", TnValor("0")},
                                         {"ORIGEMDADO", TnValor(2)}};
    // Assignment replaces a default or adds a new column, so the case's value wins; insert would
    // keep the default.
    for (auto& [campo, valor] : mais) linha[campo] = valor;
    Semear("AFASTAMENTO", linha);
  }
  // The company is not part of this key, since SetUp already gave it to the control.
  void Chave(const char* inicio) {
    controle_.SetChaveEvento({{"CODIGOFUNCCONTR", TnValor(1)}, {"DATAAFAST", TnValor(Data(inicio))}, {"SEQ", TnValor(1)}});
  }
  // Generates, signs and validates.
  std::string Gerar(const char* inicio, int operacao = kOperacaoInclusao) {
    // The key has to be set first, as GerarXML is not told which leave to read. The string
    // returned is the one from before signing, so the tests' fragments are matched against XML
    // without the signature.
    Chave(inicio);
    const std::string xml = controle_.GerarXML(100, "S-2230", operacao);
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML("S-2230");
    EXPECT_TRUE(XmlComAssinatura(controle_.XMLAssinado()));
    controle_.Validar();
    return xml;
  }
  // Returns the message of the generation error, or an empty string when generation succeeds. An
  // empty string contains no column name, so a case that wrongly succeeds fails in the caller's
  // HasSubstr. Exceptions of other types are not caught here and fail the test.
  std::string ErroGeracao(const char* inicio) {
    Chave(inicio);
    try {
      controle_.GerarXML(100, "S-2230", kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      EXPECT_TRUE(controle_.GetXML().empty()) << "nothing half-made is kept";
      return e.what();
    }
    return {};
  }
  // New for each test, because gtest builds a fixture object per test, but reused by the cases
  // looped over inside one. Hence the key is set again before each generation.
  TnControleXMLeSocial controle_;
};

TEST_P(GravarEventoS2230Teste, EventosPorMotivoValidamNoLeiaute) {
  // The strings in tem must appear in the XML and those in naoTem must not. A fragment spanning
  // several elements also fixes their order and that nothing stands between them.
  struct Caso {
    const char* nome;
    const char* inicio;
    int situacao;
    std::map<std::string, TnValor> colunas;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  // Columns are given as the system stores them and fragments as the layout writes them:
  // 01/03/2026 becomes 2026-03-01, "1" in AFASTAMENTODECORRENTEMOTANT becomes S, and
  // 11.444.777/0001-61 loses its punctuation. The maternity case fills DATATERMINO on purpose, to
  // show that the "2" flag alone keeps the end out. The union and the judicial process are only
  // referred to by code, so their CNPJ, type and number come from rows this test does not seed.
  const std::vector<Caso> casos{
      {"doença com início e término",
       "01/03/2026",
       3,
       {{"DATATERMINO", TnValor(Data("20/04/2026"))},
        {"AFASTAMENTODECORRENTEMOTANT", TnValor("1")},
        {"TIPOACIDENTETRANSITO", TnValor(2)},
        {"OBSERV", TnValor("Atestado de 50 dias")}},
       {"<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>DEMO0001</matricula></ideVinculo>",
        "<infoAfastamento><iniAfastamento><dtIniAfast>2026-03-01</dtIniAfast><codMotAfast>03</codMotAfast>"
        "<infoMesmoMtv>S</infoMesmoMtv><tpAcidTransito>2</tpAcidTransito><observacao>Atestado de 50 dias"
        "</observacao></iniAfastamento><fimAfastamento><dtTermAfast>2026-04-20</dtTermAfast></fimAfastamento>"
        "</infoAfastamento>"},
       {"infoRetif"}},
      {"maternidade só com a previsão",
       "01/03/2026",
       6,
       {{"ENVIARDATATERMINOESOCIAL", TnValor("2")},
        {"DATAPREVTERMINO", TnValor(Data("28/06/2026"))},
        {"DATATERMINO", TnValor(Data("28/06/2026"))}},
       {"<infoAfastamento><iniAfastamento><dtIniAfast>2026-03-01</dtIniAfast><codMotAfast>17</codMotAfast>"
        "</iniAfastamento></infoAfastamento>"},
       {"fimAfastamento", "infoMesmoMtv"}},
      {"mandato sindical",
       "01/03/2026",
       824,
       {{"CODIGOSIND", TnValor(1)}, {"ONUSMANDATOSINDICAL", TnValor(3)}},
       {"<codMotAfast>24</codMotAfast><infoMandSind><cnpjSind>11222333000181</cnpjSind><infOnusRemun>3"
        "</infOnusRemun></infoMandSind></iniAfastamento>"},
       {"infoCessao"}},
      {"cessão",
       "01/03/2026",
       814,
       {{"CNPJCESSAO", TnValor("11.444.777/0001-61")}, {"ONUSCESSAO", TnValor(1)}},
       {"<codMotAfast>14</codMotAfast><infoCessao><cnpjCess>11444777000161</cnpjCess><infOnus>1</infOnus>"
        "</infoCessao>"},
       {"infoMandSind"}},
      {"retificação por determinação judicial",
       "01/03/2026",
       3,
       {{"DATATERMINO", TnValor(Data("20/04/2026"))},
        {"ORIGEMRETIFICACAO", TnValor(3)},
        {"CODIGOPROCESSOJUDADM", TnValor(3)}},
       {"</iniAfastamento><infoRetif><origRetif>3</origRetif><tpProc>2</tpProc><nrProc>00012345420254036100"
        "</nrProc></infoRetif><fimAfastamento>"},
       {}},
      {"motivo 21 com a observação",
       "01/03/2026",
       821,
       {{"OBSERV", TnValor("Licença não remunerada")}, {"DATATERMINO", TnValor(Data("31/03/2026"))}},
       {"<codMotAfast>21</codMotAfast><observacao>Licença não remunerada</observacao>"},
       {"infoMesmoMtv"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases share start date and sequence, so the previous leave must go before the next takes
    // its key.
    Esvaziar({"AFASTAMENTO"});
    SemearAfastamento(c.inicio, c.situacao, c.colunas);
    const std::string xml = Gerar(c.inicio);
    for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
  }
}

// A vacation (motive 15) names the acquisition period holding its start; the
// period's end only when it is not of one year.
TEST_P(GravarEventoS2230Teste, FeriasNomeiamOPeriodoAquisitivo) {
  Esvaziar({"PERIODOAQUIS"});
  // DATALIMPGTO follows from the period's end, one year later less 30 days: 31/01/2026 gives
  // 01/01/2027.
  auto periodo = [this](const char* de, const char* ate) {
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                            {"DATAINICIAL", TnValor(Data(de))}, {"DATAFINAL", TnValor(Data(ate))},
                            {"SITPERIODO", TnValor(1)}, {"DIASFALTAS", TnValor(0)}, {"DIASAFAST", TnValor(0)},
                            {"DIASLICREM", TnValor(0)}, {"DIASLICMATERN", TnValor(0)}, {"DIASSERVMILIT", TnValor(0)},
                            {"DATALIMPGTO", TnValor(Data(ate).SomarAnos(1).SomarDias(-30))},
                            {"CODIGOUSUARIO", TnValor(0)}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                            {"ORIGEMDADO", TnValor(1)}});
  };
  // Exactly one year, so its end is to be left out of the event. The next period would be a year
  // at 31/01/2027 and runs ten days past it, so its end is to be sent.
  periodo("01/02/2025", "31/01/2026");
  periodo("01/02/2026", "10/02/2027");  // lengthened by a leave
  SemearAfastamento("02/03/2026", 2, {{"DATATERMINO", TnValor(Data("31/03/2026"))}});
  EXPECT_THAT(Gerar("02/03/2026"),
              HasSubstr("<codMotAfast>15</codMotAfast><perAquis><dtInicio>2026-02-01</dtInicio><dtFim>2027-02-10"
                        "</dtFim></perAquis>"));
  // This leave starts on 05/01/2026, inside the first period. The closing perAquis right after
  // dtInicio in the expected fragment is what proves that dtFim is absent.
  Esvaziar({"AFASTAMENTO"});
  SemearAfastamento("05/01/2026", 2, {{"DATATERMINO", TnValor(Data("20/01/2026"))}});
  const std::string xml = Gerar("05/01/2026");
  EXPECT_THAT(xml, HasSubstr("<perAquis><dtInicio>2025-02-01</dtInicio></perAquis>"));
}

// Once an earlier S-2230 of the leave is processed, the event ends it only.
TEST_P(GravarEventoS2230Teste, InicioProcessadoEnviaSoOTermino) {
  SemearAfastamento("01/03/2026", 3, {{"DATATERMINO", TnValor(Data("20/04/2026"))}});
  // The history takes two rows joined by transaction code 90: this one holds the event and its
  // processed status, the one in ESOCIALDADOSS2230 ties it to the leave's key.
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(90)},
                              {"EVENTO", TnValor("S-2230")}, {"DATA", TnValor(TnData::Hoje())},
                              {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"TIPOENVIO", TnValor(1)},
                              {"STATUS", TnValor(kStatusProcessado)}, {"TIPOAMBIENTE", TnValor(2)},
                              {"ORIGEMDADO", TnValor(1)}});
  Semear("ESOCIALDADOSS2230", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(90)},
                               {"CODIGOFUNCCONTR", TnValor(1)}, {"DATAAFAST", TnValor(Data("01/03/2026"))},
                               {"SEQ", TnValor(1)}});
  const std::string xml = Gerar("01/03/2026", kOperacaoAlteracao);
  EXPECT_THAT(xml, HasSubstr("<infoAfastamento><fimAfastamento><dtTermAfast>2026-04-20</dtTermAfast>"
                             "</fimAfastamento></infoAfastamento>"));
  EXPECT_THAT(xml, Not(HasSubstr("iniAfastamento")));
  EXPECT_TRUE(TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(1, 1, Data("01/03/2026"), 1));
  // A day later there is no transaction, which shows that the start date takes part in the lookup.
  EXPECT_FALSE(TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(1, 1, Data("02/03/2026"), 1));
  auto t = TnRuveSocialGravarEventoS2230::PegarTransacaoS2230(1, 1, Data("01/03/2026"), 1);
  // ASSERT stops the test here if the count is wrong, so the fields below are not read from an
  // empty result.
  ASSERT_EQ(t->RecordCount(), 1);
  EXPECT_EQ(t->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(), 90);
  EXPECT_EQ(t->FieldByName("STATUS").ComoInteger(), kStatusProcessado);
}

// A broken event names its table and column and leaves nothing behind.
TEST_P(GravarEventoS2230Teste, EventoQuebradoNomeiaOCampo) {
  struct Caso {
    const char* nome;
    int situacao;
    std::map<std::string, TnValor> colunas;
    const char* campo;
  };
  // Each case leaves out or spoils one thing its motive needs, and campo is the text the message
  // must contain. For the elective mandate that is the element infoMandElet, not a column. The end
  // date case fails because 20/02/2026 comes before the start on 01/03/2026.
  const std::vector<Caso> casos{
      {"cessão sem CNPJ", 814, {{"ONUSCESSAO", TnValor(1)}}, "AFASTAMENTO.CNPJCESSAO"},
      {"cessão sem ônus", 814, {{"CNPJCESSAO", TnValor("11.444.777/0001-61")}}, "AFASTAMENTO.ONUSCESSAO"},
      {"mandato sem sindicato", 824, {{"ONUSMANDATOSINDICAL", TnValor(1)}}, "AFASTAMENTO.CODIGOSIND"},
      {"motivo 21 sem observação", 821, {}, "AFASTAMENTO.OBSERV"},
      {"mandato eletivo", 822, {}, "infoMandElet"},
      {"sem motivo da tabela 18", 8, {}, "SITUACAO.AFASTAMENTOESOCIAL"},
      {"retificação judicial sem processo", 3, {{"ORIGEMRETIFICACAO", TnValor(3)}},
       "AFASTAMENTO.CODIGOPROCESSOJUDADM"},
      {"término antes do início", 3, {{"DATATERMINO", TnValor(Data("20/02/2026"))}}, "AFASTAMENTO.DATATERMINO"},
      {"férias sem período", 2, {}, "PERIODOAQUIS.DATAINICIAL"},
  };
  // Once is enough, as no case seeds a period. The vacation case relies on it: a period holding
  // 01/03/2026 would remove the error it expects.
  Esvaziar({"PERIODOAQUIS"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"AFASTAMENTO"});
    SemearAfastamento("01/03/2026", c.situacao, c.colunas);
    EXPECT_THAT(ErroGeracao("01/03/2026"), HasSubstr(c.campo));
  }
}

// TEST_P bodies run only for an instantiated suite, so a new test on this fixture needs no
// registration of its own beyond this line.
TAVIREL_NOS_DOIS_MOTORES(GravarEventoS2230Teste);

}  // namespace
}  // namespace nGravarEventoS2230_U_test
}  // namespace corvane
