#include "nJanelaPrincipalHost_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "nComandosWeb_U.h"
#include "nRotasApi_U.h"
#include "nSelecaoUsuario_U.h"
#include "nServidorWeb_U.h"
#include "nSessaoWebTeste_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nJanelaPrincipalHost_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/janelaprincipal.tbl", R"(
TABLE TSTJANCARGO "Cargos"
  CODIGOCARGO INTEGER NOT NULL "Código"
  KEY CODIGOCARGO
)");

class TstJanCargo : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTJANCARGO"; }
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    lista.Adicionar("actTstJanCargo").SetCategoria("01 Cadastros").SetCaption("Cargos").SetOnExecute(executar);
  }
};

// A library's selection: company 2 has no job titles, company 3 no
// registries at all; an initial competence after the final one is refused.
class TstJanSelecao : public fw::TnDMSelecao {
 public:
  void DataModuleCreate() override {
    fw::TnDMSelecao::DataModuleCreate();
    Params().Adicionar("CodigoEmpresa", fw::TnTipoCampo::SmallInt);
    Params().Adicionar("CodigoPerCalculo", fw::TnTipoCampo::SmallInt);
    Params().Adicionar("Compet_MAIORIGUAL", fw::TnTipoCampo::Date);
    Params().Adicionar("Compet_MENORIGUAL", fw::TnTipoCampo::Date);
  }
  void ValidarParametros(fw::TnObjetoParametros& p, std::string& texto, fw::TnActionList* actions) override {
    fw::TnDMSelecao::ValidarParametros(p, texto, actions);
    if (p.EhNulo("CODIGOEMPRESA")) throw std::runtime_error("O campo Empresa é obrigatório");
    const auto de = fw::VarHtmlToVar(p.Pegar("COMPET_MAIORIGUAL"), fw::TnTipoCampo::Date);
    const auto ate = fw::VarHtmlToVar(p.Pegar("COMPET_MENORIGUAL"), fw::TnTipoCampo::Date);
    if (!de.EhNulo() && !ate.EhNulo() && de.ComoData() > ate.ComoData())
      throw fw::EnField("COMPET_MAIORIGUAL", fw::kNWendSPeriodoSelecaoInvalido);
  }
  void SetarParametros(fw::TnObjetoParametros* p) override {
    SetarValor("CodigoEmpresa", fw::VarHtmlToVar(p->Pegar("CODIGOEMPRESA"), fw::TnTipoCampo::Integer));
    SetarValor("CodigoPerCalculo", fw::VarHtmlToVar(p->Pegar("CODIGOPERCALCULO"), fw::TnTipoCampo::Integer));
    SetarValor("Compet_MAIORIGUAL", fw::VarHtmlToVar(p->Pegar("COMPET_MAIORIGUAL"), fw::TnTipoCampo::Date));
    SetarValor("Compet_MENORIGUAL", fw::VarHtmlToVar(p->Pegar("COMPET_MENORIGUAL"), fw::TnTipoCampo::Date));
    DepoisConfirmacao(nullptr);
  }
  void DepoisConfirmacao(fw::TnDialogoSelecao*) override {
    if (fw::ITnJanelaPrincipal* janela = Janela()) janela->AtualizarMenus();
  }
  void HabilitarDesabilitarMenus(fw::TnActionList& actions) override {
    const int empresa = Empresa();
    if (fw::TnAction* cargo = actions.FindAction("actTstJanCargo")) cargo->SetEnabled(empresa != 2);
    if (fw::TnArvoreMenu* menu = fw::MenuDoHost(Contexto())) menu->EdEnabledMenu("Cadastros", empresa != 3);
  }
  std::string SelecaoTextoExibir() override { return "Empresa " + std::to_string(Empresa()); }

 private:
  int Empresa() {
    fw::TnValor v;
    return PegarValor("CodigoEmpresa", v) && !v.EhNulo() ? v.ComoInteger() : 0;
  }
};

