// The return processing over the FGTS, employer and lawsuit return tables:
// batch replies with the S-5003 of a worker's S-1200 of 03/2025, the S-5011,
// S-5012 and S-5013 of the employer's closing of the month and the S-5501
// and S-5503 of a lawsuit's taxes, each validated against its layout first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRetornoFGTSProcessado_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

// The answered events: a worker's remuneration, the employer's closing of
// the month, a lawsuit's taxes; and the Ids of their returns.
constexpr const char* kIdS1200 = "ID1123456780001992025040112000000011";
constexpr const char* kIdS1299 = "ID1123456780001992025040112000000012";
constexpr const char* kIdS2501 = "ID1123456780001992025040112000000013";
constexpr const char* kIdRetorno = "ID1123456780001992025040412000000021";
constexpr const char* kIdRetorno2 = "ID1123456780001992025040412000000022";

const char* const kEmpregador = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";
const char* const kRecibo = "1.1.0000000000000000001";

// The event element of a layout, signed in form.
std::string Evento(const std::string& leiaute, const std::string& id, const std::string& corpo) {
  const std::string xml = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + leiaute +
                          "/v_S_01_03_00\"><" + leiaute + " Id=\"" + id + "\">" + corpo + "</" + leiaute +
                          "></eSocial>";
  return bookkeeping::teste::TnAssinadorFormal().Assinar(xml, id);
}

std::string Periodo(const std::string& perApur) {
  return "<ideEvento><nrRecArqBase>" + std::string(kRecibo) + "</nrRecArqBase><indApuracao>1</indApuracao><perApur>" +
         perApur + "</perApur></ideEvento>" + kEmpregador;
}

// A suspended pay item with the lawsuit that suspends it.
std::string RubricaSuspensa(const std::string& rubrica, const std::string& valor, const std::string& processo) {
  return "<detRubrSusp><codRubr>" + rubrica + "</codRubr><ideTabRubr>FOLHA</ideTabRubr><vrRubr>" + valor +
         "</vrRubr><ideProcessoFGTS><nrProc>" + processo + "</nrProc></ideProcessoFGTS></detRubrSusp>";
}

// The worker's FGTS of March: the month's base of 3.000,00 and its deposit
// of 8% (240,00) with a suspended item, two previous periods (the second
// with a suspended item), a consigned loan, a succession and a lawsuit of
// the contributions.
std::string S5003() {
  return Evento(
      "evtBasesFGTS", kIdRetorno,
      Periodo("2025-03") + "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
      "<infoFGTS><dtVenc>2025-04-20</dtVenc><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
      "<ideLotacao><codLotacao>1</codLotacao><tpLotacao>01</tpLotacao>"
      "<infoTrabFGTS><matricula>1</matricula><codCateg>101</codCateg>"
      "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><matricAnt>77</matricAnt>"
      "<dtAdm>2020-02-01</dtAdm></sucessaoVinc>"
      "<infoBaseFGTS><basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>3000.00</remFGTS>"
      "<dpsFGTS>240.00</dpsFGTS>" + RubricaSuspensa("R10", "50.00", "00000000000000000001") + "</basePerApur>"
      "<infoBasePerAntE><perRef>2025-01</perRef><tpAcConv>E</tpAcConv><basePerAntE><tpValorE>13</tpValorE>"
      "<indIncidE>1</indIncidE><remFGTSE>100.00</remFGTSE><dpsFGTSE>8.00</dpsFGTSE></basePerAntE></infoBasePerAntE>"
      "<infoBasePerAntE><perRef>2025-02</perRef><tpAcConv>H</tpAcConv><basePerAntE><tpValorE>13</tpValorE>"
      "<indIncidE>1</indIncidE><remFGTSE>200.00</remFGTSE><dpsFGTSE>16.00</dpsFGTSE>" +
      RubricaSuspensa("R20", "20.00", "00000000000000000002") + "</basePerAntE></infoBasePerAntE></infoBaseFGTS>"
      "<procCS><nrProcJud>00000000000000000003</nrProcJud></procCS>"
      "<eConsignado><instFinanc>001</instFinanc><nrContrato>CT-2025-01</nrContrato>"
      "<vreConsignado>150.00</vreConsignado></eConsignado>"
      "</infoTrabFGTS></ideLotacao></ideEstab></infoFGTS>");
}

