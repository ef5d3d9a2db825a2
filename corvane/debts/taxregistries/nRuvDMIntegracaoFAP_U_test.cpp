#include "nRuvDMIntegracaoFAP_U.h"

#include <gtest/gtest.h>

#include "nRuvDMIntegracaoFAPEstab_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMIntegracaoFAP_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

class IntegracaoFAPTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"INTEGRACAOFAPESTAB", "INTEGRACAOFAPOUTEMP", "INTEGRACAOFAP"});
    SelecionarDemo();
  }

  void Competencia(int empresa, const char* compet) {
    Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", empresa}, {"COMPET", Data(compet)}});
  }
  void Valores(const char* tabela, const char* chave, int empresa, const char* compet, int codigo, const char* fap,
               TnValor processoFAP = {}, TnValor fapProcesso = {}) {
    Semear(tabela, {{"CODIGOEMPRESA", empresa},
                    {"COMPET", Data(compet)},
                    {chave, codigo},
                    {"PERCENTUALFAP", Dec(fap)},
                    {"PERCENTUALRAT", Dec("2")},
                    {"CODIGOPROCESSOJUDADMFAP", processoFAP},
                    {"FAPCOMPROCESSO", fapProcesso},
                    {"CODIGOPROCESSOJUDADMRAT", processoFAP},
                    {"RATCOMPROCESSO", fapProcesso.EhNulo() ? TnValor() : TnValor(Dec("1"))}});
  }
  void NovaCompetencia(const char* compet) {
    auto& dm = Abrir("TnRuvDMIntegracaoFAP");
    Digitar(dm, {{"COMPET", compet}});
    dm.Gravar();
  }
  static constexpr const char* kSQLEstab =
      "SELECT CODIGOEMPRESA, COMPET, CODIGOESTAB, PERCENTUALFAP, CODIGOPROCESSOJUDADMFAP, FAPCOMPROCESSO, "
      "CODIGOPROCESSOJUDADMRAT, RATCOMPROCESSO FROM INTEGRACAOFAPESTAB WHERE COMPET = '2024-01-01' ORDER BY 1, 3";
  static constexpr const char* kSQLOutEmp =
      "SELECT CODIGOEMPRESA, COMPET, CODIGOOUTEMP, PERCENTUALFAP FROM INTEGRACAOFAPOUTEMP "
      "WHERE COMPET = '2024-01-01' ORDER BY 1, 3";
};

TEST(IntegracaoFAPMenu, AcoesComCategoriaLegendaEDireito) {
  ConferirAcoes({
      {"TnRuvDMIntegracaoFAP", "10 Configurações\\80 GPS", "Cadastro FAP", 5, true, ""},
      {"TnRuvDCIntegracaoFAP", "01 Cadastros\\00 Consultas\\10 Configurações", "Integração FAP", 80, false, ""},
      {"TnRuvDMIntegracaoFAPEstab", "10 Configurações", "Integração FAP Estab", 80, true, "actTnRuvDMIntegracaoFAP"},
      {"TnRuvDCIntegracaoFAPEstab", "01 Cadastros\\00 Consultas\\10 Configurações", "Integração FAP Estab", 80,
       false, ""},
      {"TnRuvDMIntegracaoFAPOutEmp", "10 Configurações", "Integração Outra Empresa", 81, true,
       "actTnRuvDMIntegracaoFAP"},
      {"TnRuvDCIntegracaoFAPOutEmp", "01 Cadastros\\00 Consultas\\10 Configurações", "Integração FAP Outra Empresa",
       81, false, ""},
  });
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMIntegracaoFAP")->GerarPrincAction(lista, {}, {kModuloFolha});
  EXPECT_EQ(lista.FindAction("actTnRuvDMIntegracaoFAP")->ImageIndex(), 359);
}

