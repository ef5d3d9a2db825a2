#include "nControleXMLBanco_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "nCarregarCursoresEventos_U.h"
#include "nEventoESocial_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nControleXMLBanco_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

namespace fs = std::filesystem;

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ControleXMLBancoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALXML"});
    pasta_ = fs::temp_directory_path() / ("tavirel-xmlbanco-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::create_directories(pasta_);
    teste::InserirTransacao(Conexao(), 1, 40, "S-1000", 8, "1.1.0000000000000000040");
  }
  void TearDown() override {
    if (!pasta_.empty()) fs::remove_all(pasta_);
    TnTesteBanco::TearDown();
  }
  TnControleXMLBanco Exportador(TnColunaXML coluna, std::int64_t transacao = 40) {
    TnControleXMLBanco x(Conexao());
    x.codigoEmpresa = 1;
    x.codigoTransacao = transacao;
    x.pasta = pasta_.string();
    x.coluna = coluna;
    x.evento = "S-1000";
    return x;
  }
  fs::path pasta_;
};

TEST_P(ControleXMLBancoTeste, ExportaEnvioERetornoDescompactados) {
  const std::string envio(25000, 'e');  // more than one stored piece
  GravarXMLTransacao(Conexao(), 1, 40, "<eSocial>" + envio + "</eSocial>");
  GravarXMLTransacao(Conexao(), 1, 40, "<retornoEvento/>", TnColunaXML::Retorno);
  const std::string arquivoEnvio = Exportador(TnColunaXML::Envio).ExportarXML();
  EXPECT_EQ(fs::path(arquivoEnvio).filename(), "S-1000_1_40_XML.xml");
  EXPECT_EQ(LerArquivo(arquivoEnvio), "<eSocial>" + envio + "</eSocial>");
  const std::string arquivoRetorno = Exportador(TnColunaXML::Retorno).ExportarXML();
  EXPECT_EQ(fs::path(arquivoRetorno).filename(), "S-1000_1_40_XMLRETORNO.xml");
  EXPECT_EQ(LerArquivo(arquivoRetorno), "<retornoEvento/>");
}

TEST_P(ControleXMLBancoTeste, SemLinhaGravaArquivoVazioEOfereceQuandoPedido) {
  auto x = Exportador(TnColunaXML::Envio, 41);
  x.abrir = true;
  const auto antes = ArquivosOferecidos(Contexto()).Contagem();
  const std::string arquivo = x.ExportarXML();
  ASSERT_TRUE(fs::exists(arquivo));
  EXPECT_EQ(fs::file_size(arquivo), 0u);
  const auto oferecidos = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 1u);
  EXPECT_EQ(oferecidos[0].nome, "S-1000_1_41_XML.xml");
}

TEST_P(ControleXMLBancoTeste, PastaInexistenteFalhaNomeandoOArquivo) {
  auto x = Exportador(TnColunaXML::Envio);
  x.pasta = (pasta_ / "nao-existe").string();
  try {
    x.ExportarXML();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("S-1000_1_40_XML.xml"), std::string::npos);
  }
}

TEST_P(ControleXMLBancoTeste, GravaXMLImportadoDaTransacao) {
  TneSocialControleDB db(Conexao());
  const std::string xml = "<eSocial>" + std::string(12000, 'x') + "</eSocial>";
  db.GravarTransacaoSoXML(1, 40, xml);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 40), xml);
  db.GravarTransacaoSoXML(1, 40, "<eSocial/>");  // replaces, pieces and all
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 40), "<eSocial/>");
  EXPECT_THROW(db.GravarTransacaoSoXML(1, 40, "  \n"), std::invalid_argument);
  EXPECT_THROW(db.GravarTransacaoSoXML(2, 40, xml), std::invalid_argument);  // another company's code
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 40), "<eSocial/>");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML WHERE CODIGOEMPRESA = 2"), "0;");
}

TEST_P(ControleXMLBancoTeste, CarregadorContemOQueFiltrouEProcessou) {
  teste::InserirTransacao(Conexao(), 1, 41, "S-1005", 0);
  teste::InserirTransacao(Conexao(), 1, 42, "S-2200", 0);
  auto grade = Conexao().Abrir(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
      "CASE WHEN CODIGOESOCIALTRANSACAO = 41 THEN 1 ELSE 0 END AS SELECIONADO FROM ESOCIALTRANSACAO");
  TneSocialCarregarCursoresEventos marcadas;
  marcadas.MontarFiltros(*grade, false);
  EXPECT_FALSE(marcadas.ContemEventoFiltrado(1, 41, "S-1005"));  // not processed yet
  marcadas.Processar();
  EXPECT_TRUE(marcadas.ContemEventoFiltrado(1, 41, "S-1005"));
  EXPECT_FALSE(marcadas.ContemEventoFiltrado(1, 42, "S-2200"));
  EXPECT_FALSE(marcadas.ContemEventoFiltrado(1, 41, "S-1000"));
  TneSocialCarregarCursoresEventos todas;
  todas.MontarFiltros(*grade, true);
  todas.Processar();
  for (std::int64_t t : {40, 41, 42}) EXPECT_TRUE(todas.ContemEventoFiltrado(1, t, t == 40 ? "S-1000" : t == 41 ? "S-1005" : "S-2200"));
  EXPECT_FALSE(todas.ContemEventoFiltrado(2, 40, "S-1000"));
}

TAVIREL_NOS_DOIS_MOTORES(ControleXMLBancoTeste);

TEST(CarregarCursoresEventos, UmaTransacao) {
  auto evento = TnESocialFabrica::CriarEvento(3, "S-2200");
  TneSocialCarregarCursoresEventos uma(3, " 77 ", evento.get());
  uma.Processar();
  EXPECT_TRUE(uma.ContemEventoFiltrado(3, 77, "S-2200"));
  EXPECT_FALSE(uma.ContemEventoFiltrado(3, 78, "S-2200"));
  for (const char* codigo : {"", "7x", "abc"}) {
    TneSocialCarregarCursoresEventos nada(3, codigo, evento.get());
    nada.Processar();
    EXPECT_FALSE(nada.ContemEventoFiltrado(3, 7, "S-2200")) << codigo;
  }
  TneSocialCarregarCursoresEventos semEvento(3, "77", nullptr);
  semEvento.Processar();
  EXPECT_FALSE(semEvento.ContemEventoFiltrado(3, 77, "S-2200"));
}

}  // namespace
}  // namespace nControleXMLBanco_U_test
}  // namespace bookkeeping
