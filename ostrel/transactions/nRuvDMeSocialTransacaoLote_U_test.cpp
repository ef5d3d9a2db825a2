#include "nRuvDMeSocialTransacaoLote_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "nTesteListaTransacao_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nRuvGerenciadorSelecionador_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoLote_U_test {

using namespace fw::teste;

namespace {

using fw::teste::kEmpresaDemo;

class LoteListaTeste : public TnTesteListaTransacao {};

// Each list holds its bookkeeping's rows of its stage: lots (operation 6)
// in 4 or 7, lots in 8, and anything in 12; an event in 4, 7 or 8 is in no
// lot list, bookkeeping 3 in none.
TEST_P(LoteListaTeste, CadaListaLeSeusLotesESuaEscrituracao) {
  const auto gerado = [](int op, int st) { return op == 6 && (st == 4 || st == 7); };
  const auto processado = [](int op, int st) { return op == 6 && st == 8; };
  const auto falha = [](int, int st) { return st == 12; };
  ConferirQuemLista({0, 3, 4, 7, 8, 12, 15}, {
                                                 {"TnRuvDMeSocialTransacaoLote", 1, gerado},
                                                 {"TnRuvDMEFDReinfTransacaoLote", 2, gerado},
                                                 {"TnRuvDMeSocialTransacaoLoteProcessado", 1, processado},
                                                 {"TnRuvDMEFDReinfTransacaoLoteProcessado", 2, processado},
                                                 {"TnRuvDMeSocialTransacaoLoteFalhaComunicacao", 1, falha},
                                                 {"TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao", 2, falha},
                                             });
  // The communication failures carry no data origin.
  EXPECT_EQ(Lista("TnRuvDMeSocialTransacaoLoteFalhaComunicacao").nClientDataSet().FindField("ORIGEMDADO"), nullptr);
  EXPECT_NE(Lista("TnRuvDMeSocialTransacaoLote").nClientDataSet().FindField("ORIGEMDADO"), nullptr);
}

// The demonstration company: its processed S-1000 lot in "Lotes
// Processados", its event in 12 in "Lotes em Comunicação".
TEST_P(LoteListaTeste, ListasDaEmpresaDemonstracao) {
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = "
                   "1 AND OPERACAO = 6 AND STATUS = 8"),
            std::to_string(Lista("TnRuvDMeSocialTransacaoLoteProcessado").nClientDataSet().RecordCount()) + ";");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = "
                   "1 AND STATUS = 12"),
            std::to_string(Lista("TnRuvDMeSocialTransacaoLoteFalhaComunicacao").nClientDataSet().RecordCount()) + ";");
}

struct TnTelaEsperada {
  const char* classe;
  std::vector<std::string> desktop;
  std::vector<std::string> formulario;  // cloud
  std::vector<std::string> barraCloud;
  bool selecionadorNaNuvem;
  const char* consultaNuvem;
};

