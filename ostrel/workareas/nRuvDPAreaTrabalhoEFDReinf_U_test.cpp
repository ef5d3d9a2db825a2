/*
 * Checks the older EFD-Reinf work area from its menu entry to its destruction. Two plain tests
 * cover the menu action and the parameters of the processes it opens; the others share a fixture
 * that selects company 1, empties the transaction table and lets each test seed its own rows.
 * Those tests open the area through the framework, drive it by navigation item names, and read
 * back captions, tabs, messages and open modules. The automation configuration is replaced by a
 * small fake.
 */
#include "nRuvDPAreaTrabalhoEFDReinf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDPAreaTrabalhoEFDReinf_U_test {

using namespace fw;
namespace {

constexpr const char* kClasse = "TnRuvDPAreaTrabalhoEFDReinf";

// Listed under "110 Arquivos" for the fiscal module, index 1010, image 284.
TEST(AreaNavegacaoEFDReinfAcao, MenuDoModuloFiscal) {
  // The package is started first so that nFindClass can find the class its units register.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass(kClasse);
  ASSERT_NE(meta, nullptr);
  // Each pair gives the running modules and whether the action must exist: with the fiscal module
  // it does, with payroll alone the list must not hold it.
  for (const auto& [rodando, existe] : {std::pair{TnModulos{kModuloFiscal}, true}, std::pair{TnModulos{kModuloFolha}, false}}) {
    TnContextoHost contexto;
    TnEscopoContexto escopo(contexto);
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, rodando);
    const TnAction* a = lista.FindAction(std::string("act") + kClasse);
    ASSERT_EQ(a != nullptr, existe);
    // Reached with a null action only in the payroll pass, where absence is the expected result
    // and there is nothing more to read.
    if (!a) continue;
    EXPECT_EQ(a->Categoria(), "110 Arquivos");
    EXPECT_EQ(a->Caption(), "Área de Trabalho EFD-Reinf");
    EXPECT_EQ(a->Ordem(), 1010);
    EXPECT_EQ(a->ImageIndex(), 284);
  }
}

TEST(AreaNavegacaoEFDReinfAberturas, ParametrosDosProcessos) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  // The padded " 7 " must come out as "7" in pCodigoEmpresa, and the 9 in the other variable must
  // not be used in its place.
  contexto.SetarValorExternalVar("gCodigoEmpresa", " 7 ");
  contexto.SetarValorExternalVar("gCodigoEmpresaAtiva", "9");
  using C = TnRuvControleAreaTrabalhoEFDReinf;
  const auto exclusao = C::AberturaExclusao();
  EXPECT_EQ(exclusao.classe, "TnRuvDPEFDReinfExclusaoTransacao");
  EXPECT_EQ(exclusao.parametros, (std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "7"}}));
  EXPECT_EQ(C::AberturaEventosIniciais().classe, "TnRuvDPEFDReinfGerarEventosIniciais");
  EXPECT_TRUE(C::AberturaEventosIniciais().parametros.empty());
  EXPECT_EQ(C::AberturaEventosPeriodicos().classe, "TnRuvDPEFDReinfGerarEventosPeriodicos");
  // Operation 1 reopens and 2 closes, as the items navBReabriPeirodicos and navBFecharPeriodicos
  // show further down; both go to the same process class.
  for (int operacao : {1, 2}) {
    const auto f = C::AberturaFechamentoReabertura(operacao);
    EXPECT_EQ(f.classe, "TnRuvDPEFDReinfFechamentoReaberturaPeriodicos");
    EXPECT_EQ(f.parametros, (std::vector<std::pair<std::string, std::string>>{{"pOperacao", std::to_string(operacao)}}));
  }
}