// An apprentice's month: the base of 1.500,00 and its deposit of 2% (30,00).
std::string S5003Aprendiz(const std::string& deposito = "30.00") {
  return Evento("evtBasesFGTS", kIdRetorno,
                Periodo("2025-03") + "<ideTrabalhador><cpfTrab>98765432100</cpfTrab></ideTrabalhador>"
                "<infoFGTS><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
                "<ideLotacao><codLotacao>1</codLotacao><tpLotacao>01</tpLotacao>"
                "<infoTrabFGTS><matricula>7</matricula><codCateg>103</codCateg>"
                "<infoBaseFGTS><basePerApur><tpValor>15</tpValor><indIncid>1</indIncid><remFGTS>1500.00</remFGTS>"
                "<dpsFGTS>" + deposito + "</dpsFGTS></basePerApur></infoBaseFGTS>"
                "</infoTrabFGTS></ideLotacao></ideEstab></infoFGTS>");
}

std::string BasesCp() {
  std::string x = "<basesCp><vrBcCp00>5350.00</vrBcCp00>";
  for (const char* v : {"vrBcCp15", "vrBcCp20", "vrBcCp25", "vrSuspBcCp00", "vrSuspBcCp15", "vrSuspBcCp20",
                        "vrSuspBcCp25", "vrDescSest", "vrCalcSest", "vrDescSenat", "vrCalcSenat", "vrSalFam"})
    x += std::string("<") + v + ">0.00</" + v + ">";
  return x + "<vrSalMat>0.00</vrSalMat></basesCp>";
}

// The employer's contributions of March: two establishments, the first with
// its reference rates, a tax allocation with its bases, a revenue code and
// its PIS/PASEP bases; the employer's revenue code.
std::string S5011() {
  return Evento(
      "evtCS", kIdRetorno,
      "<ideEvento><indApuracao>1</indApuracao><perApur>2025-03</perApur></ideEvento>" + std::string(kEmpregador) +
      "<infoCS><nrRecArqBase>" + kRecibo + "</nrRecArqBase><indExistInfo>1</indExistInfo>"
      "<infoCPSeg><vrDescCP>506.82</vrDescCP><vrCpSeg>506.82</vrCpSeg></infoCPSeg>"
      "<infoContrib><classTrib>99</classTrib></infoContrib>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
      "<infoEstab><cnaePrep>6201501</cnaePrep><aliqRat>1</aliqRat><fap>1.0000</fap><aliqRatAjust>1.0000</aliqRatAjust>"
      "<infoEstabRef><aliqRat>2</aliqRat><fap>0.5000</fap><aliqRatAjust>1.0000</aliqRatAjust></infoEstabRef>"
      "</infoEstab>"
      "<ideLotacao><codLotacao>1</codLotacao><fpas>515</fpas><codTercs>0115</codTercs>"
      "<basesRemun><indIncid>1</indIncid><codCateg>101</codCateg>" + BasesCp() + "</basesRemun></ideLotacao>"
      "<infoCREstab><tpCR>108201</tpCR><vrCR>506.82</vrCR></infoCREstab>"
      "<basesPisPasep><vrBcPisPasep>5350.00</vrBcPisPasep><vrBcPisPasepSusp>0.00</vrBcPisPasepSusp></basesPisPasep>"
      "</ideEstab>"
      "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000270</nrInsc></ideEstab>"
      "<infoCRContrib><tpCR>108201</tpCR><vrCR>506.82</vrCR></infoCRContrib></infoCS>");
}

// The employer's income tax of March on two revenue codes.
std::string S5012() {
  return Evento("evtIrrf", kIdRetorno2,
                "<ideEvento><perApur>2025-03</perApur></ideEvento>" + std::string(kEmpregador) +
                "<infoIRRF><nrRecArqBase>" + kRecibo + "</nrRecArqBase><indExistInfo>1</indExistInfo>"
                "<infoCRMen><CRMen>056107</CRMen><vrCRMen>13.20</vrCRMen></infoCRMen>"
                "<infoCRMen><CRMen>058806</CRMen><vrCRMen>45.00</vrCRMen></infoCRMen></infoIRRF>");
}