// The web host over the test's database, its contexts made as serve makes
// them: ana and bia sign in, each with her own selection.
class JanelaPrincipalWebTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"USUARIO", "USUARIODIREITO", "USUARIOSELECAO", "TSTJANCARGO"});
    AdicionarUsuario(Conexao(), "ana", "senha-da-ana", true, CustoSenhaMinimo());
    AdicionarUsuario(Conexao(), "bia", "senha-da-bia", true, CustoSenhaMinimo());
    fw::nRegisterClass(metaCargo_);
    fw::DefinirClasseSelecao(&metaSelecao_);
    TnConfigServidorWeb config;
    config.banco = Banco();
    config.prepararContexto = [](fw::TnContextoHost& contexto, const TnUsuarioWeb&) { PrepararContextoWeb(contexto); };
    servidor_ = std::make_unique<TnServidorWeb>(std::move(config));
    AdicionarRotasApi(*servidor_);
  }
  void TearDown() override {
    servidor_.reset();
    if (!IsSkipped()) {
      fw::DefinirClasseSelecao(nullptr);
      fw::nUnRegisterClass(metaCargo_);
    }
    TnTesteBanco::TearDown();
  }

  using TnSessao = teste::TnSessaoWeb;
  TnRespostaWeb Pedir(const TnSessao& s, const std::string& metodo, const std::string& caminho,
                      std::string corpo = {}) {
    return servidor_->Atender(teste::PedidoDaSessao(s, metodo, caminho, std::move(corpo)));
  }
  TnSessao Entrar(const std::string& usuario) {
    const TnRespostaWeb r =
        Pedir({}, "POST", "/api/login", json{{"user", usuario}, {"password", "senha-da-" + usuario}}.dump());
    EXPECT_EQ(r.status, 200) << r.corpo;
    return teste::SessaoDaEntrada(r);
  }
  json Selecionar(const TnSessao& s, json empresa, const char* de = "01/03/2025", const char* ate = "31/03/2025") {
    return json::parse(
        Pedir(s, "POST", "/api/selection", json{{"company", empresa}, {"competFrom", de}, {"competTo", ate}}.dump())
            .corpo);
  }
  // The menu's items, "Categoria/Item;".
  std::string Itens(const TnSessao& s) {
    const json menu = json::parse(Pedir(s, "GET", "/api/menu").corpo);
    std::string itens;
    for (const json& categoria : menu["result"]["tree"])
      for (const json& item : categoria["children"])
        itens += categoria["caption"].get<std::string>() + "/" + item["caption"].get<std::string>() + ";";
    return itens;
  }
  int AbrirCargos(const TnSessao& s, std::string* erro = nullptr) {
    const TnRespostaWeb r = Pedir(s, "POST", "/api/modules/actTstJanCargo", "{}");
    if (erro) *erro = json::parse(r.corpo).value("error", "");
    return r.status;
  }
  std::uint64_t VersaoDaSessao(const TnSessao& s) {
    return json::parse(Pedir(s, "GET", "/api/session").corpo).value("menuVersion", std::uint64_t{0});
  }

  fw::TnMetaClasseDe<TstJanCargo> metaCargo_{"TstJanCargo"};
  fw::TnMetaClasseDe<TstJanSelecao> metaSelecao_{"TstJanSelecao"};
  std::unique_ptr<TnServidorWeb> servidor_;
};

