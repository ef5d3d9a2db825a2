// The return processing over the return tables this folder declares: a
// batch reply with the S-5001 and S-5002 totalisers of a worker's S-1200 of
// 03/2025.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nMapaEventoRetorno_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvRetornoProcessado_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

constexpr std::int64_t kTransacao = 9000000000123LL;  // beyond 32 bits
constexpr const char* kIdS1200 = "ID1123456780001992025040112000000001";
constexpr const char* kIdS5001 = "ID1123456780001992025040112000000002";
constexpr const char* kIdS5002 = "ID1123456780001992025040112000000003";

// A signature the layout accepts in form (its values are not checked here).
std::string Assinatura() {
  return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
         "<Reference URI=\"\"><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
         "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue></Signature>";
}

// The S-5001 of the worker's March: INSS of 253,41 over 3.000,00, two
// earlier-period bases and a collective agreement, PIS/PASEP of two
// establishments. `cpf` lets a case break the layout.
std::string S5001(const std::string& cpf = "12345678909") {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_03_00\">"
         "<evtBasesTrab Id=\"" + std::string(kIdS5001) + "\">"
         "<ideEvento><nrRecArqBase>1.2.0000000000000000001</nrRecArqBase><indApuracao>1</indApuracao>"
         "<perApur>2025-03</perApur></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfTrab>" + cpf + "</cpfTrab></ideTrabalhador>"
         "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>253.41</vrCpSeg><vrDescSeg>253.41</vrDescSeg></infoCpCalc>"
         "<infoCp><classTrib>99</classTrib>"
         "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc><codLotacao>1</codLotacao>"
         "<infoCategIncid><matricula>1</matricula><codCateg>101</codCateg>"
         "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>3000.00</valor></infoBaseCS>"
         "<infoPerRef><perRef>2025-01</perRef>"
         "<ideADC><dtAcConv>2025-03-10</dtAcConv><tpAcConv>A</tpAcConv><dsc>Acordo coletivo</dsc>"
         "<remunSuc>N</remunSuc></ideADC>"
         "<detInfoPerRef><ind13>0</ind13><tpVrPerRef>11</tpVrPerRef><vrPerRef>100.00</vrPerRef></detInfoPerRef>"
         "<detInfoPerRef><ind13>0</ind13><tpVrPerRef>12</tpVrPerRef><vrPerRef>8.00</vrPerRef></detInfoPerRef>"
         "</infoPerRef></infoCategIncid></ideEstabLot></infoCp>"
         "<infoPisPasep>"
         "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
         "<infoCategPisPasep><codCateg>101</codCateg>"
         "<infoBasePisPasep><ind13>0</ind13><tpValorPisPasep>11</tpValorPisPasep>"
         "<valorPisPasep>3000.00</valorPisPasep></infoBasePisPasep></infoCategPisPasep></ideEstab>"
         "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000270</nrInsc>"
         "<infoCategPisPasep><codCateg>101</codCateg>"
         "<infoBasePisPasep><ind13>0</ind13><tpValorPisPasep>11</tpValorPisPasep>"
         "<valorPisPasep>10.00</valorPisPasep></infoBasePisPasep>"
         "<infoBasePisPasep><ind13>1</ind13><tpValorPisPasep>11</tpValorPisPasep>"
         "<valorPisPasep>20.00</valorPisPasep></infoBasePisPasep></infoCategPisPasep></ideEstab>"
         "</infoPisPasep></evtBasesTrab>" +
         Assinatura() + "</eSocial>";
}

// The monthly totals of a revenue code, every amount of the layout in order.
std::string Apuracao(const char* elemento, const char* rendimento, const char* previdencia, const char* imposto) {
  std::string x = std::string("<") + elemento + "><CRMen>056107</CRMen><vlrRendTrib>" + rendimento +
                  "</vlrRendTrib><vlrRendTrib13>0</vlrRendTrib13><vlrPrevOficial>" + previdencia +
                  "</vlrPrevOficial><vlrPrevOficial13>0</vlrPrevOficial13><vlrCRMen>" + imposto + "</vlrCRMen>";
  for (const char* v : {"vlrCR13Men", "vlrParcIsenta65", "vlrParcIsenta65Dec", "vlrDiarias", "vlrAjudaCusto",
                        "vlrIndResContrato", "vlrAbonoPec", "vlrRendMoleGrave", "vlrRendMoleGrave13", "vlrAuxMoradia",
                        "vlrBolsaMedico", "vlrBolsaMedico13", "vlrJurosMora", "vlrIsenOutros"})
    x += std::string("<") + v + ">0</" + v + ">";
  return x + "</" + elemento + ">";
}

