#include "nFuncoesFerias_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nFuncoesFerias_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

// Company 1: contract 10 (no scale: Monday to Friday) with an open period
// from 01/02/2025 and a paid one from 01/02/2024; contract 11 without periods.
class FuncoesFeriasBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"PERIODOAQUIS", "FUNCSALARIO", "FUNCESCALA", "ESCALADETALHE", "HORARIO"});
    RegistrarSQL(kSQLPeriodoAquis01, kTextoPeriodoAquis01);
    RegistrarFuncoesFerias();
    for (auto [inicio, situacao] : {std::pair{"01/02/2024", 2}, {"01/02/2025", 1}, {"01/02/2026", 1}})
      fw::teste::InserirLinhaMinima(Conexao(), "PERIODOAQUIS",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D(inicio)},
                                 {"DATAFINAL", D(inicio).SomarMeses(12).SomarDias(-1)}, {"SITPERIODO", situacao}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCSALARIO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/02/2024")},
                               {"SEQ", 1}, {"VALORSAL", TnDecimal::DeTexto("2500.00")}});
  }
  void TearDown() override {
    RemoverSQL(kSQLPeriodoAquis01);
    TnTesteBanco::TearDown();
  }
  static std::string Chamar(const char* nome, const std::vector<std::string>& args) {
    auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) return "(não registrada)";
    TnLinhaExpressaoValores linha;
    return TextoArgumento((*f)(args, linha));
  }
};

TEST_P(FuncoesFeriasBanco, FuncoesDasTelasDeFerias) {
  struct Caso {
    const char* funcao;
    std::vector<std::string> args;
    std::string esperado;
  };
  const Caso casos[] = {
      {"DATENOW", {}, TnData::Hoje().ParaTextoBR()},
      {"PEGARSALARIOCONTRATUAL", {"1", "10", "01/07/2025"}, "2500.00"},
      {"PEGARSALARIOCONTRATUAL", {"1", "11", "01/07/2025"}, "0.00"},
      // Payment two days before Monday 04/08/2025: Saturday 02/08, back to Friday 01/08.
      {"PEGARPROXIMADATAESCALA", {"1", "10", "04/08/2025"}, "01/08/2025"},
      {"PEGARPROXIMADATAESCALA", {"1", "10", "07/08/2025"}, "05/08/2025"},
      {"PEGARDATAFINALABONO", {"04/08/2025", "20"}, "24/08/2025"},
      {"CONCESSAODOABONO", {"10"}, "1"},
      {"CONCESSAODOABONO", {"0"}, "2"},
      {"DATARETORNOFERIAS", {"1", "10", "04/08/2025", "02/09/2025", "24/08/2025", "10"}, "25/08/2025"},
      {"DATARETORNOFERIAS", {"1", "10", "04/08/2025", "02/09/2025", "04/08/2025", "10"}, "03/09/2025"},
      {"PREMIOASSIDUIDADE", {"1", "10", "04/08/2025"}, "0.00"},
      {"OLDERPERIODOAQUIS", {"1", "10"}, "01/02/2025"},  // the paid one is not open
      {"OLDERPERIODOAQUIS", {"1", "11"}, ""},
      {"FUNCTIMESTAMPADD", {"4", "30", "01/07/2025"}, "31/07/2025"},
      {"FUNCTIMESTAMPADD", {"4", "-1", "01/03/2024"}, "29/02/2024"},
      {"FUNCTIMESTAMPADD", {"8", "1", "01/06/2021"}, "01/06/2022"},  // the first anniversary
      {"FUNCTIMESTAMPADD", {"6", "1", "01/06/2021"}, "01/06/2021"},  // months: the date as it is
      {"HABILITARDESCONTCONTRSINDICAL", {"15/07/2025", "21"}, "1"},
      {"HABILITARDESCONTCONTRSINDICAL", {"16/07/2025", "30"}, "0"},
      {"HABILITARDESCONTCONTRSINDICAL", {"01/07/2025", "20"}, "0"},
      {"VERIFICAPERIODOAQUISITIVO", {"1", "10", "FALSE", "FALSE", "FALSE"}, "01/02/2025"},
      {"VERIFICAPERIODOAQUISITIVO", {"1", "11", "FALSE", "FALSE", "FALSE"}, "0"},
      {"VERIFICAPERIODOAQUISITIVO", {"1", "0", "FALSE", "FALSE", "FALSE"}, "1"},
      {"VERIFICAPERIODOAQUISITIVO", {}, "1"},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += a + ",";
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << "(" << args << ")";
  }
}

TAVIREL_NOS_DOIS_MOTORES(FuncoesFeriasBanco);

}  // namespace
}  // namespace nFuncoesFerias_U_test
}  // namespace payroll
