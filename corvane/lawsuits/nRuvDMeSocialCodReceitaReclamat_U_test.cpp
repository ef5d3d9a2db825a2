#include "nRuvDMeSocialCodReceitaReclamat_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialCodReceitaReclamat_U_test {

using namespace fw;
namespace {

class CodReceitaReclamatTeste : public fw::teste::TnTesteModulo {
 protected:
  TnDMClientDataSet& Codigos() { return Abrir("TnRuvDMeSocialCodReceitaReclamat"); }
};

// The official codes are there from `db init`, in the order of the code,
// with the rate as the text the rate readers take for "no fixed rate"; the
// demo adds the employee's contribution its lawsuit pays (113851).
TEST_P(CodReceitaReclamatTeste, CodigosOficiaisCarregados) {
  EXPECT_EQ(Linhas("SELECT CODIGORECEITA, DESCRICAO, ALIQUOTA FROM ESOCIALCODRECEITARECLAMAT ORDER BY 1"),
            "56152,IRRF - CCP/NINTER,Tabela progressiva;"
            "113851,Contribuição previdenciária do segurado empregado,Tabela progressiva;"
            "188951,IRRF - RRA,Tabela progressiva acumulada;"
            "593656,IRRF - Decisão da Justiça do Trabalho,Tabela progressiva;");
  auto& dm = Codigos();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGORECEITA");
  auto& ds = dm.nClientDataSet();
  std::string codigos;
  for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGORECEITA").ComoString() + ";";
  EXPECT_EQ(codigos, "56152;113851;188951;593656;");
}

// Reference data: the form offers neither the insert nor the delete button,
// and a code's description and rate stay editable.
TEST_P(CodReceitaReclamatTeste, SemInclusaoNemExclusaoEditavel) {
  auto& dm = Codigos();
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Edit));
  auto& ds = dm.nClientDataSet();
  ds.First();
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "ALIQUOTA", "27,5");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT ALIQUOTA FROM ESOCIALCODRECEITARECLAMAT WHERE CODIGORECEITA = 56152"), "27,5;");
}

// The twin reads the same rows, read only.
TEST_P(CodReceitaReclamatTeste, ConsultaLeOsMesmosCodigos) {
  auto& dc = Abrir("TnRuvDCeSocialCodReceitaReclamat");
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 4);
}

TAVIREL_NOS_DOIS_MOTORES(CodReceitaReclamatTeste);

}  // namespace
}  // namespace nRuvDMeSocialCodReceitaReclamat_U_test
}  // namespace corvane
