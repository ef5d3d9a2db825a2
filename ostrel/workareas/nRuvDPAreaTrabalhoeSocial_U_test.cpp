#include "nRuvDPAreaTrabalhoeSocial_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvActionsEventosIniciaisAreaTrabalho_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDPAreaTrabalhoeSocial_U_test {

using namespace fw;
namespace {

class AreaTrabalhoeSocialTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    bookkeeping::EscrituracaoPorEmpresa(Contexto()).eSocial = true;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  TnRuvDPAreaTrabalhoeSocial& Area() {
    Responder();
    return Abrir<TnRuvDPAreaTrabalhoeSocial>("TnRuvDPAreaTrabalhoeSocial");
  }
  void Transacao(std::int64_t codigo, int status, int operacao = 1, int empresa = 1, const char* evento = "S-1010") {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(1)},
                                {"STATUS", TnValor(status)},
                                {"EVENTO", TnValor(std::string(evento))},
                                {"OPERACAO", TnValor(operacao)},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  }
  static std::string Caption(TnRuvDPAreaTrabalhoeSocial& area, const char* item) {
    return area.Form().CaptionItem(item);
  }
  // The tabs of the events page (the audits' results stand on their own page).
  static std::vector<TnAbaArea> Eventos(const TnRuvDPAreaTrabalhoeSocial& area) {
    std::vector<TnAbaArea> abas;
    for (TnAbaArea& a : area.AbasArea())
      if (a.pagina == "Eventos") abas.push_back(std::move(a));
    return abas;
  }
  static std::vector<std::string> NomesAbas(const TnRuvDPAreaTrabalhoeSocial& area) {
    std::vector<std::string> nomes;
    for (const TnAbaArea& a : Eventos(area)) nomes.push_back(a.nome);
    return nomes;
  }
  bool Aberto(const std::string& classe) {
    for (TnDM* dm : InstanciasDM(Contexto()).InstanciasAbertas())
      if (dm->NomeClasse() == classe) return true;
    return false;
  }
};

// Opening tells the area is to be retired and shows the scheduled list.
TEST_P(AreaTrabalhoeSocialTeste, AbreNasAgendadasEAvisaQueSeraDescontinuada) {
  auto& roteiro = Responder();
  auto& area = Abrir<TnRuvDPAreaTrabalhoeSocial>("TnRuvDPAreaTrabalhoeSocial");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgAreaDescontinuada);
  EXPECT_EQ(roteiro.Mensagens()[0].tipo, TnTipoDialogo::Informacao);
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMeSocialTransacao");
  EXPECT_EQ(area.PaginaAtual(), "Eventos");
  EXPECT_EQ(area.PaginasArea(), (std::vector<std::string>{"Eventos", "Auditorias"}));
  EXPECT_EQ(Caption(area, "navBTodos"), "&Todas as Empresas");
  const auto abas = Eventos(area);
  ASSERT_EQ(abas.size(), 1u);
  EXPECT_EQ(abas[0].caption, "Transações Agendadas - eSocial");  // no ":" in the caption
  EXPECT_TRUE(abas[0].painelOrigem);
  EXPECT_NE(abas[0].subDetalhe, nullptr);
  // Opening a status never counts.
  EXPECT_EQ(Caption(area, "navBAgendadas"), "Agendadas");
}

