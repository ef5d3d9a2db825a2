// The periodic eSocial events written from the demo's calculated March 2025
// (the engine's receipts): the expected XML, written by hand, in the
// layout's canonical subset; every event signed and validated against its
// S-1.3 schema.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "nDemoCalculo_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nDemonstrativoESocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEscritorPagamentos_U.h"
#include "platform/bookkeeping/nGeracaoEventosPeriodicos_U.h"
#include "platform/bookkeeping/nPlanosIRRFPagamento_U.h"
#include "platform/bookkeeping/nTrabalhadorSemCadastro_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornoTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nEventosPeriodicosDemo_U_test {

using namespace fw;
using namespace bookkeeping;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const TnData kMarco2025 = TnData::DeAnoMesDia(2025, 3, 1);
constexpr const char kCpfAna[] = "12345678909";
constexpr const char kCpfBruno[] = "98765432100";
constexpr const char kCpfCarla[] = "11144477735";

class EventosPeriodicosDemo : public bookkeeping::teste::TnTesteEscritor {
 protected:
  // The transactions' tables are Ostrel's: read from the source.
  static void SetUpTestSuite() { bookkeeping::teste::GarantirTabelasTransacao(); }
  void SetUp() override {
    TnTesteEscritor::SetUp();
    if (IsSkipped()) return;
    CalcularPeriodoDemonstracao(Conexao());
  }
  void Sql(const std::string& comando) { ExecutarSQLDireto(Conexao(), comando); }
  std::string S1200(const char* cpf, TnData compet = kMarco2025, int indApuracao = 1) {
    return Gerar("S-1200", kOperacaoInclusao,
                 {{"COMPET", TnValor(compet)}, {"CPFFUNC", std::string(cpf)}, {"INDAPURACAO", indApuracao}}, 0);
  }
  std::string S1210(const char* cpf, TnData mes = TnData::DeAnoMesDia(2025, 4, 1)) {
    return Gerar("S-1210", kOperacaoInclusao, {{"COMPET", TnValor(mes)}, {"CPFFUNC", std::string(cpf)}}, 0);
  }
  // The event of Ana's transaction of the run, signed into a lot of its own
  // and answered by the loopback processing return with the totaliser
  // (its event's content between the employer and the signature): the
  // transaction ends processed with the receipt and the totaliser is stored.
  // Answers the condition naming the transaction's stored rows.
  std::string LoteERetorno(const char* evento, const char* tipo, const char* recibo, const std::string& conteudo) {
    auto transacao = Conexao().Abrir(std::string("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS") + (evento + 2) +
                                     " WHERE CPFFUNC = '12345678909'");
    const std::int64_t codigo = transacao->Fields(0).Valor().ComoInt64();
    Gerar(evento, kOperacaoInclusao, {}, codigo);
    const std::string id = controle_.GetIdEvento();
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET IDEVENTO = :I WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOESOCIALTRANSACAO = :T",
                       {{"I", id}, {"T", codigo}});
    const TnLoteEventosESocial lote = MontarLoteEventos(
        TnContextoHost::Atual(),
        {.codigoEmpresa = 1, .transmissor = {1, "12345678000195"}, .eventos = {controle_.XMLAssinado()}});
    EXPECT_EQ(lote.evento, evento);
    EXPECT_EQ(lote.ids, std::vector<std::string>{id});
    const std::string elemento = std::string(tipo) == "S5001" ? "evtBasesTrab" : "evtIrrfBenef";
    const std::string totalizador =
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + elemento + "/v_S_01_03_00\"><" + elemento +
        " Id=\"ID11234567800000020250404120000000" + (evento + 4) + "\">" + conteudo + "</" + elemento + ">" +
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
        "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue></Reference>"
        "</SignedInfo><SignatureValue>AAAA</SignatureValue></Signature></eSocial>";
    const std::string retorno = MontarRetornoProcessamentoLoteESocial(
        201, {{id, MontarRetornoEventoESocial({1, "12345678"}, 201, recibo, {}, "2025-04-05T10:00:00-03:00"),
               {{tipo, totalizador}}}},
        {});
    ValidarXMLEvento(TnContextoHost::Atual(), retorno);
    // The event's own return, as the lot control reads it.
    EXPECT_EQ(bookkeeping::teste::ProcessarRetornoDaTransacao(Conexao(), retorno, codigo, evento, id), 8);
    const TnResultadoEventoRetorno totalizadores = TControleEventoRetorno(Conexao(), 1).Executar(retorno);
    EXPECT_EQ(totalizadores.gravados, 1);
    EXPECT_TRUE(totalizadores.erros.empty()) << (totalizadores.erros.empty() ? "" : totalizadores.erros.front());
    const std::string daTransacao = " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + std::to_string(codigo);
    EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO" + daTransacao), "8," + std::string(recibo) + ";");
    return daTransacao;
  }
  static constexpr const char* kEmpregadorDemo =
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";
  // A revenue code's monthly totals of Ana's March (S-5002): her income, its
  // official pension and the tax withheld, the other amounts 0.
  static std::string ApuracaoIRRF(const std::string& elemento) {
    std::string x = "<" + elemento + "><CRMen>056107</CRMen><vlrRendTrib>3000.00</vlrRendTrib><vlrRendTrib13>0"
                    "</vlrRendTrib13><vlrPrevOficial>253.41</vlrPrevOficial><vlrPrevOficial13>0</vlrPrevOficial13>"
                    "<vlrCRMen>13.20</vlrCRMen>";
    for (const char* v : {"vlrCR13Men", "vlrParcIsenta65", "vlrParcIsenta65Dec", "vlrDiarias", "vlrAjudaCusto",
                          "vlrIndResContrato", "vlrAbonoPec", "vlrRendMoleGrave", "vlrRendMoleGrave13",
                          "vlrAuxMoradia", "vlrBolsaMedico", "vlrBolsaMedico13", "vlrJurosMora", "vlrIsenOutros"})
      x += std::string("<") + v + ">0</" + v + ">";
    return x + "</" + elemento + ">";
  }
  // The run of the demo company's March.
  static TnPedidoEventosPeriodicos PedidoDeMarco() {
    TnPedidoEventosPeriodicos pedido;
    pedido.codigoEmpresa = 1;
    pedido.compet = kMarco2025;
    pedido.origem = "teste";
    return pedido;
  }
  static std::string Pagamento(const char* data, int tipo, const char* perRef, const char* ide, const char* valor) {
    return std::string("<infoPgto><dtPgto>") + data + "</dtPgto><tpPgto>" + std::to_string(tipo) + "</tpPgto><perRef>" +
           perRef + "</perRef><ideDmDev>" + ide + "</ideDmDev><vrLiq>" + valor + "</vrLiq></infoPgto>";
  }
  std::string Erro(const char* evento, std::vector<TnCampoOperacao> chave) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(0, evento, kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
  static std::string Item(const char* codigo, const char* qtd, const char* valor) {
    std::string s = std::string("<itensRemun><codRubr>") + codigo + "</codRubr><ideTabRubr>N</ideTabRubr>";
    if (qtd) s += std::string("<qtdRubr>") + qtd + "</qtdRubr>";
    return s + "<vrRubr>" + valor + "</vrRubr><indApurIR>0</indApurIR></itensRemun>";
  }
  // Ana's March receipt pays item 75 of the IRRF incidence with the value;
  // answers the key of her April S-1210.
  std::vector<TnCampoOperacao> ItemDeAnaComIncidencia(const char* valor, int incidencia) {
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOEVENTO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                   {"CODIGOEVENTO", 75}, {"VALOREVENTO", TnDecimal::DeTexto(valor)}});
    Sql("UPDATE EVENTO SET INCIDESOCIALIRRF = " + std::to_string(incidencia) + " WHERE CODIGOEVENTO = 75");
    return {{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 4, 1))}, {"CPFFUNC", std::string(kCpfAna)}};
  }
  static std::string Estab(const char* matricula, const std::string& itens) {
    return std::string("<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>1</codLotacao>"
                       "<remunPerApur><matricula>") + matricula + "</matricula>" + itens +
           "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerApur></ideEstabLot>";
  }
};