// Shared ground for the tests that open the area. Counts are asserted as exact numbers, so a test
// must seed every row it expects to see, and it must do so before the opening or the action that
// counts.
class AreaNavegacaoEFDReinfTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The base set-up may have skipped the test; nothing after this point should then touch the
    // context or the tables.
    if (IsSkipped()) return;
    // Counting starts limited to the selected company; the item navBTodos later turns this same
    // flag off.
    bookkeeping::EscrituracaoPorEmpresa(Contexto()).efdReinf = true;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Esvaziar({"ESOCIALTRANSACAO"});
  }
  TnRuvDPAreaTrabalhoEFDReinf& Area() {
    // Opening the area raises a message box, so the scripted answers have to be in place before
    // Abrir.
    Responder();
    return Abrir<TnRuvDPAreaTrabalhoEFDReinf>(kClasse);
  }
  // Seeds one transaction. Status is what the count tests vary, while ESCRITURACAO 2 and event
  // R-2010 are the same for every row; operation and company default to 1, so Transacao(7, 0, 1,
  // 2) is a status 0 row of company 2.
  void Transacao(std::int64_t codigo, int status, int operacao = 1, int empresa = 1) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(2)},
                                {"STATUS", TnValor(status)},
                                {"EVENTO", TnValor(std::string("R-2010"))},
                                {"OPERACAO", TnValor(operacao)},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  }
  // Keeps the tabs of the Eventos page in the order the area gives them, leaving out those of the
  // other pages.
  static std::vector<TnAbaArea> Eventos(const TnRuvDPAreaTrabalhoEFDReinf& area) {
    std::vector<TnAbaArea> abas;
    for (TnAbaArea& a : area.AbasArea())
      if (a.pagina == "Eventos") abas.push_back(std::move(a));
    return abas;
  }
};

// Opening tells where the new area is, shows the scheduled list with its
// returns below and counts; the statements page docks the statements screen.
TEST_P(AreaNavegacaoEFDReinfTeste, AbreNasAgendadasEAvisaDaNovaArea) {
  // One row with status 0, which is what makes the scheduled item read "(1)" below.
  Transacao(1, 0);
  auto& roteiro = Responder();
  auto& area = Abrir<TnRuvDPAreaTrabalhoEFDReinf>(kClasse);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgNovaAreaEFDReinf);
  EXPECT_EQ(roteiro.Mensagens()[0].tipo, TnTipoDialogo::Informacao);
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMEFDReinfTransacao");
  EXPECT_EQ(area.PaginasArea(), (std::vector<std::string>{"Eventos", "Auditorias", "Demonstrativo"}));
  const auto abas = Eventos(area);
  ASSERT_EQ(abas.size(), 1u);
  EXPECT_NE(abas[0].subDetalhe, nullptr);
  // The EFD-Reinf area counts as a detail opens.
  EXPECT_EQ(area.Form().CaptionItem("navBAgendadas"), "&Agendadas (1)");
  ASSERT_NE(area.Controle().FormDemonstrativo(), nullptr);
  EXPECT_EQ(area.Controle().FormDemonstrativo()->NomeClasse(), kClasseDemonstrativoReinf);
  // Starts false so that a missing group fails the test just as a wrong caption or an item count
  // other than two does.
  bool fechamento = false;
  for (const TnGrupoNavegacao& g : area.GruposNavegacao())
    if (g.nome == "navGFechamentoReabertura") fechamento = g.caption == "Fechamento / Reabertura" && g.itens.size() == 2;
  EXPECT_TRUE(fechamento);
  bool auditorias = false;
  for (const TnGrupoNavegacao& g : area.GruposNavegacao())
    if (g.pagina == "Auditorias" && !g.itens.empty()) auditorias = true;
  EXPECT_TRUE(auditorias);
  // The tab's returns go with the tab.
  const auto retornosAbertos = [&] {
    int n = 0;
    for (TnDM* dm : InstanciasDM(Contexto()).InstanciasAbertas()) n += dm->NomeClasse() == "TnRuvDMEFDReinfTransacaoRetorno";
    return n;
  };
  EXPECT_EQ(retornosAbertos(), 1);
  area.FecharAba("TnRuvDMEFDReinfTransacao");
  EXPECT_EQ(retornosAbertos(), 0);
}

