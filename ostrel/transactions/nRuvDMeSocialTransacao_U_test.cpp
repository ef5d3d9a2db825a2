#include "nRuvDMeSocialTransacao_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "nRuvControleNavegadocaoDomesticoMei_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using fw::teste::kEmpresaDemo;

// The event XML editor as the scheduled list reaches it by name: its rows
// of ESOCIALXML and whether its before-post handler ran.
class TnEditorXMLTeste : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "ESOCIALXML"; }
  std::string TextoSQL() const override { return "SELECT X.* FROM ESOCIALXML X"; }
  void nClientDataSetBeforePost() override {
    TnDMClientDataSet::nClientDataSetBeforePost();
    ++antesPostar;
  }
  void nClientDataSetAfterInsert() override {
    TnDMClientDataSet::nClientDataSetAfterInsert();
    if (falharAoIncluir) throw std::runtime_error("Falha ao incluir o XML");
  }
  int antesPostar = 0;
  static inline bool falharAoIncluir = false;
};

// What the editor held when it was shown.
struct TnEditorMostrado {
  std::string nome;
  int linhas = -1;
  std::string xml;
  int antesPostar = -1;
  bool modal = false;
  bool linhaNova = false;
};

class TransacaoAgendadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The list's steps are watched on a double of the editor; the installed
    // editor steps aside meanwhile.
    editor_ = std::make_unique<fw::teste::TnClasseSubstituta<TnEditorXMLTeste>>(
        kClasseEditorXML, fw::teste::TnSubstituicao::Sempre);
    fw::InstanciasDM(Contexto()).DefinirApresentador([this](fw::TnDM& dm, bool modal) {
      auto& e = dynamic_cast<TnEditorXMLTeste&>(dm);
      const fw::TnClientDataSet& ds = e.nClientDataSet();
      mostrado_ = {dm.Nome(), ds.RecordCount(), ds.FieldByName("XML").ComoString(), e.antesPostar, modal,
                   ds.ChangeCount() > 0};
      // The handler is back for the person's own posts.
      e.nClientDataSet().Edit();
      e.nClientDataSet().Post();
      antesDepois_ = e.antesPostar;
    });
  }
  void TearDown() override {
    editor_.reset();
    TnTesteModulo::TearDown();
  }

  TnRuvDMeSocialTransacao& Agendadas() { return Abrir<TnRuvDMeSocialTransacao>("TnRuvDMeSocialTransacao"); }
  // The scheduled list on its S-1000, ready for "Editar XML".
  TnRuvDMeSocialTransacao& NaS1000() {
    TnRuvDMeSocialTransacao& dm = Agendadas();
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("EVENTO").ComoString() == "S-1000") return dm;
    ADD_FAILURE() << "sem S-1000 agendado";
    return dm;
  }
  std::string Transacao(TnRuvDMeSocialTransacao& dm) {
    return dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").ComoString();
  }

  std::unique_ptr<fw::teste::TnClasseSubstituta<TnEditorXMLTeste>> editor_;
  TnEditorMostrado mostrado_;
  int antesDepois_ = -1;
};

