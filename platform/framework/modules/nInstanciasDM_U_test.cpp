#include "nInstanciasDM_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "nContextoHost_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"

namespace fw {
namespace nInstanciasDM_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// What the test modules' hooks did, in order.
std::vector<std::string>* gDiario = nullptr;
void Anotar(const std::string& texto) {
  if (gDiario) gDiario->push_back(texto);
}

class TnDMTeste : public TnDM {
 public:
  // Base first, as every module does.
  void AfterConstruction() override {
    TnDM::AfterConstruction();
    Anotar("after " + Nome());
    if (Sufixo() == "Falha") throw std::runtime_error("falhou ao criar");
  }
  void DataModuleCreate() override {
    TnDM::DataModuleCreate();
    Anotar(std::string("create ") + Nome() + (SemForm() ? " semform" : ""));
  }
  void DataModuleDestroy() override {
    TnDM::DataModuleDestroy();
    Anotar("destroy " + Nome() + (TnContextoHost::AtualOuNulo() == &Contexto() ? "" : " fora do contexto"));
  }
  void Refresh() override {
    TnDM::Refresh();
    Anotar("refresh " + Nome());
  }
  void AtualizarRegistro(const std::string& filtro) override {
    TnDM::AtualizarRegistro(filtro);
    Anotar("registro " + Nome() + " " + filtro);
  }
  int CodigoEmpresaDM() const override { return Sufixo() == "E1" ? 1 : Sufixo() == "E2" ? 2 : 0; }
};

class InstanciasDMTest : public ::testing::Test {
 protected:
  InstanciasDMTest() {
    gDiario = &diario_;
    registro_.Registrar(meta_);
    contexto_ = std::make_unique<TnContextoHost>();
    escopo_ = std::make_unique<TnEscopoContexto>(*contexto_);
    Instancias().Vincular(contexto_.get(), &registro_);
  }
  ~InstanciasDMTest() override {
    escopo_.reset();
    contexto_.reset();
    gDiario = nullptr;
  }
  TnInstanciasDM& Instancias() { return contexto_->Servico<TnInstanciasDM>(); }
  // Ends the context as the host does: the scope first, then the context.
  void EncerrarContexto() {
    escopo_.reset();
    contexto_.reset();
  }

  std::vector<std::string> diario_;
  TnRegistroClasse registro_;
  TnMetaClasseDe<TnDMTeste> meta_{"TnDMTeste"};
  std::unique_ptr<TnContextoHost> contexto_;
  std::unique_ptr<TnEscopoContexto> escopo_;
};

TEST_F(InstanciasDMTest, TheSameNameGivesTheOpenInstanceAndSuffixesGiveOthers) {
  TnDM& a = Instancias().CriarDM("TNDMTESTE");
  TnDM& b = Instancias().CriarDM("tndmteste");
  TnDM& ins = Instancias().CriarDM("TnDMTeste", nullptr, "INS");
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &ins);
  EXPECT_EQ(a.NomeClasse(), "TnDMTeste");  // as registered
  EXPECT_EQ(a.Nome(), "nDMTeste");
  EXPECT_EQ(ins.Nome(), "nDMTesteINS");
  EXPECT_EQ(ins.Sufixo(), "INS");
  EXPECT_EQ(Instancias().Usos(a), 2);
  EXPECT_EQ(&ins.Contexto(), contexto_.get());
  EXPECT_THAT(diario_, ElementsAre("create nDMTeste", "after nDMTeste", "create nDMTesteINS", "after nDMTesteINS"));

  TnDM& novo = Instancias().CriarDMNovo("TnDMTeste");
  TnDM& outro = Instancias().CriarDMNovo("TnDMTeste");
  EXPECT_EQ(novo.Nome(), "nDMTeste_1");
  EXPECT_EQ(outro.Nome(), "nDMTeste_2");
  EXPECT_EQ(Instancias().FindGlobalDataModule("NDMTESTEINS"), &ins);
  EXPECT_EQ(Instancias().FindGlobalDataModule("TnDMTesteINS"), &ins);  // by class name + suffix too
  EXPECT_EQ(Instancias().FindGlobalDataModule("nDMTesteX"), nullptr);
}

TEST_F(InstanciasDMTest, DestruirDMReleasesOneUseAndFreesAtZero) {
  TnDM* dm = &Instancias().CriarDM("TnDMTeste");
  Instancias().CriarDM("TnDMTeste");
  Instancias().DestruirDM(dm);
  EXPECT_EQ(Instancias().Usos(*dm), 1);
  EXPECT_THAT(diario_, Not(::testing::Contains("destroy nDMTeste")));
  Instancias().DestruirDM(dm);
  EXPECT_THAT(Instancias().InstanciasAbertas(), IsEmpty());
  EXPECT_EQ(diario_.back(), "destroy nDMTeste");
  Instancias().DestruirDM(dm);  // no longer open: passed over
}

