#include "nRuvDPControleDCTFWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "nControlePortalDomesticoMei_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace ostrel {
namespace nRuvDPControleDCTFWeb_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

constexpr const char* kBase = "https://ecac.teste/";
constexpr const char* kSso = "https://sso.teste/";

std::string Lista() { return std::string(kBase) + kPaginaDCTFWebLista; }

// The portal as the fake answers it: the certificate login leads to the
// e-CAC home or, for a company of its own, straight to the DCTFWeb list;
// each status probe answers the statuses the test holds.
struct TnPortalFalso {
  std::vector<std::string> situacoes = {"Em andamento"};
  bool diretoParaLista = true;
  void operator()(report::teste::TnNavegadorFalso& n) {
    n.aoScript = [this](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      if (script.find("#login-dados-certificado") != std::string::npos)
        nav.Carregar(diretoParaLista ? Lista() : std::string(kBase) + kPaginaHomeECAC);
      if (script.find("VerificaSituacao();") != std::string::npos) {
        std::string texto = "situacoes|";
        for (const std::string& s : situacoes) texto += s + "|";
        nav.Notificar(texto);
      }
    };
  }
};

// The document portal's send form, as the test sees it.
struct TnFormVantaGravado : ITnFormEnviarVanta {
  std::shared_ptr<std::vector<std::string>> envios;
  std::string arquivos, inscricoes;
  void SetArquivos(const std::string& a) override { arquivos = a; }
  void SetInscricoes(const std::string& i) override { inscricoes = i; }
  void ShowModal() override { envios->push_back(arquivos + " / " + inscricoes); }
};

void Gravar(const std::string& caminho, const std::string& conteudo) {
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida << conteudo;
}

class ControleDCTFWebTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    std::filesystem::remove_all(PastaTemporariaAtual());
  }
  // The demo company's eSocial configuration in the environment, acting or
  // not through a power of attorney.
  void Configuracao(int ambiente, bool outorga) {
    Contexto().Conexao().Executar(
        "UPDATE ESOCIALCFG SET TIPOAMBIENTE = :A, UTILIZAROUTORGA = :O, INSCRFEDERAL = '12.345.678/0001-95' "
        "WHERE CODIGOEMPRESA = 1",
        {{"A", ambiente}, {"O", std::string(outorga ? "1" : "0")}});
    bookkeeping::eSocialRuv().PegarCFGEmpresa(1, {}, true);
  }
  TnRuvDPControleDCTFWeb& Tela() {
    auto& t = Abrir<TnRuvDPControleDCTFWeb>(kClasseControleDCTFWeb);
    t.SetEnderecos({kBase, kSso});
    t.SetMsgTreeExibir(false);
    return t;
  }
  // The screen run on the portal of the fake, through the installation's browser.
  TnRuvDPControleDCTFWeb& Aberta(TnPortalFalso& portal) {
    Configuracao(1, false);
    instalacao_ = std::make_unique<report::teste::TnInstalacaoNavegadorFalso>(
        [&portal](report::teste::TnNavegadorFalso& n) { portal(n); });
    auto& tela = Tela();
    EXPECT_TRUE(tela.Processar());
    return tela;
  }
  report::teste::TnNavegadorFalso& Nav() { return instalacao_->Navegador(); }
  // A finished download of the file, saved by the timer.
  void Baixar(TnRuvDPControleDCTFWeb& tela, const std::string& nome, const std::string& conteudo) {
    Nav().Baixar(nome);
    tela.AtenderEventos();
    ASSERT_FALSE(tela.PathDownload().empty());
    Gravar(tela.PathDownload(), conteudo);
    tela.AtenderEventos(300);
  }
  std::unique_ptr<report::teste::TnInstalacaoNavegadorFalso> instalacao_;
};

TEST_P(ControleDCTFWebTeste, SemNavegadorInstaladoDizQueNadaFoiEnviado) {
  Configuracao(1, false);
  auto& tela = Tela();
  EXPECT_EQ(Erro([&] { tela.Processar(); }), report::kMsgNavegadorPortalIndisponivel);
  EXPECT_FALSE(tela.TemNavegador());
}

TEST_P(ControleDCTFWebTeste, SemEnderecoNadaEAberto) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  auto& tela = Tela();
  tela.SetEnderecos({});
  EXPECT_EQ(Erro([&] { tela.Processar(); }), kMsgEnderecoECAC);
  EXPECT_TRUE(instalacao.Navegador().visitados.empty());
}

