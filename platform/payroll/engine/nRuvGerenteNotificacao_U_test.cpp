#include "nRuvGerenteNotificacao_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace payroll {
namespace nRuvGerenteNotificacao_U_test {

using namespace fw;

namespace {

// A check of contracts left out of a run, with the caption of each column.
TnChecagemNotificacao& ContratosForaDoCalculo(TnRuvGerenteNotificacao& g) {
  return g.AdicionarChecagem("Contratos fora do cálculo",
                             {{"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}}, {"MOTIVO", "Motivo"}});
}

// A filter that adds one row of its contract to the check "Contratos fora do cálculo".
class TnFiltroContrato : public TnFiltroNotificacao {
 public:
  explicit TnFiltroContrato(int contrato) : contrato_(contrato) {}
  void Verificar(TnRuvGerenteNotificacao& g) override {
    g.Checagem("contratos fora do cálculo", {{"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}}, {"MOTIVO", "Motivo"}})
        .Adicionar({TnValor(contrato_), TnValor("Sem escala")});
  }

 private:
  int contrato_;
};

TEST(GerenteNotificacao, FiltrosDaoLinhasAsChecagensDeMesmaLegenda) {
  TnRuvGerenteNotificacao g;
  EXPECT_THROW(g.AdicionarFiltro(nullptr), std::invalid_argument);
  TnChecagemNotificacao& fora = ContratosForaDoCalculo(g);
  g.SetAcumular(true);
  for (int contrato : {51, 52}) {
    g.LimparFiltros();
    g.AdicionarFiltro(std::make_unique<TnFiltroContrato>(contrato));
    EXPECT_EQ(g.QuantidadeFiltros(), 1u);
    g.VerificarFiltros();
  }
  // The rows joined the check already there (its caption without regard to case).
  ASSERT_EQ(g.GetChecagens().size(), 1u);
  EXPECT_EQ(fora.Linhas().size(), 2u);
  EXPECT_TRUE(g.TemNotificacoes());
  // Without accumulating, an evaluation starts without checks.
  g.SetAcumular(false);
  g.VerificarFiltros();
  ASSERT_EQ(g.GetChecagens().size(), 1u);
  EXPECT_EQ(g.GetChecagens()[0]->Linhas().size(), 1u);
  g.LimparFiltros();
  g.VerificarFiltros();
  EXPECT_TRUE(g.GetChecagens().empty());
  EXPECT_FALSE(g.TemNotificacoes());
}

TEST(GerenteNotificacao, ChecagensGeramDataSetSoQuandoTemLinhas) {
  TnRuvGerenteNotificacao g;
  TnChecagemNotificacao& fora = ContratosForaDoCalculo(g);
  TnChecagemNotificacao& vazia = g.AdicionarChecagem("Sem linhas", {{"X", "Xis"}});
  fora.Adicionar({TnValor(51), TnValor("Sem escala")});
  fora.Adicionar({TnValor(52), TnValor()});
  EXPECT_EQ(fora.DataSet(), nullptr);
  g.GerarCDS();
  ASSERT_NE(fora.DataSet(), nullptr);
  EXPECT_EQ(vazia.DataSet(), nullptr);
  TnClientDataSet& ds = *fora.DataSet();
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_TRUE(ds.ReadOnly);
  EXPECT_EQ(ds.FieldByName("MOTIVO").Rotulo(), "Motivo");
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 51);
  // Made once: a second call keeps the dataset a grid may be showing.
  g.GerarCDS();
  EXPECT_EQ(fora.DataSet(), &ds);
  ASSERT_EQ(g.GetChecagens().size(), 2u);
  EXPECT_EQ(g.GetChecagens()[0], &fora);
  EXPECT_EQ(fora.CaptionCampo("codigofunccontr"), "Contrato");
  EXPECT_EQ(fora.CaptionCampo("OUTRO"), "OUTRO");
  EXPECT_THROW(fora.Adicionar({TnValor(1)}), std::invalid_argument);
}

// The plain notifications of a calculation are the first check.
TEST(GerenteNotificacao, NotificacoesDoCalculoSaoUmaChecagem) {
  TnRuvGerenteNotificacao g;
  g.Adicionar(1, 51, "Contrato sem escala: 220 horas");
  g.Adicionar(1, 0, "Empresa sem FPAS");
  ASSERT_EQ(g.GetChecagens().size(), 1u);
  TnChecagemNotificacao& c = *g.GetChecagens()[0];
  EXPECT_EQ(c.Caption(), kCaptionNotificacoesCalculo);
  ASSERT_EQ(c.Linhas().size(), 2u);
  EXPECT_TRUE(c.Linhas()[1][1].EhNulo());
  EXPECT_EQ(g.Notificacoes().size(), 2u);
  g.LimparNotificacoes();
  EXPECT_TRUE(g.Vazio());
  EXPECT_TRUE(g.GetChecagens().empty());
  g.Adicionar(1, 51, "de novo");
  EXPECT_EQ(g.GetChecagens().size(), 1u);
}

TEST(GerenteNotificacao, XMLTemAsChecagensComLinhas) {
  TnRuvGerenteNotificacao g;
  TnChecagemNotificacao& fora = ContratosForaDoCalculo(g);
  g.AdicionarChecagem("Sem linhas", {{"X", "Xis"}});
  fora.Adicionar({TnValor(51), TnValor("Sem escala & <férias>")});
  fora.Adicionar({TnValor(52), TnValor()});
  EXPECT_EQ(g.XMLNotificacoes(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Notificacoes><Checagem caption=\"Contratos fora do cálculo\">"
            "<Campo nome=\"CODIGOFUNCCONTR\" caption=\"Contrato\"/><Campo nome=\"MOTIVO\" caption=\"Motivo\"/>"
            "<Linha><Valor campo=\"CODIGOFUNCCONTR\" texto=\"51\"/>"
            "<Valor campo=\"MOTIVO\" texto=\"Sem escala &amp; &lt;férias&gt;\"/></Linha>"
            "<Linha><Valor campo=\"CODIGOFUNCCONTR\" texto=\"52\"/><Valor campo=\"MOTIVO\"/></Linha>"
            "</Checagem></Notificacoes>");
}

// The file goes to the user through the session; nothing to save is said,
// not saved as an empty file.
TEST(GerenteNotificacao, SalvarXMLOfereceOArquivoPelaSessao) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnRuvGerenteNotificacao g;
  TnChecagemNotificacao& fora = ContratosForaDoCalculo(g);
  try {
    g.actSalvarXML();
    ADD_FAILURE() << "sem linhas, nada a salvar";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgSemNotificacoesSalvar);
  }
  EXPECT_TRUE(ArquivosOferecidos(contexto).Lista().empty());
  fora.Adicionar({TnValor(51), TnValor("Sem escala")});
  const std::string id = g.actSalvarXML();
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(ArquivosOferecidos(contexto).Buscar(id, arquivo));
  EXPECT_EQ(arquivo.nome, kArquivoNotificacoesXML);
  EXPECT_EQ(arquivo.tipo, "text/xml");
  EXPECT_EQ(arquivo.conteudo, g.XMLNotificacoes());
}

}  // namespace
}  // namespace nRuvGerenteNotificacao_U_test
}  // namespace payroll
