#include "nPacote_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "nRegistroClasse_U.h"

namespace fw {
namespace nPacote_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Unit routines are plain functions, as in a library, so they record into
// the fixture's trail through a pointer the fixture sets.
std::vector<std::string>* gTrilha = nullptr;
TnRegistroClasse* gRegistro = nullptr;
TnMetaClasse gClasseB("TnRuvDMUnidadeB");

void Anotar(const char* passo) { gTrilha->push_back(passo); }

void IniciarA() { Anotar("inicia A"); }
void FinalizarA() { Anotar("encerra A"); }
void IniciarB() { Anotar("inicia B"); }
void FinalizarB() { Anotar("encerra B"); }
void IniciarC() { Anotar("inicia C"); }
void FinalizarC() { Anotar("encerra C"); }
void IniciarComFalha() {
  Anotar("inicia B");
  gRegistro->Registrar(gClasseB);  // half done when it fails
  throw std::runtime_error("tabela ausente");
}
void FinalizarComFalha() {
  Anotar("encerra B");
  throw std::runtime_error("classe presa");
}
void RegistrarSemRemover() { gRegistro->Registrar(gClasseB); }

TnPacote Pacote(const std::initializer_list<TnUnidade>& unidades) {
  return TnPacote{"Teste", {unidades.begin(), unidades.size()}};
}

class PacoteTest : public ::testing::Test {
 protected:
  PacoteTest() {
    gTrilha = &trilha_;
    gRegistro = &registro_;
  }
  ~PacoteTest() override {
    gTrilha = nullptr;
    gRegistro = nullptr;
  }

  std::vector<std::string> trilha_;
  TnRegistroClasse registro_;
};

TEST_F(PacoteTest, StartsInUnitOrderAndShutsDownInReverse) {
  const auto unidades = {TnUnidade{"uA", IniciarA, FinalizarA}, TnUnidade{"uB", IniciarB, FinalizarB}};
  TnExecucaoPacote execucao(Pacote(unidades), registro_);

  execucao.Iniciar();
  EXPECT_THAT(trilha_, ElementsAre("inicia A", "inicia B"));
  EXPECT_THAT(execucao.Encerrar(), IsEmpty());
  EXPECT_THAT(trilha_, ElementsAre("inicia A", "inicia B", "encerra B", "encerra A"));

  execucao.Encerrar();  // a second shut-down runs nothing
  EXPECT_EQ(trilha_.size(), 4u);
}

TEST_F(PacoteTest, DestructorShutsDownWhatStarted) {
  const auto unidades = {TnUnidade{"uA", IniciarA, FinalizarA}, TnUnidade{"uB", IniciarB, nullptr},
                         TnUnidade{"uC", nullptr, FinalizarC}};
  {
    TnExecucaoPacote execucao(Pacote(unidades), registro_);
    execucao.Iniciar();
  }
  EXPECT_THAT(trilha_, ElementsAre("inicia A", "inicia B", "encerra C", "encerra A"));
}

TEST_F(PacoteTest, FailedStartUpShutsDownStartedUnitsAndNamesTheUnit) {
  const auto unidades = {TnUnidade{"uA", IniciarA, FinalizarA},
                         TnUnidade{"uB", IniciarComFalha, FinalizarB},
                         TnUnidade{"uC", IniciarC, FinalizarC}};
  TnExecucaoPacote execucao(Pacote(unidades), registro_);

  try {
    execucao.Iniciar();
    FAIL() << "the start-up should have failed";
  } catch (const EInicioPacote& e) {
    EXPECT_EQ(e.Unidade(), "uB");
    EXPECT_EQ(e.Pacote(), "Teste");
    EXPECT_THAT(e.what(), HasSubstr("uB"));
    EXPECT_THAT(e.what(), HasSubstr("tabela ausente"));
  }
  // B failed, so only A is shut down; C never started.
  EXPECT_THAT(trilha_, ElementsAre("inicia A", "inicia B", "encerra A"));
  EXPECT_EQ(execucao.UnidadesIniciadas(), 0u);
  EXPECT_FALSE(registro_.Registrada("TnRuvDMUnidadeB"));
  execucao.Encerrar();
  EXPECT_EQ(trilha_.size(), 3u);
}

TEST_F(PacoteTest, FailingShutDownDoesNotStopTheOthers) {
  const auto unidades = {TnUnidade{"uA", IniciarA, FinalizarA},
                         TnUnidade{"uB", IniciarB, FinalizarComFalha},
                         TnUnidade{"uC", IniciarC, FinalizarC}};
  TnExecucaoPacote execucao(Pacote(unidades), registro_);
  execucao.Iniciar();

  const auto erros = execucao.Encerrar();

  EXPECT_THAT(trilha_, ElementsAre("inicia A", "inicia B", "inicia C", "encerra C", "encerra B",
                                   "encerra A"));
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_THAT(erros[0], HasSubstr("uB"));
  EXPECT_THAT(erros[0], HasSubstr("classe presa"));
}

TEST_F(PacoteTest, ClassLeftRegisteredIsRemovedAndReported) {
  TnMetaClasse anterior("TnClasseDeOutroPacote");
  registro_.Registrar(anterior);
  const auto unidades = {TnUnidade{"uEsquecida", RegistrarSemRemover, nullptr}};
  TnExecucaoPacote execucao(Pacote(unidades), registro_);
  execucao.Iniciar();
  ASSERT_TRUE(registro_.Registrada("TnRuvDMUnidadeB"));

  const auto erros = execucao.Encerrar();

  ASSERT_EQ(erros.size(), 1u);
  EXPECT_THAT(erros[0], HasSubstr("TnRuvDMUnidadeB"));
  EXPECT_THAT(registro_.Nomes(), ElementsAre("TnClasseDeOutroPacote"));
}

TEST(ValidarPacoteTest, RefusesMissingAndRepeatedNames) {
  struct Caso {
    const char* descricao;
    TnPacote pacote;
    const char* mensagem;
  };
  static const auto kSemNome = {TnUnidade{"", nullptr, nullptr}};
  static const auto kRepetida = {TnUnidade{"nRuvDMA_U", nullptr, nullptr},
                                 TnUnidade{"NRUVDMA_U", nullptr, nullptr}};
  const Caso casos[] = {
      {"package without name", TnPacote{"", {}}, "Pacote sem nome"},
      {"unit without name", TnPacote{"P", {kSemNome.begin(), kSemNome.size()}}, "Unidade sem nome"},
      {"repeated unit", TnPacote{"P", {kRepetida.begin(), kRepetida.size()}}, "NRUVDMA_U"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    try {
      ValidarPacote(caso.pacote);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr(caso.mensagem));
    }
  }
  static const auto kBoas = {TnUnidade{"nRuvDMA_U", nullptr, nullptr},
                             TnUnidade{"nRuvDMB_U", nullptr, nullptr}};
  EXPECT_NO_THROW(ValidarPacote(TnPacote{"P", {kBoas.begin(), kBoas.size()}}));
}

}  // namespace
}  // namespace nPacote_U_test
}  // namespace fw