// The employer's FGTS of March: one allocation with the month's base and a
// previous period's.
std::string S5013() {
  return Evento("evtFGTS", "ID1123456780001992025040412000000023",
                "<ideEvento><indApuracao>1</indApuracao><perApur>2025-03</perApur></ideEvento>" +
                    std::string(kEmpregador) +
                "<infoFGTS><nrRecArqBase>" + kRecibo + "</nrRecArqBase><indExistInfo>1</indExistInfo>"
                "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
                "<ideLotacao><codLotacao>1</codLotacao><tpLotacao>01</tpLotacao>"
                "<infoBaseFGTS><basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><baseFGTS>5350.00</baseFGTS>"
                "<vrFGTS>428.00</vrFGTS></basePerApur>"
                "<infoBasePerAntE><perRef>2025-01</perRef><tpAcConv>E</tpAcConv><basePerAntE><tpValorE>13</tpValorE>"
                "<indIncidE>1</indIncidE><baseFGTSE>100.00</baseFGTSE><vrFGTSE>8.00</vrFGTSE></basePerAntE>"
                "</infoBasePerAntE></infoBaseFGTS></ideLotacao></ideEstab></infoFGTS>");
}

const char* const kProcesso = "00000000000000000009";

// A lawsuit's taxes of two reference periods, each with its contribution,
// and the income tax.
std::string S5501() {
  return Evento("evtTribProcTrab", "ID1123456780001992025040412000000024",
                "<ideEvento><nrRecArqBase>" + std::string(kRecibo) + "</nrRecArqBase></ideEvento>" + kEmpregador +
                "<ideProc><nrProcTrab>" + kProcesso + "</nrProcTrab><perApur>2025-03</perApur>"
                "<infoTributos><perRef>2024-11</perRef><infoCRContrib><tpCR>113851</tpCR><vrCR>300.00</vrCR>"
                "</infoCRContrib></infoTributos>"
                "<infoTributos><perRef>2024-12</perRef><infoCRContrib><tpCR>113851</tpCR><vrCR>310.00</vrCR>"
                "</infoCRContrib><infoCRContrib><tpCR>113852</tpCR><vrCR>20.00</vrCR></infoCRContrib></infoTributos>"
                "<infoCRIRRF><tpCR>593656</tpCR><vrCR>55.00</vrCR></infoCRIRRF></ideProc>");
}

// The FGTS of one worker of the lawsuit.
std::string S5503(const std::string& id, const std::string& cpf, const std::string& remuneracao) {
  return Evento("evtFGTSProcTrab", id,
                "<ideEvento><nrRecArqBase>" + std::string(kRecibo) + "</nrRecArqBase><perApur>2025-03</perApur>"
                "</ideEvento>" + kEmpregador +
                "<ideProc><origem>1</origem><nrProcTrab>" + kProcesso + "</nrProcTrab></ideProc>"
                "<ideTrabalhador><cpfTrab>" + cpf + "</cpfTrab></ideTrabalhador>"
                "<infoTrabFGTS><matricula>1</matricula><codCateg>101</codCateg>"
                "<infoFGTSProcTrab><totalFGTS>80.00</totalFGTS><ideEstab><tpInsc>1</tpInsc>"
                "<nrInsc>12345678000199</nrInsc>"
                "<basePerRef><perRef>2024-11</perRef><codCateg>101</codCateg><tpValorProcTrab>71</tpValorProcTrab>"
                "<remFGTSProcTrab>" + remuneracao + "</remFGTSProcTrab><dpsFGTSProcTrab>80.00</dpsFGTSProcTrab>"
                "</basePerRef></ideEstab></infoFGTSProcTrab></infoTrabFGTS>");
}

class RetornoFGTSProcessadoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALEVENTORETORNO", "ESOCIALEVENTORETORNO5003", "ESOCIALRET5003IDEESTABLOT",
              "ESOCIALRET5003INFOTRABFGTS", "ESOCIALRET5003BASEPERAPUR", "ESOCIALRET5003DETRUBRSUSPAP",
              "ESOCIALRET5003IDEPROCFGTSAP", "ESOCIALRET5003INFBPERANTE", "ESOCIALRET5003BASEPERANTE",
              "ESOCIALRET5003DETRUBRSUSPAE", "ESOCIALRET5003IDEPROCFGTS", "ESOCIALRET5003ECONSIGNADO",
              "ESOCIALRET5003SUCESSAOVINC", "ESOCIALRET5003PROCCS", "ESOCIALEVENTORETORNO5011",
              "ESOCIALRET5011IDEESTAB", "ESOCIALRET5011INFOESTABREF", "ESOCIALRET5011BASESPISPASEP",
              "ESOCIALRET5011IDELOTACAO", "ESOCIALRET5011BASESREMUN", "ESOCIALRET5011INFOCRESTAB",
              "ESOCIALRET5011INFOCRCONTRIB", "ESOCIALEVENTORETORNO5012", "ESOCIALRET5012INFOCRCONTRIB",
              "ESOCIALEVENTORETORNO5013", "ESOCIALRET5013IDEESTABLOT", "ESOCIALRET5013BASEPERAPUR",
              "ESOCIALRET5013INFBPERANTE", "ESOCIALRET5013BASEPERANTE", "ESOCIALEVENTORETORNO5501",
              "ESOCIALRET5501INFOTRIBUTOS", "ESOCIALRET5501INFOCRCONTRIB", "ESOCIALRET5501INFOCRIRRF",
              "ESOCIALEVENTORETORNO5503", "ESOCIALRET5503INFOTRABFGTS", "ESOCIALRET5503INFFGTSPROCT",
              "ESOCIALRET5503IDEESTAB", "ESOCIALRET5503BASEPERREF"});
    for (const auto& [evento, id] : {std::pair{"S-1200", kIdS1200}, {"S-1299", kIdS1299}, {"S-2501", kIdS2501}}) {
      Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND IDEVENTO = :I", {{"I", id}});
      TnESocialTransacao t(Conexao(), 1);
      t.evento = evento;
      t.idEvento = id;
      t.status = kStatusProcessado;
      t.Gravar();
      transacoes_.push_back(std::to_string(t.CodigoESocialTransacao()));
    }
  }
  // The reply to the answered event `id` with its totalisers.
  static std::string Lote(const char* id, std::vector<std::pair<std::string, std::string>> totalizadores) {
    return bookkeeping::teste::RetornoProcessamentoTeste(
        201, {{id, bookkeeping::teste::RetornoEventoTeste(201, "1.2.0000000000000000099"), std::move(totalizadores)}});
  }
  TnResultadoEventoRetorno Processar(const std::string& lote) {
    TnResultadoEventoRetorno r = TControleEventoRetorno(Conexao(), 1).Executar(lote);
    for (const std::string& e : r.erros) ADD_FAILURE() << e;
    return r;
  }
  // The rows of `colunas` of `tabela` for the answered event `i` (0: S-1200,
  // 1: S-1299, 2: S-2501), in `ordem`.
  std::string Do(int i, const std::string& colunas, const std::string& tabela, const std::string& ordem = "1") {
    return Linhas("SELECT " + colunas + " FROM " + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " +
                  transacoes_.at(i) + " ORDER BY " + ordem);
  }
  std::string Gravado5003() {
    return Do(0, "IDEVENTO, NRRECARQBASE, PERAPUR, TPINSC, NRINSC, NISTRAB, DTVENC, CPFTRAB, INDAPURACAO, EVENTO",
              "ESOCIALEVENTORETORNO5003") + "|" +
           Do(0, "SEQESTABLOT, TPINSC, NRINSC, CODLOTACAO, TPLOTACAO", "ESOCIALRET5003IDEESTABLOT") + "|" +
           Do(0, "SEQESTABLOT, SEQEVENTO, MATRICULA, CODCATEG", "ESOCIALRET5003INFOTRABFGTS") + "|" +
           Do(0, "SEQESTABLOT, SEQINFOTRABFGTS, SEQEVENTO, TPVALOR, REMFGTS, INDINCID, DPSFGTS",
              "ESOCIALRET5003BASEPERAPUR") + "|" +
           Do(0, "SEQBASEPERAPUR, SEQEVENTO, CODRUBR, VRRUBR", "ESOCIALRET5003DETRUBRSUSPAP") + "|" +
           Do(0, "SEQBASEPERAPUR, SEQDETRUBRSUSPBASEPERAPUR, SEQEVENTO, NRPROC", "ESOCIALRET5003IDEPROCFGTSAP") + "|" +
           Do(0, "SEQINFOTRABFGTS, SEQEVENTO, PERREF, TPACCONV", "ESOCIALRET5003INFBPERANTE", "2") + "|" +
           Do(0, "SEQINFBPERANTE, SEQEVENTO, TPVALORE, REMFGTSE, DPSFGTSE", "ESOCIALRET5003BASEPERANTE") + "|" +
           Do(0, "SEQINFOBASEPERANTE, SEQBASEPERANTE, SEQEVENTO, CODRUBR, VRRUBR", "ESOCIALRET5003DETRUBRSUSPAE") +
           "|" + Do(0, "SEQEVENTO, NRPROC", "ESOCIALRET5003IDEPROCFGTS") + "|" +
           Do(0, "SEQINFOTRABFGTS, SEQECONSIGNADO, INSTFINANC, NRCONTRATO, VRECONSIGNADO", "ESOCIALRET5003ECONSIGNADO") +
           "|" + Do(0, "SEQEVENTO, NRINSC, MATRICANT, DTADM", "ESOCIALRET5003SUCESSAOVINC") + "|" +
           Do(0, "SEQEVENTO, NRPROCJUD", "ESOCIALRET5003PROCCS");
  }
  std::string Gravado5503() {
    return Do(2, "IDEVENTO, CPFTRAB, ORIGEM, NRPROCTRAB", "ESOCIALEVENTORETORNO5503") + "|" +
           Do(2, "IDEVENTO, SEQINFOTRABFGTS, MATRICULA", "ESOCIALRET5503INFOTRABFGTS") + "|" +
           Do(2, "IDEVENTO, SEQINFOTRABFGTS, TOTALFGTS", "ESOCIALRET5503INFFGTSPROCT") + "|" +
           Do(2, "IDEVENTO, SEQINFOTRABFGTS, NRINSC", "ESOCIALRET5503IDEESTAB") + "|" +
           Do(2, "IDEVENTO, SEQINFOTRABFGTS, SEQBASEPERREF, PERREF, REMFGTSPROCTRAB", "ESOCIALRET5503BASEPERREF");
  }

  std::vector<std::string> transacoes_;
};