// The counts: per status in the table, batches from the batch statements;
// a count without rows is (0); another company is not counted per company.
TEST_P(AreaTrabalhoeSocialTeste, AtualizarTotalizadoresEscreveAsContagens) {
  Esvaziar({"ESOCIALTRANSACAO"});
  Transacao(1, 0);
  Transacao(2, 0);
  Transacao(3, 3);
  Transacao(4, 12, 6);
  Transacao(5, 14);
  Transacao(6, 8, 6);
  Transacao(7, 4, 6);
  Transacao(8, 0, 1, 2);
  auto& area = Area();
  area.ExecutarItemNavegacao("Atualizar Totalizadores");
  struct Caso {
    const char* item;
    const char* caption;
  };
  for (const Caso& c : {Caso{"navBAgendadas", "Agendadas (2)"}, Caso{"navBRejeitadas", "Rejeitadas (1)"},
                        Caso{"navBPendentes", "Pendentes (0)"}, Caso{"navBLoteFalhaComunicacao", "Em Comunicação (1)"},
                        Caso{"navErroDesconhecidoServidor", "Erro no Servidor (1)"},
                        Caso{"navBLoteProcessado", "Lotes Processados (1)"}, Caso{"navBLote", "Lote Enviado (1)"},
                        Caso{"navBProcessadas", "Processadas (0)"}, Caso{"navBGeral", "Visão Geral"}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Caption(area, c.item), c.caption);
  }
  // All companies: the other company's scheduled row counts too, for this user only.
  area.ExecutarItemNavegacao("navBTodos");
  EXPECT_FALSE(bookkeeping::FeSocialPorEmpresa());
  area.ExecutarItemNavegacao("ActAtualizarTotalizadores");
  EXPECT_EQ(Caption(area, "navBAgendadas"), "Agendadas (3)");
  // A refresh of the process counts again.
  Transacao(9, 0);
  EXPECT_EQ(AtualizarDM("TnRuvDPAreaTrabalhoeSocial"), 1);
  EXPECT_EQ(Caption(area, "navBAgendadas"), "Agendadas (4)");
}

// Running an open tab's item selects it without a second tab; closing a
// tab releases its module and the item opens a fresh one.
TEST_P(AreaTrabalhoeSocialTeste, AbasUmaPorClasseEFecharLiberaOModulo) {
  auto& area = Area();
  area.ExecutarItemNavegacao("Rejeitadas");
  area.ExecutarItemNavegacao("Visão Geral");
  EXPECT_EQ(NomesAbas(area), (std::vector<std::string>{"TnRuvDMeSocialTransacao", "TnRuvDMeSocialTransacaoRej",
                                                        "TnRuvDMeSocialTransacaoGeral"}));
  // The general view has no sub-detail.
  EXPECT_EQ(Eventos(area)[2].subDetalhe, nullptr);
  area.ExecutarItemNavegacao("nactRejeitadas");
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMeSocialTransacaoRej");
  EXPECT_EQ(Eventos(area).size(), 3u);
  EXPECT_TRUE(Aberto("TnRuvDMeSocialTransacaoRej"));
  area.FecharAba("TnRuvDMeSocialTransacaoRej");
  EXPECT_FALSE(Aberto("TnRuvDMeSocialTransacaoRej"));
  EXPECT_EQ(Eventos(area).size(), 2u);
  area.ExecutarItemNavegacao("Rejeitadas");
  EXPECT_TRUE(Aberto("TnRuvDMeSocialTransacaoRej"));
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMeSocialTransacaoRej");
}

// The scope toggle twice restores the caption and reopens exactly the tabs
// that were open.
TEST_P(AreaTrabalhoeSocialTeste, TodasAsEmpresasDuasVezesRestaura) {
  auto& area = Area();
  area.ExecutarItemNavegacao("Rejeitadas");
  area.ExecutarItemNavegacao("Gráficos");
  const auto antes = NomesAbas(area);
  area.ExecutarItemNavegacao("navBTodos");
  EXPECT_EQ(Caption(area, "navBTodos"), "E&mpresa Selecionada");
  EXPECT_FALSE(area.Controle().Repositorio().PorEmpresa());
  area.ExecutarItemNavegacao("navBTodos");
  EXPECT_EQ(Caption(area, "navBTodos"), "&Todas as Empresas");
  EXPECT_TRUE(bookkeeping::FeSocialPorEmpresa());
  auto depois = NomesAbas(area);
  std::sort(depois.begin(), depois.end());
  auto esperadas = antes;
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(depois, esperadas);
}