// The S-5002 of the worker's March: two payment statements (the month's
// with its income and tax and a judicial process on the tax, and an annual
// one), the month's consolidation, a dependant's deductions on one revenue
// code and a health plan. `categoria` lets a case break the layout.
std::string S5002(const std::string& categoria = "101") {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
         "<evtIrrfBenef Id=\"" + std::string(kIdS5002) + "\">"
         "<ideEvento><nrRecArqBase>1.2.0000000000000000001</nrRecArqBase><perApur>2025-03</perApur></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfBenef>12345678909</cpfBenef>"
         "<dmDev><perRef>2025-03</perRef><ideDmDev>FP202503</ideDmDev><tpPgto>1</tpPgto><dtPgto>2025-04-04</dtPgto>"
         "<codCateg>" + categoria + "</codCateg>"
         "<infoIR><tpInfoIR>11</tpInfoIR><valor>3000.00</valor></infoIR>"
         "<infoIR><tpInfoIR>31</tpInfoIR><valor>13.20</valor>"
         "<infoProcJudRub><nrProc>00000000000000000001</nrProc><ufVara>SP</ufVara><codMunic>3550308</codMunic>"
         "<idVara>12</idVara></infoProcJudRub></infoIR>" +
         Apuracao("totApurMen", "3000.00", "253.41", "13.20") +
         "</dmDev>"
         "<dmDev><perRef>2025</perRef><ideDmDev>AN2025</ideDmDev><tpPgto>1</tpPgto><dtPgto>2025-04-04</dtPgto>"
         "<codCateg>101</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>50.00</valor>"
         "<infoProcJudRub><nrProc>00000000000000000002</nrProc><ufVara>SP</ufVara><codMunic>3550308</codMunic>"
         "<idVara>13</idVara></infoProcJudRub></infoIR></dmDev>"
         "<totInfoIR>" + Apuracao("consolidApurMen", "3050.00", "253.41", "13.20") + "</totInfoIR>"
         "<infoIRComplem><ideDep><cpfDep>11144477735</cpfDep><depIRRF>S</depIRRF></ideDep>"
         "<infoIRCR><tpCR>056107</tpCR>"
         "<dedDepen><tpRend>11</tpRend><cpfDep>11144477735</cpfDep><vlrDedDep>189.59</vlrDedDep></dedDepen>"
         "<dedDepen><tpRend>12</tpRend><cpfDep>11144477735</cpfDep><vlrDedDep>189.59</vlrDedDep></dedDepen>"
         "</infoIRCR>"
         "<planSaude><cnpjOper>11222333000181</cnpjOper><vlrSaudeTit>120.00</vlrSaudeTit>"
         "<infoDepSau><cpfDep>11144477735</cpfDep><vlrSaudeDep>80.00</vlrSaudeDep></infoDepSau></planSaude>"
         "</infoIRComplem>"
         "</ideTrabalhador></evtIrrfBenef>" +
         Assinatura() + "</eSocial>";
}

std::string Lote(std::vector<std::pair<std::string, std::string>> totalizadores) {
  const std::string retorno =
      MontarRetornoEventoESocial({1, "12345678"}, 201, "1.2.0000000000000000099", {}, "2025-04-01T12:00:00");
  return MontarRetornoProcessamentoLoteESocial(201, {{kIdS1200, retorno, std::move(totalizadores)}}, {});
}

class RetornoProcessadoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALEVENTORETORNO", "ESOCIALEVENTORETORNO5001", "ESOCIALRET5001PROCJUDTRAB",
              "ESOCIALRET5001INFOCPCALC", "ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001INFOCATEGINCID",
              "ESOCIALRET5001INFOBASECS", "ESOCIALRET5001CALCTERC", "ESOCIALRET5001INFOPERREF",
              "ESOCIALRET5001SUCESSAOVINC", "ESOCIALRET5001INFOINTERM", "ESOCIALRET5001INFOCOMPLCONT",
              "ESOCIALRET5001IDEADC", "ESOCIALRET5001IDEESTAB", "ESOCIALRET5001CATEGPISPASEP",
              "ESOCIALRET5001BASEPISPASEP", "ESOCIALEVENTORETORNO5002", "ESOCIALRET5002DMDEV",
              "ESOCIALRET5002INFOIR", "ESOCIALRET5002INFPROCJUDRUB", "ESOCIALRET5002TOTAPURMEN",
              "ESOCIALRET5002CONSOLIDAPURME", "ESOCIALRET5002INFOIRCOMPLEM", "ESOCIALRET5002IDEDEP",
              "ESOCIALRET5002INFOIRCR", "ESOCIALRET5002DEDDEPEN", "ESOCIALRET5002PLANSAUDE",
              "ESOCIALRET5002INFODEPSAU"});
    Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND IDEVENTO = :I", {{"I", kIdS1200}});
    TnESocialTransacao t(Conexao(), 1);
    t.evento = "S-1200";
    t.idEvento = kIdS1200;
    t.status = kStatusProcessado;
    t.Gravar();
    // A code beyond 32 bits, as a long-lived database reaches.
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAO = :N WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOESOCIALTRANSACAO = :C",
                       {{"N", kTransacao}, {"C", t.CodigoESocialTransacao()}});
  }
  TnResultadoEventoRetorno Processar(const std::string& lote) {
    return TControleEventoRetorno(Conexao(), 1).Executar(lote);
  }
  // Every stored row of the return, table by table.
  std::string Gravado() {
    const std::string id = " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 9000000000123 AND EVENTO = 'S-1200'";
    return Linhas("SELECT IDEVENTO, RECIBO FROM ESOCIALEVENTORETORNO" + id) + "|" +
           Linhas("SELECT IDEVENTO, NRRECARQBASE, INDAPURACAO, PERAPUR, TPINSCEMPREGADOR, NRINSCEMPREGADOR, CPFTRAB "
                  "FROM ESOCIALEVENTORETORNO5001" + id) + "|" +
           Linhas("SELECT SEQEVENTO, TPCR, VRCPSEG, VRDESCSEG FROM ESOCIALRET5001INFOCPCALC" + id) + "|" +
           Linhas("SELECT SEQEVENTO, TPINSC, NRINSC, CODLOTACAO, CLASSTRIB FROM ESOCIALRET5001IDEESTABLOT" + id) +
           "|" + Linhas("SELECT SEQESTABLOT, SEQEVENTO, MATRICULA, CODCATEG FROM ESOCIALRET5001INFOCATEGINCID" + id) +
           "|" +
           Linhas("SELECT SEQESTABLOT, SEQCATEGINCID, SEQEVENTO, IND13, TPVALOR, VALOR FROM ESOCIALRET5001INFOBASECS" +
                  id) + "|" +
           Linhas("SELECT SEQESTABLOT, SEQEVENTO, PERREF, IND13, TPVALOR, VALOR FROM ESOCIALRET5001INFOPERREF" + id +
                  " ORDER BY SEQEVENTO") + "|" +
           Linhas("SELECT SEQEVENTO, DTACCONV, TPACCONV, REMUNSUC FROM ESOCIALRET5001IDEADC" + id) + "|" +
           Linhas("SELECT SEQIDEESTAB, NRINSC FROM ESOCIALRET5001IDEESTAB" + id + " ORDER BY SEQIDEESTAB") + "|" +
           Linhas("SELECT SEQIDEESTAB, SEQINFOCATEGPISPASEP, CODCATEG FROM ESOCIALRET5001CATEGPISPASEP" + id +
                  " ORDER BY SEQIDEESTAB") + "|" +
           Linhas("SELECT SEQIDEESTAB, SEQINFOCATEGPISPASEP, SEQINFOBASEPISPASEP, IND13, VALORPISPASEP FROM "
                  "ESOCIALRET5001BASEPISPASEP" + id + " ORDER BY SEQIDEESTAB, SEQINFOBASEPISPASEP");
  }
  // Every stored row of the S-5002 return, table by table.
  std::string Gravado5002() {
    const std::string id = " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 9000000000123 AND EVENTO = 'S-1200'";
    return Linhas("SELECT IDEVENTO FROM ESOCIALEVENTORETORNO" + id + " ORDER BY IDEVENTO") + "|" +
           Linhas("SELECT IDEVENTO, NRRECARQBASE, PERAPUR, TPINSCEMPREGADOR, NRINSCEMPREGADOR, CPFTRAB, CPFBENEF "
                  "FROM ESOCIALEVENTORETORNO5002" + id) + "|" +
           Linhas("SELECT SEQEVENTO, PERREF, IDEDMDEV, TPPGTO, DTPGTO, CODCATEG FROM ESOCIALRET5002DMDEV" + id +
                  " ORDER BY SEQEVENTO") + "|" +
           Linhas("SELECT SEQEVENTO, SEQEVENTODMDEV, TPINFOIR, VALOR FROM ESOCIALRET5002INFOIR" + id +
                  " ORDER BY SEQEVENTO") + "|" +
           Linhas("SELECT SEQEVENTODMDEV, SEQINFPROCJUDRUB, SEQEVENTOINFOIR, NRPROC, CODMUNIC, IDVARA FROM "
                  "ESOCIALRET5002INFPROCJUDRUB" + id + " ORDER BY SEQEVENTODMDEV") + "|" +
           Linhas("SELECT SEQEVENTO, SEQEVENTODMDEV, CRMEN, VLRRENDTRIB, VLRPREVOFICIAL, VLRCRMEN, VLRISENOUTROS "
                  "FROM ESOCIALRET5002TOTAPURMEN" + id) + "|" +
           Linhas("SELECT SEQCONSOLIDAPURMEN, CRMEN, VLRRENDTRIB, VLRCRMEN FROM ESOCIALRET5002CONSOLIDAPURME" + id) +
           "|" + Linhas("SELECT SEQINFOIRCOMPLEM, DTLAUDO FROM ESOCIALRET5002INFOIRCOMPLEM" + id) + "|" +
           Linhas("SELECT SEQINFOIRCOMPLEM, SEQIDEDEP, CPFDEP, DEPIRRF FROM ESOCIALRET5002IDEDEP" + id) + "|" +
           Linhas("SELECT SEQINFOIRCOMPLEM, TPCR FROM ESOCIALRET5002INFOIRCR" + id) + "|" +
           Linhas("SELECT SEQINFOIRCOMPLEM, TPCR, SEQDEDDEPEN, TPREND, VLRDEDDEP FROM ESOCIALRET5002DEDDEPEN" + id +
                  " ORDER BY SEQDEDDEPEN") + "|" +
           Linhas("SELECT SEQINFOIRCOMPLEM, SEQPLANSAUDE, CNPJOPER, VLRSAUDETIT FROM ESOCIALRET5002PLANSAUDE" + id) +
           "|" +
           Linhas("SELECT SEQINFOIRCOMPLEM, SEQPLANSAUDE, SEQINFODEPSAU, CPFDEP, VLRSAUDEDEP FROM "
                  "ESOCIALRET5002INFODEPSAU" + id);
  }
};