const char* const kEsperado5003 =
    "ID1123456780001992025040412000000021,1.1.0000000000000000001,01/03/2025,1,12345678,,20/04/2025,12345678909,1,"
    "S-1200;|"
    "1,1,12345678000199,1,01;|"
    "1,1,1,101;|"
    "1,1,1,11,3000.00,1,240.00;|"
    "1,1,R10,50.00;|"
    "1,1,1,00000000000000000001;|"
    "1,1,2025-01,E;1,2,2025-02,H;|"
    "1,1,13,100.00,8.00;2,1,13,200.00,16.00;|"
    "2,1,1,R20,20.00;|"
    "1,00000000000000000002;|"
    "1,1,001,CT-2025-01,150.00;|"
    "1,11222333000181,77,01/02/2020;|"
    "1,00000000000000000003;";

TEST_P(RetornoFGTSProcessadoTeste, OsTotalizadoresDaAmostraValidamPelosLeiautes) {
  for (const std::string& xml : {S5003(), S5003Aprendiz(), S5011(), S5012(), S5013(), S5501(),
                                 S5503(kIdRetorno, "12345678909", "1000.00")})
    EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), xml)) << xml.substr(0, 120);
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), Lote(kIdS1200, {{"S5003", S5003()}})));
}

// The worker's month: the deposit is 8% of the base (Lei 8.036/90, art.
// 15); every group numbered under its parents, the previous period's
// suspended item naming both its period and its base.
TEST_P(RetornoFGTSProcessadoTeste, S5003GravaBasesEDepositosComSeusPaisEReprocessarDeixaAsMesmasLinhas) {
  EXPECT_EQ(Processar(Lote(kIdS1200, {{"S5003", S5003()}})).gravados, 1);
  EXPECT_EQ(Gravado5003(), kEsperado5003);
  EXPECT_EQ(Processar(Lote(kIdS1200, {{"S5003", S5003()}})).gravados, 1);
  EXPECT_EQ(Gravado5003(), kEsperado5003);
  EXPECT_EQ(Do(0, "IDEVENTO", "ESOCIALEVENTORETORNO"), std::string(kIdRetorno) + ";");
}