// Ana: the previous system's identifier of her March receipt; the salary
// with its 30 days, the INSS and the IRRF; neither the family allowance at
// 0,00 nor the totals (5020 to 5030, not sent to eSocial).
TEST_P(EventosPeriodicosDemo, S1200DeAnaComIdentificadorDoSistemaAnterior) {
  const std::string xml = S1200(kCpfAna);
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2025-03</perApur>"
                             "<tpAmb>2</tpAmb><procEmi>1</procEmi>"));
  // The demo's process 3 suspends her IRRF during 2025.
  EXPECT_THAT(xml, HasSubstr("<ideTrabalhador><cpfTrab>12345678909</cpfTrab><procJudTrab><tpTrib>1</tpTrib>"
                             "<nrProcJud>00012345420254036100</nrProcJud><codSusp>1</codSusp></procJudTrab>"
                             "</ideTrabalhador><dmDev><ideDmDev>ANTERIOR-2025-03-0001</ideDmDev><codCateg>101</codCateg><infoPerApur>" +
                             Estab("DEMO0001", Item("1", "30.00", "3000.00") + Item("70", nullptr, "253.41") +
                                                   Item("71", nullptr, "13.20")) +
                             "</infoPerApur></dmDev></evtRemun>"));
}

// A Simples company with Anexo IV activity beside the others (classTrib 03)
// says in remunPerApur which kind the workplace's activity is (the other
// tests' company, classTrib 99, does not). The configuration is read once
// per context: set before the first event.
TEST_P(EventosPeriodicosDemo, S1200IndicaAtividadeDoSimples) {
  Sql("UPDATE ESOCIALCFG SET CLASSIFTRIB = 3 WHERE CODIGOEMPRESA = 1");
  Sql("UPDATE ORGANOGRAMALOTACAO SET ATIVIDADESIMPLES = 2 WHERE CODIGOEMPRESA = 1");
  EXPECT_THAT(S1200(kCpfAna), HasSubstr("<remunPerApur><matricula>DEMO0001</matricula><indSimples>2</indSimples>"
                                        "<itensRemun>"));
}

// Bruno: the identifier of the competence's monthly period; overtime hours
// from the stored minutes (600 -> 10.00), the DSR in days.
TEST_P(EventosPeriodicosDemo, S1200DeBrunoComHorasEDias) {
  const std::string xml = S1200(kCpfBruno);
  EXPECT_THAT(xml, HasSubstr("<dmDev><ideDmDev>FP202503-DEMO0002</ideDmDev><codCateg>101</codCateg><infoPerApur>" +
                             Estab("DEMO0002", Item("1", "30.00", "2200.00") + Item("10", "10.00", "150.00") +
                                                   Item("13", "5.00", "28.85") + Item("70", nullptr, "191.33")) +
                             "</infoPerApur></dmDev>"));
}

// Carla: the family allowance with its 2 units and the absence in days.
TEST_P(EventosPeriodicosDemo, S1200DeCarlaComUnidades) {
  const std::string xml = S1200(kCpfCarla);
  EXPECT_THAT(xml, HasSubstr(Estab("DEMO0003", Item("1", "15.00", "900.00") + Item("20", "2.00", "65.00") +
                                                   Item("60", "1.00", "60.00") + Item("70", nullptr, "63.00"))));
}

// A worker of a category whose start event is optional (701, self-employed)
// and who has none: the dmDev goes without matricula and with
// infoComplCont (the CBO of her job title), ideTrabalhador with
// infoComplem (her name and birth date); once her S-2300 is recorded, the
// matricula is back and neither group goes. A category that requires the
// start event (722) keeps its matricula without one.
TEST_P(EventosPeriodicosDemo, S1200DeTrabalhadorSemCadastroNoESocial) {
  Sql("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 701 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  const std::string itens = Item("1", "15.00", "900.00") + Item("20", "2.00", "65.00") + Item("60", "1.00", "60.00") +
                            Item("70", nullptr, "63.00");
  const std::string semCadastro = S1200(kCpfCarla);
  EXPECT_THAT(semCadastro, HasSubstr("<ideTrabalhador><cpfTrab>11144477735</cpfTrab><infoComplem><nmTrab>Carla "
                                     "Ferreira</nmTrab><dtNascto>1995-08-20</dtNascto></infoComplem></ideTrabalhador>"));
  EXPECT_THAT(semCadastro, HasSubstr("<codLotacao>1</codLotacao><remunPerApur>" + itens + "</remunPerApur>"
                                     "</ideEstabLot></infoPerApur><infoComplCont><codCBO>411005</codCBO>"
                                     "</infoComplCont></dmDev>"));
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900001, "S-2300", kStatusProcessado, "1.1.0000000000000000077");
  Sql("INSERT INTO ESOCIALDADOSS2300 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 900001, 3)");
  const std::string comCadastro = S1200(kCpfCarla);
  EXPECT_THAT(comCadastro, HasSubstr("<remunPerApur><matricula>DEMO0003</matricula>" + itens + "</remunPerApur>"));
  EXPECT_THAT(comCadastro, AllOf(Not(HasSubstr("infoComplem")), Not(HasSubstr("infoComplCont"))));
  EXPECT_FALSE(CategoriaComInicioOpcional(722));
  EXPECT_FALSE(CategoriaComInicioOpcional(101));
  EXPECT_TRUE(CategoriaComInicioOpcional(701));
}

// A receipt whose IRRF details are of accumulated income (INDRRA "S") is an
// RRA demonstrative: indRRA and infoRRA from the contract's registry of the
// payment's base year with the payment month (the judicial process, the
// months, the court costs and the lawyer paid); refused without the
// registry's entry.
TEST_P(EventosPeriodicosDemo, S1200DeRendimentosRecebidosAcumuladamente) {
  Sql("UPDATE CALCULOIRRF SET INDRRA = 'S' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1");
  const std::vector<TnCampoOperacao> chave{
      {"COMPET", TnValor(kMarco2025)}, {"CPFFUNC", std::string(kCpfAna)}, {"INDAPURACAO", 1}};
  EXPECT_THAT(Erro("S-1200", chave),
              AllOf(HasSubstr("RENDRECEBACUM.NUMPROCESSO do contrato 1 para o pagamento de 04/04/2025"),
                    HasSubstr("(o registro de RRA do ano-base com o mês do pagamento)")));
  Sql("INSERT INTO RENDRECEBACUM (CODIGOEMPRESA, CODIGOFUNCCONTR, ANOBASE, SEQ, NATUREZARRA, NUMPROCESSO, "
      "TIPOINSCRADV, INSCRFEDERALADV, NOMEADV, VALORPAGOADV, TEMMOLESTIA) VALUES (1, 1, '2025-01-01', 1, "
      "'Diferenças salariais', '00012345620254010001', 1, '529.982.247-25', 'Pedro Advogado', 500.00, '0')");
  Sql("INSERT INTO RENDRECEBACUMDET (CODIGOEMPRESA, CODIGOFUNCCONTR, ANOBASE, SEQ, MES, DESPESAACAOJUD, QTDEMESES) "
      "VALUES (1, 1, '2025-01-01', 1, 4, 120.00, 24)");
  EXPECT_THAT(S1200(kCpfAna),
              HasSubstr("<codCateg>101</codCateg><indRRA>S</indRRA><infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>"
                        "00012345620254010001</nrProcRRA><descRRA>Diferenças salariais</descRRA><qtdMesesRRA>24.0"
                        "</qtdMesesRRA><despProcJud><vlrDespCustas>120.00</vlrDespCustas><vlrDespAdvogados>500.00"
                        "</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>"
                        "<vlrAdv>500.00</vlrAdv></ideAdv></infoRRA><infoPerApur>"));
}

// A workplace of a casual workers' service taker (tpLotacao 08 or 09): the
// monthly remuneration says the days worked there, the days the receipt
// paid (Ana's 30 days of salary); another workplace says none.
TEST_P(EventosPeriodicosDemo, S1200DiasDoAvulsoNoTomador) {
  EXPECT_THAT(S1200(kCpfAna), Not(HasSubstr("qtdDiasAv")));
  for (const char* tipo : {"8", "9"}) {
    Sql(std::string("UPDATE ORGANOGRAMALOTACAO SET TIPOLOTACAO = ") + tipo + " WHERE CODIGOEMPRESA = 1");
    EXPECT_THAT(S1200(kCpfAna), HasSubstr("<codLotacao>1</codLotacao><qtdDiasAv>30</qtdDiasAv><remunPerApur>"));
  }
}

