#include "nRuvDMFUNCDOCUMENTO_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFUNCDOCUMENTO_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// The demo's checklist of Ana (contract 1) of 01/02/2024 holds the types 1,
// 2 and 3; the test adds a later one of hers with type 1 and one of Bruno's.
class RuvDMFUNCDOCUMENTOTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    for (auto [contrato, data] : {std::pair{1, "01/03/2025"}, std::pair{2, "03/06/2024"}}) {
      Semear("FUNCDOCUMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data(data)}});
      Semear("FUNCDOCITEM", {{"CODIGOEMPRESA", 1},
                             {"CODIGOFUNCCONTR", contrato},
                             {"DATAINICIAL", Data(data)},
                             {"CODIGODOC", 1},
                             {"ENTREGOU", "0"}});
    }
  }
  // Every checklist from 2020 on.
  TnDMClientDataSet& Checklist(int contrato, const char* data) {
    Contexto().SetarValorExternalVar("pDATAINICIAL_MAIORIGUAL", "01/01/2020");
    auto& dm = Abrir(kClasseFuncDocumento);
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(contrato), TnValor(Data(data))}));
    return dm;
  }
  static std::string Itens(TnDMClientDataSet& itens) {
    std::string r;
    TnClientDataSet& ds = itens.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "," + ds.FieldByName("DATAINICIAL").ComoString() + "," +
           ds.FieldByName("CODIGODOC").ComoString() + ";";
    return r;
  }
};

// The items shown are the current checklist's, following its row.
TEST_P(RuvDMFUNCDOCUMENTOTeste, ChecklistMostraSoSeusItens) {
  auto& dm = Checklist(1, "01/02/2024");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  EXPECT_TRUE(dm.InfoDetalhes()[0].emGrade);
  auto& itens = dm.CriarDetalhe(kClasseFuncDocItem);
  EXPECT_EQ(Itens(itens), "1,01/02/2024,1;1,01/02/2024,2;1,01/02/2024,3;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(1), TnValor(Data("01/03/2025"))}));
  EXPECT_EQ(Itens(itens), "1,01/03/2025,1;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(2)}));
  EXPECT_EQ(Itens(itens), "2,03/06/2024,1;");
}

// A document type once per checklist; in another checklist it is new.
TEST_P(RuvDMFUNCDOCUMENTOTeste, TipoUmaVezPorChecklist) {
  auto& itens = Checklist(1, "01/03/2025").CriarDetalhe(kClasseFuncDocItem);
  EXPECT_EQ(Erro(itens,
                 [&] {
                   Digitar(itens, {{"CODIGODOC", "1"}, {"ENTREGOU", "1"}});
                   itens.Gravar();
                 }),
            "Já existe um registro com a mesma chave");
  EXPECT_EQ(Erro(itens,
                 [&] {
                   Digitar(itens, {{"CODIGODOC", "2"}, {"ENTREGOU", "1"}, {"DATAENTREGA", "05/03/2025"}});
                   itens.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGODOC, ENTREGOU, DATAENTREGA FROM FUNCDOCITEM WHERE CODIGOFUNCCONTR = 1 AND "
                   "DATAINICIAL = '2025-03-01' ORDER BY CODIGODOC"),
            "1,0,;2,1,05/03/2025;");
}

// From a date on, the checklists that start on or after it.
TEST_P(RuvDMFUNCDOCUMENTOTeste, SelecaoPorData) {
  Contexto().SetarValorExternalVar("pDATAINICIAL_MAIORIGUAL", "01/01/2025");
  auto& dm = Abrir(kClasseFuncDocumento);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAINICIAL").ComoString(), "01/03/2025");
}

TEST_P(RuvDMFUNCDOCUMENTOTeste, Menu) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFUNCDOCUMENTO", "TnRuvDMFuncDocItem", "TnRuvDCFuncDocumento", "TnRuvDCFuncDocItem"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* checklist = lista.FindAction("actTnRuvDMFUNCDOCUMENTO");
  ASSERT_NE(checklist, nullptr);
  EXPECT_EQ(checklist->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(checklist->Caption(), "Documentos");
  EXPECT_EQ(checklist->Ordem(), 55);
  EXPECT_TRUE(checklist->CriarMenu());
  const TnAction* itens = lista.FindAction("actTnRuvDMFuncDocItem");
  ASSERT_NE(itens, nullptr);
  EXPECT_EQ(itens->Caption(), "Documentos dos Funcionários");
  EXPECT_EQ(itens->Ordem(), 62);
  EXPECT_FALSE(itens->CriarMenu());
  EXPECT_EQ(itens->HashDireitoEmprestado(), GetHashComp("actTnRuvDMFUNCDOCUMENTO"));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFUNCDOCUMENTOTeste);

}  // namespace
}  // namespace nRuvDMFUNCDOCUMENTO_U_test
}  // namespace corvane