// The counts on every detail opening: Rejeitadas adds 3 and 18; "E&m
// Comunicação" counts its batches and runs nothing; "E&xcluidas Não
// Process." opens its list but never counts.
TEST_P(AreaNavegacaoEFDReinfTeste, ContagensAoAbrirCadaDetalhe) {
  // Two rows with status 3 and one with 18 give the 3 in Rejeitadas. Row 7 has status 0 but
  // belongs to company 2, so Agendadas stays at 0 until all companies are counted.
  Transacao(1, 3);
  Transacao(2, 3);
  Transacao(3, 18);
  Transacao(4, 12, 6);
  Transacao(5, 13);
  Transacao(6, 8);
  Transacao(7, 0, 1, 2);  // another company
  auto& area = Area();
  struct Caso {
    const char* item;
    const char* caption;
  };
  const auto conferir = [&] {
    for (const Caso& c : {Caso{"navBRejeitadas", "Re&jeitadas (3)"}, Caso{"navBProcessadas", "&Processadas (1)"},
                          Caso{"navBAgendadas", "&Agendadas (0)"}, Caso{"navBLoteFalhaComunicacao", "E&m Comunicação (1)"},
                          Caso{"navBExcluidaNaoProcessada", "E&xcluidas Não Process."},
                          Caso{"navBGeral", "&Visão Geral"}}) {
      SCOPED_TRACE(c.item);
      EXPECT_EQ(area.Form().CaptionItem(c.item), c.caption);
    }
  };
  conferir();
  EXPECT_FALSE(area.Form().Acao("nactLotesFalhaComunicacao")->OnExecute());
  // This row is added after the first count. Opening another detail must count again, which takes
  // Rejeitadas from 3 to 4.
  Transacao(8, 18);
  area.ExecutarItemNavegacao("navBExcluidaNaoProcessada");
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMEFDReinfTransacaoExcluidaNaoProc");
  EXPECT_EQ(area.Form().CaptionItem("navBRejeitadas"), "Re&jeitadas (4)");
  area.ExecutarItemNavegacao("navBGeral");
  EXPECT_EQ(Eventos(area).back().subDetalhe, nullptr);  // the general view has no returns below
  // All companies: the other company's row counts too.
  area.ExecutarItemNavegacao("navBTodos");
  EXPECT_FALSE(bookkeeping::FEFDReinfPorEmpresa());
  // Clearing the company limit is followed by an explicit recount; the status 0 row of company 2
  // then takes Agendadas from 0 to 1.
  area.ExecutarItemNavegacao("ActAtualizarTotalizadores");
  EXPECT_EQ(area.Form().CaptionItem("navBAgendadas"), "&Agendadas (1)");
}

// The openers ask the face to open their processes with the parameters.
TEST_P(AreaNavegacaoEFDReinfTeste, AbreOsProcessosComSeusParametros) {
  auto& area = Area();
  struct Caso {
    const char* item;
    const char* acao;
    std::vector<std::pair<std::string, std::string>> parametros;
  };
  // Item names are matched as the form spells them, odd spellings included. The "1" in the first
  // case is the company chosen in SetUp.
  const Caso casos[] = {
      {"navExcluirEventoTrans", "actTnRuvDPEFDReinfExclusaoTransacao", {{"pCodigoEmpresa", "1"}}},
      {"navBEventosIniciais", "actTnRuvDPEFDReinfGerarEventosIniciais", {}},
      {"navBFecharPeriodicos", "actTnRuvDPEFDReinfFechamentoReaberturaPeriodicos", {{"pOperacao", "2"}}},
      {"navBReabriPeirodicos", "actTnRuvDPEFDReinfFechamentoReaberturaPeriodicos", {{"pOperacao", "1"}}},
      {"navCargaInicialEventoPeriodico", "actTnRuvDPEFDReinfGerarEventosPeriodicos", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Erro([&] { area.ExecutarItemNavegacao(c.item); }), "");
    // The area only leaves a request for the process, so the test takes that request and compares
    // its action name and parameters; no process screen is opened here.
    const auto pedido = RetirarPedidoProcesso(area);
    ASSERT_TRUE(pedido.has_value());
    EXPECT_EQ(pedido->action, c.acao);
    EXPECT_EQ(pedido->parametros, c.parametros);
  }
}

