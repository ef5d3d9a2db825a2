#include "nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvSqlControleTransmissaoGuiaAutomatizada_U_test {

using namespace fw;
namespace {

using Sql = TnRuvSqlControleTransmissaoGuiaAutomatizada;

class SqlControleGuiasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"OUTORGADO", "CERTIFICADOOUTORGA"});
  }
  void Outorga(int certificado, const char* inscricao, const char* inicio, const char* vencimento) {
    Semear("CERTIFICADOOUTORGA",
           {{"CODIGOCERTIFICADOOUTORGA", TnValor(certificado)},
            {"INSCRFEDERAL", TnValor(std::string(inscricao))},
            {"CERTIFDIGITALVENC",
             vencimento ? TnValor(TnDataHora(fw::teste::Data(vencimento))) : TnValor()}});
    Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                         {"CODIGOCERTIFICADOOUTORGA", TnValor(certificado)},
                         {"INICIOVIGENCIA", inicio ? TnValor(fw::teste::Data(inicio)) : TnValor()}});
  }
  std::string Vigentes(const char* inicio, const char* fim) {
    std::string s;
    for (auto r = Conexao().Abrir(Sql::GetSQLInscrFederalOutorga(),
                                  {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                   {"COMPETINICIO", TnValor(fw::teste::Data(inicio))},
                                   {"COMPETFIM", TnValor(fw::teste::Data(fim))}});
         !r->Eof(); r->Next())
      s += r->Fields(0).ComoString() + "," + r->Fields(1).ComoString() + ";";
    return s;
  }
};

// One row per list row with its status: the demonstration's five.
TEST_P(SqlControleGuiasTeste, TotaisUmaLinhaPorGuia) {
  EXPECT_EQ(Linhas("SELECT T.STATUS, COUNT(*) FROM (" + Sql::GetSqlListaGuiaTotalizador() +
                   ") T GROUP BY T.STATUS ORDER BY T.STATUS"),
            "0,1;1,1;2,1;3,1;4,1;");
}

// In force in March 2025: begun by the 31st, its certificate valid on the 1st.
TEST_P(SqlControleGuiasTeste, OutorgasVigentesNaCompetencia) {
  Outorga(1, "11.111.111/0001-11", "01/01/2025", "31/12/2025");  // in force
  Outorga(2, "22.222.222/0001-22", "15/03/2025", nullptr);       // begins within the month
  Outorga(3, "33.333.333/0001-33", "01/04/2025", nullptr);       // begins later
  Outorga(4, "44.444.444/0001-44", nullptr, "28/02/2025");       // certificate expired before
  EXPECT_EQ(Vigentes("01/03/2025", "31/03/2025"), "1,11.111.111/0001-11;2,22.222.222/0001-22;");
  EXPECT_EQ(Vigentes("01/02/2025", "28/02/2025"), "1,11.111.111/0001-11;4,44.444.444/0001-44;");
}

TAVIREL_NOS_DOIS_MOTORES(SqlControleGuiasTeste);

}  // namespace
}  // namespace nRuvSqlControleTransmissaoGuiaAutomatizada_U_test
}  // namespace corvane