// Another period of the month keeps its code in the identifier; an
// apportioned item splits into two establishments and workplaces.
TEST_P(EventosPeriodicosDemo, S1200RateioEmDoisEstabelecimentos) {
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, CODIGOESTAB, CLASSIFORGAN, "
      "CODIGOCENTROCUSTO) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, 2, CODIGOESTAB, CLASSIFORGAN, 77 "
      "FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 2 AND SEQ = 1");
  Sql("UPDATE IMPOSTOCALCULO SET CODIGOCENTROCUSTO = 76 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND "
      "CODIGOFUNCCONTR = 2 AND SEQ = 1");
  Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 1, 1, 76, 15, 1100.00)");
  Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 1, 2, 77, 15, 1100.00)");
  // The second row's unit is under another workplace.
  Sql("UPDATE IMPOSTOCALCULO SET CLASSIFORGAN = '9.99' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND "
      "CODIGOFUNCCONTR = 2 AND SEQ = 2");
  Sql("INSERT INTO ORGANOGRAMALOTACAO (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOLOTACAO, TIPOLOTACAO, "
      "CODIGOFPAS, COMPETINICIAL, ORIGEMLOTACAO) VALUES (1, 1, '9.99', 2, 1, 515, '2024-01-01', 1)");
  const std::string xml = S1200(kCpfBruno);
  EXPECT_THAT(xml, HasSubstr("<codLotacao>1</codLotacao><remunPerApur><matricula>DEMO0002</matricula>" +
                             Item("1", "15.00", "1100.00") + Item("10", "10.00", "150.00")));
  EXPECT_THAT(xml, HasSubstr("<codLotacao>2</codLotacao><remunPerApur><matricula>DEMO0002</matricula>" +
                             Item("1", "15.00", "1100.00") + "<infoAgNocivo>"));
}

// A collective agreement's differences paid in March for January and
// February: the paying period's demonstrative carries infoPerAnt, the
// instrument's kind (C, convention), date and description from the raise,
// one idePeriodo per grouped competence with its own items.
TEST_P(EventosPeriodicosDemo, S1200DiferencasDeConvencaoColetiva) {
  fw::teste::InserirLinhaMinima(Conexao(), "SINDDISSIDIO",
                                {{"CODIGOSINDDISSIDIO", 7}, {"TIPOINSTRUMENTO", 3},
                                 {"DATAHOMOLOGACAO", TnValor(TnData::DeAnoMesDia(2025, 2, 20))},
                                 {"OBSERVACAO", std::string("Convenção coletiva 2025: reajuste de 3%")}});
  const auto periodo = [&](int codigo, int tipo, TnData compet, std::optional<int> agrupador) {
    std::map<std::string, TnValor> v{{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", tipo},
                                     {"COMPET", TnValor(compet)}, {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 4, 4))}};
    if (agrupador) {
      v["CODIGOEMPRESAAGRUPADOR"] = 1;
      v["CODIGOPERCALCULOAGRUPADOR"] = *agrupador;
    } else {
      v["TIPOAPURACAOANTERIOR"] = 3;
      v["CODIGOSINDDISSIDIOEMP"] = 7;
      v["TIPODCTOCOMPL"] = 3;
    }
    fw::teste::InserirLinhaMinima(Conexao(), "PERIODOCALCULO", v);
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCPERCALCULO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 1},
                                   {"GERARESOCIAL", agrupador ? 0 : 1},
                                   {"DATAPGTOFOLHA", TnValor(TnData::DeAnoMesDia(2025, 4, 4))}});
    if (!agrupador) return;
    fw::teste::InserirLinhaMinima(Conexao(), "IMPOSTOCALCULO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 1},
                                   {"SEQ", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")}});
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOEVENTO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 1},
                                   {"CODIGOEVENTO", 1}, {"REFEREVENTO", TnDecimal(30)},
                                   {"VALOREVENTO", TnDecimal::DeTexto("90.00")}});
  };
  periodo(40, 9, kMarco2025, std::nullopt);
  periodo(41, 6, TnData::DeAnoMesDia(2025, 1, 1), 40);
  periodo(42, 6, TnData::DeAnoMesDia(2025, 2, 1), 40);
  const std::string anterior = [] {
    std::string s;
    for (const char* perRef : {"2025-01", "2025-02"})
      s += std::string("<idePeriodo><perRef>") + perRef + "</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>"
           "12345678000195</nrInsc><codLotacao>1</codLotacao><remunPerAnt><matricula>DEMO0001</matricula>" +
           Item("1", "30.00", "90.00") + "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerAnt>"
           "</ideEstabLot></idePeriodo>";
    return s;
  }();
  EXPECT_THAT(S1200(kCpfAna), HasSubstr("</dmDev><dmDev><ideDmDev>FP202503-DEMO0001-40</ideDmDev><codCateg>101"
                                        "</codCateg><infoPerAnt><ideADC><dtAcConv>2025-02-20</dtAcConv><tpAcConv>C"
                                        "</tpAcConv><dsc>Convenção coletiva 2025: reajuste de 3%</dsc><remunSuc>N"
                                        "</remunSuc>" + anterior + "</ideADC></infoPerAnt></dmDev>"));
  // A grouped competence after the period declared is refused.
  Conexao().Executar("UPDATE PERIODOCALCULO SET COMPET = '2025-05-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 42");
  EXPECT_THAT(Erro("S-1200", {{"COMPET", TnValor(kMarco2025)}, {"CPFFUNC", std::string(kCpfAna)}, {"INDAPURACAO", 1}}),
              HasSubstr("competência 05/2025 das diferenças posterior ao período de apuração"));
}

// A person with two contracts: one dmDev each, with its own registration.
TEST_P(EventosPeriodicosDemo, S1200DeTrabalhadorComDoisContratos) {
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 9}, {"CODIGOFUNCPESSOA", 1},
                                 {"MATRICULAESOCIAL", std::string("DEMO0009")}, {"CATEGESOCIAL", 101},
                                 {"CODIGOTIPOCONTR", 1}, {"DATAADM", TnValor(TnData::DeAnoMesDia(2025, 1, 2))}});
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCPERCALCULO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 9},
                                 {"GERARESOCIAL", 1}, {"DATAPGTOFOLHA", TnValor(TnData::DeAnoMesDia(2025, 4, 4))}});
  fw::teste::InserirLinhaMinima(Conexao(), "IMPOSTOCALCULO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 9}, {"SEQ", 1},
                                 {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")}});
  fw::teste::InserirLinhaMinima(Conexao(), "CALCULOEVENTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 9},
                                 {"CODIGOEVENTO", 1}, {"REFEREVENTO", TnDecimal(10)},
                                 {"VALOREVENTO", TnDecimal::DeTexto("500.00")}});
  const std::string xml = S1200(kCpfAna);
  EXPECT_THAT(xml, HasSubstr("<ideDmDev>ANTERIOR-2025-03-0001</ideDmDev>"));
  EXPECT_THAT(xml, HasSubstr("</dmDev><dmDev><ideDmDev>FP202503-DEMO0009</ideDmDev><codCateg>101</codCateg>"
                             "<infoPerApur>" + Estab("DEMO0009", Item("1", "10.00", "500.00")) + "</infoPerApur>"));
}

// The rectification of a processed S-1200 goes as indRetif 2 with its
// receipt; a transaction that rectifies nothing goes as an original.
TEST_P(EventosPeriodicosDemo, S1200RetificacaoComRecibo) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 501, "S-1200", kStatusProcessado, "1.1.0000000000000000501");
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 502, "S-1200", kStatusAgendada, nullptr, kOperacaoRetificacao);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = 501 WHERE CODIGOESOCIALTRANSACAO = 502");
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 503, "S-1200", kStatusAgendada, nullptr, kOperacaoAlteracao);
  const std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(kMarco2025)}, {"CPFFUNC", std::string(kCpfBruno)},
                                           {"INDAPURACAO", 1}};
  EXPECT_THAT(Gerar("S-1200", kOperacaoRetificacao, chave, 502),
              HasSubstr("<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000501</nrRecibo>"
                        "<indApuracao>1</indApuracao>"));
  EXPECT_THAT(Gerar("S-1200", kOperacaoAlteracao, chave, 503), HasSubstr("<ideEvento><indRetif>1</indRetif><indApuracao>1"));
}