// The nine charts of the month, each from its statement.
TEST_P(AreaTrabalhoeSocialTeste, GraficosDoMes) {
  Esvaziar({"ESOCIALTRANSACAO"});
  Transacao(1, 0);
  Transacao(2, 0, 1, 1, "S-1000");
  Transacao(3, 3);
  auto& area = Area();
  area.ExecutarItemNavegacao("Gráficos");
  EXPECT_EQ(area.AbaAtual(), "Grafico");
  const auto abas = Eventos(area);
  const TnAbaArea& graficos = abas.back();
  ASSERT_EQ(graficos.graficos.size(), 9u);
  EXPECT_EQ(graficos.caption, "Gráficos");
  EXPECT_EQ(graficos.graficos[0].titulo, "Transações Gerais");
  ASSERT_EQ(graficos.graficos[0].fatias.size(), 2u);
  EXPECT_EQ(graficos.graficos[0].fatias[0].rotulo, "S-1000");
  EXPECT_EQ(graficos.graficos[0].fatias[1].valor, 2);
  EXPECT_EQ(graficos.graficos[1].titulo, "Transações Agendadas");
  EXPECT_EQ(graficos.graficos[1].fatias.size(), 2u);
  EXPECT_EQ(graficos.graficos[4].titulo, "Transações Rejeitadas");
  ASSERT_EQ(graficos.graficos[4].fatias.size(), 1u);
  EXPECT_EQ(graficos.graficos[4].fatias[0].valor, 1);
  EXPECT_TRUE(graficos.graficos[8].fatias.empty());
}

// The initial loads: each asks the face to open its process with the
// company; "Eventos SST" has no handler; in production "Gerar Eventos
// Iniciais" has none either.
TEST_P(AreaTrabalhoeSocialTeste, CargaInicialEProducao) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Contexto().Conexao().Executar("UPDATE ESOCIALCFG SET TIPOAMBIENTE = 2 WHERE CODIGOEMPRESA = 1");
  {
    auto& area = Area();
    EXPECT_FALSE(TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>::GetInstance()->TemESocialCfgProducao());
    EXPECT_TRUE(area.Form().Acao("nactGerarEventosIniciais")->OnExecute());
    EXPECT_FALSE(area.Form().Acao("nacEventoIniciaisSST")->OnExecute());
    EXPECT_THROW(area.ExecutarItemNavegacao("Eventos SST"), EAction);
    // The generation processes are the suite's: each is refused as a process
    // absent here; the deletion opens by its action's name.
    EXPECT_NO_THROW(area.ExecutarItemNavegacao("Excluir Transações Não Processadas"));
    for (const char* item : {"Eventos Tabela", "Eventos Não Periódicos", "Eventos Periódicos", "Gerar Eventos Iniciais"}) {
      SCOPED_TRACE(item);
      try {
        area.ExecutarItemNavegacao(item);
        ADD_FAILURE() << "aberto";
      } catch (const EAction& e) {
        EXPECT_NE(std::string(e.what()).find("não está disponível nesta instalação"), std::string::npos) << e.what();
      }
    }
    DestruirDMDefinitivo("TnRuvDPAreaTrabalhoeSocial");
  }
  EXPECT_FALSE(TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>::TemInstancia());
  Contexto().Conexao().Executar("UPDATE ESOCIALCFG SET TIPOAMBIENTE = 1 WHERE CODIGOEMPRESA = 1");
  auto& area = Area();
  EXPECT_FALSE(area.Form().Acao("nactGerarEventosIniciais")->OnExecute());
  EXPECT_TRUE(area.Form().Acao("nacEventoIniciaisTabela")->OnExecute());
}

