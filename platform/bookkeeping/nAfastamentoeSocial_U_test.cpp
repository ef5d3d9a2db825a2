#include "nAfastamentoeSocial_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nESocialCfg_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nAfastamentoeSocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Situation 16 is no eSocial leave (motive 0), 30 is a paid leave (16);
// company 1 has an eSocial configuration, company 2 none.
class AfastamentoeSocialTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/leaves", "SITUACAO", "situacao.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALCFGSERVICO", "SITUACAO"});
    for (auto [codigo, motivo] : {std::pair{16, 0}, std::pair{30, 16}})
      ExecutarSQLDireto(
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, AFASTAMENTOESOCIAL, PERDEFERIAS, HORADIAUTIL, "
          "TEMPOSERVICO, AVOSUP15DIAS13, HORASMENSAL, HORASHORISTA, TEMPORAIS, DIMINUIREFEICAO, DIMINUIVALETRANSP, "
          "PAGAADTOSAL, GERAESTABIL, PRORROGACONTRATOEXP) VALUES (:C, 'S', '15', :M, 4, '0', '1', '0', 1, 1, '1', "
          "'0', '0', '0', '0', '0')",
          {{"C", codigo}, {"M", motivo}});
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, "
        "GEROUINICIAIS, CLASSIFTRIB, TIPOINSC, INSCRFEDERAL, CERTIFDIGITAL, VERSAOLEIAUTEESOCIAL, "
        "VERSAOLEIAUTEREINF, TAMANHOMAXLOTE, UTILIZAPPP) VALUES (1, :D, 2, 3, 1, '1', 99, 1, "
        "'12.345.678/0001-95', '/cert/empresa.pfx', 'S-1.3', '2.01.02', 500, '1')",
        {{"D", TnData::DeAnoMesDia(2021, 1, 1)}});
    eSocialRuv().Recarregar();
  }
};

TEST_P(AfastamentoeSocialTeste, MotivoEnvioEStatus) {
  const TnData inicio = TnData::DeAnoMesDia(2025, 7, 5), fim = TnData::DeAnoMesDia(2025, 7, 14);
  const struct {
    int empresa;
    int situacao;
    int motivo;
    int envio;
    int status;
  } casos[] = {
      {1, 16, 0, kEnvioAfastamentoNao, kStatusS2230NaoSeAplica},
      {1, 30, 16, kEnvioAfastamentoSim, kStatusS2230Pendente},
      {2, 30, 16, kEnvioAfastamentoNao, kStatusS2230NaoSeAplica},
      {1, 99, 0, kEnvioAfastamentoNao, kStatusS2230NaoSeAplica},  // no such situation
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.situacao);
    const int motivo = TneSocialUtil::PegarAfastamentoeSocial(c.situacao);
    EXPECT_EQ(motivo, c.motivo);
    EXPECT_EQ(ObterValorEnvioAfastamentoeSocial(c.empresa, inicio, fim, motivo), c.envio);
    EXPECT_EQ(TRuveSocialS2230StatusEnvio(c.empresa, inicio, fim, motivo).ObterStatusEnvio(), c.status);
  }
}

// The obligation rule by motive and length: a sickness not related to work
// (03) of up to 15 days, both ends counted, is optional; an open or longer
// one, and a work accident (01) of any length, must be reported.
TEST_P(AfastamentoeSocialTeste, ObrigatoriedadePorMotivoEDuracao) {
  const TnData inicio = TnData::DeAnoMesDia(2025, 7, 1);
  const struct {
    int motivo;
    int dias;  // the end's distance from the start; -1 open
    int status;
  } casos[] = {
      {3, 0, kStatusS2230Facultativo},   {3, 14, kStatusS2230Facultativo}, {3, 15, kStatusS2230Pendente},
      {3, -1, kStatusS2230Pendente},     {1, 0, kStatusS2230Pendente},     {17, 119, kStatusS2230Pendente},
      {0, 30, kStatusS2230NaoSeAplica},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.motivo) + " / " + std::to_string(c.dias));
    const TnData fim = c.dias < 0 ? TnData() : inicio.SomarDias(c.dias);
    EXPECT_EQ(TRuveSocialS2230StatusEnvio(1, inicio, fim, c.motivo).ObterStatusEnvio(), c.status);
  }
}

TAVIREL_NOS_DOIS_MOTORES(AfastamentoeSocialTeste);

}  // namespace
}  // namespace nAfastamentoeSocial_U_test
}  // namespace bookkeeping
