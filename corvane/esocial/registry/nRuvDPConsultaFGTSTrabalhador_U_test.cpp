#include "nRuvDPConsultaFGTSTrabalhador_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDPConsultaFGTSTrabalhador_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(ConsultaFGTSTrabalhadorMenu, AcaoSemMenuDaAreaTrabalho) {
  ConferirAcoes({{"TnRuvDPConsultaFGTSTrabalhador", "06 Consultas", "Consulta FGTS Por Trabalhador", 80, true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDPConsultaFGTSTrabalhador")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPConsultaFGTSTrabalhador");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoeSocialWidget");
  EXPECT_EQ(a->ImageIndex(), 397);
  EXPECT_FALSE(a->CriarMenu());
}

// The demo company's 03/2025: Ana (1) and Carla (3) returned as calculated,
// Bruno (2) returned with a lower base.
class ConsultaFGTSTrabalhadorTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDPConsultaFGTSTrabalhador& Consulta(const std::vector<std::pair<const char*, const char*>>& params) {
    auto& p = Abrir<TnRuvDPConsultaFGTSTrabalhador>("TnRuvDPConsultaFGTSTrabalhador");
    p.SetControlValues("pCompetencia", "03/2025");
    p.SetControlValues("pCodigoEmpresa", "1");
    for (const char* alias : {"pTiposDebitos", "pCodigoFuncPessoa", "pCodigoEstab", "pCodigoLotacao"})
      p.SetControlValues(alias, "");
    p.SetControlValues("pListar", "0");
    p.SetControlValues("pTipoConsulta", "1");
    for (const auto& [alias, valor] : params) p.SetControlValues(alias, valor);
    erro_ = Erro([&] { p.Processar(); });
    return p;
  }
  // "contract:base payroll/return/difference dep payroll/return/difference;"
  std::string Linhas(TnRuvDPConsultaFGTSTrabalhador& p, bool comTipo = false) {
    TnClientDataSet& ds = p.Tab(kGradeConsultaFGTS);
    std::string texto;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      char linha[256];
      std::snprintf(linha, sizeof linha, "%d:%.2f/%.2f/%.2f %.2f/%.2f/%.2f", ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                    ds.FieldByName("BASETAVIREL").ComoDouble(), ds.FieldByName("BASERETORNO").ComoDouble(),
                    ds.FieldByName("BASEDIFERENCA").ComoDouble(), ds.FieldByName("DEPTAVIREL").ComoDouble(),
                    ds.FieldByName("DEPRETORNO").ComoDouble(), ds.FieldByName("DEPDIFERENCA").ComoDouble());
      texto += linha;
      if (comTipo) texto += " " + ds.FieldByName("DESCTPVALOR").ComoString();
      texto += ";";
    }
    return texto;
  }
  std::string erro_;
};

constexpr const char* kAna = "1:3000.00/3000.00/0.00 240.00/240.00/0.00;";
constexpr const char* kBruno = "2:2378.85/2350.00/28.85 190.31/188.00/2.31;";
constexpr const char* kCarla = "3:840.00/840.00/0.00 67.20/67.20/0.00;";

TEST_P(ConsultaFGTSTrabalhadorTeste, FolhaAoLadoDoRetorno) {
  auto& p = Consulta({});
  EXPECT_EQ(erro_, "");
  EXPECT_EQ(Linhas(p), std::string(kAna) + kBruno + kCarla);
  ASSERT_GT(p.Mensagens().QuantidadeRaizes(), 0u);
  EXPECT_EQ(p.Mensagens().Raiz(0).Texto(), kNotaBaseFGTSZero);
  // Desktop: Bruno's bases and identity red, Ana untouched; web: his whole row.
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 1, "BASERETORNO"), kCorDiferenca);
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 1, "FUNCIONARIO"), kCorDiferenca);
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 1, "MATRICULA"), "");
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 0, "BASERETORNO"), "");
  ModosHost(Contexto()).httpExe = true;
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 1, "MATRICULA"), kCorDiferenca);
  EXPECT_EQ(p.CorCelula(kGradeConsultaFGTS, 0, "MATRICULA"), "");
}

TEST_P(ConsultaFGTSTrabalhadorTeste, CasosDaConferencia) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> params;
    std::string linhas;
  };
  // Bruno dismissed in the competence, without a termination that issues the guide.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2025-03-20' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  const std::vector<Caso> casos = {
      // Ana's payroll row has no return beside it (a difference) but her
      // return row, filtered out, hides it.
      {"somente com diferença", {{"pListar", "1"}}, kBruno},
      {"Mensal tira os demitidos até a competência", {{"pTiposDebitos", "0"}}, std::string(kAna) + kCarla},
      {"Rescisório só com a guia rescisória", {{"pTiposDebitos", "1"}}, ""},
      {"os dois tipos não filtram", {{"pTiposDebitos", "0;1"}}, std::string(kAna) + kBruno + kCarla},
      {"contratos escolhidos", {{"pCodigoFuncPessoa", "2-3"}}, std::string(kBruno) + kCarla},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& p = Consulta(c.params);
    EXPECT_EQ(erro_, "");
    EXPECT_EQ(Linhas(p), c.linhas);
  }
}

