#include "nUtilEventoESocial_U.h"

#include <gtest/gtest.h>

#include "nESocialCfg_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nUtilEventoESocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TEST(UtilEventoESocial, TabelaDeChavesDoEvento) {
  const std::tuple<const char*, bool, const char*> casos[] = {
      {"S-2200", true, "ESOCIALDADOSS2200"}, {"S-3000", true, "ESOCIALDADOSS3000"},
      {"S-2231", false, "ESOCIALDADOS"},     {"S-9999", false, "ESOCIALDADOS"}};
  for (const auto& [evento, propria, tabela] : casos) {
    EXPECT_EQ(TneSocialUtil::UsaNovaTabelaEsocialDados(evento), propria) << evento;
    EXPECT_EQ(TneSocialUtil::PegarTabelaeSocialDados(evento), tabela) << evento;
  }
}

TEST(UtilEventoESocial, TipoDoEventoNoFaseamento) {
  EXPECT_EQ(TneSocialUtil::TipoEventoFaseamento("S-1010"), 1);
  EXPECT_EQ(TneSocialUtil::TipoEventoFaseamento("S-2200"), 2);
  EXPECT_EQ(TneSocialUtil::TipoEventoFaseamento("S-1200"), 3);
  EXPECT_EQ(TneSocialUtil::TipoEventoFaseamento("S-3000"), 0);
  EXPECT_THROW(TneSocialUtil::TipoEventoFaseamento("S-9999"), std::invalid_argument);
}

class UtilEventoESocialTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALFASEAMENTO", "reference.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALTRANSACAO", "ESOCIALFASEAMENTO"});
    ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, "
                      "GEROUINICIAIS, VERSAOLEIAUTEESOCIAL) VALUES (1, :D, 2, 2, 1, '1', '12')",
                      {{"D", TnData::DeAnoMesDia(2020, 1, 1)}});
    // Phase 2 of the restricted environment: tables since 2021, non-periodic
    // events from 1 July 2024, periodic ones with no date yet.
    Fase(2, 1, TnData::DeAnoMesDia(2021, 1, 10));
    Fase(2, 2, TnData::DeAnoMesDia(2024, 7, 1));
    ExecutarSQLDireto("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO) VALUES (2, 2, 3)");
    Fase(1, 2, TnData::DeAnoMesDia(2030, 1, 1));  // production: not this company's environment
    eSocialRuv(Contexto()).AtualizarEmpresas();
  }
  void Fase(int ambiente, int tipo, TnData envio) {
    ExecutarSQLDireto("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATAENVIO) "
                      "VALUES (:A, 2, :T, :D)",
                      {{"A", ambiente}, {"T", tipo}, {"D", envio}});
  }
};

TEST_P(UtilEventoESocialTeste, ProximaDataDeEnvioPeloFaseamento) {
  const TnDataHora agora = TnDataHora::DeComponentes(2024, 5, 6, 10, 30);
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "S-1010"), agora);  // phase already open
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "S-2200"),
            TnDataHora(TnData::DeAnoMesDia(2024, 7, 1)));  // opens later
  const TnDataHora depois = TnDataHora::DeComponentes(2024, 7, 1, 9, 0);
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, depois, "S-2200"), depois);  // the opening day itself
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "S-1200"), agora);    // no date in the calendar
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "S-3000"), agora);    // outside the calendar
  EXPECT_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(9, agora, "S-2200"), agora);    // no configuration
  EXPECT_THROW(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "X-1"), std::invalid_argument);
}

TEST_P(UtilEventoESocialTeste, NomeDoEventoDaTransacao) {
  teste::InserirTransacao(Conexao(), 1, 30, "S-2230", 0);
  EXPECT_EQ(TneSocialUtil::PegarNomeEvento(1, 30), "S-2230");
  EXPECT_EQ(TneSocialUtil::PegarNomeEvento(2, 30), "");
  EXPECT_EQ(TneSocialUtil::PegarNomeEvento(1, 31), "");
}

TAVIREL_NOS_DOIS_MOTORES(UtilEventoESocialTeste);

}  // namespace
}  // namespace nUtilEventoESocial_U_test
}  // namespace bookkeeping
