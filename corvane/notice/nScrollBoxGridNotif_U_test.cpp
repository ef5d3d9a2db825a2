#include "nScrollBoxGridNotif_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nScrollBoxGridNotif_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
using payroll::TnChecagemNotificacao;
using payroll::TnRuvGerenteNotificacao;
namespace {

// A check whose captions are its own, not its columns' (as a process's
// check names its fields).
class TnChecagemRenomeada : public TnChecagemNotificacao {
 public:
  using TnChecagemNotificacao::TnChecagemNotificacao;
  std::string CaptionCampo(std::string_view nome) const override {
    return "[" + TnChecagemNotificacao::CaptionCampo(nome) + "]";
  }
};

class GradesNotificacaoTeste : public TnTesteModulo {
 protected:
  // The wizard's page the grids are put on: any screen shows its lists.
  TnDMClientDataSet& Pagina() {
    SelecionarDemo();
    return Abrir("TnRuvDMAvisoPrevRescColet");
  }
  // Three checks: with rows, without rows, with rows and captions of its own.
  static void Checagens(TnRuvGerenteNotificacao& g) {
    g.AdicionarChecagem("Contratos sem escala", {{"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}}})
        .Adicionar({TnValor(51)});
    g.AdicionarChecagem("Sem ocorrências", {{"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}}});
    g.AdicionarChecagem(std::make_unique<TnChecagemRenomeada>(
                            "Férias vencidas", std::vector<payroll::TnCampoChecagem>{{"NOMEFUNC", "Nome"}, {"DIAS", "Dias"}}))
        .Adicionar({TnValor("Daniel"), TnValor("30")});
  }
};

// The checks with a dataset become read-only grids under their captions,
// in the checks' order; a check without one gets none. The page shows them
// as its lists (what the web client and the command line read).
TEST_P(GradesNotificacaoTeste, NotificarMostraSoChecagensComDataSet) {
  TnDMClientDataSet& pagina = Pagina();
  TnScrollBoxGridNotif grades(&pagina);
  Checagens(grades.GerenteNotificacao());
  grades.Notificar();
  ASSERT_EQ(grades.Grades().size(), 2u);
  const TnFraGrid& primeira = *grades.Grades()[0];
  const TnFraGrid& segunda = *grades.Grades()[1];
  EXPECT_EQ(primeira.Caption(), "Contratos sem escala");
  EXPECT_EQ(segunda.Caption(), "Férias vencidas");
  EXPECT_TRUE(primeira.ReadOnly);
  EXPECT_TRUE(primeira.Name.empty());
  ASSERT_EQ(segunda.Colunas().size(), 2u);
  EXPECT_EQ(segunda.Colunas()[0].legenda, "[Nome]");
  EXPECT_EQ(segunda.Colunas()[1].legenda, "[Dias]");

  const std::vector<TnLinhasListaFormulario> listas = ListasFormulario(pagina);
  ASSERT_EQ(listas.size(), 2u);
  EXPECT_EQ(listas[0].legenda, "Contratos sem escala");
  EXPECT_EQ(listas[0].legendas, std::vector<std::string>{"Contrato"});
  EXPECT_EQ(listas[0].linhas, (std::vector<std::vector<std::string>>{{"51"}}));
  EXPECT_EQ(listas[1].legenda, "Férias vencidas");
  EXPECT_EQ(listas[1].linhas, (std::vector<std::vector<std::string>>{{"Daniel", "30"}}));

  // Shown again: the same grids, not twice.
  grades.Notificar();
  EXPECT_EQ(ListasFormulario(pagina).size(), 2u);
  // Cleared: the grids go with the notifications they showed.
  grades.LimparNotificacoes();
  EXPECT_TRUE(grades.Grades().empty());
  EXPECT_TRUE(ListasFormulario(pagina).empty());
  EXPECT_TRUE(grades.GerenteNotificacao().GetChecagens().empty());
}

// A manager given to the grids replaces the one held, and the grids that
// showed the old one's checks.
TEST_P(GradesNotificacaoTeste, TrocarGerenteTiraAsGradesDoAnterior) {
  TnDMClientDataSet& pagina = Pagina();
  TnScrollBoxGridNotif grades(&pagina);
  Checagens(grades.GerenteNotificacao());
  grades.Notificar();
  auto novo = std::make_unique<TnRuvGerenteNotificacao>();
  novo->Adicionar(1, 51, "Contrato sem escala: 220 horas");
  TnRuvGerenteNotificacao* esperado = novo.get();
  grades.SetGerenteNotificacao(std::move(novo));
  EXPECT_EQ(&grades.GerenteNotificacao(), esperado);
  EXPECT_TRUE(ListasFormulario(pagina).empty());
  grades.Notificar();
  const std::vector<TnLinhasListaFormulario> listas = ListasFormulario(pagina);
  ASSERT_EQ(listas.size(), 1u);
  EXPECT_EQ(listas[0].legenda, payroll::kCaptionNotificacoesCalculo);
  EXPECT_EQ(listas[0].linhas, (std::vector<std::vector<std::string>>{{"1", "51", "Contrato sem escala: 220 horas"}}));
}

// Saving with no check says so and offers nothing; with checks, the XML goes
// to the user through the session.
TEST_P(GradesNotificacaoTeste, SalvarXLM) {
  TnScrollBoxGridNotif grades;
  EXPECT_EQ(Erro([&] { grades.SalvarXLM(); }), payroll::kMsgSemNotificacoesSalvar);
  EXPECT_TRUE(ArquivosOferecidos(Contexto()).Lista().empty());
  Checagens(grades.GerenteNotificacao());
  const std::string id = grades.SalvarXLM();
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(id, arquivo));
  EXPECT_EQ(arquivo.nome, payroll::kArquivoNotificacoesXML);
  EXPECT_NE(arquivo.conteudo.find("<Checagem caption=\"Contratos sem escala\">"), std::string::npos);
  EXPECT_EQ(arquivo.conteudo.find("Sem ocorrências"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(GradesNotificacaoTeste);

}  // namespace
}  // namespace nScrollBoxGridNotif_U_test
}  // namespace corvane
