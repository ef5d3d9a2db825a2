#include "nRuvConsultaIRRFTrabXML_U.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nEscritorReinfTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvConsultaIRRFTrabXML_U_test {
namespace {

using fw::TnData;
using fw::TnValor;
using teste_demonstrativo::EventoR4010;
using teste_demonstrativo::TnGrupoPFTeste;
using teste_demonstrativo::TnPagamentoPFTeste;
using teste_demonstrativo::Validar;

constexpr const char* kIdRetornoTeste = "ID9123456780000002026061510000000001";

// One totals node of an R-9005 establishment: its periodicity's suffix
// ("Men", "Dia", ...), receita code, base, nature and informed tax.
struct TnTotalTeste {
  std::string periodo;
  std::string receita;
  std::string base;
  std::string natureza;
  std::string imposto;
};

std::string TotalR9005(const TnTotalTeste& t) {
  const std::string& p = t.periodo;
  std::string r = "<totApur" + p + ">";
  if (p == "Dia") r += "<perApurDia>5</perApurDia>";
  if (p == "Sem") r += "<perApurSem>1</perApurSem>";
  if (p == "Dec") r += "<perApurDec>1</perApurDec>";
  if (p == "Qui") r += "<perApurQui>1</perApurQui>";
  r += "<CR" + p + ">" + t.receita + "</CR" + p + "><vlrBaseCR" + p + ">" + t.base + "</vlrBaseCR" + p +
       "><natRend>" + t.natureza + "</natRend>";
  if (!t.imposto.empty())
    r += "<totApurTrib" + p + "><vlrCR" + p + "Inf>" + t.imposto + "</vlrCR" + p + "Inf></totApurTrib" + p + ">";
  return r + "</totApur" + p + ">";
}

// An R-9005 return of one establishment, its totals given in the layout's
// order (monthly, fortnightly, ten-day, weekly, daily).
std::string RetornoR9005(const std::vector<TnTotalTeste>& totais) {
  std::string r = "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtRet/v2_01_02\"><evtRet id=\"" +
                  std::string(kIdRetornoTeste) +
                  "\"><ideEvento><perApur>2026-06</perApur></ideEvento>"
                  "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
                  "<ideRecRetorno><ideStatus><cdRetorno>0</cdRetorno><descRetorno>Sucesso</descRetorno></ideStatus>"
                  "</ideRecRetorno><infoRecEv><nrRecArqBase>1-00-2026-0006-1</nrRecArqBase>"
                  "<dhRecepcao>2026-07-10T10:00:00</dhRecepcao><dhProcess>2026-07-10T10:00:05</dhProcess>"
                  "<tpEv>R-4010</tpEv><idEv>" + std::string(teste_demonstrativo::kIdEventoTeste) +
                  "</idEv><hash>AAAA</hash></infoRecEv>";
  if (!totais.empty()) {
    r += "<infoTotal><ideEstab><tpInsc>1</tpInsc><nrInsc>" + std::string(teste_demonstrativo::kCNPJEstabTeste) +
         "</nrInsc><nrInscBenef>98765432100</nrInscBenef>";
    for (const auto& t : totais) r += TotalR9005(t);
    r += "</ideEstab></infoTotal>";
  }
  return r + "</evtRet>" + bookkeeping::teste::AssinaturaFormalTeste(kIdRetornoTeste) + "</Reinf>";
}

// The same document with every element of the event's namespace under the
// prefix "r:" (the signature keeps its own).
std::string Prefixado(const std::string& xml) {
  const std::size_t assinatura = xml.find("<Signature");
  std::string corpo = xml.substr(0, assinatura);
  corpo = std::regex_replace(corpo, std::regex("<(/?)([A-Za-z])"), "<$1r:$2");
  corpo = std::regex_replace(corpo, std::regex("xmlns="), "xmlns:r=");
  return corpo + xml.substr(assinatura, xml.rfind("</Reinf>") - assinatura) + "</r:Reinf>";
}

// The published R-9005 layout's empty facet is left out of the copy the
// return is validated against.
void ValidarR9005(const std::string& xml) { teste_demonstrativo::ValidarRetornoFacetaVazia(xml); }

class ConsultaIRRFTrabXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Semear("PESSOA", {{"CODIGOPESSOA", TnValor(9851)}, {"NOMEPESSOA", TnValor("Beneficiária")},
                      {"INSCRFEDERAL", TnValor("98765432100")}});
  }
  // A processed R-4010 of the month with its stored event and return, both
  // compressed as the layer stores them.
  void Transacao(std::int64_t codigo, const std::string& xml, const std::string& retorno) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(2)}, {"STATUS", TnValor(8)}, {"EVENTO", TnValor("R-4010")}});
    Semear("ESOCIALXML", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                          {"XML", TnValor(bookkeeping::CompactarXML(xml))},
                          {"XMLRETORNO", TnValor(bookkeeping::CompactarXML(retorno))}});
    Semear("ESOCIALDADOSR4010", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOESTAB", TnValor(1)}, {"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2026, 6, 1))},
                                 {"INSCRFEDERAL", TnValor("98765432100")}});
  }
  std::shared_ptr<iConsultaIRRFTrabXML> Leitor() {
    std::shared_ptr<iConsultaIRRFTrabXML> leitor = TnRuvConsultaIRRFTrabXML::New();
    leitor->SetarCodigoEmpresa(1).SetarCompetencia(TnData::DeAnoMesDia(2026, 6, 15));
    return leitor;
  }
};