const char* const kEsperado =
    "ID1123456780001992025040112000000002,1.2.0000000000000000099;|"
    "ID1123456780001992025040112000000002,1.2.0000000000000000001,1,01/03/2025,1,12345678,12345678909;|"
    "1,108201,253.41,253.41;|"
    "1,1,12345678000199,1,99;|"
    "1,1,1,101;|"
    "1,1,1,0,11,3000.00;|"
    "1,1,01/01/2025,0,11,100.00;1,2,01/01/2025,0,12,8.00;|"
    "1,10/03/2025,A,0;|"
    "1,12345678000199;2,12345678000270;|"
    "1,1,101;2,1,101;|"
    "1,1,1,0,3000.00;2,1,1,0,10.00;2,1,2,1,20.00;";

const char* const kEsperado5002 =
    "ID1123456780001992025040112000000002;ID1123456780001992025040112000000003;|"
    "ID1123456780001992025040112000000003,1.2.0000000000000000001,01/03/2025,1,12345678,12345678909,12345678909;|"
    "1,01/03/2025,FP202503,1,04/04/2025,101;2,01/01/2025,AN2025,1,04/04/2025,101;|"
    "1,1,11,3000.00;2,1,31,13.20;3,2,11,50.00;|"
    "1,1,2,00000000000000000001,3550308,12;2,1,3,00000000000000000002,3550308,13;|"
    "1,1,056107,3000.00,253.41,13.20,0.00;|"
    "1,056107,3050.00,13.20;|"
    "1,;|"
    "1,1,11144477735,S;|"
    "1,056107;|"
    "1,056107,1,11,189.59;1,056107,2,12,189.59;|"
    "1,1,11222333000181,120.00;|"
    "1,1,1,11144477735,80.00;";

