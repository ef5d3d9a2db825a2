/*
 * Runs the closing process against the LISTAGUIAAUTOMATIZADA table and reads the rows back as
 * text. Both ways of naming rows are covered, by parameters and by a handed dataset, and so are
 * the limit on the observation and its being required.
 */
#include "nRuvDPGuiaAutomatizadaConcluidaIntervencao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U_test {

using namespace fw;
namespace {

class ConcluidaIntervencaoTeste : public fw::teste::TnTesteModulo {
 public:
  TnRuvDPGuiaAutomatizadaConcluidaIntervencao& Processo() {
    // Each call makes a new instance by its registered class name, so no parameter or flag passes
    // from one case to the next. The cast to a reference throws std::bad_cast if the name leads to
    // another class.
    return dynamic_cast<TnRuvDPGuiaAutomatizadaConcluidaIntervencao&>(
        InstanciasDM(Contexto()).CriarDMNovo("TnRuvDPGuiaAutomatizadaConcluidaIntervencao"));
  }
  std::string Linha(const char* compet, int apuracao) {
    // A row comes back with its fields joined by commas and closed by a semicolon: "0,,0.00;" is
    // an open row with no observation and value zero.
    return Linhas(std::string("SELECT STATUS, OBSERVACAO, VALORGUIA FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOEMPRESA = 1"
                              " AND COMPET = '") +
                  compet + "' AND TIPOAPURACAO = " + std::to_string(apuracao));
  }
};

// 450 characters close, 451 are refused with the message; a row without a
// service id is closed by company, competence, family and apuração.
TEST_P(ConcluidaIntervencaoTeste, FechaPelaChaveComObservacaoDeAte450) {
  auto& roteiro = Responder();
  struct Caso {
    std::size_t tamanho;
    const char* erro;
  };
  // The refused length runs first and stops at the validation, so the row is still open when the
  // 450 case closes it.
  for (const Caso& c : {Caso{451, kMsgObservacaoExcede450}, Caso{450, ""}}) {
    SCOPED_TRACE(c.tamanho);
    auto& p = Processo();
    p.SetControlValues("PEMPRESAORIGEM", "1");
    p.SetControlValues("PTIPOGUIA", "0");
    p.SetControlValues("PTIPOAPURACAO", "40");
    p.SetControlValues("PCOMPET", "04/2025");
    std::string observacao;
    // "ç" takes two bytes in UTF-8, so 450 of them make 900 bytes and pass only because the limit
    // counts characters.
    for (std::size_t i = 0; i < c.tamanho; ++i) observacao += "ç";
    p.SetControlValues("POBSERVACAO", observacao);
    EXPECT_EQ(Erro([&] { p.ValidarDado(); }), c.erro);
    if (*c.erro) continue;
    EXPECT_TRUE(p.Processar()) << p.Mensagens().EmTexto();
    EXPECT_EQ(Linha("2025-04-01", 40), "4,Concluído com Intervenção: " + observacao + ",0.00;");
  }
  // Two cases but one message, since the 451 case never reaches Concluir.
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, "Processo concluído");
}

// The rows the control screen hands: by service id and route when there is
// one, else by their key; each committed on its own.
TEST_P(ConcluidaIntervencaoTeste, FechaAsLinhasEntreguesPeloServicoOuPelaChave) {
  Responder();
  // Gives the February row the id and route that the first handed row carries, so that the update
  // by service id has a row to find.
  ExecutarSQLDireto("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 77, TIPOENVIOAPI = 1 WHERE COMPET = '2025-02-01'");
  auto ds = CriarDataSetListaGuia();
  corvane::teste::AdicionarLinhaGuiaTeste(*ds, {.compet = "02/2025", .apuracao = 40, .codigoApi = 77, .tipoEnvioApi = 1});
  corvane::teste::AdicionarLinhaGuiaTeste(*ds, {.compet = "04/2025", .apuracao = 42});
  auto& p = Processo();
  p.SetDataSet(ds.get());
  p.SetControlValues("POBSERVACAO", "Paga no portal");
  EXPECT_TRUE(p.Processar()) << p.Mensagens().EmTexto();
  EXPECT_EQ(Linha("2025-02-01", 40), "4,Concluído com Intervenção: Paga no portal,0.00;");
  EXPECT_EQ(Linha("2025-04-01", 42), "4,Concluído com Intervenção: Paga no portal,0.00;");
  // This row shares company and competence with the closed one and differs in apuração, which
  // shows that the update by key reaches no further than its own row.
  EXPECT_EQ(Linha("2025-04-01", 40), "0,,0.00;");
}

TEST_P(ConcluidaIntervencaoTeste, ObservacaoObrigatoria) {
  auto& p = Processo();
  // The observation was never set, and that alone must make the validation fail.
  EXPECT_NE(Erro([&] { p.ValidarDado(); }), "");
  EXPECT_TRUE(p.Param("POBSERVACAO").Required());
  EXPECT_EQ(p.Param("POBSERVACAO").Hint(), "Se aplica a todos os registros selecionados");
}

// TEST_P bodies run only for a fixture that is instantiated, which this line does for the two
// engines.
TAVIREL_NOS_DOIS_MOTORES(ConcluidaIntervencaoTeste);

}  // namespace
}  // namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U_test
}  // namespace corvane