std::string LinhasXMLIRRF(fw::TnClientDataSet& ds, const std::vector<std::string>& colunas) {
  std::string s;
  for (const std::string& linha : teste_demonstrativo::LinhasSaida(ds, colunas)) s += linha + ";";
  return s;
}
const std::vector<std::string> kColunasRetorno{"CODIGOESOCIALTRANSACAO", "INSCRFEDERAL", "CODIGORECEITA",
                                               "CODIGONATUREZARENDIMENTO", "VALORBASECALCULOEFDREINF",
                                               "VALOREFDREINF"};
const std::vector<std::string> kColunasEnvio{"CODIGOESOCIALTRANSACAO", "INSCRFEDERAL", "CODIGONATUREZARENDIMENTO",
                                             "VALOREFDREINF"};

// The return's amounts: the comma of the layouts, a point too, whatever
// the locale; anything else 0.
TEST(ConsultaIRRFTrabXMLValores, VirgulaOuPontoEmQualquerLocale) {
  const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
  const std::string guardado = anterior ? anterior : "C";
  for (const char* locale : {"C", "pt_BR.UTF-8", "de_DE.UTF-8"}) {
    std::setlocale(LC_NUMERIC, locale);
    SCOPED_TRACE(locale);
    EXPECT_EQ(ValorXMLConsultaIRRF("1234,56"), fw::TnDecimal::DeTexto("1234.56"));
    EXPECT_EQ(ValorXMLConsultaIRRF("1234.56"), fw::TnDecimal::DeTexto("1234.56"));
    EXPECT_EQ(ValorXMLConsultaIRRF(""), fw::TnDecimal());
    EXPECT_EQ(ValorXMLConsultaIRRF("1.234,56"), fw::TnDecimal());
    EXPECT_EQ(ValorXMLConsultaIRRF("abc"), fw::TnDecimal());
  }
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

// Monthly and daily totals of one establishment give a row each, daily
// first; "056107" is 56107; a prefixed namespace reads the same; a total
// without its tax group has the value 0.
TEST_P(ConsultaIRRFTrabXMLTeste, TotaisDoRetornoPorPeriodicidade) {
  const std::string retorno = RetornoR9005({{"Men", "056107", "1234,56", "10001", "185,19"},
                                            {"Men", "058806", "100,00", "10004", ""},
                                            {"Dia", "356201", "500,00", "12001", "75,00"}});
  ValidarR9005(retorno);
  ValidarR9005(Prefixado(retorno));
  const std::string envio = EventoR4010("98765432100", {TnGrupoPFTeste{"10001", {TnPagamentoPFTeste{}}}});
  Validar(envio);
  for (const std::string& xml : {teste_demonstrativo::RetornoArmazenado(retorno),
                                 teste_demonstrativo::RetornoArmazenado(Prefixado(retorno))}) {
    Esvaziar({"ESOCIALXML", "ESOCIALTRANSACAO", "ESOCIALDADOSR4010"});
    Transacao(950001, envio, xml);
    auto ds = Leitor()->PegarCdsXMLRetorno();
    ds->SetIndexFieldNames("");
    EXPECT_EQ(LinhasXMLIRRF(*ds, kColunasRetorno),
              "950001|98765432100|356201|12001|500.00|75.00;"
              "950001|98765432100|56107|10001|1234.56|185.19;"
              "950001|98765432100|58806|10004|100.00|0.00;");
  }
}

// No processed transaction of the month: empty datasets, not an error.
TEST_P(ConsultaIRRFTrabXMLTeste, SemTransacoesDatasetsVazios) {
  Esvaziar({"ESOCIALXML"});
  EXPECT_EQ(Leitor()->PegarCdsXMLRetorno()->RecordCount(), 0);
  EXPECT_EQ(Leitor()->PegarCdsXMLEnvio()->RecordCount(), 0);
}

// A stored return that is no XML reaches the caller.
TEST_P(ConsultaIRRFTrabXMLTeste, RetornoIlegivelChegaAoChamador) {
  Transacao(950011, "<x/>", "isto não é XML");
  EXPECT_THROW(Leitor()->PegarCdsXMLRetorno(), bookkeeping::EnXmlRetorno);
}

// The sent R-4010: nature 12001 with one payment withholding 10,50 gives
// nothing, with none withheld a row per payment; another nature never.
TEST_P(ConsultaIRRFTrabXMLTeste, DividendosSemImpostoRetidoDoEnvio) {
  TnPagamentoPFTeste semIR;
  semIR.bruto = "3000,00";
  TnPagamentoPFTeste irZero;
  irZero.bruto = "2000,00";
  irZero.tributavel = "2000,00";
  irZero.ir = "0,00";
  TnPagamentoPFTeste comIR;
  comIR.bruto = "1000,00";
  comIR.tributavel = "1000,00";
  comIR.ir = "10,50";
  struct Caso {
    const char* nome;
    std::vector<TnGrupoPFTeste> grupos;
    const char* linhas;
  };
  const Caso casos[] = {
      {"um pagamento retido", {{"12001", {irZero, comIR}}}, ""},
      {"nenhum retido", {{"12001", {semIR, irZero}}}, "950021|98765432100|12001|3000.00;950021|98765432100|12001|2000.00;"},
      {"outra natureza", {{"10001", {semIR}}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"ESOCIALXML", "ESOCIALTRANSACAO", "ESOCIALDADOSR4010"});
    const std::string envio = EventoR4010("98765432100", c.grupos);
    Validar(envio);
    Transacao(950021, Prefixado(envio), "");
    auto ds = Leitor()->PegarCdsXMLEnvio();
    ds->SetIndexFieldNames("");
    EXPECT_EQ(LinhasXMLIRRF(*ds, kColunasEnvio), c.linhas);
  }
}

// The demo partner's dividends of 03/2025 as the layer's R-4010 writer makes
// them, sent and processed: the conference reads their gross back.
TEST_P(ConsultaIRRFTrabXMLTeste, DividendosDoEscritorDaDemonstracao) {
  Esvaziar({"ESOCIALXML", "ESOCIALTRANSACAO", "ESOCIALDADOSR4010"});
  bookkeeping::TnControleXMLEFDReinf controle;
  controle.SetCodigoEmpresa(1);
  controle.SetAssinador(bookkeeping::teste::AssinadorReinfTeste());
  controle.SetChaveEvento({{"CODIGOESTAB", 1},
                           {"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2025, 3, 1))},
                           {"INSCRFEDERAL", TnValor("987.654.321-00")}});
  const std::string envio = controle.GetXMLCloud("R-4010", 0, bookkeeping::kOperacaoInclusao);
  Transacao(950022, envio, "");
  fw::ExecutarSQLDireto("UPDATE ESOCIALDADOSR4010 SET COMPETENCIA = '2025-03-01' WHERE CODIGOESOCIALTRANSACAO = 950022");
  std::shared_ptr<iConsultaIRRFTrabXML> leitor = TnRuvConsultaIRRFTrabXML::New();
  leitor->SetarCodigoEmpresa(1).SetarCompetencia(TnData::DeAnoMesDia(2025, 3, 15));
  auto ds = leitor->PegarCdsXMLEnvio();
  ds->SetIndexFieldNames("");
  EXPECT_EQ(LinhasXMLIRRF(*ds, kColunasEnvio), "950022|98765432100|12001|20000.00;");
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabXMLTeste);

}  // namespace
}  // namespace nRuvConsultaIRRFTrabXML_U_test
}  // namespace ostrel
