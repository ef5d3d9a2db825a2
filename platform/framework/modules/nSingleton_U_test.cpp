#include "nSingleton_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace fw {
namespace nSingleton_U_test {
namespace {

// Counts its constructions and destructions.
struct TstServico {
  static inline int criados = 0;
  static inline int destruidos = 0;
  TstServico() { ++criados; }
  ~TstServico() { ++destruidos; }
  int chamadas = 0;
};

// Made by its own Create.
struct TstComCreate {
  static std::unique_ptr<TstComCreate> Create() {
    auto p = std::unique_ptr<TstComCreate>(new TstComCreate);
    p->viaCreate = true;
    return p;
  }
  bool viaCreate = false;

 private:
  TstComCreate() = default;
};

class SingletonTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    TstServico::criados = 0;
    TstServico::destruidos = 0;
  }
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
};

using Servico = TnSingleton<TstServico>;

TEST_F(SingletonTeste, CriaNoPrimeiroPedidoEDevolveOMesmoDepois) {
  EXPECT_FALSE(Servico::TemInstancia());
  EXPECT_EQ(TstServico::criados, 0);
  auto a = Servico::GetInstance();
  a->chamadas = 5;
  auto b = Servico::GetInstance();
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->chamadas, 5);
  EXPECT_EQ(TstServico::criados, 1);
  EXPECT_TRUE(Servico::TemInstancia());
}

TEST_F(SingletonTeste, ReleaseSemInstanciaNadaFazEDepoisDeUmReleaseVemOutra) {
  Servico::ReleaseInstance();
  EXPECT_EQ(TstServico::criados, 0);
  Servico::GetInstance()->chamadas = 3;
  Servico::ReleaseInstance();
  EXPECT_EQ(TstServico::destruidos, 1);
  EXPECT_FALSE(Servico::TemInstancia());
  EXPECT_EQ(Servico::GetInstance()->chamadas, 0);  // a fresh one
  EXPECT_EQ(TstServico::criados, 2);
  Servico::ReleaseInstance();
  Servico::ReleaseInstance();
  EXPECT_EQ(TstServico::destruidos, 2);
}

TEST_F(SingletonTeste, QuemAindaSeguraAInstanciaNaoAPerdeNoRelease) {
  auto modulo = Servico::GetInstance();  // one module keeps it
  modulo->chamadas = 7;
  Servico::ReleaseInstance();  // another, being destroyed, releases it
  EXPECT_EQ(TstServico::destruidos, 0);
  EXPECT_EQ(modulo->chamadas, 7);
  auto nova = Servico::GetInstance();
  EXPECT_NE(nova, modulo);
  modulo.reset();
  EXPECT_EQ(TstServico::destruidos, 1);
}

TEST_F(SingletonTeste, UmaInstanciaPorContexto) {
  auto daqui = Servico::GetInstance();
  TnContextoHost outro;
  {
    TnEscopoContexto noOutro(outro);
    EXPECT_FALSE(Servico::TemInstancia());
    EXPECT_NE(Servico::GetInstance(), daqui);
  }
  EXPECT_EQ(Servico::GetInstance(), daqui);
}

TEST_F(SingletonTeste, ClasseComCreatePropria) {
  EXPECT_TRUE(TnSingleton<TstComCreate>::GetInstance()->viaCreate);
}

TEST(Singleton, SemContextoRecusa) { EXPECT_THROW(Servico::GetInstance(), std::logic_error); }

}  // namespace
}  // namespace nSingleton_U_test
}  // namespace fw
