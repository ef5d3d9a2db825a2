/*
 * Tests the class registry, first on a registry private to each test and then, through the free
 * functions, on the one the whole process shares. They pin down that names match in any case, that
 * a duplicate, unknown or empty name raises ERegistroClasse, and that the registry hands back the
 * very object registered. Lookups are therefore compared by address.
 */
#include "nRegistroClasse_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RegistroClasseTest : public ::testing::Test {
 protected:
  TnRegistroClasse registro_;
  TnMetaClasse rescisao_{"TnRuvDMRescisao"};
  TnMetaClasse afastamento_{"TnRuvDMAfastamento"};
  // The lower-case first letter matters to the sorting test: a plain byte order would put this
  // name last, while ignoring case puts it first, as C comes before M.
  TnMetaClasse consulta_{"tnRuvDCConsulta"};
};

TEST_F(RegistroClasseTest, FindsClassesWithoutRegardToCaseAndListsThemSorted) {
  registro_.Registrar(rescisao_);
  registro_.Registrar(afastamento_);
  registro_.Registrar(consulta_);

  EXPECT_EQ(registro_.Encontrar("TNRUVDMRESCISAO"), &rescisao_);
  EXPECT_EQ(registro_.Encontrar("tnruvdmafastamento"), &afastamento_);
  // One letter short of a registered name: a prefix does not match.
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
    // The substring check minds case, so the message must carry the spelling of the class already
    // registered, not the upper-case one just refused.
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

// Each thread works on its own range of names (thread 1 takes 200 to 399), so no duplicate can
// arise and only the registry itself is contended. The class objects are all built before the
// first thread starts and outlive the joins, since the registry holds bare pointers to them.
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
        // Odd numbers are removed again, which leaves half of the 800 classes: 400.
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
  // The process's registry outlives this test, so the local class must leave it before going out
  // of scope, or a dangling pointer would stay behind.
  nUnRegisterClass(classe);
  EXPECT_EQ(nFindClass("TnRuvDMTesteProcesso"), nullptr);
}

}  // namespace
}  // namespace fw