// A worker with a contract outside the system (infoMV with the other
// company's inscription and INSS base) and a process on his IRRF.
TEST_P(EventosPeriodicosDemo, S1200ComMultiplosVinculosEProcesso) {
  Sql("UPDATE FUNCPERCALCULO SET INDMV = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 2");
  fw::teste::InserirLinhaMinima(Conexao(), "OUTRAEMPRESA",
                                {{"CODIGOOUTEMP", 901}, {"TIPOINSCR", 2},
                                 {"INSCRFEDERAL", std::string("11.222.333/0001-81")}});
  fw::teste::InserirLinhaMinima(Conexao(), "MULTIPLOVINCFORATAVIREL",
                                {{"TIPOMULTVINCULO", 1}, {"INSCRFEDERAL", std::string("987.654.321-00")},
                                 {"CODIGOOUTEMP", 901}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2024, 1, 1))},
                                 {"CATEGESOCIAL", 101}, {"ORDEMCALCULO", 1}});
  fw::teste::InserirLinhaMinima(Conexao(), "MULTVINCFORATAVIRELBASE",
                                {{"TIPOMULTVINCULO", 1}, {"INSCRFEDERAL", std::string("987.654.321-00")},
                                 {"CODIGOOUTEMP", 901}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2024, 1, 1))},
                                 {"COMPETINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                                 {"COMPETFINAL", TnValor(TnData::DeAnoMesDia(2025, 12, 1))},
                                 {"INSSBASEMENSAL", TnDecimal::DeTexto("1500.00")}});
  bookkeeping::teste::GravarProcessoDemonstracao(Conexao());
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCPROCESSO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"ABRANGENCIADECISAO", 1},
                                 {"CODIGOPROCESSOJUDADM", 3}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                                 {"DATAFINAL", TnValor(TnData::DeAnoMesDia(2025, 12, 31))}});
  EXPECT_THAT(S1200(kCpfBruno),
              HasSubstr("<ideTrabalhador><cpfTrab>98765432100</cpfTrab><infoMV><indMV>1</indMV><remunOutrEmpr>"
                        "<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><codCateg>101</codCateg><vlrRemunOE>1500.00"
                        "</vlrRemunOE></remunOutrEmpr></infoMV><procJudTrab><tpTrib>1</tpTrib><nrProcJud>"
                        "00012345420254036100</nrProcJud><codSusp>1</codSusp></procJudTrab></ideTrabalhador>"));
}

// The competence's periodic events recorded in one run: one S-1200 per CPF
// with receipts, one S-1210 per CPF paid in the month (none in March: the
// receipts are paid in April), the S-1280 skipped (nothing to inform), the
// closing after them. A second run skips what is on its way; once processed,
// an unchanged CPF is skipped and a changed one rectified.
TEST_P(EventosPeriodicosDemo, GeracaoDosEventosPeriodicosDaCompetencia) {
  TnPedidoEventosPeriodicos pedido = PedidoDeMarco();
  pedido.fecharCompetencia = true;
  const auto rodar = [&] { return GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), pedido); };
  TnResultadoEventosPeriodicos r = rodar();
  ASSERT_EQ(r.eventos.size(), 4u) << r.Texto();
  EXPECT_EQ(r.eventos[0].gravados, 4) << r.Texto();  // Ana, Bruno, Carla and Daniel
  EXPECT_EQ(r.eventos[1].gravados, 0) << r.Texto();
  EXPECT_EQ(r.eventos[2].gravados, 0) << r.Texto();
  EXPECT_EQ(r.eventos[3].gravados, 1) << r.Texto();
  EXPECT_THAT(r.Texto(), HasSubstr("S-1280: 0 gravado(s), 1 ignorado(s), 0 recusado(s)\n  ignorado: Empresa 1, "
                                   "evento S-1280: a competência 03/2025 não tem informações complementares a prestar."));
  EXPECT_EQ(Linhas("SELECT D.CPFFUNC, D.INDAPURACAO, T.OPERACAO, T.STATUS FROM ESOCIALDADOSS1200 D JOIN "
                   "ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
                   "D.CODIGOESOCIALTRANSACAO WHERE D.CPFFUNC = '12345678909'"),
            "12345678909,1,1,0;");

  pedido.fecharCompetencia = false;
  r = rodar();
  EXPECT_EQ(r.eventos[0].gravados, 0);
  EXPECT_EQ(r.eventos[0].ignorados.size(), 4u) << r.Texto();
  EXPECT_THAT(r.Texto(), HasSubstr("ainda não foi processada"));

  // Processed as sent: the same demonstratives are skipped; Ana's changed
  // salary is a rectification of her processed event.
  auto transacoes = Conexao().Abrir(
      "SELECT D.CODIGOESOCIALTRANSACAO, D.CPFFUNC FROM ESOCIALDADOSS1200 D ORDER BY D.CODIGOESOCIALTRANSACAO");
  for (; !transacoes->Eof(); transacoes->Next()) {
    const std::int64_t codigo = transacoes->Fields(0).Valor().ComoInt64();
    const std::string xml = S1200(transacoes->Fields(1).ComoString().c_str());
    GravarXMLTransacao(Conexao(), 1, codigo, xml);
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = :R WHERE CODIGOESOCIALTRANSACAO = :T",
                       {{"R", "1.1." + std::to_string(codigo)}, {"T", codigo}});
  }
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 3100 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND "
      "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 1");
  r = rodar();
  EXPECT_EQ(r.eventos[0].gravados, 1) << r.Texto();
  EXPECT_EQ(r.eventos[0].ignorados.size(), 3u) << r.Texto();
  EXPECT_THAT(r.Texto(), HasSubstr("sem alteração nos demonstrativos"));
  EXPECT_EQ(Linhas("SELECT T.OPERACAO, T.STATUS, R.CPFFUNC FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 R ON "
                   "R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAORETIF "
                   "WHERE T.EVENTO = 'S-1200'"),
            "4,0,12345678909;");

  // April pays the March receipts: one S-1210 per CPF.
  pedido.compet = TnData::DeAnoMesDia(2025, 4, 1);
  r = rodar();
  EXPECT_EQ(r.eventos[1].gravados, 4) << r.Texto();
}

// "Eventos iniciais": the table events of what is in force go first, each
// key once, made by their writers (a pay item without its eSocial nature is
// refused and listed); a second run records nothing new.
TEST_P(EventosPeriodicosDemo, EventosIniciaisDasTabelasAntesDosPeriodicos) {
  TnPedidoEventosPeriodicos pedido = PedidoDeMarco();
  pedido.eventosIniciais = true;
  TnResultadoEventosPeriodicos r = GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), pedido);
  ASSERT_EQ(r.eventos.size(), 7u) << r.Texto();
  EXPECT_EQ(r.eventos[0].evento, "S-1005");
  EXPECT_EQ(r.eventos[1].evento, "S-1010");
  EXPECT_EQ(r.eventos[2].evento, "S-1020");
  EXPECT_EQ(r.eventos[3].evento, "S-1070");
  EXPECT_EQ(r.eventos[4].evento, "S-1200");
  for (int i : {0, 2, 3}) EXPECT_TRUE(r.eventos[i].recusados.empty()) << r.Texto();
  EXPECT_EQ(r.eventos[0].gravados, 1) << r.Texto();  // the establishment
  EXPECT_GT(r.eventos[1].gravados, 0) << r.Texto();
  EXPECT_THAT(r.Texto(), HasSubstr("recusado: CODIGOEVENTO 100: Empresa 1, evento S-1010: campo "
                                   "EVENTOHISTORICO.CODIGOEVENTOESOCIAL do evento 100 não informado."));
  EXPECT_EQ(r.eventos[2].gravados, 1) << r.Texto();  // the demo's lotação 1
  EXPECT_EQ(r.eventos[3].gravados, 1) << r.Texto();  // its process
  EXPECT_EQ(r.eventos[4].gravados, 4) << r.Texto();
  EXPECT_EQ(Linhas("SELECT T.OPERACAO, T.STATUS FROM ESOCIALDADOSS1020 D JOIN ESOCIALTRANSACAO T ON "
                   "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
                   "WHERE D.CODIGOLOTACAO = 1"),
            "1,0;");
  r = GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), pedido);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.eventos[i].gravados, 0) << r.Texto();
  EXPECT_THAT(r.Texto(), HasSubstr("CODIGOLOTACAO 1: já carregado (transação "));
}