TEST_F(InstanciasDMTest, DestruirDMDefinitivoFreesTheNamedInstanceOrAllOfTheClass) {
  Instancias().CriarDM("TnDMTeste");
  Instancias().CriarDM("TnDMTeste");  // two uses: freed all the same
  Instancias().CriarDM("TnDMTeste", nullptr, "A");
  Instancias().CriarDM("TnDMTeste", nullptr, "B");
  EXPECT_EQ(Instancias().DestruirDMDefinitivo("TnDMTeste", "A"), 1);
  EXPECT_EQ(Instancias().DestruirDMDefinitivo("TnDMTeste", "nDMTesteB"), 1);
  EXPECT_EQ(Instancias().DestruirDMDefinitivo("TnOutra", "nDMTeste"), 0);  // another class's name
  EXPECT_EQ(Instancias().DestruirDMDefinitivo("TnDMTeste"), 1);
  EXPECT_THAT(Instancias().InstanciasAbertas(), IsEmpty());
}

TEST_F(InstanciasDMTest, TheContextEndsItsInstancesNewestFirstInsideTheContext) {
  Instancias().CriarDM("TnDMTeste", nullptr, "1");
  Instancias().CriarDM("TnDMTeste", nullptr, "2");
  Instancias().CriarDM("TnDMTeste", nullptr, "3");
  diario_.clear();
  EncerrarContexto();
  EXPECT_THAT(diario_, ElementsAre("destroy nDMTeste3", "destroy nDMTeste2", "destroy nDMTeste1"));
}

// A module that keeps another created after it (a wizard and its pages)
// still reaches it from its own destroy hook when the context ends.
class TnDMDono : public TnDM {
 public:
  TnDMTeste* guardado = nullptr;
  void DataModuleDestroy() override {
    TnDM::DataModuleDestroy();
    Anotar("dono solta " + (guardado ? guardado->Nome() : std::string("nada")));
    if (guardado) DestruirDM(guardado);
  }
};

TEST_F(InstanciasDMTest, AKeptInstanceOutlivesTheHooksOfTheContextsEnd) {
  TnMetaClasseDe<TnDMDono> metaDono{"TnDMDono"};
  registro_.Registrar(metaDono);
  auto& dono = dynamic_cast<TnDMDono&>(Instancias().CriarDM("TnDMDono"));
  dono.guardado = &dynamic_cast<TnDMTeste&>(Instancias().CriarDM("TnDMTeste", nullptr, "Pagina"));
  diario_.clear();
  EncerrarContexto();
  EXPECT_THAT(diario_, ElementsAre("destroy nDMTestePagina", "dono solta nDMTestePagina"));
}

TEST_F(InstanciasDMTest, AFailedCreationFreesTheInstanceAndRethrows) {
  EXPECT_THROW(Instancias().CriarDM("TnDMTeste", nullptr, "Falha"), std::runtime_error);
  EXPECT_THAT(Instancias().InstanciasAbertas(), IsEmpty());
  // Its hooks ran base first; DataModuleDestroy is not owed to what never finished.
  EXPECT_THAT(diario_, ElementsAre("create nDMTesteFalha", "after nDMTesteFalha"));
  EncerrarContexto();
  EXPECT_EQ(diario_.size(), 2u);
}

TEST_F(InstanciasDMTest, AnUnknownClassIsAnErrorNamingIt) {
  try {
    Instancias().CriarDM("TnRuvDMNaoExiste");
    FAIL() << "created an unregistered class";
  } catch (const ERegistroClasse& e) {
    EXPECT_STREQ(e.what(), "Classe não registrada: TnRuvDMNaoExiste");
  }
}

TEST_F(InstanciasDMTest, AtualizarDMRefreshesMatchingInstancesAndPassesOverTheRest) {
  Instancias().CriarDM("TnDMTeste");          // company 0: tied to none
  Instancias().CriarDM("TnDMTeste", nullptr, "E1");
  Instancias().CriarDM("TnDMTeste", nullptr, "E2");
  struct Caso {
    const char* classe;
    const char* sufixo;
    int empresa;
    std::vector<std::string> atualizadas;
  };
  const Caso casos[] = {
      {"TnDMTeste", "", 0, {"refresh nDMTeste", "refresh nDMTesteE1", "refresh nDMTesteE2"}},
      {"tndmteste", "e1", 0, {"refresh nDMTesteE1"}},
      {"TnDMTeste", "", 2, {"refresh nDMTeste", "refresh nDMTesteE2"}},
      {"TnDMTeste", "E1", 2, {}},
      {"TnRuvDMNaoRegistrada", "", 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + "/" + c.sufixo + "/" + std::to_string(c.empresa));
    diario_.clear();
    EXPECT_EQ(Instancias().AtualizarDM(c.classe, c.sufixo, c.empresa), static_cast<int>(c.atualizadas.size()));
    EXPECT_EQ(diario_, c.atualizadas);
  }
  diario_.clear();
  EXPECT_TRUE(Instancias().AtualizarDMRecord("TnDMTesteE1", "CodigoEmpresa=1"));
  EXPECT_FALSE(Instancias().AtualizarDMRecord("TnDMTesteE9", "CodigoEmpresa=1"));
  EXPECT_THAT(diario_, ElementsAre("registro nDMTesteE1 CodigoEmpresa=1"));
}