// Without a stored row the editor opens on a new row holding the freshly
// obtained XML; nothing is saved and the list is not read again; the
// editor is freed when it closes.
TEST_P(TransacaoAgendadaTeste, EditarXMLSemLinhaObtemOXML) {
  TnRuvDMeSocialTransacao& dm = NaS1000();
  const std::string codigo = Transacao(dm);
  fw::teste::TnTesteModulo::Esvaziar({"ESOCIALXML"});
  fw::ExecutarAcaoModulo(dm, "EditarXML");
  EXPECT_NE(mostrado_.nome.find("EditarXML"), std::string::npos) << mostrado_.nome;
  EXPECT_TRUE(mostrado_.modal);
  EXPECT_EQ(mostrado_.linhas, 1);
  EXPECT_TRUE(mostrado_.linhaNova);
  EXPECT_NE(mostrado_.xml.find("\n  <evtInfoEmpregador"), std::string::npos) << "indented: " << mostrado_.xml;
  EXPECT_EQ(mostrado_.antesPostar, 0);
  EXPECT_EQ(antesDepois_, 1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML"), "0;");
  EXPECT_EQ(Transacao(dm), codigo);
  EXPECT_EQ(fw::InstanciasDM(Contexto()).FindGlobalDataModule(mostrado_.nome), nullptr);
}

// A stored XML of blanks is obtained again; a stored one is shown
// decompressed.
TEST_P(TransacaoAgendadaTeste, EditarXMLRegeraBrancosEDescompactaOArmazenado) {
  TnRuvDMeSocialTransacao& dm = NaS1000();
  const std::int64_t codigo = dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
  Esvaziar({"ESOCIALXML"});
  Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                        {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                        {"XML", fw::TnValor(std::string("   "))}});
  fw::ExecutarAcaoModulo(dm, "EditarXML");
  EXPECT_EQ(mostrado_.linhas, 1);
  EXPECT_NE(mostrado_.xml.find("evtInfoEmpregador"), std::string::npos) << mostrado_.xml;

  const std::string armazenado = "<eSocial><evtInfoEmpregador Id=\"ID1\"/></eSocial>";
  Esvaziar({"ESOCIALXML"});
  Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                        {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                        {"XML", fw::TnValor(bookkeeping::CompactarXML(armazenado))}});
  fw::ExecutarAcaoModulo(dm, "EditarXML");
  EXPECT_EQ(fw::ApararEspacos(mostrado_.xml),
            "<eSocial>\n  <evtInfoEmpregador Id=\"ID1\"/>\n</eSocial>");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML"), "1;");

  // A stored text that is no XML opens as it is, for the person to mend.
  Esvaziar({"ESOCIALXML"});
  Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                        {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                        {"XML", fw::TnValor(bookkeeping::CompactarXML("<eSocial><sem fim"))}});
  fw::ExecutarAcaoModulo(dm, "EditarXML");
  EXPECT_EQ(fw::ApararEspacos(mostrado_.xml), "<eSocial><sem fim");
}

// Without the editor installed the button does nothing.
TEST_P(TransacaoAgendadaTeste, EditarXMLSemEditorNadaFaz) {
  editor_.reset();
  const fw::teste::TnClasseRetirada semEditor(kClasseEditorXML);
  TnRuvDMeSocialTransacao& dm = NaS1000();
  EXPECT_EQ(Erro([&] { fw::ExecutarAcaoModulo(dm, "EditarXML"); }), "");
  EXPECT_EQ(mostrado_.linhas, -1);
}

// The editor the system installs opens in its editing mode on the
// transaction's new row, the obtained XML indented.
TEST_P(TransacaoAgendadaTeste, EditarXMLAbreOEditorInstalado) {
  editor_.reset();
  std::string nome, xml;
  fw::InstanciasDM(Contexto()).DefinirApresentador([&](fw::TnDM& dm, bool modal) {
    nome = dm.Nome();
    EXPECT_TRUE(modal);
    xml = dynamic_cast<fw::TnDMClientDataSet&>(dm).nClientDataSet().FieldByName("XML").ComoString();
  });
  TnRuvDMeSocialTransacao& dm = NaS1000();
  Esvaziar({"ESOCIALXML"});
  fw::ExecutarAcaoModulo(dm, "EditarXML");
  EXPECT_NE(nome.find("EditarXML"), std::string::npos) << nome;
  EXPECT_NE(xml.find("\n  <evtInfoEmpregador"), std::string::npos) << xml;
}

// A failure while the editor's row is made reaches the person; the editor
// is freed and never shown.
TEST_P(TransacaoAgendadaTeste, EditarXMLComFalhaLiberaOEditor) {
  TnRuvDMeSocialTransacao& dm = NaS1000();
  Esvaziar({"ESOCIALXML"});
  const std::size_t abertas = fw::InstanciasDM(Contexto()).InstanciasAbertas().size();
  TnEditorXMLTeste::falharAoIncluir = true;
  const std::string erro = Erro([&] { fw::ExecutarAcaoModulo(dm, "EditarXML"); });
  TnEditorXMLTeste::falharAoIncluir = false;
  EXPECT_EQ(erro, "Falha ao incluir o XML");
  EXPECT_EQ(mostrado_.linhas, -1);
  EXPECT_EQ(fw::InstanciasDM(Contexto()).InstanciasAbertas().size(), abertas);
}