// The speed-up runs the company's transmission; the action is on again
// whatever its end.
TEST_P(AreaNavegacaoEFDReinfTeste, AgilizarReabilitaAAcao) {
  auto& area = Area();
  // Whether the run succeeds is not the point: both endings lead to the same check that the action
  // is enabled again.
  try {
    area.ExecutarItemNavegacao("navAgilizarEnvioConsultaTransacoes");
  } catch (const std::exception&) {
    // A run that fails goes on to the host.
  }
  EXPECT_TRUE(area.Form().Acao("nacAgilizarEnvioConsultaTransacoes")->Enabled());
}

// The automation product's alerts show only when it is active with one of
// the closing classes.
class TnRoboReinfFalso : public ITnConfiguracaoRobo {
 public:
  TnRoboReinfFalso(bool ativo, std::string classe) : ativo_(ativo), classe_(std::move(classe)) {}
  bool Ativo() const override { return ativo_; }
  bool ClasseAtiva(const std::string& classe) const override { return classe == classe_; }
  std::vector<std::string> AlertasEnvio() const override { return {"Fechamento R-2099 pendente"}; }

 private:
  bool ativo_;
  std::string classe_;
};

TEST_P(AreaNavegacaoEFDReinfTeste, AlertasDoRoboSoComFechamentoAtivo) {
  struct Caso {
    bool ativo;
    const char* classe;
    bool mostra;
  };
  for (const Caso& c : {Caso{true, "TnClasseR2099", true}, Caso{true, "TnClasseR4099", true},
                        Caso{false, "TnClasseR2099", false}, Caso{true, "TnClasseS1299", false}}) {
    SCOPED_TRACE(c.classe);
    // The area reads the configuration while it is being set up, so it has to be given before
    // Abrir.
    DefinirConfiguracaoRobo(std::make_shared<TnRoboReinfFalso>(c.ativo, c.classe));
    auto& roteiro = Responder();
    Abrir<TnRuvDPAreaTrabalhoEFDReinf>(kClasse);
    ASSERT_EQ(roteiro.ArvoresMostradas().size(), c.mostra ? 1u : 0u);
    if (c.mostra) EXPECT_NE(roteiro.ArvoresMostradas()[0].find("Fechamento R-2099 pendente"), std::string::npos);
    // Destroyed for good so that the next case constructs a new area and goes through the set-up
    // again.
    DestruirDMDefinitivo(kClasse);
  }
  // Leaves no fake configuration behind for what runs next.
  DefinirConfiguracaoRobo(nullptr);
}

// The statements screen docks in the Demonstrativo page under the name
// "Reinf" and goes with the area.
TEST_P(AreaNavegacaoEFDReinfTeste, DemonstrativoAcopladoVaiComAArea) {
  // Checked first, so that a missing registration fails here and not later as a null docked
  // screen.
  ASSERT_TRUE(TnRegistroClasse::Processo().Registrada(kClasseDemonstrativoReinf));
  const auto abertos = [&] {
    int n = 0;
    for (TnDM* dm : InstanciasDM(Contexto()).InstanciasAbertas()) n += dm->NomeClasse() == kClasseDemonstrativoReinf;
    return n;
  };
  {
    // The inner block ends the reference together with the area it points to, which
    // DestruirDMDefinitivo destroys.
    auto& area = Area();
    ASSERT_NE(area.Controle().FormDemonstrativo(), nullptr);
    EXPECT_EQ(area.Controle().FormDemonstrativo()->NomeClasse(), kClasseDemonstrativoReinf);
    EXPECT_EQ(abertos(), 1);
    DestruirDMDefinitivo(kClasse);
  }
  EXPECT_EQ(abertos(), 0);
}

// Supplies the parameters for the TEST_P cases, which run only when instantiated; the two plain
// tests at the top do not depend on it.
TAVIREL_NOS_DOIS_MOTORES(AreaNavegacaoEFDReinfTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoEFDReinf_U_test
}  // namespace ostrel