TEST_P(IntegracaoFAPTeste, ValoresDeclaradosComoDetalhes) {
  auto& dm = Abrir("TnRuvDMIntegracaoFAP");
  ASSERT_EQ(dm.InfoDetalhes().size(), 2u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMIntegracaoFAPEstab");
  EXPECT_EQ(dm.InfoDetalhes()[1].classe, "TnRuvDMIntegracaoFAPOutEmp");
  EXPECT_EQ(dm.InfoDetalhes()[1].camposMestre, "CODIGOEMPRESA;COMPET");
}

// Decreto 3.048/99: FAP from 0,5000 to 2,0000 (art. 202-A), RAT 1, 2 or 3 (art. 202).
TEST_P(IntegracaoFAPTeste, LimitesDoFAPEDoRAT) {
  struct Caso {
    const char* compet;
    const char* estab;
    const char* fap;
    const char* rat;
    const char* processo;
    const char* fapProcesso;
    const char* ratProcesso;
    std::string erro;
  };
  const Caso casos[] = {
      {"01/2024", "1", "0,5000", "2", "", "", "", ""},
      {"02/2024", "1", "2,0000", "1", "", "", "", ""},
      {"03/2024", "1", "0,4999", "2", "", "", "", std::string("PERCENTUALFAP: ") + kMsgFAPForaDaAbrangencia},
      {"03/2024", "1", "2,0001", "2", "", "", "", std::string("PERCENTUALFAP: ") + kMsgFAPForaDaAbrangencia},
      {"03/2024", "1", "1,0000", "2,5", "", "", "", std::string("PERCENTUALRAT: ") + kMsgRATInvalido},
      {"03/2024", "1", "1,0000", "0", "", "", "", std::string("PERCENTUALRAT: ") + kMsgRATInvalido},
      {"03/2024", "1", "1,0000", "3", "", "", "", ""},
      {"04/2024", "1", "1,0000", "2", "7", "0", "1",
       std::string("FAPCOMPROCESSO: ") + kMsgFAPComProcessoForaDaAbrangencia},
      {"04/2024", "1", "1,0000", "2", "7", "1,5", "0", std::string("RATCOMPROCESSO: ") + kMsgRATComProcessoInvalido},
      {"04/2024", "1", "1,0000", "2", "7", "1,5", "1", ""},
      {"05/2024", "2", "1,0000", "2", "", "", "", std::string("CODIGOESTAB: ") + kMsgEstabNaoVinculadoEmpresa},
  };
  auto& dm = Abrir("TnRuvDMIntegracaoFAPEstab");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.compet) + " FAP " + c.fap + " RAT " + c.rat);
    TnParesCampo campos{{"COMPET", c.compet}, {"CODIGOESTAB", c.estab}, {"PERCENTUALFAP", c.fap},
                        {"PERCENTUALRAT", c.rat}};
    if (*c.processo) {
      campos.push_back({"CODIGOPROCESSOJUDADMFAP", c.processo});
      campos.push_back({"FAPCOMPROCESSO", c.fapProcesso});
      campos.push_back({"CODIGOPROCESSOJUDADMRAT", c.processo});
      campos.push_back({"RATCOMPROCESSO", c.ratProcesso});
    }
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COMPET, PERCENTUALFAP, PERCENTUALRAT, FAPCOMPROCESSO FROM INTEGRACAOFAPESTAB ORDER BY 1"),
            "01/01/2024,0.5000,2.0000,;01/02/2024,2.0000,1.0000,;01/03/2024,1.0000,3.0000,;"
            "01/04/2024,1.0000,2.0000,1.5000;");
}

// A value under process is asked for while its process is named.
TEST_P(IntegracaoFAPTeste, ValorComProcessoSoComProcesso) {
  auto& dm = Abrir("TnRuvDMIntegracaoFAPEstab");
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("PERCENTUALFAP").DisplayFormat, "#,##0.0000");
  ds.Append();
  EXPECT_FALSE(dm.EstadoCampo("FAPCOMPROCESSO").enabled);
  EXPECT_FALSE(ds.FieldByName("RATCOMPROCESSO").Required);
  DigitarCampo(dm, "CODIGOPROCESSOJUDADMFAP", "7");
  DigitarCampo(dm, "CODIGOPROCESSOJUDADMRAT", "7");
  EXPECT_TRUE(dm.EstadoCampo("FAPCOMPROCESSO").enabled);
  EXPECT_TRUE(ds.FieldByName("RATCOMPROCESSO").Required);
  dm.Cancelar();
}