// Ana's S-1200 and S-1210 the run recorded, each into a lot on its own; the
// loopback processing return carries the totaliser built from the event's
// own figures (S-5001: the INSS of 253,41 on 3.000,00 of her establishment
// and lotação; S-5002: the payment of her March receipt on 04/04/2025 with
// its income, tax and official pension): the transaction ends processed (8)
// with its receipt, and the return is stored under the same transaction.
TEST_P(EventosPeriodicosDemo, LoteERetornoComTotalizadores) {
  GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), PedidoDeMarco());
  TnPedidoEventosPeriodicos abril = PedidoDeMarco();
  abril.compet = TnData::DeAnoMesDia(2025, 4, 1);
  GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), abril);
  const std::string s1200 = LoteERetorno(
      "S-1200", "S5001", "1.1.0000000000000000077",
      "<ideEvento><nrRecArqBase>1.1.0000000000000000077</nrRecArqBase><indApuracao>1</indApuracao><perApur>2025-03"
      "</perApur></ideEvento>" + std::string(kEmpregadorDemo) + "<ideTrabalhador><cpfTrab>12345678909</cpfTrab>"
      "</ideTrabalhador><infoCpCalc><tpCR>108201</tpCR><vrCpSeg>253.41</vrCpSeg><vrDescSeg>253.41</vrDescSeg>"
      "</infoCpCalc><infoCp><classTrib>99</classTrib><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
      "<codLotacao>1</codLotacao><infoCategIncid><matricula>DEMO0001</matricula><codCateg>101</codCateg><infoBaseCS>"
      "<ind13>0</ind13><tpValor>11</tpValor><valor>3000.00</valor></infoBaseCS></infoCategIncid></ideEstabLot>"
      "</infoCp>");
  EXPECT_EQ(Linhas("SELECT PERAPUR, CPFTRAB FROM ESOCIALEVENTORETORNO5001" + s1200), "01/03/2025,12345678909;");
  EXPECT_EQ(Linhas("SELECT TPCR, VRCPSEG FROM ESOCIALRET5001INFOCPCALC" + s1200), "108201,253.41;");
  const std::string s1210 = LoteERetorno(
      "S-1210", "S5002", "1.1.0000000000000000078",
      "<ideEvento><nrRecArqBase>1.1.0000000000000000078</nrRecArqBase><perApur>2025-04</perApur></ideEvento>" +
          std::string(kEmpregadorDemo) +
          "<ideTrabalhador><cpfBenef>12345678909</cpfBenef><dmDev><perRef>2025-03</perRef><ideDmDev>"
          "ANTERIOR-2025-03-0001</ideDmDev><tpPgto>1</tpPgto><dtPgto>2025-04-04</dtPgto><codCateg>101</codCateg>"
          "<infoIR><tpInfoIR>11</tpInfoIR><valor>3000.00</valor></infoIR><infoIR><tpInfoIR>31</tpInfoIR><valor>13.20"
          "</valor></infoIR>" + ApuracaoIRRF("totApurMen") + "</dmDev><totInfoIR>" + ApuracaoIRRF("consolidApurMen") +
          "</totInfoIR></ideTrabalhador>");
  EXPECT_EQ(Linhas("SELECT PERAPUR, CPFBENEF FROM ESOCIALEVENTORETORNO5002" + s1210), "01/04/2025,12345678909;");
  EXPECT_EQ(Linhas("SELECT IDEDMDEV, DTPGTO FROM ESOCIALRET5002DMDEV" + s1210), "ANTERIOR-2025-03-0001,04/04/2025;");
  EXPECT_EQ(Linhas("SELECT CRMEN, VLRRENDTRIB, VLRPREVOFICIAL, VLRCRMEN FROM ESOCIALRET5002TOTAPURMEN" + s1210),
            "056107,3000.00,253.41,13.20;");
}

// The exclusion of a processed S-1200 the run recorded still names its
// receipt, the worker and the period it declared.
TEST_P(EventosPeriodicosDemo, S3000DeRemuneracaoProcessada) {
  GravarEventosPeriodicos(TnContextoHost::Atual(), Conexao(), PedidoDeMarco());
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000000000077' WHERE CODIGOESOCIALTRANSACAO = "
      "(SELECT D.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS1200 D WHERE D.CPFFUNC = '12345678909')");
  auto lista = Conexao().Abrir(
      "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.EVENTO FROM ESOCIALTRANSACAO T WHERE T.RECIBO = "
      "'1.1.0000000000000000077'");
  lista->First();
  TnRuveSocialControleEventoS3000 s3000(eSocialRuv(TnContextoHost::Atual()));
  const std::vector<std::int64_t> novas = s3000.PrepararEventoS3000Manualmente(*lista);
  ASSERT_EQ(novas.size(), 1u);
  EXPECT_THAT(Gerar("S-3000", kOperacaoInclusao, {}, novas.front()),
              HasSubstr("<infoExclusao><tpEvento>S-1200</tpEvento><nrRecEvt>1.1.0000000000000000077</nrRecEvt>"
                        "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><ideFolhaPagto><indApuracao>1"
                        "</indApuracao><perApur>2025-03</perApur></ideFolhaPagto></infoExclusao>"));
}

// A receipt paying an alimony (incidence 51) needs a beneficiary's row in the
// calculation's IRRF details: without it the group would go empty; with it
// the payment carries penAlim, and infoDep for a beneficiary the dependant
// registry does not carry. A private-pension item (incidence 46) without
// its amount in the details is refused.
TEST_P(EventosPeriodicosDemo, S1210PensaoAlimenticiaNosGruposDeIRRF) {
  fw::teste::InserirLinhaMinima(Conexao(), "CALCULOEVENTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                 {"CODIGOEVENTO", 75}, {"VALOREVENTO", TnDecimal::DeTexto("300.00")}});
  const std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 4, 1))},
                                           {"CPFFUNC", std::string(kCpfAna)}};
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("CALCULOIRRF.INCIDESOCIALIRRF"),
                    HasSubstr("o pagamento de 04/04/2025 do contrato 1 (período 1) paga o evento 75 (Pensão "
                              "Alimentícia), de incidência de IRRF 51, e o cálculo não tem os detalhes de IRRF")));
  const auto detalhe = [&](const char* cpf, int incidencia) {
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOIRRF",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                   {"INDRRA", std::string("N")}, {"CPF", std::string(cpf)},
                                   {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 4, 4))},
                                   {"INCIDESOCIALIRRF", incidencia}, {"VALOR", TnDecimal::DeTexto("300.00")}});
  };
  detalhe(kCpfAna, 51);  // under the worker's own CPF: no beneficiary named
  EXPECT_THAT(Erro("S-1210", chave), HasSubstr("o CPF de cada beneficiário com o valor da sua pensão"));
  fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1},
                                 {"NOMEBENEF", std::string("Pedro Souza")}, {"CPFBENEF", std::string("529.982.247-25")},
                                 {"DATANASC", TnValor(TnData::DeAnoMesDia(2015, 6, 1))}});
  detalhe("529.982.247-25", 51);
  EXPECT_THAT(S1210(kCpfAna),
              HasSubstr("</infoPgto><infoIRComplem><infoDep><cpfDep>52998224725</cpfDep><dtNascto>2015-06-01"
                        "</dtNascto><nome>Pedro Souza</nome></infoDep><infoIRCR><tpCR>056107</tpCR><penAlim><tpRend>11"
                        "</tpRend><cpfDep>52998224725</cpfDep><vlrDedPenAlim>300.00</vlrDedPenAlim></penAlim>"
                        "</infoIRCR></infoIRComplem></ideBenef>"));
  Sql("UPDATE EVENTO SET INCIDESOCIALIRRF = 46 WHERE CODIGOEVENTO = 75");
  EXPECT_THAT(Erro("S-1210", chave), AllOf(HasSubstr("CALCULOIRRF.INCIDESOCIALIRRF"),
                                           HasSubstr("(o valor da contribuição sob o CPF do trabalhador)")));
}

