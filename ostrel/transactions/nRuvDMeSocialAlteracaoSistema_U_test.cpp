#include "nRuvDMeSocialAlteracaoSistema_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDMeSocialAlteracaoSistema_U_test {
namespace {

class AlteracaoSistemaTeste : public fw::teste::TnTesteModulo {};

// Every transaction with the text of its origin, in the menu at 150 without
// rights control; the list takes no insertion, change or deletion.
TEST_P(AlteracaoSistemaTeste, ListaAsOrigensSemEdicao) {
  auto& dm = ConferirFatos({"TnRuvDMeSocialAlteracaoSistema", "01 Cadastros", "Alterações no Sistema", 150,
                            fw::TnDireitoClasse::NaoControlado, 1, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"});
  EXPECT_EQ(std::to_string(dm.nClientDataSet().RecordCount()) + ";", Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ORIGEMTRANSACAO").DisplayLabel, "Alterações no Sistema");
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").Visible);
  for (fw::TnDataSetAction a : {fw::TnDataSetAction::Insert, fw::TnDataSetAction::Edit, fw::TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(a));
}

TAVIREL_NOS_DOIS_MOTORES(AlteracaoSistemaTeste);

}  // namespace
}  // namespace nRuvDMeSocialAlteracaoSistema_U_test
}  // namespace ostrel