TEST_P(IntegracaoFAPTeste, NovaCompetenciaCopiaAAnteriorMaisRecente) {
  Competencia(1, "01/01/2023");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 1, "01/01/2023", 1, "1.2345", TnValor(7), TnValor(Dec("0.9")));
  Valores("INTEGRACAOFAPOUTEMP", "CODIGOOUTEMP", 1, "01/01/2023", 10, "0.8000");
  Valores("INTEGRACAOFAPOUTEMP", "CODIGOOUTEMP", 1, "01/01/2023", 11, "1.1000");
  // Later competences are not looked at, nor other companies.
  Competencia(1, "01/03/2024");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 1, "01/03/2024", 1, "1.9000");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 2, "01/06/2023", 1, "1.5000");
  NovaCompetencia("01/2024");
  EXPECT_EQ(Linhas(kSQLEstab), "1,01/01/2024,1,1.2345,7,,7,;");
  EXPECT_EQ(Linhas(kSQLOutEmp), "1,01/01/2024,10,0.8000;1,01/01/2024,11,1.1000;");

  // A copied row under process asks for the values under process again.
  auto& valores = Abrir("TnRuvDMIntegracaoFAPEstab");
  TnClientDataSet& ds = valores.nClientDataSet();
  ASSERT_TRUE(ds.Locate("COMPET;CODIGOESTAB", {TnValor(Data("01/01/2024")), TnValor(1)}));
  ds.Edit();
  EXPECT_EQ(Erro(valores, [&] {
              DigitarCampo(valores, "PERCENTUALFAP", "1,3000");
              valores.Gravar();
            }),
            "FAPCOMPROCESSO: O campo FAP Com Processo é obrigatório");
}

TEST_P(IntegracaoFAPTeste, PrimeiraCompetenciaNaoCopiaNada) {
  NovaCompetencia("01/2024");
  EXPECT_EQ(Linhas(kSQLEstab), "");
  EXPECT_EQ(Linhas(kSQLOutEmp), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, COMPET FROM INTEGRACAOFAP"), "1,01/01/2024;");
}

TEST_P(IntegracaoFAPTeste, CompetenciaComEstabelecimentoCopiaSoOutrasEmpresas) {
  Competencia(1, "01/01/2023");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 1, "01/01/2023", 1, "1.2345");
  Valores("INTEGRACAOFAPOUTEMP", "CODIGOOUTEMP", 1, "01/01/2023", 10, "0.8000");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 1, "01/01/2024", 1, "1.7000");
  NovaCompetencia("01/2024");
  EXPECT_EQ(Linhas(kSQLEstab), "1,01/01/2024,1,1.7000,,,,;");
  EXPECT_EQ(Linhas(kSQLOutEmp), "1,01/01/2024,10,0.8000;");
}

// The web client names company and competence: only the session's company.
TEST_P(IntegracaoFAPTeste, ChamadaWebCopiaNaEmpresaSelecionada) {
  Semear("EMPRESA", {{"CODIGOEMPRESA", 5}, {"NOMEEMPRESA", "Empresa Cinco"}});
  Competencia(5, "01/01/2023");
  Valores("INTEGRACAOFAPESTAB", "CODIGOESTAB", 5, "01/01/2023", 1, "1.2345");
  Valores("INTEGRACAOFAPOUTEMP", "CODIGOOUTEMP", 5, "01/01/2023", 10, "0.8000");
  Competencia(5, "01/01/2024");
  auto& dm = Abrir("TnRuvDMIntegracaoFAP");
  const auto estab = MetodoCloud("TnRuvDMIntegracaoFAP", "CopiaInfoEstab");
  const auto outEmp = MetodoCloud("TnRuvDMIntegracaoFAP", "CopiaInfoOutEmp");
  ASSERT_TRUE(estab && outEmp);
  const char* json = R"({"pCodigoEmpresa": 5, "pCompet": "01/01/2024"})";

  SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  EXPECT_EQ(Erro([&] { (*estab)(dm, json); }), kMsgEmpresaNaoSelecionadaFAP);
  EXPECT_EQ(Erro([&] { (*outEmp)(dm, json); }), kMsgEmpresaNaoSelecionadaFAP);
  EXPECT_EQ(Linhas(kSQLEstab), "");

  SetarValorExternalVar("gCodigoEmpresaAtiva", "5");
  EXPECT_EQ((*estab)(dm, json), "{}");
  EXPECT_EQ((*outEmp)(dm, json), "{}");
  EXPECT_EQ((*estab)(dm, json), "{}");  // a second call finds the rows there
  EXPECT_EQ(Linhas(kSQLEstab), "5,01/01/2024,1,1.2345,,,,;");
  EXPECT_EQ(Linhas(kSQLOutEmp), "5,01/01/2024,10,0.8000;");
}

TEST_P(IntegracaoFAPTeste, FatorComDuasCasasNaWeb) {
  ModosHost(Contexto()).httpExe = true;
  EXPECT_EQ(Abrir("TnRuvDMIntegracaoFAPEstab").nClientDataSet().FieldByName("PERCENTUALFAP").DisplayFormat,
            "#,##0.00");
}

TAVIREL_NOS_DOIS_MOTORES(IntegracaoFAPTeste);

}  // namespace
}  // namespace nRuvDMIntegracaoFAP_U_test
}  // namespace corvane