TEST_P(JanelaPrincipalWebTeste, OMenuSegueAsChavesDaSelecaoEOQueDesligaNaoAbrePeloNome) {
  const TnSessao ana = Entrar("ana");
  EXPECT_EQ(Itens(ana), "Cadastros/Cargos;");
  EXPECT_EQ(AbrirCargos(ana), 200);

  struct Caso {
    int empresa;
    const char* itens;  // what the menu lists afterwards
    int abrir;          // opening by name
  };
  const Caso casos[] = {{2, "", 403}, {1, "Cadastros/Cargos;", 200}, {3, "", 403}, {1, "Cadastros/Cargos;", 200}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.empresa);
    const std::uint64_t antes = VersaoDaSessao(ana);
    const json r = Selecionar(ana, c.empresa);
    ASSERT_EQ(r.value("state", ""), "done") << r.dump();
    // The header's text: the selection's own, then the competence range.
    EXPECT_EQ(r["result"]["text"], "Empresa " + std::to_string(c.empresa) + "<br>Competências: 03/2025 a 03/2025");
    // The refresh the selection asked for: a new version for the client to reload.
    EXPECT_GT(r["result"]["menuVersion"].get<std::uint64_t>(), antes);
    EXPECT_EQ(VersaoDaSessao(ana), r["result"]["menuVersion"].get<std::uint64_t>());
    EXPECT_EQ(Itens(ana), c.itens);
    std::string erro;
    EXPECT_EQ(AbrirCargos(ana, &erro), c.abrir);
    if (c.abrir == 403) {
      EXPECT_EQ(erro, "Ação desabilitada para a empresa selecionada: Cargos");
    }
  }
}

TEST_P(JanelaPrincipalWebTeste, ARecusaDaSelecaoNomeiaOCampo) {
  const TnSessao ana = Entrar("ana");
  const json r = Selecionar(ana, 1, "01/04/2025", "31/03/2025");
  EXPECT_EQ(r.value("state", ""), "error") << r.dump();
  EXPECT_EQ(r.value("field", ""), "COMPET_MAIORIGUAL") << r.dump();
  EXPECT_EQ(r.value("error", ""), fw::kNWendSPeriodoSelecaoInvalido);
  EXPECT_EQ(json::parse(Pedir(ana, "GET", "/api/session").corpo).value("selection", "x"), "");
}

TEST_P(JanelaPrincipalWebTeste, ASelecaoDeCadaUsuarioVoltaNaEntradaSeguinte) {
  TnSessao ana = Entrar("ana");
  ASSERT_EQ(Selecionar(ana, 2, "01/02/2025", "28/02/2025").value("state", ""), "done");
  const TnSessao bia = Entrar("bia");
  ASSERT_EQ(Selecionar(bia, 1).value("state", ""), "done");
  // A refused choice is not kept.
  ASSERT_EQ(Selecionar(ana, 1, "01/04/2025", "31/03/2025").value("state", ""), "error");
  ASSERT_EQ(Pedir(ana, "POST", "/api/logout").status, 200);

  ana = Entrar("ana");
  const json sessao = json::parse(Pedir(ana, "GET", "/api/session").corpo);
  EXPECT_EQ(sessao.value("selection", ""), "Empresa 2<br>Competências: 02/2025 a 02/2025");
  EXPECT_EQ(Itens(ana), "");  // company 2's switches are back with it
  EXPECT_EQ(AbrirCargos(ana), 403);
  EXPECT_EQ(json::parse(Pedir(bia, "GET", "/api/session").corpo).value("selection", ""),
            "Empresa 1<br>Competências: 03/2025 a 03/2025");

  const std::optional<fw::TnEscolhaSelecao> guardada = SelecaoGuardada(Conexao(), 1);
  ASSERT_TRUE(guardada);
  EXPECT_EQ(guardada->empresa.ComoInteger(), 2);
  EXPECT_EQ(guardada->competDe.ComoData(), fw::TnData::DeAnoMesDia(2025, 2, 1));
  EXPECT_EQ(guardada->competAte.ComoData(), fw::TnData::DeAnoMesDia(2025, 2, 28));
  EXPECT_TRUE(guardada->periodo.EhNulo());
}

TAVIREL_NOS_DOIS_MOTORES(JanelaPrincipalWebTeste);

}  // namespace
}  // namespace nJanelaPrincipalHost_U_test
}  // namespace host
