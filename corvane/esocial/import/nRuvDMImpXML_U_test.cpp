#include "nRuvDMImpXML_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "nRuvOImpXMLExecutar_U.h"
#include "nStatusImportacaoXML_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMImpXML_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

constexpr const char* kMarcosJaneiro = "CPF = '54285716917' AND DATAADM = '2025-04-07'";
constexpr const char* kPaulo = "CPF = '37492651864'";

class ImpXMLAreaTrabalhoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  // The sample event files of the import, read for company 1.
  void ImportarAmostras() { ASSERT_THAT(ImportarAmostrasDeTeste(Conexao(), 1), HasSubstr("Com erro: 0.")); }
  void RelacionarCodigos() {
    Conexao().Executar("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = 1, TIPORELACIONAMENTO = 2");
    Conexao().Executar("UPDATE IMPXMLESCALARELAC SET CODIGOESCALA = 1, TIPORELACIONAMENTO = 2");
  }
  void Definir(const std::string& onde, const std::string& valores) {
    Conexao().Executar("UPDATE IMPXML SET " + valores + " WHERE CODIGOEMPRESA = 1 AND " + onde);
  }
  std::string Admissoes() {
    return Linhas("SELECT CPF, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP FROM IMPXML "
                  "WHERE CODIGOEMPRESA = 1 ORDER BY CPF, DATAADM");
  }
  void Atualizar() { ExecutarAcaoModulo(Abrir("TnRuvDMImpXML"), "Atualizar"); }
};

// The statuses each admission gets from what was imported and related; the
// rows are Renata (S-2300 with an S-2306), Paulo (S-2200 alone) and Marcos's
// two admissions (the first with its S-2205 of worker and dependants and an
// S-2206, the second with nothing after it).
TEST_P(ImpXMLAreaTrabalhoTeste, RecomputationGivesEachAdmissionItsStatuses) {
  struct Caso {
    const char* nome;
    bool relacionar;
    std::vector<std::pair<const char*, const char*>> antes;  // where, values
    const char* esperado;
  };
  const std::vector<Caso> casos{
      {"stale statuses of admissions not written are recomputed",
       false,
       {{"1 = 1", "ADMISSAO = 3, S2206E2306 = 3, S2205FUNC = 3, S2205DEP = 3"}},
       "24681357928,03/02/2025,1,0,-1,-1;37492651864,02/04/2025,1,-1,-1,-1;"
       "54285716917,07/04/2025,1,0,0,0;54285716917,01/07/2025,1,-1,-1,-1;"},
      {"related codes make the admissions ready",
       true,
       {},
       "24681357928,03/02/2025,2,0,-1,-1;37492651864,02/04/2025,2,-1,-1,-1;"
       "54285716917,07/04/2025,2,0,0,0;54285716917,01/07/2025,2,-1,-1,-1;"},
      // The written admission keeps its 4s, takes its imported cadastral
      // alterations as ready and its contractual one as still to relate; the
      // second admission of the same CPF is recomputed on its own.
      {"a written admission keeps what is written",
       false,
       {{kMarcosJaneiro, "ADMISSAO = 4, S2206E2306 = 0, S2205FUNC = 4, S2205DEP = 0"}},
       "24681357928,03/02/2025,1,0,-1,-1;37492651864,02/04/2025,1,-1,-1,-1;"
       "54285716917,07/04/2025,4,1,4,3;54285716917,01/07/2025,1,-1,-1,-1;"},
      {"a related contractual alteration of a written admission is ready",
       true,
       {{kMarcosJaneiro, "ADMISSAO = 4, S2206E2306 = 0, S2205FUNC = 0, S2205DEP = 0"}},
       "24681357928,03/02/2025,2,0,-1,-1;37492651864,02/04/2025,2,-1,-1,-1;"
       "54285716917,07/04/2025,4,3,3,3;54285716917,01/07/2025,2,-1,-1,-1;"},
      {"a written contractual alteration stays written",
       true,
       {{kMarcosJaneiro, "ADMISSAO = 4, S2206E2306 = 4, S2205FUNC = 3, S2205DEP = 4"}},
       "24681357928,03/02/2025,2,0,-1,-1;37492651864,02/04/2025,2,-1,-1,-1;"
       "54285716917,07/04/2025,4,4,3,4;54285716917,01/07/2025,2,-1,-1,-1;"},
      // Without any contractual alteration imported the column becomes 1;
      // the cadastral columns with nothing imported keep their values.
      {"a written admission without alterations",
       false,
       {{kPaulo, "ADMISSAO = 4, S2206E2306 = -1, S2205FUNC = 0, S2205DEP = -1"}},
       "24681357928,03/02/2025,1,0,-1,-1;37492651864,02/04/2025,4,1,0,-1;"
       "54285716917,07/04/2025,1,0,0,0;54285716917,01/07/2025,1,-1,-1,-1;"},
  };
  ImportarAmostras();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().Executar("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = NULL, TIPORELACIONAMENTO = NULL");
    Conexao().Executar("UPDATE IMPXMLESCALARELAC SET CODIGOESCALA = NULL, TIPORELACIONAMENTO = NULL");
    Conexao().Executar("UPDATE IMPXML SET ADMISSAO = 1, S2206E2306 = -1, S2205FUNC = -1, S2205DEP = -1");
    if (c.relacionar) RelacionarCodigos();
    for (const auto& [onde, valores] : c.antes) Definir(onde, valores);
    Atualizar();
    EXPECT_EQ(Admissoes(), c.esperado);
  }
}