TEST_P(ConsultaFGTSTrabalhadorTeste, SomenteFolhaDepositoImplicitoEAnalitica) {
  // Carla's return without deposit: the base at her rate; Ana's return gone:
  // her payroll row alone.
  ExecutarSQLDireto("UPDATE ESOCIALRET5003BASEPERAPUR SET DPSFGTS = 0 WHERE REMFGTS = 840");
  ExecutarSQLDireto("DELETE FROM ESOCIALRET5003BASEPERAPUR WHERE REMFGTS = 3000");
  auto& p = Consulta({{"pTipoConsulta", "2"}});
  EXPECT_EQ(erro_, "");
  EXPECT_EQ(Linhas(p, true), "2:2378.85/2350.00/28.85 190.31/188.00/2.31 11 - FGTS mensal;"
                             "3:840.00/840.00/0.00 67.20/67.20/67.20 11 - FGTS mensal;"
                             "1:3000.00/0.00/3000.00 240.00/0.00/240.00 11 - FGTS mensal;");
}

// With an establishment chosen, the worker counts where he stood at the end
// of the competence: Bruno, in establishment 1 since 2024, moved to 2 on
// 10/03/2025; a transfer after the month does not count.
TEST_P(ConsultaFGTSTrabalhadorTeste, FilialEmVigorNoFimDaCompetencia) {
  const auto transferir = [&](int contrato, const char* data, int estab) {
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATATRANSF", fw::teste::Data(data)},
                         {"CODIGOESTAB", estab}, {"CLASSIFORGAN", std::string("1")}, {"CODIGOMOTIVO", 1},
                         {"TIPOADMRAIS", 1}, {"TIPOADMCAGED", std::string("10")}});
  };
  transferir(2, "10/03/2025", 2);
  transferir(3, "01/04/2025", 2);
  EXPECT_EQ(Linhas(Consulta({{"pCodigoEstab", "1"}})), std::string(kAna) + kCarla);
  EXPECT_EQ(Linhas(Consulta({{"pCodigoEstab", "2"}})), kBruno);
}

// The grid's sums: the demo's three workers under their establishment, the
// same sums below the group and below the grid; listing only the
// differences leaves Bruno's figures alone. The value columns carry the
// format the faces show.
TEST_P(ConsultaFGTSTrabalhadorTeste, SomasDoRodapeEDoEstabelecimento) {
  using ::testing::ElementsAre;
  using ::testing::Pair;
  auto& p = Consulta({});
  ASSERT_EQ(erro_, "");
  auto totais = p.TotaisGrade(kGradeConsultaFGTS);
  ASSERT_TRUE(totais);
  EXPECT_TRUE(totais->expandido);
  const auto todos = ElementsAre(Pair("BASETAVIREL", "6.218,85"), Pair("BASERETORNO", "6.190,00"),
                                 Pair("BASEDIFERENCA", "28,85"), Pair("DEPTAVIREL", "497,51"),
                                 Pair("DEPRETORNO", "495,20"), Pair("DEPDIFERENCA", "2,31"));
  EXPECT_THAT(totais->somas, todos);
  ASSERT_EQ(totais->grupos.size(), 1u);
  EXPECT_THAT(totais->grupos[0].legenda, ::testing::StartsWith("Estabelecimento: "));
  EXPECT_THAT(totais->grupos[0].linhas, ElementsAre(0, 1, 2));
  EXPECT_THAT(totais->grupos[0].somas, todos);
  const std::set<std::string> valores = {"BASETAVIREL", "BASERETORNO", "BASEDIFERENCA",
                                         "DEPTAVIREL",  "DEPRETORNO",  "DEPDIFERENCA"};
  for (const TnColunaGrade& c : p.ColunasGrade(kGradeConsultaFGTS))
    EXPECT_EQ(c.formato, valores.count(c.campo) ? "#,##0.00" : "") << c.campo;

  totais = Consulta({{"pListar", "1"}}).TotaisGrade(kGradeConsultaFGTS);
  EXPECT_THAT(totais->somas, ElementsAre(Pair("BASETAVIREL", "2.378,85"), Pair("BASERETORNO", "2.350,00"),
                                         Pair("BASEDIFERENCA", "28,85"), Pair("DEPTAVIREL", "190,31"),
                                         Pair("DEPRETORNO", "188,00"), Pair("DEPDIFERENCA", "2,31")));
}

TEST_P(ConsultaFGTSTrabalhadorTeste, SoLeiauteSimplificado) {
  Consulta({{"pCodigoEmpresa", "99"}});
  EXPECT_EQ(erro_, kMsgFGTSSomenteSimplificado);
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaFGTSTrabalhadorTeste);

}  // namespace
}  // namespace nRuvDPConsultaFGTSTrabalhador_U_test
}  // namespace corvane
