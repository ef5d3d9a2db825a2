#include "nESocialCfg_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nESocialCfg_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TEST(VersaoLeiaute, LeOsTextosQueAConfiguracaoGuarda) {
  using enum TneSocialVersaoLeiaute;
  const std::pair<const char*, TneSocialVersaoLeiaute> casos[] = {
      {"12", nvlS01_03_00}, {"S-1.3", nvlS01_03_00}, {"S_01_03_00", nvlS01_03_00}, {"", nvlS01_03_00},
      {"11", nvlS01_02_00}, {"S-1.2", nvlS01_02_00}, {"2.5", nvl02_05_00},         {"02_05_00", nvl02_05_00},
      {"6", nvl02_04_02},   {"2.4.02", nvl02_04_02}, {"S-1.0", nvlS01_00_00},     {"S-1.0 NT 06/2022", nvlS01_00_00_NT_06_2022},
  };
  for (const auto& [texto, versao] : casos) {
    EXPECT_EQ(LerVersaoLeiaute(texto), versao) << texto;
    EXPECT_EQ(LerVersaoLeiaute(NomeVersaoLeiaute(versao)), versao) << "nome de " << texto;
  }
  for (const char* ruim : {"13", "S-9.9", "abc"}) EXPECT_THROW(LerVersaoLeiaute(ruim), EConvertError) << ruim;
}

class ESocialCfgTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALCFGSERVICO"});
  }
  void Configurar(int empresa, TnData inicio, const char* versao, int ambiente = 2) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, "
        "GEROUINICIAIS, CLASSIFTRIB, TIPOINSC, INSCRFEDERAL, CERTIFDIGITAL, VERSAOLEIAUTEESOCIAL, "
        "VERSAOLEIAUTEREINF, TAMANHOMAXLOTE, UTILIZAPPP) VALUES (:E, :D, :A, 3, 4, '1', 99, 1, "
        "'12.345.678/0001-95', '/cert/empresa.pfx', :V, '2.01.02', 500, '1')",
        {{"E", empresa}, {"D", inicio}, {"A", ambiente}, {"V", versao}});
  }
};

TEST_P(ESocialCfgTeste, PegarCFGEmpresaLeCadaCampoDaLinhaVigente) {
  Configurar(1, TnData::DeAnoMesDia(2021, 1, 1), "2.5", 1);
  Configurar(1, TnData::DeAnoMesDia(2023, 5, 1), "S-1.1");
  TnESocial& esocial = eSocialRuv(Contexto());

  const TnCFGEmpresa& c = esocial.PegarCFGEmpresa(1, TnData::DeAnoMesDia(2024, 1, 1));
  EXPECT_EQ(c.codigoEmpresa, 1);
  EXPECT_EQ(c.dataInicial, TnData::DeAnoMesDia(2023, 5, 1));
  EXPECT_EQ(c.tipoAmbiente, kAmbienteProducaoRestrita);
  EXPECT_FALSE(c.EhProducao());
  EXPECT_EQ(c.faseamento, 3);
  EXPECT_EQ(c.bloqueioESocial, kBloqueioCertificado);
  EXPECT_TRUE(c.PodeTrabalhar());
  EXPECT_TRUE(c.GetGerouIniciais());
  EXPECT_EQ(c.classifTrib, 99);
  EXPECT_EQ(c.inscrFederal, "12345678000195");
  EXPECT_EQ(c.InscricaoEmpregador(), "12345678");
  EXPECT_EQ(c.certificado, "/cert/empresa.pfx");
  EXPECT_EQ(c.versaoLeiauteESocial, TneSocialVersaoLeiaute::nvlS01_01_00);
  EXPECT_EQ(c.versaoLeiauteReinf, "2.01.02");
  EXPECT_EQ(c.tamanhoMaxLoteKB, 500);
  EXPECT_TRUE(c.utilizaPPP);

  // Before the second row: the first; before every row: the earliest.
  EXPECT_EQ(esocial.PegarCFGEmpresa(1, TnData::DeAnoMesDia(2022, 6, 1)).tipoAmbiente, kAmbienteProducao);
  EXPECT_EQ(esocial.PegarCFGEmpresa(1, TnData::DeAnoMesDia(2000, 1, 1)).dataInicial, TnData::DeAnoMesDia(2021, 1, 1));
}