// A receipt of accumulated income (its IRRF details INDRRA "S") declares its
// income tax under the accumulated income's revenue code: each alimony as
// income kind 18 and the plan's complementary pension; no dependant's
// deduction (the layout takes none there). The month's own income keeps the
// wages' code beside it.
TEST_P(EventosPeriodicosDemo, S1210DeRendimentosRecebidosAcumuladamente) {
  const std::vector<TnCampoOperacao> chave = ItemDeAnaComIncidencia("300.00", 51);
  Sql("UPDATE CALCULOIRRF SET INDRRA = 'S' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1");
  const auto detalhe = [&](const char* rra, const char* cpf, int incidencia, const char* valor) {
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOIRRF",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                   {"INDRRA", std::string(rra)}, {"CPF", std::string(cpf)},
                                   {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 4, 4))},
                                   {"INCIDESOCIALIRRF", incidencia}, {"VALOR", TnDecimal::DeTexto(valor)}});
  };
  // An alimony under the worker's own CPF names no beneficiary, of
  // accumulated income as of the month's.
  detalhe("S", "123.456.789-09", 51, "300.00");
  EXPECT_THAT(Erro("S-1210", chave), HasSubstr("o CPF de cada beneficiário com o valor da sua pensão"));
  fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1},
                                 {"NOMEBENEF", std::string("Pedro Souza")}, {"CPFBENEF", std::string("529.982.247-25")},
                                 {"DATANASC", TnValor(TnData::DeAnoMesDia(2015, 6, 1))}});
  detalhe("S", "529.982.247-25", 51, "300.00");
  detalhe("S", "602.214.076-50", 11, "189.59");  // a dependant's deduction: not under this code
  const std::string rra =
      "</infoPgto><infoIRComplem><infoDep><cpfDep>52998224725</cpfDep><dtNascto>2015-06-01</dtNascto><nome>Pedro "
      "Souza</nome></infoDep><infoIRCR><tpCR>188901</tpCR><penAlim><tpRend>18</tpRend><cpfDep>52998224725</cpfDep>"
      "<vlrDedPenAlim>300.00</vlrDedPenAlim></penAlim></infoIRCR></infoIRComplem></ideBenef>";
  const std::string xml = S1210(kCpfAna);
  EXPECT_THAT(xml, HasSubstr(rra));
  EXPECT_THAT(xml, AllOf(Not(HasSubstr("dedDepen")), Not(HasSubstr("056107"))));
  // The plan's complementary pension paid out of the accumulated income.
  Sql("INSERT INTO FUNCPREVIDCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVIDCOMP, DATAINICIAL) VALUES "
      "(1, 1, 1, '2025-01-01')");
  detalhe("S", "123.456.789-09", 46, "80.00");
  EXPECT_THAT(S1210(kCpfAna),
              HasSubstr("<infoIRCR><tpCR>188901</tpCR><penAlim><tpRend>18</tpRend><cpfDep>52998224725</cpfDep>"
                        "<vlrDedPenAlim>300.00</vlrDedPenAlim></penAlim><previdCompl><tpPrev>1</tpPrev><cnpjEntidPC>"
                        "11222333000181</cnpjEntidPC><vlrDedPC>80.00</vlrDedPC></previdCompl></infoIRCR>"
                        "</infoIRComplem>"));
  // A month's own alimony beside it keeps the wages' code, first.
  detalhe("N", "529.982.247-25", 52, "50.00");
  EXPECT_THAT(S1210(kCpfAna),
              HasSubstr("</infoDep><infoIRCR><tpCR>056107</tpCR><penAlim><tpRend>12</tpRend><cpfDep>52998224725"
                        "</cpfDep><vlrDedPenAlim>50.00</vlrDedPenAlim></penAlim></infoIRCR><infoIRCR><tpCR>188901"
                        "</tpCR><penAlim><tpRend>18</tpRend>"));
}

// A complementary-pension item (incidence 46, and the 13th salary's 47)
// goes in previdCompl under the plan the contract takes part in on the
// payment date (FUNCPREVIDCOMPL, the entity's CNPJ of PREVPRIVADA): refused
// without a plan, with two plans in force neither of which is the
// contract's plan (FUNCPREVPRIVADA), and with a plan of another kind; of
// two in force, the contract's plan takes the amounts.
TEST_P(EventosPeriodicosDemo, S1210PrevidenciaComplementar) {
  const std::vector<TnCampoOperacao> chave = ItemDeAnaComIncidencia("150.00", 46);
  for (const auto& [incidencia, valor] : {std::pair{46, "120.00"}, std::pair{47, "30.00"}})
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOIRRF",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                   {"INDRRA", std::string("N")}, {"CPF", std::string("123.456.789-09")},
                                   {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 4, 4))},
                                   {"INCIDESOCIALIRRF", incidencia}, {"VALOR", TnDecimal::DeTexto(valor)}});
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("FUNCPREVIDCOMPL.CODIGOPREVIDCOMP do contrato 1 no pagamento de 04/04/2025"),
                    HasSubstr("o contrato não tem plano de previdência complementar na data")));
  // The demo's plan 1 (11.222.333/0001-81, a private pension) and another.
  Sql("INSERT INTO PREVPRIVADA (CODIGOPREVPRIVADA, TPPREV, INSCRFEDERAL, NOMEENTIDADE) VALUES "
      "(2, 1, '33.445.566/0001-86', 'Outra Previdência')");
  Sql("INSERT INTO FUNCPREVIDCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVIDCOMP, DATAINICIAL) VALUES "
      "(1, 1, 1, '2025-01-01')");
  const auto previdencia = [](const char* cnpj) {
    return std::string("</infoPgto><infoIRComplem><infoIRCR><tpCR>056107</tpCR><previdCompl><tpPrev>1</tpPrev>"
                       "<cnpjEntidPC>") + cnpj + "</cnpjEntidPC><vlrDedPC>120.00</vlrDedPC><vlrDedPC13>30.00"
                       "</vlrDedPC13></previdCompl></infoIRCR></infoIRComplem></ideBenef>";
  };
  EXPECT_THAT(S1210(kCpfAna), HasSubstr(previdencia("11222333000181")));
  // A plan ended before the payment is not in force.
  Sql("INSERT INTO FUNCPREVIDCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVIDCOMP, DATAINICIAL, DATAFINAL) "
      "VALUES (1, 1, 2, '2024-01-01', '2025-03-31')");
  EXPECT_THAT(S1210(kCpfAna), HasSubstr(previdencia("11222333000181")));
  Sql("UPDATE FUNCPREVIDCOMPL SET DATAFINAL = NULL WHERE CODIGOPREVIDCOMP = 2");
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("FUNCPREVIDCOMPL.CODIGOPREVIDCOMP"), HasSubstr("com os planos 1, 2 em vigor"),
                    HasSubstr("o cálculo não separa as contribuições por plano")));
  fw::teste::InserirLinhaMinima(Conexao(), "FUNCPREVPRIVADA",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPREVPRIVADA", 2}});
  EXPECT_THAT(S1210(kCpfAna), HasSubstr(previdencia("33445566000186")));
  Sql("UPDATE PREVPRIVADA SET TPPREV = 2 WHERE CODIGOPREVPRIVADA = 2");
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("PREVPRIVADA.TPPREV do plano de previdência 2 é FAPI"),
                    HasSubstr("deduziu contribuição de previdência privada (incidência de IRRF 46)")));
}

