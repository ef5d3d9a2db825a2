#include "nRuvDMServicoTerc_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMServicoProcesso_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {
namespace nRuvDMServicoTerc_U_test {

using namespace fw;
namespace {

class RuvDMServicoTercTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"SERVICOTERC", "SERVICOPROCESSODET", "SERVICOPROCESSO"});
  }
  TnRuvDMServicoTerc& Servicos() { return Abrir<TnRuvDMServicoTerc>("TnRuvDMServicoTerc"); }
  void ServicoDoSistema(int codigo) {
    Semear("SERVICOTERC", {{"CODIGOSERVICO", codigo}, {"DESCRSERVICO", "Sistema"}, {"TIPOEVENTO", 1}});
  }
};

TEST_P(RuvDMServicoTercTeste, SoIncluiServicosDoUsuarioComProventoOuDesconto) {
  const std::string foraDaFaixa = std::string("CODIGOSERVICO: ") + kMsgIncluirServicoDe + "13000 até 13999";
  struct Caso {
    const char* codigo;
    const char* tipo;
    const char* incidenciaCP;
    std::string erro;
  };
  const Caso casos[] = {
      {"12999", "", "", foraDaFaixa},  // the kind is the user's services' only
      {"14000", "", "", foraDaFaixa},
      {"9051", "", "", foraDaFaixa},
      {"13000", "2", "", std::string("TIPOEVENTO: ") + kMsgTipoEventoServico},
      {"13000", "", "", std::string("TIPOEVENTO: ") + kMsgTipoEventoServico},
      {"13000", "1", "23", std::string("INCIDESOCIALCP: ") + kMsgIncidenciaCPDescontinuada},
      {"13000", "1", "61", std::string("INCIDESOCIALCP: ") + kMsgIncidenciaCPDescontinuada},
      {"13000", "1", "11", ""},
      {"13999", "3", "", ""},
  };
  TnRuvDMServicoTerc& dm = Servicos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "/" + c.tipo + "/" + c.incidenciaCP);
    TnParesCampo campos{{"CODIGOSERVICO", c.codigo}, {"DESCRSERVICO", "Serviço"}};
    if (*c.tipo) campos.emplace_back("TIPOEVENTO", c.tipo);
    if (*c.incidenciaCP) campos.emplace_back("INCIDESOCIALCP", c.incidenciaCP);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro);
  }
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, TIPOEVENTO, ORIGEMGPS FROM SERVICOTERC ORDER BY 1"), "13000,1,1;13999,3,1;");
}

TEST_P(RuvDMServicoTercTeste, TipoEOrigemSoNosServicosDoUsuario) {
  TnRuvDMServicoTerc& dm = Servicos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOSERVICO", "13001");
  EXPECT_TRUE(dm.CampoEditavel("TIPOEVENTO"));
  EXPECT_TRUE(dm.CampoEditavel("CODIGOEVENTOESOCIAL"));
  DigitarCampo(dm, "ORIGEMGPS", "4");  // an origin without a rubric of its own
  EXPECT_FALSE(dm.CampoEditavel("CODIGOEVENTOESOCIAL"));
  EXPECT_FALSE(dm.CampoEditavel("INCIDESOCIALIRRF"));
  EXPECT_FALSE(dm.CampoEditavel("INCIDESOCIALFGTS"));
  DigitarCampo(dm, "CODIGOSERVICO", "9051");
  EXPECT_FALSE(dm.CampoEditavel("TIPOEVENTO"));
  EXPECT_FALSE(dm.CampoEditavel("ORIGEMGPS"));
  ds.Cancel();
}

