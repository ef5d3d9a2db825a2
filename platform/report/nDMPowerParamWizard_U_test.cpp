#include "nDMPowerParamWizard_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace report {
namespace nDMPowerParamWizard_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string>* gDiario = nullptr;
void Anotar(const std::string& texto) {
  if (gDiario) gDiario->push_back(texto);
}

// First page: the person types a code; leaving the page passes it on.
class TnDMPaginaCodigo : public TnDM, public IWizardItem {
 public:
  std::string codigoDigitado;

  void SetWizardControl(IWizardControl* controle) override { controle_ = controle; }
  void Show() override { Anotar("mostra codigo"); }
  void Hide() override {
    Anotar("esconde codigo");
    controle_->SetValor("CODIGO", codigoDigitado);
  }
  void ValidarPasso() override {
    if (codigoDigitado.empty()) throw EnField("CODIGO", "Informe o código");
  }

 private:
  IWizardControl* controle_ = nullptr;
};

// Second page: checks the code it was given and registers two saves.
class TnDMPaginaNome : public TnDM, public IWizardItem {
 public:
  bool falharSegundaGravacao = false;

  void SetWizardControl(IWizardControl* controle) override {
    controle_ = controle;
    if (!controle_) return;
    controle_->RegistrarProximo(*this, [this] { Anotar("proximo nome " + controle_->GetValor("codigo")); });
    controle_->RegistrarGravacao(*this, [this] { Gravar(controle_->GetValor("CODIGO"), "Primeiro"); });
    controle_->RegistrarGravacao(*this, [this] {
      Gravar("99", "Segundo");
      if (falharSegundaGravacao) throw std::runtime_error("falhou a segunda gravação");
    });
  }
  void Show() override { Anotar("mostra nome"); }
  void Hide() override { Anotar("esconde nome"); }

 private:
  static void Gravar(const std::string& codigo, const std::string& nome) {
    ExecutarSQLDireto("INSERT INTO WIZTESTE (CODIGO, NOME) VALUES (:C, :N)",
                      {{"C", TnValor(codigo).ComoInteger()}, {"N", nome}});
  }
  IWizardControl* controle_ = nullptr;
};

class TnDPWizardTeste : public TnDMPowerParamWizard {
 public:
  void CriarListaDM() override {
    TnDMPowerParamWizard::CriarListaDM();
    AddDM("TnDMPaginaCodigo", "Código");
    AddDP("TnDMPaginaNome", "Nome", true);
  }
};

class WizardTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    gDiario = &diario_;
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE WIZTESTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    for (const TnMetaClasse* m : Metas()) nRegisterClass(*m);
  }
  void TearDown() override {
    TnTesteBanco::TearDown();
    for (const TnMetaClasse* m : Metas())
      if (nFindClass(m->Nome())) nUnRegisterClass(*m);
    gDiario = nullptr;
  }
  std::vector<const TnMetaClasse*> Metas() const { return {&metaWizard_, &metaCodigo_, &metaNome_}; }
  TnDPWizardTeste& Wizard() { return CriarDMDe<TnDPWizardTeste>("TnDPWizardTeste"); }
  std::int64_t Linhas() { return PegarQtdRegistro("WIZTESTE", "*"); }

  std::vector<std::string> diario_;
  TnMetaClasseDe<TnDPWizardTeste> metaWizard_{"TnDPWizardTeste"};
  TnMetaClasseDe<TnDMPaginaCodigo> metaCodigo_{"TnDMPaginaCodigo"};
  TnMetaClasseDe<TnDMPaginaNome> metaNome_{"TnDMPaginaNome"};
};

TEST_P(WizardTeste, PassosCompartilhamValoresEFinishGrava) {
  TnDPWizardTeste& w = Wizard();
  ASSERT_EQ(w.QuantidadePassos(), 2);
  EXPECT_EQ(w.CaptionPasso(1), "Nome");
  EXPECT_TRUE(w.PassoEhProcesso(1));
  EXPECT_THROW(w.Next(), EWizard);  // not started

  w.Start();
  dynamic_cast<TnDMPaginaCodigo&>(w.DMPasso(0)).codigoDigitado = "5";
  w.Next();
  EXPECT_EQ(w.PassoAtual(), 1);
  EXPECT_EQ(w.GetParams().at("CODIGO"), "5");
  EXPECT_THROW(w.Next(), EWizard);  // already the last page

  w.Back();
  dynamic_cast<TnDMPaginaCodigo&>(w.DMPasso(0)).codigoDigitado = "6";
  w.Next();  // the value is replaced, not added
  EXPECT_EQ(w.GetValor("codigo"), "6");

  ASSERT_TRUE(w.Finish());
  EXPECT_THAT(diario_, ElementsAre("mostra codigo", "esconde codigo", "mostra nome", "esconde nome", "mostra codigo",
                                   "esconde codigo", "mostra nome", "proximo nome 6", "esconde nome"));
  EXPECT_EQ(PegarValorCampo("WIZTESTE", "NOME", "CODIGO = 6").ComoString(), "Primeiro");
  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(w.PassoAtual(), -1);
}

