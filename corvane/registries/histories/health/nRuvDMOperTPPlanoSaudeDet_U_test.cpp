#include "nRuvDMOperTPPlanoSaudeDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvUtilPlanoSaudeFaixaEtaria_U.h"

namespace corvane {
namespace nRuvDMOperTPPlanoSaudeDet_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// The demo's operator 50 prices its plan type 1 from 01/2025; the brackets
// are typed here, from an empty table.
class RuvDMOperTPPlanoSaudeDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"OPERTPPLANOSAUDEDET"});
    SelecionarDemo();
  }
  static TnParesCampo Faixa(const char* de, const char* ate, const char* valor = "100,00") {
    return {{"CODIGOOUTEMPEMP", "50"}, {"CODIGOTIPOPLANOSAUDE", "1"}, {"COMPET", "01/2025"},
            {"IDADEINICIO", de},       {"IDADEFIM", ate},             {"VALORTITULAR", valor},
            {"VALOREMPTITULAR", "0"},  {"VALORDEPENDENTE", valor},    {"VALOREMPDEPENDENTE", "0"}};
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// The ten brackets operators price by (0 to 18, five-year steps to 58, then
// 59 or more) save through the chain of screens, from the operator down.
TEST_P(RuvDMOperTPPlanoSaudeDetTeste, TabelaDasDezFaixasPelaCadeia) {
  auto& operadoras = Abrir("TnRuvDMEmpOperadoraPlanoSaude");
  ASSERT_TRUE(operadoras.nClientDataSet().Locate("CODIGOOUTEMPEMP", {TnValor(50)}));
  TnDMClientDataSet& tipos = operadoras.CriarDetalhe("TnRuvDMOperadoraTipoPlanoSaude");
  ASSERT_TRUE(tipos.nClientDataSet().Locate("CODIGOTIPOPLANOSAUDE", {TnValor(1)}));
  TnDMClientDataSet& competencias = tipos.CriarDetalhe("TnRuvDMOperTPPlanoSaudeHist");
  ASSERT_EQ(competencias.nClientDataSet().RecordCount(), 1);
  TnDMClientDataSet& faixas = competencias.CriarDetalhe("TnRuvDMOperTPPlanoSaudeDet");
  const char* limites[][3] = {{"0", "18", "180,00"},   {"19", "23", "216,00"}, {"24", "28", "259,20"},
                              {"29", "33", "311,04"},  {"34", "38", "373,25"}, {"39", "43", "447,90"},
                              {"44", "48", "537,48"},  {"49", "53", "644,98"}, {"54", "58", "773,97"},
                              {"59", "999", "1.080,00"}};
  for (const auto& l : limites) {
    SCOPED_TRACE(std::string(l[0]) + "-" + l[1]);
    EXPECT_EQ(Erro(faixas, [&] {
                Digitar(faixas, {{"IDADEINICIO", l[0]}, {"IDADEFIM", l[1]}, {"VALORTITULAR", l[2]},
                                 {"VALOREMPTITULAR", "0"}, {"VALORDEPENDENTE", l[2]}, {"VALOREMPDEPENDENTE", "0"}});
              }),
              "");
  }
  // Not saved yet, the typed brackets already hold the next one off.
  EXPECT_EQ(Erro([&] {
              Digitar(faixas, {{"IDADEINICIO", "50"}, {"IDADEFIM", "52"}, {"VALORTITULAR", "1"},
                               {"VALOREMPTITULAR", "0"}, {"VALORDEPENDENTE", "1"}, {"VALOREMPDEPENDENTE", "0"}});
            }),
            "IDADEINICIO: " + MsgFaixaEtariaSobreposta(49, 53));
  faixas.nClientDataSet().Cancel();
  EXPECT_EQ(Erro([&] { operadoras.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(IDADEINICIO), MAX(IDADEFIM), SUM(VALORTITULAR) FROM OPERTPPLANOSAUDEDET "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMPEMP = 50 AND CODIGOTIPOPLANOSAUDE = 1"),
            "10,0,999,4823.82;");
  // Another bracket reaching into the table is refused; the table stays.
  EXPECT_EQ(Erro(faixas, [&] {
              Digitar(faixas, {{"IDADEINICIO", "58"}, {"IDADEFIM", "60"}, {"VALORTITULAR", "1"},
                               {"VALOREMPTITULAR", "0"}, {"VALORDEPENDENTE", "1"}, {"VALOREMPDEPENDENTE", "0"}});
              operadoras.Gravar();
            }),
            "IDADEINICIO: " + MsgFaixaEtariaSobreposta(54, 58));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM OPERTPPLANOSAUDEDET"), "10;");
}

TEST_P(RuvDMOperTPPlanoSaudeDetTeste, FaixaInvertidaOuSobrepostaRecusada) {
  auto& dm = Abrir("TnRuvDMOperTPPlanoSaudeDet");
  ASSERT_EQ(Gravar(dm, Faixa("19", "23")), "");
  struct Caso {
    const char *de, *ate;
    std::string erro;
  };
  const Caso casos[] = {
      {"23", "19", std::string("IDADEINICIO: ") + kMsgFaixaEtariaInvertida},
      {"23", "28", "IDADEINICIO: " + MsgFaixaEtariaSobreposta(19, 23)},
      {"0", "19", "IDADEINICIO: " + MsgFaixaEtariaSobreposta(19, 23)},
      {"19", "23", "IDADEINICIO: " + MsgFaixaEtariaSobreposta(19, 23)},
      {"0", "17", ""},  // a gap from 18 on is the operator's business
      {"24", "28", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.de) + "-" + c.ate);
    EXPECT_EQ(Gravar(dm, Faixa(c.de, c.ate)), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT IDADEINICIO, IDADEFIM FROM OPERTPPLANOSAUDEDET ORDER BY 1"), "0,17;19,23;24,28;");
  EXPECT_EQ(Gravar(dm, Faixa("29", "33", "-1,00")), std::string("VALORTITULAR: ") + kMsgValorFaixaNegativo);
}

// Changing a saved bracket's amounts is not an overlap with itself.
TEST_P(RuvDMOperTPPlanoSaudeDetTeste, EdicaoDaFaixaGravada) {
  auto& dm = Abrir("TnRuvDMOperTPPlanoSaudeDet");
  ASSERT_EQ(Gravar(dm, Faixa("0", "18")), "");
  ASSERT_EQ(Gravar(dm, Faixa("19", "23")), "");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("IDADEINICIO", {TnValor(0)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "VALORTITULAR", "190,00");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT IDADEINICIO, VALORTITULAR FROM OPERTPPLANOSAUDEDET ORDER BY 1"), "0,190.00;19,100.00;");
}

// Percentages up to 100 pass; above, the first that exceeds is named.
TEST_P(RuvDMOperTPPlanoSaudeDetTeste, PercentuaisAteCem) {
  struct Caso {
    const char* percentuais[4];
    std::string erro;
  };
  const std::string msg = std::string(": ") + kMsgPercentualAcimaDeCem;
  const Caso casos[] = {
      {{"100", "100,00", "", "0"}, ""},
      {{"100,5", "0", "0", "0"}, "PERCEMPMENSALTIT" + msg},
      {{"50", "100,01", "0", "0"}, "PERCEMPOUTTIT" + msg},
      {{"", "", "100,5", "200"}, "PERCEMPMENSALDEP" + msg},
      {{"0", "0", "0", "100,5"}, "PERCEMPOUTDEP" + msg},
  };
  auto& dm = Abrir("TnRuvDMOperTPPlanoSaudeDet");
  int idade = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    const std::string de = std::to_string(idade++);
    TnParesCampo campos = Faixa(de.c_str(), de.c_str());
    const char* nomes[] = {"PERCEMPMENSALTIT", "PERCEMPOUTTIT", "PERCEMPMENSALDEP", "PERCEMPOUTDEP"};
    for (int i = 0; i < 4; ++i) campos.push_back({nomes[i], c.percentuais[i]});
    EXPECT_EQ(Gravar(dm, campos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT PERCEMPMENSALTIT, PERCEMPOUTTIT, PERCEMPMENSALDEP, PERCEMPOUTDEP FROM OPERTPPLANOSAUDEDET"),
            "100.00,100.00,,0.00;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMOperTPPlanoSaudeDetTeste);

}  // namespace
}  // namespace nRuvDMOperTPPlanoSaudeDet_U_test
}  // namespace corvane