// One "Ativa" among the statuses turns the tab red; the next probe without
// any turns it back to the button face. The log is the screen's own.
TEST_P(ControleDCTFWebTeste, SituacaoAtivaColoreAAba) {
  Configuracao(1, false);
  TnPortalFalso portal;
  portal.situacoes = {"Em andamento", "Ativa"};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela();
  TnTabSheet aba;
  tela.SetTab(&aba);
  ASSERT_TRUE(tela.Processar());
  auto& nav = instalacao.Navegador();
  EXPECT_EQ(nav.visitados, std::vector<std::string>{std::string(kBase) + kPaginaLoginECAC});
  EXPECT_EQ(aba.cor, kCorVermelho);
  portal.situacoes = {"Em andamento", "Ativa (retificada)"};
  nav.Carregar(std::string(kBase) + kPaginaDCTFWebInicio);
  tela.AtenderEventos();
  EXPECT_EQ(aba.cor, kCorBotaoFace);
  // Every script answers its errors as "ERROR|"; a page error is logged.
  for (const std::string& s : nav.scripts) EXPECT_THAT(s, HasSubstr("external.Notificar(\"ERROR|\" + e.message)"));
  nav.Notificar("ERROR|x is undefined");
  tela.AtenderEventos();
  EXPECT_EQ(tela.LinhasLog().back(), "Erro ao tentar criar JS: x is undefined");
  EXPECT_THAT(tela.LinhasLog(), ::testing::Contains("URL: " + Lista()));
}

// An address with "Erro" is left alone; a logout goes back to the login page.
TEST_P(ControleDCTFWebTeste, PaginasDeErroELogout) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  auto& tela = Tela();
  ASSERT_TRUE(tela.Processar());
  auto& nav = instalacao.Navegador();
  nav.scripts.clear();
  nav.Carregar(std::string(kBase) + "ecac/Erro.aspx");
  tela.AtenderEventos();
  EXPECT_TRUE(nav.scripts.empty());
  nav.Carregar(std::string(kBase) + kPaginaLogoutECAC);
  tela.AtenderEventos();
  EXPECT_EQ(nav.visitados.back(), std::string(kBase) + kPaginaLoginECAC);
  nav.scripts.clear();
  nav.Carregar(std::string(kSso) + "login?x=1");
  tela.AtenderEventos();
  ASSERT_FALSE(nav.scripts.empty());
  EXPECT_THAT(nav.scripts[0], HasSubstr("#cert-digital a"));
}

// Through a power of attorney the profile is chosen once, with the digits of
// the configuration's inscription; the next home page logs in again.
TEST_P(ControleDCTFWebTeste, OutorgaEscolhidaUmaVez) {
  Configuracao(1, true);
  TnPortalFalso portal;
  portal.diretoParaLista = false;
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela();
  ASSERT_TRUE(tela.Processar());
  auto& nav = instalacao.Navegador();
  EXPECT_TRUE(tela.SelecionouOutorga());
  ASSERT_GE(nav.scripts.size(), 2u);
  EXPECT_THAT(nav.scripts[1], HasSubstr("#btnPerfil"));
  EXPECT_THAT(nav.scripts[1], HasSubstr("ni.value = \"12345678000195\""));
  const std::size_t visitas = nav.visitados.size();
  nav.Carregar(std::string(kBase) + kPaginaHomeECAC);
  portal.diretoParaLista = true;
  tela.AtenderEventos();
  EXPECT_EQ(nav.visitados.size(), visitas + 1);
  EXPECT_EQ(nav.visitados.back(), std::string(kBase) + kPaginaLoginECAC);
}

// A ".pdf" is listed alone; a ".zip" of three documents gives three files in
// the user's temporary folder; both are offered through the session. A
// ".jnlp" is never opened and never listed.
TEST_P(ControleDCTFWebTeste, DownloadsGuardadosEOferecidos) {
  TnPortalFalso portal;
  auto& tela = Aberta(portal);
  auto& nav = Nav();
  auto& oferecidos = ArquivosOferecidos(Contexto());
  const auto antes = oferecidos.Contagem();
  Baixar(tela, "DARF 05-2025.pdf", "%PDF-1.4 guia");
  EXPECT_EQ(tela.ListaArquivos(), std::vector<std::string>{(PastaTemporariaAtual() / "eSocial" / "DARF 05-2025.pdf").string()});
  ASSERT_EQ(oferecidos.OferecidosApos(antes).size(), 1u);
  EXPECT_EQ(oferecidos.OferecidosApos(antes)[0].tipo, "application/pdf");
  EXPECT_THAT(nav.scripts.back(), HasSubstr("Arquivo gerado com sucesso na pasta  \\u003cbr\\u003e \\u0027"));

  const auto meio = oferecidos.Contagem();
  Baixar(tela, "documentos.zip",
         GravarArquivoZip({{"recibo.pdf", "%PDF r"}, {"declaracao.pdf", "%PDF d"}, {"darf.pdf", "%PDF g"}}));
  ASSERT_EQ(tela.ListaArquivos().size(), 3u);
  for (const char* nome : {"recibo.pdf", "declaracao.pdf", "darf.pdf"})
    EXPECT_TRUE(std::filesystem::exists(PastaTemporariaAtual() / nome)) << nome;
  EXPECT_EQ(oferecidos.OferecidosApos(meio).size(), 3u);

  const auto depois = oferecidos.Contagem();
  nav.Baixar("inicia.jnlp");
  tela.AtenderEventos(300);
  EXPECT_EQ(tela.ListaArquivos().size(), 3u);
  EXPECT_EQ(oferecidos.Contagem(), depois);
  EXPECT_THAT(tela.LinhasLog().back(), HasSubstr("não foi aberto"));
}