// The buttons on the desktop; in cloud mode, the form actions of the
// generated and processed lots (on the EFD-Reinf toolbar too, the EFD-Reinf
// tick hidden), while the communication failures build the desktop screen
// and the EFD-Reinf one keeps the eSocial lookup.
TEST_P(LoteListaTeste, BotoesEAcoesPorFrente) {
  const std::vector<std::string> envioRetorno = {"ExtrairXMLEnvio", "ExtrairXMLRetorno"};
  const std::vector<std::string> retornoEnvio = {"ExtrairXMLRetorno", "ExtrairXMLEnvio"};
  const std::vector<std::string> formEnvioRetorno = {"ExtrairXMLEnvioCloud", "ExtrairXMLRetornoCloud"};
  const std::vector<std::string> formRetornoEnvio = {"ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud"};
  const TnTelaEsperada casos[] = {
      {"TnRuvDMeSocialTransacaoLote", envioRetorno, formEnvioRetorno, {}, false, "nRuvDCeSocialTransacao"},
      {"TnRuvDMEFDReinfTransacaoLote", envioRetorno, formEnvioRetorno, formEnvioRetorno, false, ""},
      {"TnRuvDMeSocialTransacaoLoteProcessado", retornoEnvio, formRetornoEnvio, {}, false, "nRuvDCeSocialTransacao"},
      {"TnRuvDMEFDReinfTransacaoLoteProcessado", retornoEnvio, formRetornoEnvio, formRetornoEnvio, false, ""},
      {"TnRuvDMeSocialTransacaoLoteFalhaComunicacao", retornoEnvio, {}, retornoEnvio, true, "nRuvDCeSocialTransacao"},
      {"TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao", retornoEnvio, {}, retornoEnvio, true, "nRuvDCeSocialTransacao"},
  };
  for (const TnTelaEsperada& c : casos) {
    SCOPED_TRACE(c.classe);
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.BotoesBarra(), c.desktop);
    EXPECT_TRUE(dm.AcoesFormulario().empty());
    EXPECT_NE(dm.Selecionador(), nullptr);
    for (const char* oculta : {"actOrdenarTransacao", "actOrdenarEvento"}) {
      const fw::TnAction* a = dm.ActionsDataSet().FindAction(oculta);
      ASSERT_NE(a, nullptr) << oculta;
    }
    const bool reinf = dm.PegarEscrituracao() == 2;
    const bool falha = std::string(c.classe).find("Falha") != std::string::npos;
    EXPECT_EQ(dm.ClasseConsulta(), reinf && !falha ? "nRuvDCEFDReinfTransacao" : "nRuvDCeSocialTransacao");
    EXPECT_EQ(dm.nClientDataSet().FieldByName("VERSAOLEIAUTEESOCIAL").Visible, !reinf);
    EXPECT_TRUE(dm.TemDefinicao("STATUS") ? dm.GetDefinicao("STATUS").ReadOnly()
                                          : dm.nClientDataSet().FieldByName("STATUS").ReadOnly);
    Fechar(c.classe);
  }
  Nuvem();
  for (const TnTelaEsperada& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " (nuvem)");
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.AcoesFormulario(), c.formulario);
    EXPECT_EQ(dm.BotoesBarra(), c.barraCloud);
    EXPECT_EQ(dm.Selecionador() != nullptr, c.selecionadorNaNuvem);
    EXPECT_EQ(dm.ClasseConsulta(), c.consultaNuvem);
    const bool reinfLote = dm.PegarEscrituracao() == 2 && !c.selecionadorNaNuvem;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("SELECIONADO").Visible, !reinfLote);
  }
}

// Shortcuts of the buttons: the generated lots' return on Ctrl+R, the
// processed lots' on Ctrl+E.
TEST_P(LoteListaTeste, AtalhosDosBotoes) {
  struct Caso {
    const char* classe;
    const char* acao;
    const char* caption;
    int imagem;
    const char* atalho;
  };
  for (const Caso& c :
       {Caso{"TnRuvDMeSocialTransacaoLote", "actExtrairXMLEnvio", "Extrair XML envio", 247, "Ctrl+S"},
        Caso{"TnRuvDMeSocialTransacaoLote", "actExtrairXMLRetorno", "Extrair XML Retorno", 246, "Ctrl+R"},
        Caso{"TnRuvDMeSocialTransacaoLoteProcessado", "actExtrairXMLRetorno", "Extrair XML Retorno", 246, "Ctrl+E"},
        Caso{"TnRuvDMeSocialTransacaoLoteFalhaComunicacao", "actExtrairXMLEnvio", "Extrair XML envio", 247, "Ctrl+S"},
        Caso{"TnRuvDMeSocialTransacaoLoteFalhaComunicacao", "actOrdenarEvento", "", -1, "Ctrl+Shift+E"}}) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.acao);
    const fw::TnAction* a = Lista(c.classe).ActionsDataSet().FindAction(c.acao);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->ImageIndex(), c.imagem);
    EXPECT_EQ(a->ShortCut(), c.atalho);
  }
}

