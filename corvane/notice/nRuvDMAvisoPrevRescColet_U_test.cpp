#include "nRuvDMAvisoPrevRescColet_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDMAvisoPrevRescColetFunc_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAvisoPrevRescColet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kColetivas = "02 Funcionários\\060 Rescisões\\010 Coletivas";
constexpr const char* kConsultaColetivas = "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões\\010 Coletivas";

class LotesColetivosTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    // Daniel's notice batch, then his termination batch.
    Lote(1, "10/02/2025", 0, 0);
    Lote(2, "28/02/2025", 1, 1);
    for (int lote : {1, 2})
      Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", kEmpresaDemo},
                                        {"LOTEAVPREVRESCCOLET", lote},
                                        {"CODIGOFUNCCONTR", 51},
                                        {"CALCULADO", "0"}});
  }
  void Lote(int lote, const char* cadastro, int origem, int estado) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                  {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data(cadastro)},
                                  {"ORIGEM", origem},
                                  {"ESTADO", estado},
                                  {"DATARESC", Data("28/02/2025")},
                                  {"DATAPGTORESC", Data("07/03/2025")}});
  }
};

// The batch has its own right and menu item (after a separator, in the
// termination work area); its contracts take the batch's right without a
// menu item; the lookups are not controlled.
TEST_P(LotesColetivosTeste, FatosDasClasses) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    TnDireitoClasse direito;
    int tipo;
    const char* chave;
  };
  const Caso casos[] = {
      {"TnRuvDMAvisoPrevRescColet", "02 Funcionários\\060 Rescisões", "Lote Aviso Prévio/Rescisão Coletiva", 130,
       TnDireitoClasse::Proprio, 1, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET"},
      {"TnRuvDCAvisoPrevRescColet", kConsultaColetivas, "Aviso Prévio/Rescisão Coletiva", 10,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET"},
      {"TnRuvDMAvisoPrevRescColetFunc", kColetivas, "Aviso Prévio/Rescisão Coletiva Funcionários", 10,
       TnDireitoClasse::EmprestadoDe, 1, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET;CODIGOFUNCCONTR"},
      {"TnRuvDCAvisoPrevRescColetFunc", kConsultaColetivas, "Aviso Prévio/Rescisão Coletiva Funcionários", 10,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET;CODIGOFUNCCONTR"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = ConferirFatos({c.classe, c.categoria, c.caption, c.ordem, c.direito, c.tipo, c.chave});
    EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA");
  }
  TnActionList lista;
  for (const Caso& c : casos) nFindClass(c.classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* lote = lista.FindAction("actTnRuvDMAvisoPrevRescColet");
  ASSERT_NE(lote, nullptr);
  EXPECT_TRUE(lote->Separador());
  EXPECT_EQ(lote->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoRescisao");
  const TnAction* func = lista.FindAction("actTnRuvDMAvisoPrevRescColetFunc");
  ASSERT_NE(func, nullptr);
  EXPECT_TRUE(func->SemMenu());
  EXPECT_EQ(func->HashDireito(), GetHashComp("actTnRuvDMAvisoPrevRescColet"));
  // Without the payroll module, no action at all.
  TnActionList semFolha;
  for (const Caso& c : casos) nFindClass(c.classe)->GerarPrincAction(semFolha, {}, {});
  EXPECT_EQ(semFolha.Count(), 0u);
}

// A person looks at a batch: neither adds, changes nor removes one, on any
// face (the operations the web client and the command line run).
TEST_P(LotesColetivosTeste, LoteSoSeConsulta) {
  auto& dm = Abrir("TnRuvDMAvisoPrevRescColet");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(acao)) << NomeDataSetAction(acao);
  EXPECT_NE(Erro([&] { IniciarInclusao(dm); }), "");
  EXPECT_NE(Erro([&] { IniciarAlteracao(dm); }), "");
  EXPECT_NE(Erro([&] { ExcluirRegistroAtual(dm); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET"), "2;");
  // The texts of its kinds.
  EXPECT_EQ(dm.GetDefinicao("ORIGEM").NomesValores(), TnNomesValores::Ler("Aviso Prévio=0\nRescisão=1\nSimulação=-1"));
  EXPECT_EQ(dm.GetDefinicao("ESTADO").NomesValores().LegendaDoValor("5"), "Rescisão Complementar Dissídio Coletivo");
  EXPECT_EQ(dm.GetDefinicao("ESTADO").NomesValores().Itens().size(), 6u);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ORIGEM").Rotulo(), " Origem");
}

// The batch's contracts show below it; they are never added or taken out.
TEST_P(LotesColetivosTeste, ContratosDoLoteSemIncluirNemExcluir) {
  auto& dm = Abrir("TnRuvDMAvisoPrevRescColet");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  const TnInfoDetalhe& info = dm.InfoDetalhes()[0];
  EXPECT_EQ(info.classe, "TnRuvDMAvisoPrevRescColetFunc");
  EXPECT_EQ(info.camposMestre, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET");
  EXPECT_EQ(info.camposDetalhe, "CODIGOEMPRESA;LOTEAVPREVRESCCOLET");
  dm.nClientDataSet().Last();
  TnDMClientDataSet& func = dm.CriarDetalhe(info);
  EXPECT_EQ(func.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(func.nClientDataSet().FieldByName("LOTEAVPREVRESCCOLET").ComoInteger(), 2);
  EXPECT_FALSE(func.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(func.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_NE(Erro([&] { IniciarInclusao(func); }), "");
  EXPECT_NE(Erro([&] { ExcluirRegistroAtual(func); }), "");
  EXPECT_FALSE(func.nClientDataSet().FieldByName("CALCULADO").Visible);
  EXPECT_FALSE(func.nClientDataSet().FieldByName("LOTEAVPREVRESCCOLET").Visible);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLETFUNC"), "2;");
}

// The lookups list every batch and contract of the company, in key order
// ("Padrão"), read only.
TEST_P(LotesColetivosTeste, ConsultasPorChave) {
  for (const char* classe : {"TnRuvDCAvisoPrevRescColet", "TnRuvDCAvisoPrevRescColetFunc"}) {
    SCOPED_TRACE(classe);
    auto& dc = Abrir(classe);
    EXPECT_EQ(dc.nClientDataSet().RecordCount(), 2);
    const std::vector<std::string> indices = dc.nClientDataSet().IndexNames();
    EXPECT_NE(std::find(indices.begin(), indices.end(), kIndicePadraoColet), indices.end());
    for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
      EXPECT_FALSE(dc.ActionHabilitada(acao));
  }
}

TAVIREL_NOS_DOIS_MOTORES(LotesColetivosTeste);

}  // namespace
}  // namespace nRuvDMAvisoPrevRescColet_U_test
}  // namespace corvane