TEST_P(RuvDMServicoTercTeste, ServicosDoSistemaNaoSaoExcluidosEAlgunsNemAlterados) {
  for (int codigo : {9051, 9064}) ServicoDoSistema(codigo);
  Semear("SERVICOTERC", {{"CODIGOSERVICO", 13000}, {"DESCRSERVICO", "Usuário"}, {"TIPOEVENTO", 1}});
  TnRuvDMServicoTerc& dm = Servicos();
  auto& ds = dm.nClientDataSet();
  struct Caso {
    int codigo;
    bool exclui, altera;
  };
  for (const Caso& c : {Caso{9051, false, true}, Caso{9064, false, false}, Caso{13000, true, true}}) {
    SCOPED_TRACE(c.codigo);
    ASSERT_TRUE(ds.Locate("CODIGOSERVICO", {TnValor(c.codigo)}));
    EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Delete), c.exclui);
    EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Edit), c.altera);
    EXPECT_EQ(dm.CampoEditavel("DESCRSERVICO"), c.altera);
  }
  // A new service after a read-only one is typed as any other.
  ds.Append();
  EXPECT_TRUE(dm.CampoEditavel("DESCRSERVICO"));
  ds.Cancel();
  ASSERT_TRUE(ds.Locate("CODIGOSERVICO", {TnValor(9051)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgExcluirServicoSistema);
  ASSERT_TRUE(ds.Locate("CODIGOSERVICO", {TnValor(13000)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), "");  // 13000 itself is the user's
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO FROM SERVICOTERC ORDER BY 1"), "9051;9064;");
}

// ---------------------------------------------------------------- services under a process

TEST_P(RuvDMServicoTercTeste, NovoPeriodoFechaOAnteriorECriaPercentuaisPadrao) {
  Semear("SERVICOPROCESSO", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 5}, {"CODIGOTERC", 7},
                             {"DATAINICIAL", fw::teste::Data("01/01/2025")}});
  // Another third party's open period stays open.
  Semear("SERVICOPROCESSO", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 5}, {"CODIGOTERC", 8},
                             {"DATAINICIAL", fw::teste::Data("01/01/2025")}});
  Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 5}, {"NUMEROPROC", "1"}, {"MATPROC", 1}});
  auto& dm = Abrir<TnRuvDMServicoProcesso>("TnRuvDMServicoProcesso");
  Digitar(dm, {{"CODIGOPROCESSOJUDADM", "5"}, {"CODIGOTERC", "7"}, {"DATAINICIAL", "01/03/2025"}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, DATAINICIAL, DATAFINAL FROM SERVICOPROCESSO ORDER BY 1, 2"),
            "7,01/01/2025,28/02/2025;7,01/03/2025,;8,01/01/2025,;");
  const std::string padrao = "9054,2.00;9055,0.10;9056,0.00;";
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, PERCENTUAL FROM SERVICOPROCESSODET WHERE CODIGOTERC = 7 ORDER BY 1"),
            padrao);
  // Saving the period again creates nothing.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTERC;DATAINICIAL", {TnValor(7), TnValor(fw::teste::Data("01/03/2025"))}));
  ds.Edit();
  DigitarCampo(dm, "DATAFINAL", "31/12/2025");
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, PERCENTUAL FROM SERVICOPROCESSODET WHERE CODIGOTERC = 7 ORDER BY 1"),
            padrao);
}

// The demo company is on the simplified eSocial layout: a process of another
// subject only informs.
TEST_P(RuvDMServicoTercTeste, DataFinalNaoAntesDaInicialEMateriaDoProcessoSoInforma) {
  Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 5}, {"NUMEROPROC", "1"}, {"MATPROC", 2}});
  auto& roteiro = Responder({"OK", "OK"});
  auto& dm = Abrir<TnRuvDMServicoProcesso>("TnRuvDMServicoProcesso");
  struct Caso {
    const char* final;
    const char* erro;
  };
  int terceiro = 1;
  for (const Caso& c : {Caso{"28/02/2025", kMsgDataFinalMenorInicial}, Caso{"", ""}, Caso{"01/03/2025", ""}}) {
    SCOPED_TRACE(c.final);
    TnParesCampo campos{{"CODIGOPROCESSOJUDADM", "5"},
                        {"CODIGOTERC", std::to_string(terceiro++)},
                        {"DATAINICIAL", "01/03/2025"}};
    if (*c.final) campos.emplace_back("DATAFINAL", c.final);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro);
  }
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);  // the refused row is not asked about
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgIndicativoMateriaProcesso);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK"}));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SERVICOPROCESSO"), "2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMServicoTercTeste);

}  // namespace
}  // namespace nRuvDMServicoTerc_U_test
}  // namespace corvane