// Cloud: a lot's XML offered under EVENTO_EMPRESA_TRANSACAO; a lot without
// a stored XML row gives an empty file and no message.
TEST_P(LoteListaTeste, ArquivosDaNuvemDoLote) {
  const std::int64_t comXML = Semeada(1, 6, 8, "S-1000");
  const std::int64_t semXML = Semeada(1, 6, 8, "S-1005");
  const std::string retorno = "<retornoProcessamentoLoteEventos/>";
  Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                        {"CODIGOESOCIALTRANSACAO", fw::TnValor(comXML)},
                        {"XMLRETORNO", fw::TnValor(bookkeeping::CompactarXML(retorno))}});
  Nuvem();
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoLoteProcessado");
  fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(Contexto());
  for (const auto& [codigo, evento, conteudo] :
       {std::tuple{comXML, "S-1000", retorno}, std::tuple{semXML, "S-1005", std::string()}}) {
    SCOPED_TRACE(evento);
    const std::vector<std::int64_t> codigos = Codigos(dm);
    const auto pos = std::find(codigos.begin(), codigos.end(), codigo);
    ASSERT_NE(pos, codigos.end());
    dm.nClientDataSet().SetRecNo(static_cast<int>(pos - codigos.begin()) + 1);
    const auto antes = arquivos.Contagem();
    fw::ExecutarAcaoModulo(dm, "ExtrairXMLRetornoCloud");
    const auto oferecidos = arquivos.OferecidosApos(antes);
    ASSERT_EQ(oferecidos.size(), 1u);
    EXPECT_EQ(oferecidos[0].nome, std::string(evento) + "_1_" + std::to_string(codigo) + "_XMLRETORNO.xml");
    fw::TnArquivoOferecido arquivo;
    ASSERT_TRUE(arquivos.Buscar(oferecidos[0].id, arquivo));
    EXPECT_EQ(arquivo.conteudo, conteudo);
  }
}

// The menu facts: "01 Cadastros"; the generated and processed lots at 131
// with no menu entry, the communication failures at 132 with one; rights
// off for the EFD-Reinf generated and processed lots, the processed one
// checked against the processed EFD-Reinf list's right.
TEST_P(LoteListaTeste, FatosDasClasses) {
  using D = fw::TnDireitoClasse;
  ConferirFatosEMenu(
      {TnFatosLista{{"TnRuvDMeSocialTransacaoLote", "01 Cadastros", "Lotes Gerados - eSocial", 131, D::Proprio, 1,
                     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"},
                    false},
       TnFatosLista{{"TnRuvDMEFDReinfTransacaoLote", "01 Cadastros", "Lotes Gerados - Reinf", 131, D::NaoControlado},
                    false},
       TnFatosLista{
           {"TnRuvDMeSocialTransacaoLoteProcessado", "01 Cadastros", "Lotes Processados - eSocial", 131, D::Proprio},
           false},
       TnFatosLista{{"TnRuvDMeSocialTransacaoLoteFalhaComunicacao", "01 Cadastros", "Lotes em Comunicação - eSocial",
                     132, D::Proprio},
                    true},
       TnFatosLista{{"TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao", "01 Cadastros", "Lotes em Comunicação - Reinf",
                     132, D::Proprio},
                    true}});
  ConferirDireitoDasProcessadasReinf("TnRuvDMEFDReinfTransacaoLoteProcessado");
  const fw::TnFatosClasse* falhaReinf = fw::nFindClass("TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao")->Fatos();
  EXPECT_TRUE(falhaReinf->disponivel({fw::kModuloFiscal}));
  EXPECT_EQ(fw::nFindClass("TnRuvDMeSocialTransacaoLoteFalhaComunicacao")->Fatos()->modulo, fw::kModuloFolha);
}

TAVIREL_NOS_DOIS_MOTORES(LoteListaTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoLote_U_test
}  // namespace ostrel
