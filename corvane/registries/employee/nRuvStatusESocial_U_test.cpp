// The eSocial status label on each registry form that shows it: beside its
// field, telling what the row's next event carries as the form's state
// changes, with the one-save retification option of the person's and the
// contract's screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nRuvDMFuncContrato_U.h"
#include "nRuvDMFuncPessoa_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvStatusESocial_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class StatusESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  static std::vector<TnTextoRotulo> Rotulo(const char* campo, const char* texto) { return {{campo, texto}}; }
};

TEST_P(StatusESocialTeste, CadaFormularioMostraORotuloAoLadoDoSeuCampo) {
  struct Caso {
    const char* classe;
    const char* campo;
    bool inclui;  // new people come with their contract, through another screen
  };
  for (const Caso& c : {Caso{"TnRuvDMFuncPessoa", "NOMESOCIAL", false},
                        Caso{"TnRuvDMFuncContrato", "CODIGOTIPOCONTR", true},
                        Caso{"TnRuvDMFuncSalario", "DATAINICIAL", true}, Caso{"TnRuvDMFuncCargo", "DATAINICIAL", true},
                        Caso{"TnRuvDMFuncEscala", "DATAINICIAL", true},
                        Caso{"TnRuvDMFuncAdicional", "DATAINICIAL", true},
                        Caso{"TnRuvDMAfastamento", "DATAAFAST", true}}) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Sem alteração"));
    if (c.inclui) {
      ds.Append();
      EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Inclusão"));
      dm.Cancelar();
      EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Sem alteração"));
    }
    if (ds.IsEmpty()) continue;
    ds.First();
    ds.Edit();
    EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Alteração"));
    dm.Cancelar();
  }
}

// Editing with "Retificar Alteração ..." on tells the retification; the
// option goes off with the cancelled edit, and the next edit is an alteration.
TEST_P(StatusESocialTeste, RetificacaoDaPessoaEDoContrato) {
  struct Caso {
    const char* classe;
    const char* campo;
    std::function<void(TnDMClientDataSet&)> ligar;
  };
  const std::vector<Caso> casos{
      {"TnRuvDMFuncPessoa", "NOMESOCIAL",
       [](TnDMClientDataSet& dm) { dynamic_cast<TnRuvDMFuncPessoa&>(dm).AlternarRetificarAlteracao(); }},
      {"TnRuvDMFuncContrato", "CODIGOTIPOCONTR",
       [](TnDMClientDataSet& dm) { dynamic_cast<TnRuvDMFuncContrato&>(dm).AlternarRetificarAlteracao(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_FALSE(ds.IsEmpty());
    ds.First();
    c.ligar(dm);
    ds.Edit();
    EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Retificação"));
    dm.Cancelar();
    ds.Edit();
    EXPECT_EQ(RotulosStatus(dm), Rotulo(c.campo, "eSocial: Alteração"));
    dm.Cancelar();
  }
}

// The leave registry leaves its label out of the web modes; the histories keep theirs.
TEST_P(StatusESocialTeste, AfastamentoSemRotuloNosModosWeb) {
  ModosHost(Contexto()).http = true;
  EXPECT_TRUE(RotulosStatus(Abrir("TnRuvDMAfastamento")).empty());
  EXPECT_EQ(RotulosStatus(Abrir("TnRuvDMFuncSalario")), Rotulo("DATAINICIAL", "eSocial: Sem alteração"));
}

TAVIREL_NOS_DOIS_MOTORES(StatusESocialTeste);

}  // namespace
}  // namespace nRuvStatusESocial_U_test
}  // namespace corvane
