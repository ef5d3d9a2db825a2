#include "nESocialFechamento_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nESocialTransacao_U.h"
#include "nESocialUtil_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nESocialFechamento_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

const TnData kMarco = TnData::DeAnoMesDia(2025, 3, 1);
const TnData kAbril = TnData::DeAnoMesDia(2025, 4, 1);
const TnData kMaio = TnData::DeAnoMesDia(2025, 5, 1);

// Company 1's closings and reopenings, each a transaction recorded at an
// hour of 10/06/2025 with its receipt.
class FechamentoCompetenciaTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1299", "keytables.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALTRANSACAO", "ESOCIALDADOS", "ESOCIALDADOSS1298", "ESOCIALDADOSS1299"});
    Conexao().Executar(
        SQLCriarSequence(*TnDicionario::Instancia()->Sequence("GEN_CODIGOESOCIALTRANSACAO"), TipoCon()));
    // The codes drawn by the layer come after the ones typed here.
    for (int i = 0; i < 100; ++i) TnESocialTransacao(Conexao(), 1);
  }

  std::int64_t Registrar(bool fecha, TnData compet, int status, int hora, const char* recibo,
                         int indApuracao = kIndApuracaoMensal) {
    ++codigo_;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, RECIBO) "
        "VALUES (1, :T, 1, :D, :H, 1, 1, :EV, 3, :S, 2, 1, :R)",
        {{"T", codigo_},
         {"D", compet},
         {"H", TnDataHora::DeComponentes(2025, 6, 10, hora, 0)},
         {"EV", fecha ? "S-1299" : "S-1298"},
         {"S", status},
         {"R", *recibo ? TnValor(recibo) : TnValor()}});
    if (fecha)
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
          "VALUES (1, :T, :C, :I, '1')",
          {{"T", codigo_}, {"C", compet}, {"I", indApuracao}});
    else
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALDADOSS1298 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
          "VALUES (1, :T, :C, :I)",
          {{"T", codigo_}, {"C", compet}, {"I", indApuracao}});
    return codigo_;
  }

  // "mm/yyyy=value;" of each closing from March to May.
  std::string Fechamentos(std::string_view coluna, int indApuracao = kIndApuracaoMensal) {
    std::string texto;
    for (const auto& e : TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
             Conexao(), 1, TnData::DeAnoMesDia(2025, 3, 15), TnData::DeAnoMesDia(2025, 5, 31), indApuracao, coluna)) {
      EXPECT_EQ(e.indApuracao, indApuracao);
      texto += e.compet.ParaTextoMesAno() + "=" + (e.valor.EhNulo() ? "null" : e.valor.ComoString()) + ";";
    }
    return texto;
  }

  std::int64_t codigo_ = 0;
};

TEST_P(FechamentoCompetenciaTeste, FechamentosProcessadosQueNenhumaReaberturaDesfez) {
  Registrar(true, kMarco, kStatusProcessado, 8, "1.1.0000000000000000001");
  Registrar(true, kAbril, kStatusProcessado, 8, "1.1.0000000000000000002");
  Registrar(false, kAbril, kStatusProcessado, 9, "1.1.0000000000000000003");  // April reopened
  Registrar(true, kMaio, kStatusEnviada, 8, "");                              // May on its way
  Registrar(true, TnData::DeAnoMesDia(2025, 6, 1), kStatusProcessado, 8, "x");  // outside the range
  EXPECT_EQ(Fechamentos("RECIBO"), "03/2025=1.1.0000000000000000001;");
  EXPECT_EQ(Fechamentos("CODIGOESOCIALTRANSACAO"), "03/2025=1;");
  EXPECT_EQ(Fechamentos("RECIBO", kIndApuracaoAnual), "");

  // Closed again after the reopening, now without a receipt: the latest closing.
  const std::int64_t ultimo = Registrar(true, kAbril, kStatusProcessadoAdvertencia, 10, "");
  EXPECT_EQ(Fechamentos("recibo"), "03/2025=1.1.0000000000000000001;04/2025=null;");
  EXPECT_EQ(Fechamentos("CODIGOESOCIALTRANSACAO"), "03/2025=1;04/2025=" + std::to_string(ultimo) + ";");
  EXPECT_THROW(Fechamentos("PROTOCOLO"), std::invalid_argument);
}

// The reopening is a scheduled S-1298 with its key row; the competence is
// no longer closed, and no longer handed out as closed.
TEST_P(FechamentoCompetenciaTeste, ReaberturaRegistradaAbreACompetencia) {
  Registrar(true, kAbril, kStatusProcessado, 8, "1.1.0000000000000000002");
  EXPECT_TRUE(TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(Conexao(), 1, TnData::DeAnoMesDia(2025, 4, 20),
                                                              kIndApuracaoMensal));
  EXPECT_FALSE(TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(Conexao(), 1, kAbril, kIndApuracaoAnual));

  TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(Conexao(), 1, TnData::DeAnoMesDia(2025, 4, 20),
                                                                    kIndApuracaoMensal);
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.STATUS, T.OPERACAO, D.COMPET, D.INDAPURACAO FROM ESOCIALTRANSACAO T "
                   "JOIN ESOCIALDADOSS1298 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA "
                   "AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOESOCIALTRANSACAO > 100"),
            "S-1298,0,1,01/04/2025,1;");
  EXPECT_FALSE(TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(Conexao(), 1, kAbril, kIndApuracaoMensal));
  EXPECT_EQ(Fechamentos("RECIBO"), "");
  // Asked again, or for an open competence, it records nothing more.
  TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(Conexao(), 1, kAbril, kIndApuracaoMensal);
  TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(Conexao(), 1, kMaio, kIndApuracaoMensal);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1298'"), "1;");
  // Once the government answers, the default reading agrees.
  EXPECT_FALSE(TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(Conexao(), 1, kAbril, kIndApuracaoMensal));
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE EVENTO = 'S-1298'");
  EXPECT_TRUE(TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(Conexao(), 1, kAbril, kIndApuracaoMensal));
}

TEST_P(FechamentoCompetenciaTeste, IndicadorInvalidoNaoRegistraNada) {
  EXPECT_THROW(TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(Conexao(), 1, kAbril, 3),
               std::invalid_argument);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(FechamentoCompetenciaTeste);

}  // namespace
}  // namespace nESocialFechamento_U_test
}  // namespace bookkeeping
