#include "nRegistroClasse_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fw {
namespace nRegistroClasse_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RegistroClasseTest : public ::testing::Test {
 protected:
  TnRegistroClasse registro_;
  TnMetaClasse rescisao_{"TnRuvDMRescisao"};
  TnMetaClasse afastamento_{"TnRuvDMAfastamento"};
  TnMetaClasse consulta_{"tnRuvDCConsulta"};
};

TEST_F(RegistroClasseTest, FindsClassesWithoutRegardToCaseAndListsThemSorted) {
  registro_.Registrar(rescisao_);
  registro_.Registrar(afastamento_);
  registro_.Registrar(consulta_);

  EXPECT_EQ(registro_.Encontrar("TNRUVDMRESCISAO"), &rescisao_);
  EXPECT_EQ(registro_.Encontrar("tnruvdmafastamento"), &afastamento_);
  EXPECT_EQ(registro_.Encontrar("TnRuvDMRescisa"), nullptr);
  // Sorted without regard to case, each name as it was registered.
  EXPECT_THAT(registro_.Nomes(), ElementsAre("tnRuvDCConsulta", "TnRuvDMAfastamento", "TnRuvDMRescisao"));
}

TEST_F(RegistroClasseTest, RegisteringANameTwiceIsAnErrorNamingTheClass) {
  registro_.Registrar(rescisao_);
  TnMetaClasse outra("TNRUVDMRESCISAO");

  try {
    registro_.Registrar(outra);
    FAIL() << "accepted a second class of the same name";
  } catch (const ERegistroClasse& e) {
    EXPECT_THAT(e.what(), HasSubstr("TnRuvDMRescisao"));
  }
  EXPECT_EQ(registro_.Encontrar("TnRuvDMRescisao"), &rescisao_);  // the first one stays
}

TEST_F(RegistroClasseTest, UnregisteringRemovesByAnyCaseAndRefusesUnknownNames) {
  registro_.Registrar(rescisao_);
  registro_.Desregistrar("tnruvdmrescisao");
  EXPECT_FALSE(registro_.Registrada("TnRuvDMRescisao"));

  try {
    registro_.Desregistrar("TnRuvDMRescisao");
    FAIL() << "removed a class that was not there";
  } catch (const ERegistroClasse& e) {
    EXPECT_THAT(e.what(), HasSubstr("TnRuvDMRescisao"));
  }
  registro_.Registrar(rescisao_);  // free again after removal
  EXPECT_TRUE(registro_.Registrada("TnRuvDMRescisao"));
}

TEST_F(RegistroClasseTest, NamelessClassIsRefused) {
  TnMetaClasse semNome("");
  EXPECT_THROW(registro_.Registrar(semNome), ERegistroClasse);
  EXPECT_THAT(registro_.Nomes(), IsEmpty());
}

TEST_F(RegistroClasseTest, ThreadsRegisteringAndLookingUpAtOnceKeepItConsistent) {
  constexpr int kLinhas = 4, kClasses = 200;
  std::vector<std::unique_ptr<TnMetaClasse>> classes;
  for (int i = 0; i < kLinhas * kClasses; ++i)
    classes.push_back(std::make_unique<TnMetaClasse>("TnClasse" + std::to_string(i)));

  std::vector<std::thread> linhas;
  for (int t = 0; t < kLinhas; ++t)
    linhas.emplace_back([&, t] {
      for (int i = t * kClasses; i < (t + 1) * kClasses; ++i) {
        registro_.Registrar(*classes[i]);
        EXPECT_EQ(registro_.Encontrar(classes[i]->Nome()), classes[i].get());
        if (i % 2) registro_.Desregistrar(classes[i]->Nome());
      }
    });
  for (auto& linha : linhas) linha.join();

  EXPECT_EQ(registro_.Nomes().size(), static_cast<size_t>(kLinhas * kClasses / 2));
}

TEST(RegistroProcessoTest, SystemCallsReachTheOneProcessRegistry) {
  TnMetaClasse classe("TnRuvDMTesteProcesso");
  nRegisterClass(classe);
  EXPECT_EQ(nFindClass("TNRUVDMTESTEPROCESSO"), &classe);
  EXPECT_THAT(ClassesRegistradas(), ::testing::Contains("TnRuvDMTesteProcesso"));
  EXPECT_EQ(&TnRegistroClasse::Processo(), &TnRegistroClasse::Processo());
  nUnRegisterClass(classe);
  EXPECT_EQ(nFindClass("TnRuvDMTesteProcesso"), nullptr);
}

}  // namespace
}  // namespace nRegistroClasse_U_test
}  // namespace fw

