#include "nRuvDCOutraEmpEmpLotacao_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMAlocacaoMaoObra_U.h"

namespace corvane {
namespace nRuvDCOutraEmpEmpLotacao_U_test {

using namespace fw;
namespace {

class RuvDCOutraEmpEmpLotacaoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"OUTRAEMPEMPLOTACAO", "ORGANOGRAMALOTACAO", "LOTACAOTRIBUTARIA", "ALOCACAOMAOOBRA"});
    Semear("LOTACAOTRIBUTARIA", {{"CODIGOLOTACAO", 12}, {"DESCRICAOLOTACAO", "Obra Centro"}});
    for (int empresa : {1, 2})
      Semear("OUTRAEMPEMPLOTACAO", {{"CODIGOEMPRESA", empresa}, {"CODIGOOUTEMP", 3}, {"ORIGEMLOTACAO", 2},
                                    {"CODIGOFPAS", 507}, {"TIPOLOTACAO", 2}, {"CODIGOLOTACAO", 12},
                                    {"COMPETINICIAL", fw::teste::Data("01/01/2025")}});
  }
};

TEST_P(RuvDCOutraEmpEmpLotacaoTeste, LotacoesDaEmpresaComADescricaoDaLotacao) {
  for (const char* classe : {"TnRuvDCOutraEmpEmpLotacao", "TnRuvDCOutraEmpEmpLotacaoCrea"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir(classe);
    auto& ds = dm.nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 1);  // company 1's only
    EXPECT_EQ(ds.FieldByName("ATIVIDADESIMPLES").ComoInteger(), 2);
    const TnValores descricao = dm.EdFindValueDataSetLookup("CODIGOLOTACAO", "DESCRICAOLOTACAO");
    ASSERT_EQ(descricao.size(), 1u);
    EXPECT_EQ(descricao[0].ComoString(), "Obra Centro");
    EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  }
}

TEST_P(RuvDCOutraEmpEmpLotacaoTeste, OrganogramaEAlocacaoSemMenu) {
  Semear("ORGANOGRAMALOTACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "01"},
                                {"ORIGEMLOTACAO", 1}, {"CODIGOFPAS", 507}, {"TIPOLOTACAO", 1},
                                {"CODIGOLOTACAO", 12}, {"COMPETINICIAL", fw::teste::Data("01/01/2025")}});
  Semear("ALOCACAOMAOOBRA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", fw::teste::Data("01/02/2025")},
                             {"DATAINICIAL", fw::teste::Data("01/02/2025")}, {"CODIGOOUTEMP", 3}});
  EXPECT_EQ(Abrir("TnRuvDCOrganogramaLotacao").nClientDataSet().FieldByName("ATIVIDADESIMPLES").ComoInteger(), 1);
  for (const char* classe : {"TnRuvDMAlocacaoMaoObra", "TnRuvDCAlocacaoMaoObra"}) {
    auto& dm = Abrir(classe);
    EXPECT_EQ(dm.PegarTipoObjeto(), 1) << classe;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOOUTEMP").ComoInteger(), 3) << classe;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCOutraEmpEmpLotacaoTeste);

}  // namespace
}  // namespace nRuvDCOutraEmpEmpLotacao_U_test
}  // namespace corvane