// A zip entry that climbs out of the folder refuses the whole archive.
TEST_P(ControleDCTFWebTeste, ZipComCaminhoForaDaPastaERecusado) {
  TnPortalFalso portal;
  auto& tela = Aberta(portal);
  auto& nav = Nav();
  nav.Baixar("ruim.zip");
  tela.AtenderEventos();
  Gravar(tela.PathDownload(), GravarArquivoZip({{"bom.pdf", "a"}, {"../../fora.pdf", "b"}}));
  EXPECT_EQ(Erro([&] { tela.AtenderEventos(300); }), kMsgErroDescompactar);
  EXPECT_FALSE(std::filesystem::exists(PastaTemporariaAtual() / "bom.pdf"));
  EXPECT_FALSE(std::filesystem::exists(PastaTemporariaAtual().parent_path().parent_path() / "fora.pdf"));
  EXPECT_TRUE(tela.ListaArquivos().empty());
}

// With saved files the list page gets the publish buttons; publishing hands
// the files and the inscription to the send form, and a second press finds
// nothing left to publish. Without the form the portal cannot be authenticated.
TEST_P(ControleDCTFWebTeste, PublicarUmaVez) {
  TnPortalFalso portal;
  auto& tela = Aberta(portal);
  auto& nav = Nav();
  Baixar(tela, "DARF.pdf", "%PDF");
  nav.scripts.clear();
  nav.Carregar(Lista());
  tela.AtenderEventos();
  ASSERT_FALSE(nav.scripts.empty());
  EXPECT_THAT(nav.scripts.back(), HasSubstr("botao-vanta"));
  EXPECT_THAT(nav.scripts.back(), HasSubstr("Publicar Vanta"));
  EXPECT_THAT(nav.scripts.back(), HasSubstr("#ctl00_cphConteudo_upBtnEmitirDarf"));

  nav.Notificar(kNotificacaoEnviarVanta);
  EXPECT_EQ(Erro([&] { tela.AtenderEventos(); }), kMsgErroAutenticarVanta);
  EXPECT_EQ(tela.ListaArquivos().size(), 1u);

  auto envios = std::make_shared<std::vector<std::string>>();
  DefinirFormEnviarVanta([envios] {
    auto f = std::make_unique<TnFormVantaGravado>();
    f->envios = envios;
    return f;
  });
  const std::string arquivo = tela.ListaArquivos().front();
  nav.Notificar(kNotificacaoEnviarVanta);
  tela.AtenderEventos();
  ASSERT_EQ(envios->size(), 1u);
  EXPECT_EQ((*envios)[0], arquivo + kSeparadorVanta + " / " + tela.InscFederal() + kSeparadorVanta);
  EXPECT_FALSE(tela.InscFederal().empty());
  EXPECT_TRUE(tela.ListaArquivos().empty());
  EXPECT_TRUE(tela.PathDownload().empty());
  nav.Notificar(kNotificacaoEnviarVanta);
  tela.AtenderEventos();
  EXPECT_EQ(envios->size(), 1u);
  // No file left: the list page gets no buttons.
  nav.scripts.clear();
  nav.Carregar(Lista());
  tela.AtenderEventos();
  for (const std::string& s : nav.scripts) EXPECT_EQ(s.find("botao-vanta"), std::string::npos);
  DefinirFormEnviarVanta({});
}

// Environment 4 looks up no certificate and hands none to the page; any
// other hands over the offered certificate named as the company's recorded one.
TEST_P(ControleDCTFWebTeste, CertificadoPeloNomeComumSalvoAmbiente4) {
  std::string nomeComum;
  try {
    nomeComum = bookkeeping::TnControleCertificadoDigital::Carregar(Contexto().Conexao(), 1).NomeComum();
  } catch (const bookkeeping::ECertificadoDigital&) {
    nomeComum.clear();  // the demo's certificate file is not on this machine
  }
  struct Caso {
    int ambiente;
    bool procura;
    int escolhido;
  };
  for (const Caso c : {Caso{4, false, -1}, Caso{1, true, nomeComum.empty() ? -1 : 1}}) {
    SCOPED_TRACE(c.ambiente);
    Configuracao(c.ambiente, false);
    report::teste::TnInstalacaoNavegadorFalso instalacao;
    auto& tela = Tela();
    EXPECT_EQ(tela.Ambiente(), c.ambiente);
    EXPECT_EQ(tela.ProcurouCertificado(), c.procura);
    ASSERT_TRUE(tela.Processar());
    instalacao.Navegador().PedirCertificado({{"CN=Outra Empresa:11111111000191, O=ICP-Brasil", "01"},
                                             {"CN=" + nomeComum + ", O=ICP-Brasil", "02"}});
    tela.AtenderEventos();
    EXPECT_EQ(instalacao.Navegador().certificadosEscolhidos, std::vector<int>{c.escolhido});
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseControleDCTFWeb);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ControleDCTFWebTeste);

}  // namespace
}  // namespace nRuvDPControleDCTFWeb_U_test
}  // namespace ostrel