TEST_P(RetornoProcessadoTeste, OsTotalizadoresDaAmostraValidamPelosLeiautes) {
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), S5001()));
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), S5002()));
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), Lote({{"S5001", S5001()}, {"S5002", S5002()}})));
}

// Both returns of one answered event: the S-5002's payment groups under
// their statement, its numbers over the return or under their parent, a
// revenue code's rows carrying the code.
TEST_P(RetornoProcessadoTeste, GravaOS5002AoLadoDo5001EReprocessarDeixaAsMesmasLinhas) {
  TnResultadoEventoRetorno r = Processar(Lote({{"S5001", S5001()}, {"S5002", S5002()}}));
  EXPECT_EQ(r.gravados, 2);
  EXPECT_TRUE(r.erros.empty()) << (r.erros.empty() ? "" : r.erros.front());
  EXPECT_EQ(Gravado5002(), kEsperado5002);
  r = Processar(Lote({{"S5002", S5002()}}));
  EXPECT_EQ(r.gravados, 1);
  EXPECT_EQ(Gravado5002(), kEsperado5002);
}

TEST_P(RetornoProcessadoTeste, S5002InvalidoNaoGravaNadaENomeiaOElemento) {
  ASSERT_EQ(Processar(Lote({{"S5002", S5002()}})).gravados, 1);
  const TnResultadoEventoRetorno r = Processar(Lote({{"S5002", S5002("1")}}));
  EXPECT_EQ(r.gravados, 0);
  ASSERT_EQ(r.erros.size(), 1u);
  EXPECT_NE(r.erros[0].find("retorno S5002"), std::string::npos) << r.erros[0];
  EXPECT_NE(r.erros[0].find("codCateg"), std::string::npos) << r.erros[0];
  EXPECT_NE(Gravado5002().find("FP202503"), std::string::npos);  // the earlier rows stay
}

TEST_P(RetornoProcessadoTeste, GravaCabecalhoEGruposNumeradosEReprocessarDeixaAsMesmasLinhas) {
  TnResultadoEventoRetorno r = Processar(Lote({{"S5001", S5001()}}));
  EXPECT_EQ(r.gravados, 1);
  EXPECT_TRUE(r.erros.empty()) << (r.erros.empty() ? "" : r.erros.front());
  EXPECT_EQ(Gravado(), kEsperado);
  r = Processar(Lote({{"S5001", S5001()}}));
  EXPECT_EQ(r.gravados, 1);
  EXPECT_EQ(Gravado(), kEsperado);
}

TEST_P(RetornoProcessadoTeste, TotalizadorInvalidoNaoGravaNadaENomeiaOElemento) {
  ASSERT_EQ(Processar(Lote({{"S5001", S5001()}})).gravados, 1);
  const TnResultadoEventoRetorno r = Processar(Lote({{"S5001", S5001("123")}}));
  EXPECT_EQ(r.gravados, 0);
  ASSERT_EQ(r.erros.size(), 1u);
  EXPECT_NE(r.erros[0].find("Empresa 1, transação 9000000000123 (S-1200), retorno S5001"), std::string::npos)
      << r.erros[0];
  EXPECT_NE(r.erros[0].find("cpfTrab"), std::string::npos) << r.erros[0];
  EXPECT_EQ(Gravado(), kEsperado);  // the earlier rows stay
}

