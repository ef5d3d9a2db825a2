#include "nUtilSalario_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nUtilSalario_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class UtilSalarioTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCSALARIO", "FUNCSALARIOPROF", "REAJUSTESALCONF"});
    // Contract 10 of company 1: sequences 1 and 2 on 01/03/2025, 1 on 01/05/2025.
    Salario(1, 10, "2025-03-01", 1);
    Salario(1, 10, "2025-03-01", 2);
    Salario(1, 10, "2025-05-01", 1);
    Salario(1, 11, "2025-03-01", 4);
    Salario(2, 10, "2025-03-01", 1);
    // Teacher contract 10: two class types on one date.
    Professor(1, 10, "2025-03-01", 1, 7);
    Professor(1, 10, "2025-03-01", 2, 7);
    Professor(1, 10, "2025-03-01", 1, 8);
    ExecutarSQLDireto(
        "INSERT INTO REAJUSTESALCONF (CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOFUNCCONTR, SEQFUNCSALARIO) "
        "VALUES (5, 1, 10, 3)");
    ExecutarSQLDireto(
        "INSERT INTO REAJUSTESALCONF (CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOFUNCCONTR, SEQFUNCSALARIO) "
        "VALUES (6, 1, 10, 1)");
  }
  void Salario(int empresa, int contrato, const char* data, int seq) {
    ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOMOTIVO, SALCARNE, "
        "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :C, :D, :S, 1, 0, 2, 1, CURRENT_TIMESTAMP)",
        {empresa, contrato, *TnData::LerISO(data), seq});
  }
  void Professor(int empresa, int contrato, const char* data, int seq, int tipoAula) {
    ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
        "VALUES (:E, :C, :D, :S, :T, 10, 2, 1, CURRENT_TIMESTAMP)",
        {empresa, contrato, *TnData::LerISO(data), seq, tipoAula});
  }
  // "col=valor,...;" of every row in the list's order.
  static std::string Linhas(TnClientDataSet& ds) {
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      for (int i = 0; i < ds.FieldCount(); ++i) s += (i ? "," : "") + ds.Fields(i).ComoString();
      s += ";";
    }
    return s;
  }
};

TEST_P(UtilSalarioTeste, ProximaSequenciaPorDataDoContrato) {
  struct Caso {
    const char* empresa;
    const char* contrato;
    const char* linhas;
  };
  for (const Caso& c : {
           Caso{"1", "10", "1,10,01/03/2025,3;1,10,01/05/2025,2;"},
           Caso{" 1 ", " 11 ", "1,11,01/03/2025,5;"},
           Caso{"1", "10-11", "1,10,01/03/2025,3;1,10,01/05/2025,2;1,11,01/03/2025,5;"},
           Caso{"", "10", "1,10,01/03/2025,3;1,10,01/05/2025,2;2,10,01/03/2025,2;"},
           Caso{"2", "", "2,10,01/03/2025,2;"},
           Caso{"1", "12", ""},  // a contract without salary rows
       }) {
    SCOPED_TRACE(std::string(c.empresa) + "/" + c.contrato);
    auto lista = TnUtilSalario::ListaProximaSeq(c.empresa, c.contrato);
    EXPECT_EQ(lista->IndexFieldNames(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    EXPECT_EQ(Linhas(*lista), c.linhas);
  }
}

TEST_P(UtilSalarioTeste, ChaveParcialAchaAPrimeiraDataDoContrato) {
  auto lista = TnUtilSalario::ListaProximaSeq("1,2", "10");
  ASSERT_TRUE(lista->FindKey({1, 10}));
  EXPECT_EQ(lista->FieldByName("DATAINICIAL").ComoString(), "01/03/2025");
  ASSERT_TRUE(lista->FindKey({1, 10, *TnData::LerISO("2025-05-01")}));
  EXPECT_EQ(lista->FieldByName("SEQUENCIAL").ComoInteger(), 2);
  EXPECT_FALSE(lista->FindKey({1, 10, *TnData::LerISO("2025-04-01")}));  // first salary row of that date: 1
}

TEST_P(UtilSalarioTeste, ProfessorUmaLinhaPorTipoDeAula) {
  auto lista = TnUtilSalario::ListaProximaSeqProf("1", "10");
  EXPECT_EQ(lista->IndexFieldNames(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOPROFTIPOAULA");
  EXPECT_EQ(Linhas(*lista), "1,10,01/03/2025,7,3;1,10,01/03/2025,8,2;");
  EXPECT_EQ(Linhas(*TnUtilSalario::ListaProximaSeqProf("1", "11")), "");
}

TEST_P(UtilSalarioTeste, ReajustePorConfiguracao) {
  auto lista = TnUtilSalario::ListaProximaSeqReajusteSalConf("5", "1", "10");
  EXPECT_EQ(lista->IndexFieldNames(), "");
  EXPECT_EQ(Linhas(*lista), "5,1,10,4;");
  lista->SetIndexFieldNames("CODIGOREAJUSTESALCONF");
  EXPECT_EQ(Linhas(*TnUtilSalario::ListaProximaSeqReajusteSalConf("", "1", "10")), "5,1,10,4;6,1,10,2;");
}

TEST_P(UtilSalarioTeste, IntervaloInvalidoRecusaSemTocarNoSQL) {
  for (const char* texto : {"1 OR 1=1", "1;DROP TABLE FUNCSALARIO", "5-3"})
    EXPECT_THROW(TnUtilSalario::ListaProximaSeq(texto, "10"), std::invalid_argument) << texto;
  EXPECT_EQ(Linhas(*TnUtilSalario::ListaProximaSeq("1", "10")), "1,10,01/03/2025,3;1,10,01/05/2025,2;");
}

TAVIREL_NOS_DOIS_MOTORES(UtilSalarioTeste);

}  // namespace
}  // namespace nUtilSalario_U_test
}  // namespace corvane