// A failure in the alterations' phase rolls that phase back and leaves the
// admissions' phase committed.
TEST_P(ImpXMLAreaTrabalhoTeste, AFailureInTheSecondPhaseKeepsTheFirst) {
  ImportarAmostras();
  RelacionarCodigos();
  Conexao().Executar("UPDATE IMPXML SET ADMISSAO = 1, S2206E2306 = 3, S2205FUNC = 3, S2205DEP = 3");
  Conexao().Executar("DROP TABLE XML2205DEPENDENTE");  // read by the second phase only
  EXPECT_NE(Erro([&] { Atualizar(); }), "");
  EXPECT_EQ(Admissoes(),
            "24681357928,03/02/2025,2,3,3,3;37492651864,02/04/2025,2,3,3,3;"
            "54285716917,07/04/2025,2,3,3,3;54285716917,01/07/2025,2,3,3,3;");
}

// Another company's admissions are neither shown nor touched.
TEST_P(ImpXMLAreaTrabalhoTeste, OnlyTheActiveCompanysRowsAreShownAndRecomputed) {
  Semear("IMPXML", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(2))},
                    {"CPF", TnValor(std::string("54285716917"))},
                    {"COLABORADOR", TnValor(std::string("Outra Empresa"))},
                    {"DATAADM", TnValor(*TnData::LerBR("07/04/2025"))},
                    {"ADMISSAO", TnValor(static_cast<std::int16_t>(3))}});
  auto& dm = Abrir("TnRuvDMImpXML");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  ExecutarAcaoModulo(dm, "Atualizar");  // nothing of company 1: nothing changes
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, ADMISSAO FROM IMPXML"), "2,3;");

  ImportarAmostras();
  ExecutarAcaoModulo(dm, "Atualizar");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 4);
  EXPECT_EQ(Linhas("SELECT ADMISSAO FROM IMPXML WHERE CODIGOEMPRESA = 2"), "3;");
}

// The grid is read only: rows change through the actions alone, and a
// worker's two admissions are two records.
TEST_P(ImpXMLAreaTrabalhoTeste, TheGridIsReadOnlyAndKeyedByAdmission) {
  ImportarAmostras();
  auto& dm = Abrir("TnRuvDMImpXML");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CPF;DATAADM");
  for (TnDataSetAction a :
       {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post, TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(a)) << NomeDataSetAction(a);
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{"COLABORADOR", "Outro"}}); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE COLABORADOR = 'Outro'"), "0;");
}

// The lookup twin's menu item belongs to the import's work area.
TEST_P(ImpXMLAreaTrabalhoTeste, TheTwinNamesItsWorkArea) {
  TnActionList lista;
  nFindClass("TnRuvDCImpXMLCon")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDCImpXMLCon");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption(), "Importação XML");
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoImportacaoXML");
}

// The information banner stands above the grid with its title and text; the
// web client may close it, the command line prints it with the rows.
TEST_P(ImpXMLAreaTrabalhoTeste, TheWorkAreaShowsItsInformationBanner) {
  auto& dm = Abrir("TnRuvDMImpXML");
  TnCartoesTela* cartoes = CartoesDaTela(dynamic_cast<const void*>(&dm));
  ASSERT_NE(cartoes, nullptr);
  ASSERT_EQ(cartoes->Alertas().size(), 1u);
  const TnAlerta& banner = cartoes->Alertas()[0];
  EXPECT_EQ(banner.titulo, "Importações XML - Admissões e Histórico");
  EXPECT_EQ(banner.texto,
            "Você pode importar arquivos por meio da opção Importar XML e consultar as informações de importação de "
            "admissões e históricos na mesma tela. Após a importação, os arquivos com status de sucesso estarão "
            "disponíveis para serem relacionados.");
  EXPECT_EQ(banner.tipo, "info");
  EXPECT_TRUE(banner.fechavel);
  EXPECT_THAT(DescreverCartoes(*cartoes),
              ::testing::ElementsAre(HasSubstr("(aviso) Importações XML - Admissões e Histórico: Você pode importar")));
  cartoes->FecharAlerta(banner.nome);
  EXPECT_THAT(DescreverCartoes(*cartoes), ::testing::IsEmpty());
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLAreaTrabalhoTeste);

}  // namespace
}  // namespace nRuvDMImpXML_U_test
}  // namespace corvane