// An apprentice's deposit is 2% of the base (art. 15, § 7); a return that
// breaks its layout stores nothing and leaves the earlier rows.
TEST_P(RetornoFGTSProcessadoTeste, S5003DoAprendizEInvalidoNaoGravaNada) {
  EXPECT_EQ(Processar(Lote(kIdS1200, {{"S5003", S5003Aprendiz()}})).gravados, 1);
  const std::string aprendiz = Do(0, "TPVALOR, REMFGTS, DPSFGTS", "ESOCIALRET5003BASEPERAPUR");
  EXPECT_EQ(aprendiz, "15,1500.00,30.00;");
  const TnResultadoEventoRetorno r =
      TControleEventoRetorno(Conexao(), 1).Executar(Lote(kIdS1200, {{"S5003", S5003Aprendiz("-30.00")}}));
  EXPECT_EQ(r.gravados, 0);
  ASSERT_EQ(r.erros.size(), 1u);
  EXPECT_NE(r.erros[0].find("retorno S5003"), std::string::npos) << r.erros[0];
  EXPECT_NE(r.erros[0].find("dpsFGTS"), std::string::npos) << r.erros[0];
  EXPECT_EQ(Do(0, "TPVALOR, REMFGTS, DPSFGTS", "ESOCIALRET5003BASEPERAPUR"), aprendiz);
  EXPECT_EQ(Do(0, "MATRICULA, CODCATEG", "ESOCIALRET5003INFOTRABFGTS"), "7,103;");
}

// The employer's month: two establishments numbered by SEQESTAB, the
// allocation by SEQLOTACAO under the first, its bases naming both; the
// income tax on two revenue codes; the FGTS of the allocation.
TEST_P(RetornoFGTSProcessadoTeste, S5011S5012ES5013DoFechamentoDoMes) {
  EXPECT_EQ(Processar(Lote(kIdS1299, {{"S5011", S5011()}, {"S5012", S5012()}, {"S5013", S5013()}})).gravados, 3);
  const struct {
    const char* tabela;
    const char* colunas;
    const char* linhas;
  } casos[] = {
      {"ESOCIALEVENTORETORNO5011", "IDEVENTO, PERAPUR, NRRECARQBASE, INDEXISTINFO, VRDESCCP, VRCPSEG, CLASSTRIB",
       "ID1123456780001992025040412000000021,01/03/2025,1.1.0000000000000000001,1,506.82,506.82,99;"},
      {"ESOCIALRET5011IDEESTAB", "SEQESTAB, NRINSC, CNAEPREP, ALIQRAT",
       "1,12345678000199,6201501,1;2,12345678000270,,;"},
      {"ESOCIALRET5011INFOESTABREF", "SEQESTAB, ALIQRAT, FAP",
       "1,2,0.5000;"},
      {"ESOCIALRET5011BASESPISPASEP", "SEQESTAB, VRBCPISPASEP",
       "1,5350.00;"},
      {"ESOCIALRET5011IDELOTACAO", "SEQESTAB, SEQLOTACAO, CODLOTACAO, FPAS, CODTERCS",
       "1,1,1,515,0115;"},
      {"ESOCIALRET5011BASESREMUN", "SEQESTAB, SEQLOTACAO, SEQEVENTO, INDINCID, CODCATEG, VRBCCP00, VRSALMAT",
       "1,1,1,1,101,5350.00,0.00;"},
      {"ESOCIALRET5011INFOCRESTAB", "SEQESTAB, SEQEVENTO, TPCR, VRCR",
       "1,1,108201,506.82;"},
      {"ESOCIALRET5011INFOCRCONTRIB", "SEQEVENTO, TPCR, VRCR",
       "1,108201,506.82;"},
      {"ESOCIALEVENTORETORNO5012", "IDEVENTO, PERAPUR, NRRECARQBASE",
       "ID1123456780001992025040412000000022,01/03/2025,1.1.0000000000000000001;"},
      {"ESOCIALRET5012INFOCRCONTRIB", "SEQEVENTO, TPCR, VRCR",
       "1,056107,13.20;2,058806,45.00;"},
      {"ESOCIALEVENTORETORNO5013", "PERAPUR, INDAPURACAO, NRINSC, INDEXISTINFO",
       "01/03/2025,1,12345678,1;"},
      {"ESOCIALRET5013IDEESTABLOT", "SEQESTABLOT, NRINSC, CODLOTACAO",
       "1,12345678000199,1;"},
      {"ESOCIALRET5013BASEPERAPUR", "SEQESTABLOT, SEQEVENTO, TPVALOR, BASEFGTS, VRFGTS",
       "1,1,11,5350.00,428.00;"},
      {"ESOCIALRET5013INFBPERANTE", "SEQEVENTO, PERREF, TPACCONV",
       "1,2025-01,E;"},
      {"ESOCIALRET5013BASEPERANTE", "SEQESTABLOT, SEQINFBPERANTE, SEQEVENTO, TPVALORE, BASEFGTSE, VRFGTSE",
       "1,1,1,13,100.00,8.00;"},
  };
  for (const auto& c : casos) EXPECT_EQ(Do(1, c.colunas, c.tabela), c.linhas) << c.tabela;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALEVENTORETORNO WHERE CODIGOESOCIALTRANSACAO = " + transacoes_[1]), "3;");
}