TEST_P(WizardTeste, ValidacaoDoPassoMantemNaPagina) {
  TnDPWizardTeste& w = Wizard();
  w.Start();
  EXPECT_THROW(w.Next(), EnField);
  EXPECT_EQ(w.PassoAtual(), 0);
  EXPECT_THAT(diario_, ElementsAre("mostra codigo"));
  try {
    w.GetValor("CODIGO");
    ADD_FAILURE();
  } catch (const EWizard& e) {
    EXPECT_THAT(e.what(), HasSubstr("CODIGO"));
  }
}

TEST_P(WizardTeste, FinishComUmaGravacaoFalhandoNaoGravaNada) {
  TnDPWizardTeste& w = Wizard();
  w.Start();
  dynamic_cast<TnDMPaginaCodigo&>(w.DMPasso(0)).codigoDigitado = "5";
  w.Next();
  dynamic_cast<TnDMPaginaNome&>(w.DMPasso(1)).falharSegundaGravacao = true;
  EXPECT_THROW(w.Finish(), std::runtime_error);
  EXPECT_EQ(Linhas(), 0);
  EXPECT_EQ(w.PassoAtual(), 1);  // the person stays on the page to correct it

  // A new run starts from fresh pages and no shared values.
  w.Start();
  EXPECT_THAT(w.GetParams(), IsEmpty());
  EXPECT_FALSE(dynamic_cast<TnDMPaginaNome&>(w.DMPasso(1)).falharSegundaGravacao);
}

TEST_P(WizardTeste, PaginasLiberadasComOAssistente) {
  TnDPWizardTeste& w = Wizard();
  w.Start();
  w.DMPasso(1);
  EXPECT_EQ(InstanciasAbertas().size(), 3u);
  DestruirDM(&w);
  EXPECT_THAT(InstanciasAbertas(), IsEmpty());
}

// A wizard whose run starts with a shared value of its own.
class TnDPWizardComValorInicial : public TnDPWizardTeste {
 public:
  void IniciarValores() override { SetValor("INICIAL", "sim"); }
};

TEST_P(WizardTeste, ValoresIniciaisAntesDaPrimeiraPagina) {
  TnMetaClasseDe<TnDPWizardComValorInicial> meta{"TnDPWizardComValorInicial"};
  nRegisterClass(meta);
  auto& w = CriarDMDe<TnDPWizardComValorInicial>("TnDPWizardComValorInicial");
  w.Start();
  EXPECT_EQ(w.GetValor("inicial"), "sim");
  DestruirDM(&w);
  nUnRegisterClass(meta);
}

TEST_P(WizardTeste, ValoresRemovidosUmAUmOuTodos) {
  TnDPWizardTeste& w = Wizard();
  w.Start();
  w.SetValor("pCodigoEmpresa", "1");
  w.SetValor("CPFFUNC", "123");
  w.SetValor("DATAADM", "01/01/2024");
  w.RemoverValor("cpffunc");  // keys without regard to case
  w.RemoverValor("AUSENTE");  // nothing to forget: nothing happens
  EXPECT_FALSE(w.TemValor("CPFFUNC"));
  EXPECT_EQ(w.GetValor("PCODIGOEMPRESA"), "1");
  EXPECT_EQ(w.GetParams().size(), 2u);
  w.LimparValores();
  EXPECT_THAT(w.GetParams(), IsEmpty());
}

// A control that keeps its values elsewhere refuses to forget them.
class TnControleSemRemocao : public IWizardControl {
 public:
  void SetValor(std::string_view, std::string) override {}
  const std::string& GetValor(std::string_view) const override { return vazio_; }
  bool TemValor(std::string_view) const override { return false; }
  const TnValoresWizard& GetParams() const override { return valores_; }
  void RegistrarProximo(IWizardItem&, std::function<void()>) override {}
  void RegistrarGravacao(IWizardItem&, std::function<void()>) override {}

 private:
  std::string vazio_;
  TnValoresWizard valores_;
};

TEST(WizardControleTeste, ControleSemRemocaoRecusa) {
  TnControleSemRemocao controle;
  EXPECT_THROW(controle.RemoverValor("X"), EWizard);
  EXPECT_THROW(controle.LimparValores(), EWizard);
}

TAVIREL_NOS_DOIS_MOTORES(WizardTeste);

}  // namespace
}  // namespace nDMPowerParamWizard_U_test
}  // namespace report