TEST_F(InstanciasDMTest, ModesComeFromTheHostAndTheWayOfCreation) {
  ModosHost(*contexto_).cloud = true;
  ModosHost(*contexto_).modoTeste = true;
  TnDM& headless = Instancias().CriarDM("TnDMTeste");
  EXPECT_TRUE(headless.Cloud());
  EXPECT_TRUE(headless.ModoTeste());
  EXPECT_TRUE(headless.Headless());  // nobody to show it to
  EXPECT_FALSE(headless.SemForm());

  TnDM& preparado = Instancias().PrepararDM("TnDMTeste", "Aux");
  EXPECT_TRUE(preparado.SemForm());
  EXPECT_EQ(diario_[2], "create nDMTesteAux semform");  // set before its hooks ran

  std::vector<std::string> mostrados;
  Instancias().DefinirApresentador(
      [&](TnDM& dm, bool modal) { mostrados.push_back(dm.Nome() + (modal ? " modal" : "")); });
  TnDM& mostrado = Instancias().ShowForm("TnDMTeste", "Modal");
  EXPECT_EQ(&mostrado, &headless);  // the open instance, shown
  Instancias().ShowForm("TnDMTeste");
  EXPECT_THAT(mostrados, ElementsAre("nDMTeste modal", "nDMTeste"));
  EXPECT_FALSE(Instancias().CriarDM("TnDMTeste", nullptr, "Web").Headless());
}

TEST(InstanciasDMProcessoTest, TheSystemNamesWorkOnTheCurrentContextsOwnInstances) {
  TnMetaClasseDe<TnDMTeste> meta("TnDMTesteProcessoInst");
  nRegisterClass(meta);
  TnContextoHost um, dois;
  TnDM* doUm = nullptr;
  {
    TnEscopoContexto escopo(um);
    TnAction action("actTnDMTesteProcessoInst");
    doUm = &CriarDM("TnDMTesteProcessoInst", &action, "", "INS");
    EXPECT_EQ(doUm->Action(), &action);
    EXPECT_EQ(doUm->ParametrosCriacao(), "INS");
    EXPECT_EQ(FindGlobalDataModule("nDMTesteProcessoInst"), doUm);
    EXPECT_EQ(&CriarDMDe<TnDMTeste>("TnDMTesteProcessoInst"), doUm);
  }
  {
    TnEscopoContexto escopo(dois);
    EXPECT_EQ(FindGlobalDataModule("nDMTesteProcessoInst"), nullptr);
    EXPECT_NE(&CriarDM("TnDMTesteProcessoInst"), doUm);
    EXPECT_EQ(AtualizarDM("TnDMTesteProcessoInst", 5), 1);
    EXPECT_EQ(DestruirDMDefinitivo("TnDMTesteProcessoInst"), 1);
    EXPECT_THAT(InstanciasAbertas(), IsEmpty());
  }
  {
    TnEscopoContexto escopo(um);
    DestruirDM(doUm);
    EXPECT_EQ(InstanciasAbertas().size(), 1u);  // it had two uses
  }
  nUnRegisterClass(meta);
}

}  // namespace
}  // namespace nInstanciasDM_U_test
}  // namespace fw

namespace fw {
namespace nInstanciasDM_U_test {
namespace {

class TnDMTesteX : public TnDMTeste {};

TEST_F(InstanciasDMTest, AnInstanceOfAnotherClassWithTheSameNameIsNotReused) {
  TnMetaClasseDe<TnDMTesteX> metaX("TnDMTesteX");
  registro_.Registrar(metaX);
  TnDM& comSufixo = Instancias().CriarDM("TnDMTeste", nullptr, "X");  // "nDMTesteX" too
  TnDM& outra = Instancias().CriarDM("TnDMTesteX");
  EXPECT_NE(&comSufixo, &outra);
  EXPECT_EQ(outra.NomeClasse(), "TnDMTesteX");
  EXPECT_EQ(Instancias().DestruirDMDefinitivo("TnDMTesteX"), 1);
  EXPECT_EQ(Instancias().Usos(comSufixo), 1);
}

}  // namespace
}  // namespace nInstanciasDM_U_test
}  // namespace fw