// The lawsuit's taxes: the contributions name their period by its PERREF,
// numbered over the return apart from the taxes; two workers' FGTS returns
// of one answered event told apart by their Id, a worker's reply processed
// again replacing only its own rows.
TEST_P(RetornoFGTSProcessadoTeste, S5501ES5503DoProcessoTrabalhista) {
  const std::string ana = S5503(kIdRetorno, "12345678909", "1000.00");
  const std::string bruno = S5503(kIdRetorno2, "98765432100", "1200.00");
  EXPECT_EQ(Processar(Lote(kIdS2501, {{"S5501", S5501()}, {"S5503", ana}, {"S5503", bruno}})).gravados, 3);
  EXPECT_EQ(Do(2, "EVENTO, NRPROCTRAB, PERAPUR", "ESOCIALEVENTORETORNO5501"), "S-2501,00000000000000000009,01/03/2025;");
  EXPECT_EQ(Do(2, "SEQEVENTO, PERREF", "ESOCIALRET5501INFOTRIBUTOS"), "1,01/11/2024;2,01/12/2024;");
  EXPECT_EQ(Do(2, "SEQEVENTO, PERREF, TPCR, VRCR", "ESOCIALRET5501INFOCRCONTRIB"),
            "1,01/11/2024,113851,300.00;2,01/12/2024,113851,310.00;3,01/12/2024,113852,20.00;");
  EXPECT_EQ(Do(2, "SEQEVENTO, TPCR, VRCR", "ESOCIALRET5501INFOCRIRRF"), "1,593656,55.00;");
  const std::string esperado5503 = Gravado5503();
  EXPECT_EQ(esperado5503,
            "ID1123456780001992025040412000000021,12345678909,1,00000000000000000009;"
            "ID1123456780001992025040412000000022,98765432100,1,00000000000000000009;|"
            "ID1123456780001992025040412000000021,1,1;ID1123456780001992025040412000000022,1,1;|"
            "ID1123456780001992025040412000000021,1,80.00;ID1123456780001992025040412000000022,1,80.00;|"
            "ID1123456780001992025040412000000021,1,12345678000199;"
            "ID1123456780001992025040412000000022,1,12345678000199;|"
            "ID1123456780001992025040412000000021,1,1,01/11/2024,1000.00;"
            "ID1123456780001992025040412000000022,1,1,01/11/2024,1200.00;");
  EXPECT_EQ(Processar(Lote(kIdS2501, {{"S5503", bruno}})).gravados, 1);
  EXPECT_EQ(Gravado5503(), esperado5503);
  EXPECT_EQ(Linhas("SELECT IDEVENTO FROM ESOCIALEVENTORETORNO WHERE CODIGOESOCIALTRANSACAO = " + transacoes_[2] +
                   " ORDER BY IDEVENTO"),
            "ID1123456780001992025040412000000021;ID1123456780001992025040412000000022;"
            "ID1123456780001992025040412000000024;");
}

TAVIREL_NOS_DOIS_MOTORES(RetornoFGTSProcessadoTeste);

}  // namespace
}  // namespace nRuvRetornoFGTSProcessado_U_test
}  // namespace corvane