// "Visualizar XML" fills the viewer with the stored XML of the current row,
// laid out; the row's origin shows beside it; a later press without the
// button keeps what was shown.
TEST_P(AreaTrabalhoeSocialTeste, VisualizarXmlMostraOsCamposDoEvento) {
  Esvaziar({"ESOCIALTRANSACAO"});
  Transacao(1, 3);
  Contexto().Conexao().Executar("UPDATE ESOCIALTRANSACAO SET ORIGEMTRANSACAO = 'Cadastro de rubricas' WHERE CODIGOESOCIALTRANSACAO = 1");
  bookkeeping::GravarXMLTransacao(Contexto().Conexao(), 1, 1, "<eSocial><evtTabRubrica><codRubr>100</codRubr></evtTabRubrica></eSocial>");
  auto& area = Area();
  area.ExecutarItemNavegacao("Rejeitadas");
  auto aba = [&] {
    for (const TnAbaArea& a : Eventos(area))
      if (a.nome == "TnRuvDMeSocialTransacaoRej") return a;
    return TnAbaArea{};
  };
  EXPECT_EQ(aba().tituloVisualizador, "Informações dos Campos para o XML");
  EXPECT_TRUE(aba().textoVisualizador.empty());
  EXPECT_EQ(aba().origem, "Cadastro de rubricas");
  area.VisualizarXmlAba("TnRuvDMeSocialTransacaoRej");
  EXPECT_EQ(aba().tituloVisualizador, "Informações dos Campos para o XML - Evento S-1010");
  EXPECT_NE(aba().textoVisualizador.find("  <evtTabRubrica>"), std::string::npos) << aba().textoVisualizador;
  // Scrolling waits for the button again; the text stays.
  area.Controle().Tela("TnRuvDMeSocialTransacaoRej")->AfterScroll();
  EXPECT_NE(aba().textoVisualizador.find("<codRubr>100</codRubr>"), std::string::npos);
}

// The automation product's alerts show only when it is active with one of
// the S-1299 classes.
class TnRoboFalso : public ITnConfiguracaoRobo {
 public:
  TnRoboFalso(bool ativo, std::string classe) : ativo_(ativo), classe_(std::move(classe)) {}
  bool Ativo() const override { return ativo_; }
  bool ClasseAtiva(const std::string& classe) const override { return classe == classe_; }
  std::vector<std::string> AlertasEnvio() const override { return {"Fechamento S-1299 pendente"}; }

 private:
  bool ativo_;
  std::string classe_;
};

TEST_P(AreaTrabalhoeSocialTeste, AlertasDoRoboSoComS1299Ativo) {
  struct Caso {
    bool ativo;
    const char* classe;
    bool mostra;
  };
  for (const Caso& c : {Caso{true, "TnClasseS1299", true}, Caso{true, "TnDecimoClasseS1299", true},
                        Caso{false, "TnClasseS1299", false}, Caso{true, "TnClasseS1200", false}}) {
    SCOPED_TRACE(c.classe);
    DefinirConfiguracaoRobo(std::make_shared<TnRoboFalso>(c.ativo, c.classe));
    auto& roteiro = Responder();
    Abrir<TnRuvDPAreaTrabalhoeSocial>("TnRuvDPAreaTrabalhoeSocial");
    EXPECT_EQ(roteiro.ArvoresMostradas().size(), c.mostra ? 1u : 0u);
    if (c.mostra && !roteiro.ArvoresMostradas().empty())
      EXPECT_NE(roteiro.ArvoresMostradas()[0].find("Fechamento S-1299 pendente"), std::string::npos);
    DestruirDMDefinitivo("TnRuvDPAreaTrabalhoeSocial");
  }
  DefinirConfiguracaoRobo(nullptr);
}

// The speed-up runs the company's transmission; whatever its end, the
// action is enabled again.
TEST_P(AreaTrabalhoeSocialTeste, AgilizarReabilitaAAcao) {
  auto& area = Area();
  try {
    area.ExecutarItemNavegacao("Agilizar Envio/Consulta");
  } catch (const std::exception&) {
    // A run that fails goes on to the host.
  }
  EXPECT_TRUE(area.Form().Acao("nacAgilizarEnvioConsultaTransacoes")->Enabled());
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoeSocialTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoeSocial_U_test
}  // namespace ostrel