TEST_P(RetornoProcessadoTeste, RetornoDeOutroTipoEEventoSemTransacaoSaoRelatados) {
  const TnResultadoEventoRetorno r = Processar(Lote({{"S5099", "<x/>"}, {"S5001", S5001()}}));
  EXPECT_EQ(r.gravados, 1);
  ASSERT_EQ(r.erros.size(), 1u);
  EXPECT_NE(r.erros[0].find("retorno S5099"), std::string::npos) << r.erros[0];
  Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND IDEVENTO = :I", {{"I", kIdS1200}});
  const TnResultadoEventoRetorno semTransacao = Processar(Lote({{"S5001", S5001()}}));
  EXPECT_EQ(semTransacao.gravados, 0);
  ASSERT_EQ(semTransacao.erros.size(), 1u);
  EXPECT_NE(semTransacao.erros[0].find(kIdS1200), std::string::npos);
}

// The element-to-table mapping names declared tables and columns only: each
// group under a group of its return, its number, ancestors and data columns
// in its table, an ancestor's value taken from a column that ancestor keeps;
// and every column of a group table is filled, but those the layout has no
// element for.
TEST_P(RetornoProcessadoTeste, OMapaDosRetornosNomeiaTabelasEColunasDeclaradas) {
  const std::set<std::string> semElemento = {"ESOCIALEVENTORETORNO5002.VRDEDDEP", "ESOCIALRET5002TOTAPURMEN.VLRCRMENSUSP",
                                             "ESOCIALRET5002TOTAPURDIA.VLRCRDIASUSP", "ESOCIALEVENTORETORNO5003.NISTRAB",
                                             "ESOCIALRET5011IDELOTACAO.VRBCFGTS"};
  auto pares = [](std::string_view lista) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const std::string& item : SepararLista(lista))
      r.emplace_back(item.substr(0, item.find('=')), item.substr(item.find('=') + 1));
    return r;
  };
  for (const TnEventoRetornoLeiaute& e : EventosRetornoLeiaute()) {
    std::map<std::string, std::set<std::string>> dados;  // group table -> its data columns
    for (const TnGrupoRetorno& g : e.grupos) {
      const std::string tabela(g.tabela);
      SCOPED_TRACE(tabela);
      const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(tabela);
      ASSERT_NE(t, nullptr);
      EXPECT_TRUE(g.pai.empty() ? tabela == e.cabecalho : dados.count(std::string(g.pai)) == 1) << g.pai;
      std::set<std::string> preenchidas = {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO"};
      if (e.porRetorno) preenchidas.insert("IDEVENTO");
      if (!g.numero.empty()) preenchidas.insert(std::string(g.numero));
      for (const auto& [coluna, ancestral] : pares(g.ancestrais)) {
        preenchidas.insert(coluna);
        const std::string dono = ancestral.substr(0, ancestral.find('.'));
        ASSERT_EQ(dados.count(dono), 1u) << ancestral;
        if (dono != ancestral) {
          EXPECT_EQ(dados[dono].count(ancestral.substr(dono.size() + 1)), 1u) << ancestral;
        }
      }
      for (const auto& [coluna, caminho] : pares(g.colunas)) {
        preenchidas.insert(coluna);
        dados[tabela].insert(coluna);
      }
      dados.try_emplace(tabela);
      for (const std::string& c : preenchidas) EXPECT_NE(t->Coluna(c), nullptr) << c;
      for (const TnColunaDef& c : t->colunas)
        EXPECT_TRUE(preenchidas.count(c.nome) == 1 || semElemento.count(tabela + "." + c.nome) == 1) << c.nome;
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(RetornoProcessadoTeste);

}  // namespace
}  // namespace nRuvRetornoProcessado_U_test
}  // namespace corvane
