/*
 * Saves a company's third-party service by typing it field by field, checks the stored row, and
 * compares the facts of the module and its internal lookup with literal values.
 */
#include "nRuvDMServicoTercEmpresa_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMServicoTercEmpresa_U_test {

using namespace fw;
namespace {

class RuvDMServicoTercEmpresaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base does not stop this override, so it is asked for before anything is
    // selected or seeded.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The code 13231 is registered here so that the company's row typed below names an existing
    // service.
    Semear("SERVICOTERC", {{"CODIGOSERVICO", 13231}, {"DESCRSERVICO", "Comissão"}, {"TIPOEVENTO", 1},
                           {"ORIGEMGPS", 1}});
  }
};

// A company's service typed field by field keeps its key, start and status.
TEST_P(RuvDMServicoTercEmpresaTeste, ServicoDaEmpresaDigitado) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMServicoTercEmpresa");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOSERVICO", "13231"},
                           {"DATAINICIAL", "01/06/2025"},
                           {"STATUS", "1"}});
              dm.Gravar();
            }),
            "");
  // The start date returns with the day it was typed with, 01/06/2025, and the status as the plain
  // number 1.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSERVICO, DATAINICIAL, STATUS FROM SERVICOTERCEMPRESA "
                   "WHERE CODIGOSERVICO = 13231"),
            "1,13231,01/06/2025,1;");
}

TEST_P(RuvDMServicoTercEmpresaTeste, MenuETwin) {
  ConferirFatos({"TnRuvDMServicoTercEmpresa", "01 Cadastros\\130 Específicos Empresa", "Serviço Terceiro por Empresa",
                 150, TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOSERVICO"});
  // The lookup reports the same key as the module but belongs to the internal category and has no
  // controlled right.
  ConferirFatos({"TnRuvDCServicoTercEmpresa", "00 Interno", "Servico Terceiros Empresa", 1,
                 TnDireitoClasse::NaoControlado, kTipoClasseConsulta, "CODIGOEMPRESA;CODIGOSERVICO"});
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMServicoTercEmpresaTeste);

}  // namespace
}  // namespace nRuvDMServicoTercEmpresa_U_test
}  // namespace corvane
