#include "nEscritoresFechamentoReinf_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nEscritorReinfTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"

namespace bookkeeping {
namespace nEscritoresFechamentoReinf_U_test {

using namespace fw;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kPeriodoMarco =
    "<ideEvento><perApur>2025-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel-1.0</verProc>"
    "</ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>";
constexpr const char* kRespInfDemo =
    "<ideRespInf><nmResp>Ana Demonstração</nmResp><cpfResp>52998224725</cpfResp><telefone>1133334444</telefone>"
    "<email>reinf@empresademo.com.br</email></ideRespInf>";

class EscritoresFechamentoReinfTeste : public teste::TnTesteEscritorReinf {
 protected:
  static TnValor Marco() { return TnValor(TnData::DeAnoMesDia(2025, 3, 1)); }
  // A series 2000 transaction of the company for the month, in the status given.
  // (R-2010 keys on another company too: the key's CODIGOOUTEMP 7.)
  void TransacaoSerie2000(std::int64_t codigo, const char* evento, const char* tabela, int status) {
    teste::InserirTransacao(Conexao(), 1, codigo, evento, status);
    const bool comOutraEmpresa = std::string(evento) == "R-2010";
    Conexao().Executar("INSERT INTO " + std::string(tabela) + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA, " +
                           (comOutraEmpresa ? "CODIGOOUTEMP, " : "") + "CODIGOESTAB) VALUES (1, :T, :C, " +
                           (comOutraEmpresa ? "7, " : "") + "1)",
                       {{"T", codigo}, {"C", TnData::DeAnoMesDia(2025, 3, 15)}});
  }
};

TEST_P(EscritoresFechamentoReinfTeste, R2098ReabrePeriodo) {
  const std::string xml = Gerar("R-2098", {{"COMPETENCIA", Marco()}});
  EXPECT_THAT(xml, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtReabreEvPer/v2_01_02\">"
                             "<evtReabreEvPer id=\"ID1"));
  EXPECT_THAT(xml, HasSubstr(std::string("\">") + kPeriodoMarco + "</evtReabreEvPer></Reinf>"));
  EXPECT_EQ(Erro("R-2098", {}), "Empresa 1, evento R-2098: campo ESOCIALDADOSR2098.COMPETENCIA não informado.");
}

// Without transactions of the month every flag is "N"; a transaction that
// counts or the list of events sent elsewhere makes its flag "S", one
// rescheduled, replaced or excluded does not.
TEST_P(EscritoresFechamentoReinfTeste, R2099MarcaOsEventosDoMes) {
  const std::string vazio = Gerar("R-2099", {{"COMPETENCIA", Marco()}});
  EXPECT_THAT(vazio, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtFechamento/v2_01_02\">"
                               "<evtFechaEvPer id=\"ID1"));
  EXPECT_THAT(vazio, HasSubstr(std::string("\">") + kPeriodoMarco + kRespInfDemo +
                               "<infoFech><evtServTm>N</evtServTm><evtServPr>N</evtServPr><evtAssDespRec>N"
                               "</evtAssDespRec><evtAssDespRep>N</evtAssDespRep><evtComProd>N</evtComProd>"
                               "<evtCPRB>N</evtCPRB><evtAquis>N</evtAquis></infoFech></evtFechaEvPer>"));
  TransacaoSerie2000(800, "R-2010", "ESOCIALDADOSR2010", kStatusAgendada);
  TransacaoSerie2000(801, "R-2040", "ESOCIALDADOSR2040", kStatusExcluida);
  teste::InserirTransacao(Conexao(), 1, 810, "R-2099", kStatusAgendada);
  Sql({"INSERT INTO ESOCIALDADOSR2099 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA, ENVIADOSOUTRAAPLICACAO) "
       "VALUES (1, 810, '2025-03-01', 'R-2020')"});
  EXPECT_THAT(Gerar("R-2099", {}, 810),
              HasSubstr("<infoFech><evtServTm>S</evtServTm><evtServPr>S</evtServPr><evtAssDespRec>N</evtAssDespRec>"
                        "<evtAssDespRep>N</evtAssDespRep><evtComProd>N</evtComProd><evtCPRB>N</evtCPRB>"
                        "<evtAquis>N</evtAquis></infoFech>"));
  // Another month's transaction does not count; without a contact there is no ideRespInf.
  Sql({"UPDATE ESOCIALCFG SET NOMECONTATOREINF = NULL, CPFCONTATOREINF = NULL"});
  const std::string abril = Gerar("R-2099", {{"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2025, 4, 1))}});
  EXPECT_THAT(abril, HasSubstr("<evtServTm>N</evtServTm>"));
  EXPECT_THAT(abril, Not(HasSubstr("ideRespInf")));
}

TEST_P(EscritoresFechamentoReinfTeste, R2099RecusaEventoAlheioNaLista) {
  EXPECT_EQ(Erro("R-2099", {{"COMPETENCIA", Marco()}, {"ENVIADOSOUTRAAPLICACAO", std::string("R-2020;R-4010")}}),
            "Empresa 1, evento R-2099: campo ESOCIALDADOSR2099.ENVIADOSOUTRAAPLICACAO nomeia R-4010, que não é "
            "evento da série R-2000.");
  EXPECT_THAT(EventosDaListaReinf(" R-2010; R-2020,R-2055 "), ElementsAre("R-2010", "R-2020", "R-2055"));
  EXPECT_TRUE(EventosDaListaReinf("").empty());
}

TEST_P(EscritoresFechamentoReinfTeste, R4099FechaEReabre) {
  const std::string fecha = Gerar("R-4099", {{"COMPETENCIA", Marco()}, {"INDICATIVOEVENTO", 0}});
  EXPECT_THAT(fecha, HasSubstr("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4099FechamentoDirf/v2_01_02\">"
                               "<evtFech id=\"ID1"));
  EXPECT_THAT(fecha, HasSubstr(std::string("\">") + kPeriodoMarco + kRespInfDemo +
                               "<infoFech><fechRet>0</fechRet></infoFech></evtFech>"));
  EXPECT_THAT(Gerar("R-4099", {{"COMPETENCIA", Marco()}, {"INDICATIVOEVENTO", 1}}),
              HasSubstr("<infoFech><fechRet>1</fechRet></infoFech>"));
  EXPECT_EQ(Erro("R-4099", {{"COMPETENCIA", Marco()}, {"INDICATIVOEVENTO", 2}}),
            "Empresa 1, evento R-4099: campo ESOCIALDADOSR4099.INDICATIVOEVENTO deve ser 0 (fechamento) ou 1 "
            "(reabertura).");
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresFechamentoReinfTeste);

}  // namespace
}  // namespace nEscritoresFechamentoReinf_U_test
}  // namespace bookkeeping
