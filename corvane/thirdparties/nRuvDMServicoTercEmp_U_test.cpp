/*
 * Types a company's fixed service through its module and reads the stored row back, then compares
 * the menu facts of the module and its lookup twin with literal values.
 */
#include "nRuvDMServicoTercEmp_U.h"

#include <gtest/gtest.h>

#include "nRuvDMServicoTercEmpresa_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMServicoTercEmp_U_test {

using namespace fw;
namespace {

class RuvDMServicoTercEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // Returning from the base after a skip does not end this function, so the check keeps the
    // seeding from running.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The service is put in the register first because the row typed in the test refers to it by
    // code.
    Semear("SERVICOTERC", {{"CODIGOSERVICO", 13221}, {"DESCRSERVICO", "Taxa administrativa"}, {"TIPOEVENTO", 3},
                           {"ORIGEMGPS", 1}});
  }
};

// The company's fixed service typed field by field keeps its key fields.
TEST_P(RuvDMServicoTercEmpTeste, ServicoDaEmpresaDigitado) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMServicoTercEmp");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOSERVICO", "13221"},
                           {"COMPETINICIAL", "07/2025"}});
              dm.Gravar();
            }),
            "");
  // The competence typed as 07/2025 is stored as the first day of its month, 01/07/2025. The last
  // competence was not typed and comes back empty, hence the comma with nothing after it.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSERVICO, COMPETINICIAL, COMPETFINAL FROM SERVICOTERCEMP "
                   "WHERE CODIGOSERVICO = 13221"),
            "1,13221,01/07/2025,;");
}

TEST_P(RuvDMServicoTercEmpTeste, MenuETwin) {
  // Captions and menu paths are written out, so changing one in the facts means changing it here
  // too.
  ConferirFatos({"TnRuvDMServicoTercEmp", "03 Terceiros\\53 Servicos", "Serviços fixo por empresa", 10,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOSERVICO;COMPETINICIAL"});
  ConferirFatos({"TnRuvDCServicoTercEmp", "01 Cadastros\\00 Consultas\\03 Terceiros\\10 Servicos",
                 "Serviços de terceiros por empresa", 110, TnDireitoClasse::NaoControlado, kTipoClasseConsulta,
                 "CODIGOEMPRESA;CODIGOSERVICO;COMPETINICIAL"});
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMServicoTercEmpTeste);

}  // namespace
}  // namespace nRuvDMServicoTercEmp_U_test
}  // namespace corvane
