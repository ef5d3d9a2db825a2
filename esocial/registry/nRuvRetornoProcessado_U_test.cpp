// The return processing over the return tables this folder declares: a
// batch reply with an S-5001 totaliser for a worker's S-1200 of 03/2025.
#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
namespace {

constexpr std::int64_t kTransacao = 9000000000123LL;  // beyond 32 bits
constexpr const char* kIdS1200 = "ID1123456780001992025040112000000001";
constexpr const char* kIdS5001 = "ID1123456780001992025040112000000002";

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

std::string Lote(std::vector<std::pair<std::string, std::string>> totalizadores) {
  const std::string retorno =
      MontarRetornoEventoESocial({1, "12345678"}, 201, "1.2.0000000000000000099", {}, "2025-04-01T12:00:00");
  return MontarRetornoProcessamentoLoteESocial(201, {{kIdS1200, retorno, std::move(totalizadores)}}, {});
}

class RetornoProcessadoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALEVENTORETORNO", "ESOCIALEVENTORETORNO5001", "ESOCIALRET5001PROCJUDTRAB",
              "ESOCIALRET5001INFOCPCALC", "ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001INFOCATEGINCID",
              "ESOCIALRET5001INFOBASECS", "ESOCIALRET5001CALCTERC", "ESOCIALRET5001INFOPERREF",
              "ESOCIALRET5001SUCESSAOVINC", "ESOCIALRET5001INFOINTERM", "ESOCIALRET5001INFOCOMPLCONT",
              "ESOCIALRET5001IDEADC", "ESOCIALRET5001IDEESTAB", "ESOCIALRET5001CATEGPISPASEP",
              "ESOCIALRET5001BASEPISPASEP"});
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

TEST_P(RetornoProcessadoTeste, OsTotalizadoresDaAmostraValidamPelosLeiautes) {
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), S5001()));
  EXPECT_NO_THROW(ValidarXMLEvento(TnContextoHost::Atual(), Lote({{"S5001", S5001()}})));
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
  const TnResultadoEventoRetorno r = Processar(Lote({{"S5003", "<x/>"}, {"S5001", S5001()}}));
  EXPECT_EQ(r.gravados, 1);
  ASSERT_EQ(r.erros.size(), 1u);
  EXPECT_NE(r.erros[0].find("retorno S5003"), std::string::npos) << r.erros[0];
  Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND IDEVENTO = :I", {{"I", kIdS1200}});
  const TnResultadoEventoRetorno semTransacao = Processar(Lote({{"S5001", S5001()}}));
  EXPECT_EQ(semTransacao.gravados, 0);
  ASSERT_EQ(semTransacao.erros.size(), 1u);
  EXPECT_NE(semTransacao.erros[0].find(kIdS1200), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(RetornoProcessadoTeste);

}  // namespace
}  // namespace corvane
