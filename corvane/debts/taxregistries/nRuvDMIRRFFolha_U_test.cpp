#include "nRuvDMIRRFFolha_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMIRRFFolha_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class IRRFFolhaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IRRFFOLHA", "RECIBOINTERMITENTE"});
    SelecionarDemo();
  }

  // A typed row of contract 2 paid on 05/03/2025; `extra` after the contract.
  void DigitarLinha(TnDMClientDataSet& dm, const TnParesCampo& extra) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"DATAPGTO", "05/03/2025"}, {"CODIGOFUNCCONTR", "2"},
                        {"ORIGEMIRRF", "1"},    {"SEQ", "1"},               {"CODIGOESTAB", "1"},
                        {"COMPET", "03/2025"},  {"TIPOIRRF", "1"},          {"BASEIRRF", "3000,00"},
                        {"VALORIRRF", "150,00"}};
    campos.insert(campos.end(), extra.begin(), extra.end());
    Digitar(dm, campos);
    dm.Gravar();
  }
};

// The contract proposes the tax: a director's type 588, any other 561, with
// the variation the IRRF table in force gives it.
TEST_P(IRRFFolhaTeste, ContratoPropoeImposto) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 9}, {"DESCRTIPOCONTR", "Diretor"}, {"TIPOCONTR", "09"}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 9 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  struct Caso {
    const char* contrato;
    const char* imposto;
  };
  for (const Caso& c : {Caso{"3", "588"}, Caso{"1", "561"}, Caso{"2", "561"}}) {
    SCOPED_TRACE(c.contrato);
    auto& dm = Abrir("TnRuvDMIRRFFolha");
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    DigitarCampo(dm, "CODIGOEMPRESA", "1");
    DigitarCampo(dm, "CODIGOFUNCCONTR", c.contrato);
    EXPECT_EQ(ds.FieldByName("CODIGOIMPOSTO").ComoString(), c.imposto);
    EXPECT_EQ(ds.FieldByName("VARIACAOIMPOSTO").ComoString(), "1");
    ds.Cancel();
  }
}

// Only the IRRF group's taxes are taken (variation 0 names none of them);
// a typed row is marked typed.
TEST_P(IRRFFolhaTeste, ImpostoDoGrupoIRRF) {
  const std::string recusa = std::string("CODIGOIMPOSTO: ") + kMsgImpostoIncorreto;
  struct Caso {
    const char* imposto;
    const char* variacao;
    std::string erro;
  };
  const Caso casos[] = {{"561", "0", recusa}, {"1082", "1", recusa}, {"588", "1", ""}};
  auto& dm = Abrir("TnRuvDMIRRFFolha");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.imposto);
    EXPECT_EQ(Erro(dm, [&] { DigitarLinha(dm, {{"CODIGOIMPOSTO", c.imposto}, {"VARIACAOIMPOSTO", c.variacao}}); }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, ORIGEMDADO FROM IRRFFOLHA"), "588,1,2;");
}

// A convocation must have an intermittent receipt in the row's competence.
TEST_P(IRRFFolhaTeste, ConvocacaoSemReciboNaCompetencia) {
  Semear("RECIBOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOCONVOCACAO", 7},
                                {"COMPET", fw::teste::Data("01/02/2025")}, {"DIASCALCULO", 5},
                                {"DATAPGTO", fw::teste::Data("05/03/2025")}});
  auto& dm = Abrir("TnRuvDMIRRFFolha");
  EXPECT_EQ(Erro(dm, [&] { DigitarLinha(dm, {{"CODIGOCONVOCACAO", "7"}}); }),
            "Código de convocação (7) inexistente para:\n\nEmpresa: 1\nFuncionário: 2\nCompet: 01/03/2025");
  EXPECT_EQ(Erro(dm, [&] { DigitarLinha(dm, {{"CODIGOCONVOCACAO", "7"}, {"COMPET", "02/2025"}}); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCONVOCACAO FROM IRRFFOLHA"), "7;");
}

TAVIREL_NOS_DOIS_MOTORES(IRRFFolhaTeste);

}  // namespace
}  // namespace nRuvDMIRRFFolha_U_test
}  // namespace corvane