TEST_P(ESocialCfgTeste, EmpresaSemConfiguracaoDaErroQueANomeia) {
  try {
    eSocialRuv(Contexto()).PegarCFGEmpresa(77);
    FAIL() << "sem erro";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("empresa 77"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(TneSocialUtil::EhLeiauteSimplicado01_00_00(77));
}

TEST_P(ESocialCfgTeste, GuardaAteRecarregar) {
  Configurar(1, TnData::DeAnoMesDia(2020, 1, 1), "2.5");
  TnESocial& esocial = eSocialRuv(Contexto());
  EXPECT_FALSE(TneSocialUtil::EhLeiauteSimplicado01_00_00(1));
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 'S-1.2'");
  EXPECT_FALSE(TneSocialUtil::EhLeiauteSimplicado01_00_00(1)) << "lido antes da mudança";
  esocial.AtualizarEmpresas(kAmbienteTodos, 1, 1);
  EXPECT_TRUE(TneSocialUtil::EhLeiauteSimplificado01_02_00(1));
  // Another user's context reads for itself.
  TnContextoHost outro;
  EXPECT_NE(&eSocialRuv(outro), &esocial);
}

TEST_P(ESocialCfgTeste, TestesDeLeiautePorVersao) {
  struct Caso {
    const char* versao;
    bool s10, nt06, s11, s12, v12;
    int idadeCPF;
  };
  const Caso casos[] = {
      {"2.5", false, false, false, false, false, 8},   {"S-1.0", true, false, false, false, false, 8},
      {"9", true, true, false, false, false, 8},       {"S-1.1", true, true, true, false, false, 8},
      {"S-1.2", true, true, true, true, false, 8},     {"S-1.3", true, true, true, true, true, 0},
  };
  int empresa = 0;
  for (const auto& c : casos) {
    Configurar(++empresa, TnData::DeAnoMesDia(2020, 1, 1), c.versao);
    EXPECT_EQ(TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa), c.s10) << c.versao;
    EXPECT_EQ(TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(empresa), c.nt06) << c.versao;
    EXPECT_EQ(TneSocialUtil::EhLeiauteSimplicado01_01_00(empresa), c.s11) << c.versao;
    EXPECT_EQ(TneSocialUtil::EhLeiauteSimplificado01_02_00(empresa), c.s12) << c.versao;
    EXPECT_EQ(TneSocialUtil::ConferirVersaoLeiaute(empresa, 12), c.v12) << c.versao;
    EXPECT_EQ(TneSocialUtil::IdadeObrigatoriaCPFDependente(empresa), c.idadeCPF) << c.versao;
  }
  EXPECT_EQ(TneSocialUtil::IdadeObrigatoriaCPFDependente(99), 8) << "sem configuração";
  EXPECT_EQ(TneSocialUtil::PegarStatusBloqueadaEsocial(1), kBloqueioCertificado);
  EXPECT_TRUE(TneSocialUtil::AtendeFaseamento(1, 3));
  EXPECT_FALSE(TneSocialUtil::AtendeFaseamento(1, 4));
}

// The run of rows on the layout (or a later one) that leads to today's row.
TEST_P(ESocialCfgTeste, InicioDaConfiguracaoNoLeiaute) {
  using enum TneSocialVersaoLeiaute;
  Configurar(1, TnData::DeAnoMesDia(2021, 1, 1), "2.5");
  Configurar(1, TnData::DeAnoMesDia(2022, 1, 1), "S-1.2");
  Configurar(1, TnData::DeAnoMesDia(2023, 1, 1), "S-1.3");
  Configurar(2, TnData::DeAnoMesDia(2022, 1, 1), "S-1.2");
  Configurar(2, TnData::DeAnoMesDia(2023, 1, 1), "2.5");
  TnESocial& esocial = eSocialRuv(Contexto());
  EXPECT_EQ(esocial.InicioConfiguracaoLeiaute(1, nvlS01_02_00), TnData::DeAnoMesDia(2022, 1, 1));
  EXPECT_EQ(esocial.InicioConfiguracaoLeiaute(1, nvlS01_03_00), TnData::DeAnoMesDia(2023, 1, 1));
  EXPECT_EQ(esocial.InicioConfiguracaoLeiaute(2, nvlS01_02_00), std::nullopt);
  EXPECT_EQ(esocial.InicioConfiguracaoLeiaute(3, nvlS01_02_00), std::nullopt);
}

TEST_P(ESocialCfgTeste, ConfiguracaoDoServico) {
  TnESocial& esocial = eSocialRuv(Contexto());
  ExecutarSQLDireto("DELETE FROM ESOCIALCFGSERVICO");
  EXPECT_FALSE(esocial.PegarCFGServico().ativo) << "sem linha: parado";
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFGSERVICO (CODIGOESOCIALCFGSERVICO, ATIVO, TIPOEXECUCAO, NUMEROTHREADS, GRAVARLOGDETALHE) "
      "VALUES (1, '1', 2, 4, '1')");
  const TnCFGServico& s = esocial.PegarCFGServico(true);
  EXPECT_TRUE(s.ativo);
  EXPECT_EQ(s.tipoExecucao, 2);
  EXPECT_EQ(s.numeroThreads, 4);
  EXPECT_TRUE(s.gravarLogDetalhe);
}

TAVIREL_NOS_DOIS_MOTORES(ESocialCfgTeste);

}  // namespace
}  // namespace nESocialCfg_U_test
}  // namespace bookkeeping