// A health-plan item (incidence 67) needs the receipt's health-plan amounts
// (CALCULOFUNCPLANOSAUDE): with them, one planSaude per operator with the
// holder's amount and each dependant's by the dependant registry's CPF; a
// reimbursement stays out; an operator without CNPJ is refused.
TEST_P(EventosPeriodicosDemo, S1210PlanoDeSaude) {
  const std::vector<TnCampoOperacao> chave = ItemDeAnaComIncidencia("250.00", 67);
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("CALCULOFUNCPLANOSAUDE.VALOR"),
                    HasSubstr("paga o evento 75 (Pensão Alimentícia), de incidência de IRRF 67, e o pagamento não "
                              "tem o detalhamento do plano de saúde")));
  for (const char* linha : {"1, NULL, 2, 200.00", "2, 1, 2, 50.00", "3, NULL, 5, 80.00"})
    Sql(std::string("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAPGTO, "
                    "TIPO, CODIGOPERCALCULO, SEQ, CODIGODEPEND, TIPODESPESA, VALOR) VALUES (1, 1, 50, '2025-04-04', 1, "
                    "1, ") + linha + ")");
  EXPECT_THAT(S1210(kCpfAna),
              HasSubstr("</infoPgto><infoIRComplem><planSaude><cnpjOper>33445566000186</cnpjOper><vlrSaudeTit>200.00"
                        "</vlrSaudeTit><infoDepSau><cpfDep>60221407650</cpfDep><vlrSaudeDep>50.00</vlrSaudeDep>"
                        "</infoDepSau></planSaude></infoIRComplem></ideBenef>"));
  Sql("UPDATE OUTRAEMPRESA SET INSCRFEDERAL = NULL WHERE CODIGOOUTEMP = 50");
  EXPECT_THAT(Erro("S-1210", chave), HasSubstr("OUTRAEMPRESA.INSCRFEDERAL"));
}

// An amount a process suspended (incidence 9XXX) needs the payment date's
// process: without it the S-1210 is refused naming the table; with it the
// payment carries infoProcRet with its values, the suspended deduction and
// its beneficiary.
TEST_P(EventosPeriodicosDemo, S1210ProcessoQueSuspendeuARetencao) {
  fw::teste::InserirLinhaMinima(Conexao(), "CALCULOEVENTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                                 {"CODIGOEVENTO", 75}, {"VALOREVENTO", TnDecimal::DeTexto("300.00")}});
  Sql("UPDATE EVENTO SET INCIDESOCIALIRRF = 9011 WHERE CODIGOEVENTO = 75");
  const std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 4, 1))},
                                           {"CPFFUNC", std::string(kCpfAna)}};
  EXPECT_THAT(Erro("S-1210", chave),
              AllOf(HasSubstr("IRRFFOLHAINFOPROCRET.NRPROCRET"),
                    HasSubstr("paga o evento 75 (Pensão Alimentícia), de incidência de IRRF 9011, e o pagamento não "
                              "tem o processo que suspendeu a retenção")));
  const TnData pagamento = TnData::DeAnoMesDia(2025, 4, 4);
  const std::map<std::string, TnValor> processo{{"CODIGOEMPRESA", 1},
                                                {"CODIGOFUNCCONTR", 1},
                                                {"DATAPGTO", TnValor(pagamento)},
                                                {"TPPROCRET", 2},
                                                {"NRPROCRET", std::string("00012345620254010001")},
                                                {"CODSUSP", 1}};
  fw::teste::InserirLinhaMinima(Conexao(), "IRRFFOLHAINFOPROCRET", processo);
  auto valores = processo;
  valores["INDAPURACAO"] = 1;
  valores["VLRNRETIDO"] = TnDecimal::DeTexto("150.00");
  valores["VLRDEPJUD"] = TnDecimal::DeTexto("150.00");
  fw::teste::InserirLinhaMinima(Conexao(), "IRRFFOLHAINFOPROCRETINFVLR", valores);
  auto deducao = processo;
  deducao["INDAPURACAO"] = 1;
  deducao["SEQDEDSUSP"] = 1;
  deducao["INDTPDEDUCAO"] = 7;
  deducao["VLRDEDSUSP"] = TnDecimal::DeTexto("189.59");
  fw::teste::InserirLinhaMinima(Conexao(), "IRRFFOLHAINFOPROCRETDEDUSP", deducao);
  auto beneficiario = processo;
  beneficiario["INDAPURACAO"] = 1;
  beneficiario["SEQDEDSUSP"] = 1;
  beneficiario["CPFDEPEND"] = std::string("529.982.247-25");
  beneficiario["VLRDEPENSUSP"] = TnDecimal::DeTexto("189.59");
  fw::teste::InserirLinhaMinima(Conexao(), "IRRFFOLHAINFOPROCRETBENEFPEN", beneficiario);
  EXPECT_THAT(S1210(kCpfAna),
              HasSubstr("<infoIRCR><tpCR>056107</tpCR><infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>"
                        "00012345620254010001</nrProcRet><codSusp>1</codSusp><infoValores><indApuracao>1"
                        "</indApuracao><vlrNRetido>150.00</vlrNRetido><vlrDepJud>150.00</vlrDepJud><dedSusp>"
                        "<indTpDeducao>7</indTpDeducao><vlrDedSusp>189.59</vlrDedSusp><benefPen><cpfDep>52998224725"
                        "</cpfDep><vlrDepenSusp>189.59</vlrDepenSusp></benefPen></dedSusp></infoValores>"
                        "</infoProcRet></infoIRCR></infoIRComplem></ideBenef>"));
}

// A vacation receipt the March payroll integrates (FERIASEVDCTO): its own
// dmDev in the S-1200 of March, with the receipt's items, and its payment
// in the S-1210 of the month it was paid, perRef the integrating month.
TEST_P(EventosPeriodicosDemo, FeriasIntegradasNaCompetencia) {
  const TnData aquisitivo = TnData::DeAnoMesDia(2024, 6, 3), inicio = TnData::DeAnoMesDia(2025, 3, 10);
  fw::teste::InserirLinhaMinima(Conexao(), "RECIBOFERIAS",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", TnValor(aquisitivo)},
                                 {"DATAINICIALFERIAS", TnValor(inicio)}, {"SEQRECIBOFERIAS", 1},
                                 {"DATAFINALFERIAS", TnValor(TnData::DeAnoMesDia(2025, 3, 19))},
                                 {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 3, 7))}});
  for (const auto& [evento, ref, valor] : std::vector<std::tuple<int, const char*, const char*>>{
           {150, "10", "733.33"}, {153, "0", "244.44"}, {5020, "0", "900.00"}})
    fw::teste::InserirLinhaMinima(Conexao(), "FERIASEVENTO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", TnValor(aquisitivo)},
                                   {"DATAINICIALFERIAS", TnValor(inicio)}, {"SEQRECIBOFERIAS", 1},
                                   {"CODIGOEVENTO", evento}, {"REFEREVENTO", TnDecimal::DeTexto(ref)},
                                   {"VALOREVENTO", TnDecimal::DeTexto(valor)}});
  fw::teste::InserirLinhaMinima(Conexao(), "FERIASEVDCTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 2},
                                 {"DATAINICIAL", TnValor(aquisitivo)}, {"DATAINICIALFERIAS", TnValor(inicio)},
                                 {"CODIGOEVENTO", 150}, {"SEQRECIBOFERIAS", 1}, {"SEQ", 1}});
  EXPECT_THAT(S1200(kCpfBruno), HasSubstr("</dmDev><dmDev><ideDmDev>FE202503101-DEMO0002</ideDmDev><codCateg>101"
                                          "</codCateg><infoPerApur>" +
                                          Estab("DEMO0002", Item("150", "10.00", "733.33") +
                                                                Item("153", nullptr, "244.44")) +
                                          "</infoPerApur></dmDev></evtRemun>"));
  EXPECT_THAT(S1210(kCpfBruno, kMarco2025),
              HasSubstr(Pagamento("2025-03-07", 1, "2025-03", "FE202503101-DEMO0002", "900.00") + "</ideBenef>"));
}

