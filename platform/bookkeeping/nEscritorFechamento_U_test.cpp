#include "nEscritorFechamento_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nESocialFechamento_U.h"
#include "nESocialUtil_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"

namespace bookkeeping {
namespace nEscritorFechamento_U_test {

using namespace fw;
using namespace bookkeeping::teste;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const TnData kNovembro = TnData::DeAnoMesDia(2025, 11, 1);
const TnData kDezembro = TnData::DeAnoMesDia(2025, 12, 1);

class EscritorFechamentoTeste : public teste::TnTesteExclusao {
 protected:
  // The terminations count by the contract's dismissal date.
  static void SetUpTestSuite() {
    TnTesteExclusao::SetUpTestSuite();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl");
  }
  std::int64_t Fechar(TnData compet, int indApuracao, int exclusaoS1250 = 0, int dctf = 0) {
    return TnRuveSocialGravarEventoS1299::GravarEventoS1299(Conexao(), 1, compet, kOperacaoInclusao, indApuracao,
                                                            exclusaoS1250, dctf);
  }
  // A remuneration of the worker in the competence under the indicator.
  void Remuneracao(std::int64_t codigo, int status, TnData compet, int indApuracao) {
    Transacao(codigo, "S-1200", status);
    Conexao().Executar("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                       "INDAPURACAO) VALUES (1, :T, :C, '12345678909', :I)",
                       {{"T", codigo}, {"C", compet}, {"I", indApuracao}});
  }
  void Pagamento(std::int64_t codigo, TnData compet) {
    Transacao(codigo, "S-1210", kStatusProcessado);
    Conexao().Executar("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) "
                       "VALUES (1, :T, :C, '12345678909')",
                       {{"T", codigo}, {"C", compet}});
  }
};

// A competence without periodic transactions closes with every flag "N";
// the XML is signed and valid against evtFechaEvPer.xsd (Gerar checks it).
TEST_P(EscritorFechamentoTeste, SemMovimentoTodasAsFlagsN) {
  const std::int64_t codigo = Fechar(kNovembro, kIndApuracaoMensal);
  EXPECT_EQ(Linhas("SELECT D.COMPET, D.INDAPURACAO, D.INDEXCAPURS1250, D.TRANSDCTFWEB, T.EVENTO, T.STATUS "
                   "FROM ESOCIALDADOSS1299 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
                   "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO"),
            "01/11/2025,1,0,0,S-1299,0;");
  const std::string xml = Gerar("S-1299", codigo);
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indApuracao>1</indApuracao><perApur>2025-11</perApur><tpAmb>2</tpAmb>"
                             "<procEmi>1</procEmi>"));
  EXPECT_THAT(xml, HasSubstr("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_THAT(xml, HasSubstr("<infoFech><evtRemun>N</evtRemun><evtPgtos>N</evtPgtos><evtComProd>N</evtComProd>"
                             "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech>"));
  EXPECT_THAT(xml, HasSubstr("<Signature"));
}

// Only transactions that still take effect, of the period and indicator, count.
TEST_P(EscritorFechamentoTeste, FlagsPelasTransacoesDoPeriodo) {
  Remuneracao(501, kStatusExcluida, kNovembro, kIndApuracaoMensal);            // excluded: no effect
  Remuneracao(502, kStatusProcessado, kDezembro, kIndApuracaoMensal);          // another month
  Remuneracao(503, kStatusProcessado, kNovembro, kIndApuracaoAnual);           // another indicator
  EXPECT_THAT(Gerar("S-1299", Fechar(kNovembro, kIndApuracaoMensal)), HasSubstr("<evtRemun>N</evtRemun>"));

  Remuneracao(504, kStatusAgendada, TnData::DeAnoMesDia(2025, 11, 20), kIndApuracaoMensal);
  Pagamento(505, kNovembro);
  const std::string xml = Gerar("S-1299", Fechar(kNovembro, kIndApuracaoMensal));
  EXPECT_THAT(xml, HasSubstr("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"));

  // The annual period: perApur is the year; its remuneration counts, the
  // monthly payments do not.
  const std::string anual = Gerar("S-1299", Fechar(kDezembro, kIndApuracaoAnual));
  EXPECT_THAT(anual, HasSubstr("<indApuracao>2</indApuracao><perApur>2025</perApur>"));
  EXPECT_THAT(anual, HasSubstr("<evtRemun>S</evtRemun><evtPgtos>N</evtPgtos>"));
}

// What the key row asks goes out only where the layout takes it.
TEST_P(EscritorFechamentoTeste, IndicadoresDaChave) {
  EXPECT_THAT(Gerar("S-1299", Fechar(kNovembro, kIndApuracaoMensal, 1, 1)),
              AllOf(HasSubstr("<transDCTFWeb>S</transDCTFWeb>"), Not(HasSubstr("indExcApur1250"))));
  struct Caso {
    bool pedida;
    TnData compet;
    int indApuracao;
    bool envia;
  };
  const Caso exclusao[] = {
      {true, TnData::DeAnoMesDia(2021, 6, 1), kIndApuracaoMensal, true},
      {true, TnData::DeAnoMesDia(2021, 7, 1), kIndApuracaoMensal, false},
      {true, TnData::DeAnoMesDia(2021, 6, 1), kIndApuracaoAnual, false},
      {false, TnData::DeAnoMesDia(2021, 6, 1), kIndApuracaoMensal, false},
  };
  for (const Caso& c : exclusao)
    EXPECT_EQ(EnviaExclusaoApuracaoS1250(c.pedida, c.compet, c.indApuracao), c.envia) << c.compet.ParaTextoMesAno();
  struct CasoDCTF {
    bool pedida;
    TnData compet;
    int classifTrib;
    bool envia;
  };
  const CasoDCTF dctf[] = {
      {false, TnData::DeAnoMesDia(2021, 10, 1), 4, true},
      {false, TnData::DeAnoMesDia(2021, 9, 1), 4, false},
      {false, TnData::DeAnoMesDia(2025, 1, 1), 99, false},
      {true, TnData::DeAnoMesDia(2021, 9, 1), 99, true},
  };
  for (const CasoDCTF& c : dctf)
    EXPECT_EQ(EnviaTransmissaoDCTFWeb(c.pedida, c.compet, c.classifTrib), c.envia) << c.compet.ParaTextoMesAno();
}

TAVIREL_NOS_DOIS_MOTORES(EscritorFechamentoTeste);

}  // namespace
}  // namespace nEscritorFechamento_U_test
}  // namespace bookkeeping