namespace fw {
namespace nRegistroClasse_U_test {
namespace {

// A class with every class operation, and one with none.
class TnDMComOperacoes : public TnDM {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
    if (!ModulosAtendem({kModuloFolha}, rodando)) return;
    lista.Adicionar("actTnDMComOperacoes").SetCategoria("02 Funcionários").SetOnExecute(executar);
  }
  static int PegarTipoObjeto() { return TnMetaClasse::kTipoObjetoConsulta; }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;Compet_MAIORIGUAL"; }
  static std::unique_ptr<TnDM> Criar() {
    auto dm = std::make_unique<TnDMComOperacoes>();
    dm->SetModoCarregamento(2);
    return dm;
  }
};
class TnDMSemOperacoes : public TnDM {};
// Answers its kind and selection as instance members, as a base with virtual
// hooks makes its modules do.
class TnDMOperacoesDeInstancia : public TnDM {
 public:
  virtual int PegarTipoObjeto() const { return TnMetaClasse::kTipoObjetoConsulta; }
  virtual std::string PegarVerificaSelecao() const { return "CodigoEmpresa"; }
};

TEST(MetaClasseTest, DefaultsWhenTheClassDefinesNoOperation) {
  TnMetaClasseDe<TnDMSemOperacoes> meta("TnDMSemOperacoes");
  TnActionList lista;
  meta.GerarPrincAction(lista, nullptr, {kModuloFolha});
  EXPECT_EQ(lista.Count(), 0u);
  EXPECT_EQ(meta.PegarTipoObjeto(), TnMetaClasse::kTipoObjetoCadastro);
  EXPECT_EQ(meta.PegarVerificaSelecao(), "");
  std::unique_ptr<TnDM> dm = meta.Criar();
  EXPECT_NE(dynamic_cast<TnDMSemOperacoes*>(dm.get()), nullptr);
}

TEST(MetaClasseTest, TheClassStaticOperationsAnswerThroughTheMetaclass) {
  TnMetaClasseDe<TnDMComOperacoes> meta("TnDMComOperacoes");
  EXPECT_EQ(meta.PegarTipoObjeto(), TnMetaClasse::kTipoObjetoConsulta);
  EXPECT_EQ(meta.PegarVerificaSelecao(), "CodigoEmpresa;Compet_MAIORIGUAL");
  EXPECT_EQ(meta.Criar()->ModoCarregamento(), 2);  // its own factory, not make_unique

  TnActionList semFolha, comFolha;
  meta.GerarPrincAction(semFolha, nullptr, {kModuloFiscal});
  meta.GerarPrincAction(comFolha, nullptr, {kModuloFolha, kModuloFiscal});
  EXPECT_EQ(semFolha.Count(), 0u);
  ASSERT_NE(comFolha.FindAction("actTnDMComOperacoes"), nullptr);
}

TEST(MetaClasseTest, InstanceMembersAnswerThroughABareInstance) {
  TnMetaClasseDe<TnDMOperacoesDeInstancia> meta("TnDMOperacoesDeInstancia");
  EXPECT_EQ(meta.PegarTipoObjeto(), TnMetaClasse::kTipoObjetoConsulta);
  EXPECT_EQ(meta.PegarVerificaSelecao(), "CodigoEmpresa");
}

TEST(MetaClasseTest, ANameOnlyClassCreatesNothing) {
  const TnMetaClasse meta("TnSoNome");
  try {
    meta.Criar();
    FAIL() << "a name-only class made an instance";
  } catch (const ERegistroClasse& e) {
    EXPECT_THAT(e.what(), HasSubstr("TnSoNome"));
  }
}

}  // namespace
}  // namespace nRegistroClasse_U_test
}  // namespace fw

TEST(RegistroClasseLista, RegistraNaOrdemERemoveAoContrario) {
  const fw::TnMetaClasse a("TnTesteListaA"), b("TnTesteListaB");
  fw::nRegisterClasses({&a, &b});
  EXPECT_TRUE(fw::nFindClass("tntestelistaa") && fw::nFindClass("TnTesteListaB"));
  fw::nUnRegisterClasses({&a, &b});
  EXPECT_EQ(fw::nFindClass("TnTesteListaA"), nullptr);
  EXPECT_EQ(fw::nFindClass("TnTesteListaB"), nullptr);
}
