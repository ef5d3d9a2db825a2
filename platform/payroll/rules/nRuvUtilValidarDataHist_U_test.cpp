#include "nRuvUtilValidarDataHist_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nRuvUtilValidarDataHist_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

// Contract 1 admitted on 01/03/2024 and running; contract 2 admitted on
// 01/01/2024 and terminated on 15/06/2024.
class ValidarDataHistTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO"});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAADM", D("01/03/2024")}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", 1},
                               {"CODIGOFUNCCONTR", 2},
                               {"DATAADM", D("01/01/2024")},
                               {"DATADEM", D("15/06/2024")}});
  }
  static std::string Validar(int contrato, const char* inicio, const char* fim) {
    try {
      TnRuvUtilValidarDataHist::ValidarData(1, contrato, "FuncEscalaValeRefeicao", inicio ? D(inicio) : TnData(),
                                            fim ? D(fim) : TnData());
    } catch (const EnField& e) {
      return e.NomeCampo() + ": " + e.what();
    }
    return {};
  }
};

TEST_P(ValidarDataHistTeste, LimitesDoContratoEOrdemDasDatas) {
  const std::string admissao = std::string("DATAINICIAL: ") + kMsgHistoricoAntesAdmissao;
  const std::string rescisao = std::string("DATAINICIAL: ") + kMsgHistoricoAposRescisao;
  const std::string ordem = std::string("DATAINICIAL: ") + kMsgHistoricoFimAntesInicio;
  struct Caso {
    int contrato;
    const char *inicio, *fim;
    std::string erro;
  };
  const Caso casos[] = {
      {1, "01/03/2024", nullptr, ""},           // the admission day itself
      {1, "29/02/2024", nullptr, admissao},
      {1, "01/03/2024", "01/03/2024", ""},      // a one-day binding
      {1, "10/03/2024", "09/03/2024", ordem},
      {1, "31/12/2099", nullptr, ""},           // a running contract has no upper limit
      {2, "15/06/2024", nullptr, ""},           // the termination day itself
      {2, "16/06/2024", nullptr, rescisao},
      {2, "31/12/2023", "01/01/2023", admissao},  // the admission is checked first
      {1, nullptr, "01/01/2024", ""},           // no start: the required column refuses it
      {9, "01/01/1990", nullptr, ""},           // no contract: its lookup refuses it
      {9, "10/01/1990", "01/01/1990", ordem},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.contrato) + " " + (c.inicio ? c.inicio : "-") + " " + (c.fim ? c.fim : "-"));
    EXPECT_EQ(Validar(c.contrato, c.inicio, c.fim), c.erro);
  }
}

TEST_P(ValidarDataHistTeste, HistoricoNaoDeclaradoEhErroDeQuemChama) {
  EXPECT_THROW(TnRuvUtilValidarDataHist::ValidarData(1, 1, "HISTORICOINEXISTENTE", D("01/03/2024"), TnData()),
               std::invalid_argument);
}

TAVIREL_NOS_DOIS_MOTORES(ValidarDataHistTeste);

}  // namespace
}  // namespace nRuvUtilValidarDataHist_U_test
}  // namespace payroll