// A negative value is refused naming the item; a CPF without receipts in
// the period is refused naming the period.
TEST_P(EventosPeriodicosDemo, S1200Recusas) {
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = -5 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND "
      "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 71");
  EXPECT_THAT(Erro("S-1200", {{"COMPET", TnValor(kMarco2025)}, {"CPFFUNC", std::string(kCpfAna)}, {"INDAPURACAO", 1}}),
              AllOf(HasSubstr("CALCULOEVENTO.VALOREVENTO"), HasSubstr("evento 71 (IRRF)")));
  EXPECT_THAT(Erro("S-1200", {{"COMPET", TnValor(TnData::DeAnoMesDia(2024, 1, 1))},
                              {"CPFFUNC", std::string(kCpfAna)}, {"INDAPURACAO", 1}}),
              HasSubstr("não tem demonstrativos de pagamento no período 2024-01"));
}

// April 2025 pays the three March receipts on 04/04, each its net, under
// the identifier its S-1200 declared.
TEST_P(EventosPeriodicosDemo, S1210DeAbrilPagaOsRecibosDeMarco) {
  const std::string ana = S1210(kCpfAna);
  EXPECT_THAT(ana, HasSubstr("<ideEvento><indRetif>1</indRetif><perApur>2025-04</perApur><tpAmb>2</tpAmb>"));
  EXPECT_THAT(ana, HasSubstr("<ideBenef><cpfBenef>12345678909</cpfBenef>" +
                             Pagamento("2025-04-04", 1, "2025-03", "ANTERIOR-2025-03-0001", "2733.39") +
                             "</ideBenef></evtPgtos>"));
  EXPECT_THAT(S1210(kCpfBruno), HasSubstr(Pagamento("2025-04-04", 1, "2025-03", "FP202503-DEMO0002", "2187.52")));
  EXPECT_THAT(S1210(kCpfCarla), HasSubstr(Pagamento("2025-04-04", 1, "2025-03", "FP202503-DEMO0003", "842.00")));
  // The dependants the calculation deducted (its IRRF details): Bruno's
  // mother, Carla's two children, each under the monthly income.
  const auto deducao = [](const char* cpf) {
    return std::string("<dedDepen><tpRend>11</tpRend><cpfDep>") + cpf + "</cpfDep><vlrDedDep>189.59</vlrDedDep></dedDepen>";
  };
  EXPECT_THAT(S1210(kCpfBruno), HasSubstr("</infoPgto><infoIRComplem><infoIRCR><tpCR>056107</tpCR>" +
                                          deducao("31592653588") + "</infoIRCR></infoIRComplem></ideBenef>"));
  EXPECT_THAT(S1210(kCpfCarla), HasSubstr("<infoIRCR><tpCR>056107</tpCR>" + deducao("14142135651") +
                                          deducao("16180339805") + "</infoIRCR>"));
  EXPECT_THAT(Erro("S-1210", {{"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))}, {"CPFFUNC", std::string(kCpfAna)}}),
              HasSubstr("não tem pagamentos no mês 03/2025"));
}

// A period paid in instalments: the month's instalments summed on the
// latest date; the next month's stays for its own S-1210.
TEST_P(EventosPeriodicosDemo, S1210DePeriodoEmParcelas) {
  for (const char* linha : {"'2025-04-04', 1000.00", "'2025-04-20', 1500.00", "'2025-05-05', 233.39"})
    Sql(std::string("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAPGTO, "
                    "VALORLIQUIDO) VALUES (1, 1, 1, ") + linha + ")");
  EXPECT_THAT(S1210(kCpfAna), HasSubstr(Pagamento("2025-04-20", 1, "2025-03", "ANTERIOR-2025-03-0001", "2500.00") +
                                        "</ideBenef>"));
  EXPECT_THAT(S1210(kCpfAna, TnData::DeAnoMesDia(2025, 5, 1)),
              HasSubstr(Pagamento("2025-05-05", 1, "2025-03", "ANTERIOR-2025-03-0001", "233.39")));
}

// A termination paid in the month: tpPgto 2, perRef the dismissal's month,
// the termination's identifier; a net that is a debt pays 0.
TEST_P(EventosPeriodicosDemo, S1210DeRescisao) {
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPLEMENTAR", 0},
                                 {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 3, 31))},
                                 {"DATAPGTORESC", TnValor(TnData::DeAnoMesDia(2025, 4, 9))}});
  fw::teste::InserirLinhaMinima(Conexao(), "RESCISAOEVENTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPLEMENTAR", 0},
                                 {"CODIGOEVENTO", 5020}, {"VALOREVENTO", TnDecimal::DeTexto("-10.00")}});
  EXPECT_THAT(S1210(kCpfBruno), HasSubstr(Pagamento("2025-04-04", 1, "2025-03", "FP202503-DEMO0002", "2187.52") +
                                          Pagamento("2025-04-09", 2, "2025-03", "RS0-DEMO0002", "0.00")));
}

// The plan that takes a payment's complementary-pension contributions.
TEST(PlanoPrevidencia, EscolhaEntreOsPlanosDoContrato) {
  const TnPlanoPrevidencia a{1, 1, "11222333000181"}, b{2, 1, "33445566000186"};
  struct Caso {
    std::vector<TnPlanoPrevidencia> emVigor;
    std::optional<TnPlanoPrevidencia> doContrato;
    std::optional<TnPlanoPrevidencia> escolhido;
  };
  const Caso casos[] = {
      {{a}, std::nullopt, a}, {{a}, b, a},          {{}, b, b},          {{}, std::nullopt, std::nullopt},
      {{a, b}, b, b},         {{a, b}, std::nullopt, std::nullopt}, {{a, b}, TnPlanoPrevidencia{3, 1, "x"}, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(EscolherPlanoPrevidencia(c.emVigor, c.doContrato), c.escolhido);
}

// The identifier forms, and what the layout refuses.
TEST(IdeDmDev, FormasDoIdentificador) {
  EXPECT_EQ(IdeDmDevPeriodo(kMarco2025, "DEMO0002", 1, true), "FP202503-DEMO0002");
  EXPECT_EQ(IdeDmDevPeriodo(kMarco2025, "DEMO0002", 30, false), "FP202503-DEMO0002-30");
  EXPECT_EQ(IdeDmDevFerias(TnData::DeAnoMesDia(2025, 7, 1), 1, "DEMO0001"), "FE202507011-DEMO0001");
  EXPECT_EQ(IdeDmDevRescisao(0, "DEMO0051"), "RS0-DEMO0051");
  EXPECT_EQ(IdeDmDevIntermitente(12, 3), "IN12-3");
  EXPECT_EQ(IdeDmDevTerceiro(TnData::DeAnoMesDia(2025, 4, 1), 2), "TP202504-2");
  TnPedidoEvento p;
  p.codigoEmpresa = 1;
  p.evento = "S-1200";
  EXPECT_EQ(ConferirIdeDmDev(p, " FP202503-X ", "T", "C"), "FP202503-X");
  for (const char* recusado : {"", "eSocialFP202503", "FP202503-123456789012345678901234"})
    EXPECT_THROW(ConferirIdeDmDev(p, recusado, "T", "C"), EnGeracaoXML) << recusado;
}

TEST(IdeDmDev, QuantidadePorTipoDeReferencia) {
  struct Caso {
    int tipo;
    const char* referencia;
    const char* quantidade;
    const char* fator;
  };
  const Caso casos[] = {{1, "600", "10.00", ""}, {1, "90", "1.50", ""}, {4, "30", "30.00", ""}, {5, "2", "2.00", ""},
                        {3, "50", "", "50.00"},  {2, "8.45", "", ""},    {6, "3", "", ""},       {7, "8.45", "", ""},
                        {4, "0", "", ""}};
  for (const Caso& c : casos) {
    TnItemDemonstrativo item;
    item.tipoReferencia = c.tipo;
    item.referencia = TnDecimal::DeTexto(c.referencia);
    EXPECT_EQ(QuantidadeRubrica(item), c.quantidade) << c.tipo << " " << c.referencia;
    EXPECT_EQ(FatorRubrica(item), c.fator) << c.tipo << " " << c.referencia;
  }
}

TAVIREL_NOS_DOIS_MOTORES(EventosPeriodicosDemo);

}  // namespace
}  // namespace nEventosPeriodicosDemo_U_test
}  // namespace payroll