// The toolbar in its order with its shortcuts, in cloud mode too.
TEST_P(TransacaoAgendadaTeste, BarraDaAgendadaNasDuasFrentes) {
  for (const bool nuvem : {false, true}) {
    SCOPED_TRACE(nuvem ? "nuvem" : "desktop");
    fw::ModosHost(Contexto()).cloud = nuvem;
    TnRuvDMeSocialTransacao& dm = Agendadas();
    struct Botao {
      const char* nome;
      int imagem;
      const char* atalho;
    };
    for (const Botao& b : {Botao{"actGerarOperacaoValidade", 386, "Ctrl+M"}, Botao{"actGerarXML", 300, "F9"},
                           Botao{"actCarregarXML", 246, "Ctrl+X"}, Botao{"actEditarXML", 287, "Ctrl+E"},
                           Botao{"actOrdenarTransacao", -1, "Ctrl+Shift+T"}}) {
      SCOPED_TRACE(b.nome);
      const fw::TnAction* a = dm.ActionsDataSet().FindAction(b.nome);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->ImageIndex(), b.imagem);
      EXPECT_EQ(a->ShortCut(), b.atalho);
    }
    EXPECT_EQ(dm.AcoesListadas().size(), nuvem ? 3u : 0u);
    fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMeSocialTransacao");
  }
}

// A portal controller that records what it was asked.
struct TnPortalTeste : TnRuvControleNavegadocaoDomesticoMei {
  static inline std::string pedidos;
  void EnviarDados(fw::TnClientDataSet& dados) override {
    pedidos += "dados:" + dados.FieldByName("EVENTO").ComoString() + ";";
  }
  void EnviarVanta() override { pedidos += "vanta;"; }
};

// The domestic/MEI list drives the portal controller of the context; the
// standing controller sends nothing and says there is no guide.
TEST_P(TransacaoAgendadaTeste, DomesticoMeiUsaOControleDoPortal) {
  // The portal screens' unit installs the real controller: the standing one first.
  InstalarControlePortal({});
  fw::TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::ReleaseInstance();
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                              {"CODIGOESOCIALTRANSACAO", fw::TnValor(std::int64_t{990001})},
                              {"ESCRITURACAO", fw::TnValor(3)},
                              {"STATUS", fw::TnValor(0)},
                              {"EVENTO", fw::TnValor(std::string("S-1200"))}});
  auto& dm = Abrir<TnRuvDMDomesticoMeiTransacao>("TnRuvDMDomesticoMeiTransacao");
  const fw::TnAction* enviar = dm.ActionsDataSet().FindAction("actEnviar Dados");
  ASSERT_NE(enviar, nullptr);
  EXPECT_EQ(enviar->ShortCut(), "F9");
  EXPECT_EQ(enviar->ImageIndex(), 343);
  EXPECT_EQ(dm.ActionsDataSet().FindAction("actEnviar para Vanta")->Caption(), "Publicar Guia no Vanta");
  EXPECT_EQ(dm.ActionsDataSet().FindAction("actEditarXML"), nullptr);

  auto& roteiro = Responder();
  fw::ExecutarAcaoModulo(dm, "Enviar Dados");
  fw::ExecutarAcaoModulo(dm, "Enviar para Vanta");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kTextoGuiaDomesticaNaoEncontrada);

  InstalarControlePortal([] { return std::make_unique<TnPortalTeste>(); });
  fw::TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::ReleaseInstance();
  TnPortalTeste::pedidos.clear();
  fw::ExecutarAcaoModulo(dm, "Enviar Dados");
  fw::ExecutarAcaoModulo(dm, "Enviar para Vanta");
  InstalarControlePortal({});
  fw::TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::ReleaseInstance();
  EXPECT_EQ(TnPortalTeste::pedidos, "dados:S-1200;vanta;");
}

TAVIREL_NOS_DOIS_MOTORES(TransacaoAgendadaTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacao_U_test
}  // namespace ostrel
