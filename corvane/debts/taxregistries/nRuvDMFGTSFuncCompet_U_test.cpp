#include "nRuvDMFGTSFuncCompet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFGTSFuncCompet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class FGTSFuncCompetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FGTSFUNCCOMPET", "FGTSFUNCSALDO", "FGTSFUNCSAQUE"});
    SelecionarDemo();
  }
};

TEST(FGTSFuncionarioMenu, AcoesComCategoriaLegendaEDireito) {
  ConferirAcoes({
      {"TnRuvDMFGTSFuncCompet", "06 Impostos\\020 FGTS", "Cadastro - FGTS", 10, true, ""},
      {"TnRuvDCFGTSFuncCompet", "01 Cadastros\\00 Consultas\\05 Impostos\\020 FGTS", "FGTS Funcionários", 10, false,
       ""},
      {"TnRuvDMFGTSFuncSaldo", "06 Impostos\\020 FGTS", "Saldo Inicial", 40, true, ""},
      {"TnRuvDCFGTSFuncSaldo", "01 Cadastros\\00 Consultas\\05 Impostos\\020 FGTS", "Saldo do funcionário", 40,
       false, ""},
      {"TnRuvDMFGTSFuncSaque", "06 Impostos\\020 FGTS", "Saques", 50, true, ""},
      {"TnRuvDCFGTSFuncSaque", "01 Cadastros\\00 Consultas\\05 Impostos\\020 FGTS", "Saque FGTS", 50, false, ""},
      {"TnRuvDMTabelaSaque", "01 Cadastros", "Tabela de Saque do FGTS", 1, true, ""},
      {"TnRuvDCTabelaSaque", "01 Cadastros\\00 Consultas\\080 Impostos", "Tabela de Saque do F.G.T.S.", 30, false,
       ""},
  });
  // Only the three editing registries of a contract's account are menu items.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFGTSFuncCompet", "TnRuvDCFGTSFuncCompet", "TnRuvDMFGTSFuncSaldo",
                             "TnRuvDCFGTSFuncSaldo", "TnRuvDMFGTSFuncSaque", "TnRuvDCFGTSFuncSaque",
                             "TnRuvDMTabelaSaque", "TnRuvDCTabelaSaque"})
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  for (const char* classe : {"TnRuvDMFGTSFuncCompet", "TnRuvDMFGTSFuncSaldo", "TnRuvDMFGTSFuncSaque"})
    EXPECT_TRUE(lista.FindAction(std::string("act") + classe)->CriarMenu()) << classe;
  for (const char* classe : {"TnRuvDCFGTSFuncCompet", "TnRuvDCFGTSFuncSaldo", "TnRuvDCFGTSFuncSaque",
                             "TnRuvDMTabelaSaque", "TnRuvDCTabelaSaque"})
    EXPECT_FALSE(lista.FindAction(std::string("act") + classe)->CriarMenu()) << classe;
}

// Due on the 7th of the next month up to 02/2024, on the 20th from 03/2024,
// the business day before when it is not one; both dates are proposed.
TEST_P(FGTSFuncCompetTeste, CompetenciaPropoeVencimentoEPagamento) {
  struct Caso {
    const char* contrato;
    const char* competencia;
    const char* vencimento;
  };
  const Caso casos[] = {{"1", "01/2024", "07/02/2024"}, {"2", "03/2024", "19/04/2024"}};
  auto& dm = Abrir("TnRuvDMFGTSFuncCompet");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.competencia);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", c.contrato}, {"COMPET", c.competencia}, {"VALORNORMDEVIDO", "160,00"}});
                dm.Gravar();
              }),
              "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPET, DATAVCTOFGTS, DATAPGTOFGTS, ORIGEMDADO, VALOR13DEVIDO "
                   "FROM FGTSFUNCCOMPET ORDER BY 1"),
            "1,01/01/2024,07/02/2024,07/02/2024,2,0.00;2,01/03/2024,19/04/2024,19/04/2024,2,0.00;");
}

// A stored payment date stays while rows are browsed or another value is edited.
TEST_P(FGTSFuncCompetTeste, NavegarNaoMudaAsDatas) {
  Semear("FGTSFUNCCOMPET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPET", fw::teste::Data("01/01/2024")},
                            {"DATAVCTOFGTS", fw::teste::Data("07/02/2024")}, {"DATAPGTOFGTS", fw::teste::Data("01/03/2024")},
                            {"ORIGEMDADO", 2}});
  Semear("FGTSFUNCCOMPET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPET", fw::teste::Data("01/03/2024")},
                            {"ORIGEMDADO", 1}});
  auto& dm = Abrir("TnRuvDMFGTSFuncCompet");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.First();
  ds.Next();
  ds.First();
  EXPECT_TRUE(ds.FieldByName("DATAVCTOFGTS").EhNulo() == false);
  ds.Edit();
  DigitarCampo(dm, "VALORNORMDEVIDO", "200,00");
  dm.Gravar();
  ds.Next();
  EXPECT_TRUE(ds.FieldByName("DATAVCTOFGTS").EhNulo());
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAVCTOFGTS, DATAPGTOFGTS, VALORNORMDEVIDO FROM FGTSFUNCCOMPET ORDER BY 1"),
            "1,07/02/2024,01/03/2024,200.00;2,,,0.00;");
}

// The grid of the form: six kinds, the monthly and the 13th amount of each.
TEST_P(FGTSFuncCompetTeste, GradeDosDozeValores) {
  auto& dm = Abrir("TnRuvDMFGTSFuncCompet");
  const TnClientDataSet& ds = dm.nClientDataSet();
  for (const TnLinhaValoresFGTS& linha : kGradeValoresFGTS) {
    EXPECT_EQ(ds.FieldByName(linha.mensal).Rotulo(), linha.titulo);
    EXPECT_EQ(ds.FieldByName(linha.decimoTerceiro).Rotulo(), std::string(linha.titulo) + " 13º");
  }
  EXPECT_FALSE(dm.EstadoCampo("ORIGEMDADO").visible);
}

TEST_P(FGTSFuncCompetTeste, SegundoSaldoInicialDoContratoRecusado) {
  auto& dm = Abrir("TnRuvDMFGTSFuncSaldo");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATASALDO", "31/12/2024"}, {"VALORFGTS", "1500,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_NE(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATASALDO", "31/01/2025"}, {"VALORFGTS", "10,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM FROM FGTSFUNCSALDO"),
            "1,31/12/2024,1500.00,0.00;");
}

TEST_P(FGTSFuncCompetTeste, SaquesComValorRotulado) {
  auto& dm = Abrir("TnRuvDMFGTSFuncSaque");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOR").Rotulo(), "Valor");
  EXPECT_EQ(Abrir("TnRuvDCFGTSFuncSaque").nClientDataSet().FieldByName("VALOR").Rotulo(), "Valor");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATASAQUE", "10/02/2025"}, {"VALOR", "300,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATASAQUE, VALOR FROM FGTSFUNCSAQUE"), "1,10/02/2025,300.00;");
}

TAVIREL_NOS_DOIS_MOTORES(FGTSFuncCompetTeste);

}  // namespace
}  // namespace nRuvDMFGTSFuncCompet_U_test
}  // namespace corvane
