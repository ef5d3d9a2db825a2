#include "nContainerDependencia_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fw {
namespace nContainerDependencia_U_test {
namespace {

class ITnSaudacao {
 public:
  virtual ~ITnSaudacao() = default;
  virtual std::string Saudar() const = 0;
};
class TnSaudacao : public ITnObjetoContainer, public ITnSaudacao {
 public:
  std::string Saudar() const override { return "Olá"; }
};
class TnOutroObjeto : public ITnObjetoContainer {};

// A registered class resolves to a new object of it; a class without its
// maker and an object without the interface fail with the container's texts.
TEST(ContainerDependencia, ResolveRecusaClasseAusenteEInterfaceNaoSuportada) {
  TContainerDependencia& c = TContainerDependencia::Instancia();
  c.Registrar("ITnSaudacao", "TnSaudacao", [] { return std::make_shared<TnSaudacao>(); });
  EXPECT_EQ(c.Resolver<ITnSaudacao>("ITnSaudacao")->Saudar(), "Olá");
  c.Registrar("ITnOutra", "TnOutroObjeto", [] { return std::make_shared<TnOutroObjeto>(); });
  try {
    c.Resolver<ITnSaudacao>("ITnOutra");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgContainerInterfaceNaoSuportada);
  }
  c.Remover("ITnSaudacao", "TnSaudacao");
  c.Remover("ITnOutra", "TnOutroObjeto");
  try {
    c.Resolver<ITnSaudacao>("ITnSaudacao");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "TContainerDependencia: Erro ao buscar Classe \"Nenhuma classe registrada para a interface "
                 "ITnSaudacao\". Verifique se a unit da classe está sendo inicializada");
  }
}

}  // namespace
}  // namespace nContainerDependencia_U_test
}  // namespace fw
