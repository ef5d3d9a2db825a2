#include "nRuvDMProvisao13_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMProvisaoFerias_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProvisao13_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo's two typed rows of contract 1 (02/2025 and 03/2025, 250,00 a
// month and FGTS 20,00), seen from February to March.
class ProvisaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/01/2025", "31/12/2025");
  }

  TnRuvDMProvisao13& Provisao13() { return Abrir<TnRuvDMProvisao13>(kClasseProvisao13); }
  TnRuvDMProvisaoFerias& ProvisaoFerias() { return Abrir<TnRuvDMProvisaoFerias>(kClasseProvisaoFerias); }

  static void IrPara(TnDMClientDataSet& dm, const char* compet) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET",
                                           {TnValor(1), TnValor(1), TnValor(fw::teste::Data(compet))}));
  }

  static std::string Exibido(TnDMClientDataSet& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).ComoString();
  }
};

TEST_P(ProvisaoTeste, ClassesNoMenu) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    int tipo;
  };
  const Caso casos[] = {
      {"TnRuvDMProvisao13", "00 Áreas de Trabalho\\08 Provisões", "Provisão 13º Salário", 6, 1},
      {"TnRuvDCProvisao13", "00 Áreas de Trabalho\\08 Provisões", "Consulta Provisão 13º Salário", 7, 2},
      {"TnRuvDMProvisaoFerias", "02 Funcionários\\080 Provisões", "Provisões de Férias", 20, 1},
      {"TnRuvDCProvisaoFerias", "01 Cadastros\\00 Consultas\\02 Funcionários\\080 Provisões", "Provisões de Férias",
       20, 2}};
  for (const Caso& c : casos) {
    auto& dm = Abrir(c.classe);
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr) << c.classe;
    EXPECT_EQ(std::string(fatos->categoria.caminho), c.categoria) << c.classe;
    EXPECT_EQ(fatos->caption, c.caption) << c.classe;
    EXPECT_EQ(fatos->ordem, c.ordem) << c.classe;
    EXPECT_EQ(dm.PegarTipoObjeto(), c.tipo) << c.classe;
    EXPECT_EQ(dm.PegarVerificaSelecao(), kSelecaoProvisao) << c.classe;
  }
  EXPECT_EQ(Provisao13().ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET");
  EXPECT_EQ(ProvisaoFerias().ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET");
  TnActionList& acoes = MontarActionsDoContexto(Contexto());
  const TnAction* acao13 = acoes.FindAction("actTnRuvDMProvisao13");
  ASSERT_NE(acao13, nullptr);
  EXPECT_EQ(acao13->ClassAreaTrabalho(), kClasseAreaTrabalhoProvisao);
  // The old vacation provision is no menu item unless the installation keeps it.
  const TnAction* acaoFerias = acoes.FindAction("actTnRuvDMProvisaoFerias");
  ASSERT_NE(acaoFerias, nullptr);
  EXPECT_FALSE(acaoFerias->CriarMenu());
}

// February is the contract's first competence: nothing before it. March
// carries February's balance; each total adds the month and the adjustment.
TEST_P(ProvisaoTeste, SaldosExibidos) {
  struct Caso {
    const char* compet;
    const char* anterior;
    const char* anteriorFGTS;
    const char* total;
    const char* totalFGTS;
  };
  const Caso casos[] = {{"01/02/2025", "0,00", "0,00", "250,00", "20,00"},
                        {"01/03/2025", "250,00", "20,00", "500,00", "40,00"}};
  auto& dm = Provisao13();
  for (const Caso& c : casos) {
    IrPara(dm, c.compet);
    EXPECT_EQ(Exibido(dm, "SALDOANTERIOR"), c.anterior) << c.compet;
    EXPECT_EQ(Exibido(dm, "SALDOANTERIORFGTS"), c.anteriorFGTS) << c.compet;
    EXPECT_EQ(Exibido(dm, "SALDOANTERIORINSS"), "0,00") << c.compet;
    EXPECT_EQ(Exibido(dm, "SALDOANTERIORPIS"), "0,00") << c.compet;
    EXPECT_EQ(Exibido(dm, "SALDOTOTAL"), c.total) << c.compet;
    EXPECT_EQ(Exibido(dm, "SALDOTOTALFGTS"), c.totalFGTS) << c.compet;
    EXPECT_EQ(Exibido(dm, "PROVISAOREMUN"), "3.000,00") << c.compet;
  }
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SALDOANTERIOR").DisplayLabel, "Saldo Anterior");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SALDOTOTAL").DisplayLabel, "Saldo Total");
}

// Typing the month or the adjustment moves the column's total at once; the
// stored balance stays as the calculation left it.
TEST_P(ProvisaoTeste, TotalSegueMesEAjuste) {
  auto& dm = Provisao13();
  IrPara(dm, "01/03/2025");
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "MES", "300,00");
  EXPECT_EQ(Exibido(dm, "SALDOTOTAL"), "550,00");
  DigitarCampo(dm, "AJUSTE", "-10,00");
  EXPECT_EQ(Exibido(dm, "SALDOTOTAL"), "540,00");
  EXPECT_EQ(Exibido(dm, "SALDOTOTALFGTS"), "40,00");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SALDO").ComoDecimal(), *TnDecimal::LerMaquina("500.00"));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT MES, AJUSTE, SALDO, ORIGEMDADO FROM PROVISAO13 WHERE COMPET = '2025-03-01'"),
            "300.00,-10.00,500.00,2;");
}

// The twelfths come from the calculation only, on every face.
TEST_P(ProvisaoTeste, AvosNuncaEditavel) {
  for (TnDMClientDataSet* dm : {static_cast<TnDMClientDataSet*>(&Provisao13()),
                                static_cast<TnDMClientDataSet*>(&ProvisaoFerias())}) {
    EXPECT_FALSE(dm->EstadoCampo("AVOS").enabled);
    dm->nClientDataSet().Append();
    EXPECT_NE(Erro(*dm, [&] { DigitarCampo(*dm, "AVOS", "5"); }), "");
  }
}

// The checks of a row, first failure wins.
TEST_P(ProvisaoTeste, ChecagensAoGravar) {
  struct Caso {
    const char* empresa;
    const char* contrato;
    const char* compet;
    const char* erro;
  };
  const Caso casos[] = {
      {"0", "1", "01/04/2025", "CODIGOEMPRESA: Código da Empresa inválido!"},
      {"1", "0", "01/04/2025", "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {"1", "1", "", "COMPET: Competência Inválida!"},
      {"1", "1", "01/04/2025", ""}};
  for (const Caso& c : casos) {
    auto& dm = Provisao13();
    TnParesCampo campos = {{"CODIGOEMPRESA", c.empresa}, {"CODIGOFUNCCONTR", c.contrato}};
    if (*c.compet) campos.push_back({"COMPET", c.compet});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro)
        << c.empresa << "/" << c.contrato << "/" << c.compet;
  }
  // Vacations also need the acquisition period's start.
  auto& ferias = ProvisaoFerias();
  EXPECT_EQ(Erro(ferias, [&] {
              Digitar(ferias, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"COMPET", "01/04/2025"}});
            }),
            "DATAINICIAL: Data Inicial não pode ser vazia!");
  // An origin outside 1..3 (only a row the module did not stamp can hold one).
  auto& dm = Provisao13();
  IrPara(dm, "01/02/2025");
  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(9));
  EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), "ORIGEMDADO: Origem do Dado Inválida!");
}

// A typed row is origin 2 and stamped; a calculated row a person corrects
// becomes typed.
TEST_P(ProvisaoTeste, OrigemECarimbo) {
  Semear("PROVISAO13", {{"CODIGOEMPRESA", 1},
                        {"CODIGOFUNCCONTR", 2},
                        {"COMPET", fw::teste::Data("01/03/2025")},
                        {"MES", *TnDecimal::LerMaquina("100.00")},
                        {"ORIGEMDADO", 1}});
  auto& dm = Provisao13();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"COMPET", "01/04/2025"}});
              dm.Gravar();
            }),
            "");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET",
                                         {TnValor(1), TnValor(2), TnValor(fw::teste::Data("01/03/2025"))}));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "AJUSTE", "5,00");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ORIGEMDADO, CASE WHEN DATAHORALCTO IS NULL THEN 0 ELSE 1 END "
                   "FROM PROVISAO13 WHERE COMPET >= '2025-03-01' AND (CODIGOFUNCCONTR = 2 OR COMPET = '2025-04-01') "
                   "ORDER BY CODIGOFUNCCONTR"),
            "1,2,1;2,2,1;");
  EXPECT_FALSE(dm.EstadoCampo("ORIGEMDADO").visible);
}

// The apportionment detail only while the company apportions.
TEST_P(ProvisaoTeste, RateioSoComOSwitch) {
  EXPECT_TRUE(Provisao13().InfoDetalhes().empty());
}

TEST_P(ProvisaoTeste, RateioComOSwitch) {
  if (!nFindClass("TnRuvDMProvisao13Rat")) GTEST_SKIP() << "the apportionment module is not installed";
  struct Caso {
    const char* classe;
    const char* detalhe;
    const char* ligacao;
  };
  const Caso casos[] = {{"TnRuvDMProvisao13", "TnRuvDMProvisao13Rat", kCamposProvisao13DoRateio},
                        {"TnRuvDMProvisaoFerias", "TnRuvDMProvisaoFerRat", kCamposProvisaoFeriasDoRateio}};
  Contexto().SetarValorExternalVar("gRateioGerencial", "1");
  for (const Caso& c : casos) {
    auto& dm = Abrir(c.classe);
    ASSERT_EQ(dm.InfoDetalhes().size(), 1u) << c.classe;
    EXPECT_EQ(dm.InfoDetalhes()[0].classe, c.detalhe);
    EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, c.ligacao);
  }
}

// The provision processes are the suite's: until they are installed the
// button says so.
TEST_P(ProvisaoTeste, ExecutarProcesso) {
  struct Caso {
    const char* classe;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"TnRuvDMProvisao13", "O processo Provisão 13o Salário não está disponível nesta instalação."},
      {"TnRuvDMProvisaoFerias", "O processo Provisão Férias não está disponível nesta instalação."}};
  for (const Caso& c : casos) {
    auto& dm = Abrir(c.classe);
    TnAction* acao = dm.ActionsDataSet().FindAction("actExecutarProcesso");
    ASSERT_NE(acao, nullptr) << c.classe;
    EXPECT_EQ(acao->Caption(), "Executar Processo");
    EXPECT_EQ(acao->ShortCut(), "F9");
    EXPECT_EQ(Erro([&] { acao->Execute(); }), c.mensagem);
  }
}

// The amounts as rows by columns, as the web client lays them out.
TEST_P(ProvisaoTeste, GradeDeValores) {
  struct Caso {
    const char* classe;
    const char* campo;
    const char* linha;  // "": outside the grid
    const char* coluna;
    int numeroLinha;
    int numeroColuna;
  };
  const Caso casos[] = {
      {"TnRuvDMProvisao13", "SALDOANTERIOR", "Saldo Anterior", "Valor Provisão", 0, 0},
      {"TnRuvDMProvisao13", "MESFGTS", "Mês", "F.G.T.S", 2, 2},
      {"TnRuvDMProvisao13", "SALDOTOTALPIS", "Saldo ", "P.I.S", 3, 3},
      {"TnRuvDMProvisao13", "INDENIZFGTS", "Indenização", "F.G.T.S", 5, 2},
      {"TnRuvDMProvisao13", "ADIANTFGTS", "Adiantamento", "F.G.T.S", 6, 2},
      {"TnRuvDMProvisao13", "SALDOINSS", "Saldo", "I.N.S.S", 8, 1},
      {"TnRuvDMProvisao13", "SALBASE", "", "", 0, 0},
      {"TnRuvDMProvisaoFerias", "SALDOANTERIOR13", "Saldo Anterior", "1/3 Férias", 0, 1},
      {"TnRuvDMProvisaoFerias", "FERIASPAGASINSS", "Pago", "I.N.S.S", 3, 2},
      {"TnRuvDMProvisaoFerias", "DIFERPGTOPIS", "Diferença Pagamento", "P.I.S", 4, 4},
      {"TnRuvDMProvisaoFerias", "SALDO1TERC", "Saldo", "1/3 Férias", 5, 1},
      {"TnRuvDMProvisaoFerias", "DIASPGTOCOMPET", "", "", 0, 0}};
  for (const Caso& c : casos) {
    const TnPosicaoGrade& p = Abrir(c.classe).GetDefinicao(c.campo).PosicaoGrade();
    if (!*c.linha) {
      EXPECT_TRUE(p.Vazia()) << c.classe << "." << c.campo;
      continue;
    }
    EXPECT_EQ(p.grade, kGradeProvisao) << c.campo;
    EXPECT_EQ(p.linha, c.linha) << c.classe << "." << c.campo;
    EXPECT_EQ(p.coluna, c.coluna) << c.classe << "." << c.campo;
    EXPECT_EQ(p.numeroLinha, c.numeroLinha) << c.classe << "." << c.campo;
    EXPECT_EQ(p.numeroColuna, c.numeroColuna) << c.classe << "." << c.campo;
  }
}

// The balances before a competence, with bound parameters.
TEST_P(ProvisaoTeste, SaldosAnterioresPorSQL) {
  auto saldo13 = [](const char* compet) {
    auto ds = ExecutarSQL(kSQLProvisao1301, TnParametros(TnValores{TnValor(1), TnValor(1), TnValor(fw::teste::Data(compet))}));
    return ds->IsEmpty() ? std::string("-") : ds->FieldByName("Saldo").ComoString() + "/" +
                                                  ds->FieldByName("SaldoFGTS").ComoString();
  };
  EXPECT_EQ(saldo13("01/02/2025"), "-");
  EXPECT_EQ(saldo13("01/03/2025"), "250.00/20.00");
  EXPECT_EQ(saldo13("01/06/2025"), "500.00/40.00");

  for (const char* inicial : {"01/02/2024", "01/02/2025"})
    for (const char* compet : {"01/01/2025", "01/02/2025"})
      Semear("PROVISAOFERIAS", {{"CODIGOEMPRESA", 1},
                                {"CODIGOFUNCCONTR", 1},
                                {"DATAINICIAL", fw::teste::Data(inicial)},
                                {"COMPET", fw::teste::Data(compet)},
                                {"SALDO", *TnDecimal::LerMaquina(std::string(compet) == "01/01/2025" ? "10.00" : "20.00")},
                                {"SALDO1TERC", *TnDecimal::LerMaquina("3.33")},
                                {"ORIGEMDADO", 1}});
  auto saldoFerias = [](const char* inicial, const char* compet) {
    auto ds = ExecutarSQL(kSQLProvisaoFerias01,
                          TnParametros(TnValores{TnValor(1), TnValor(1), TnValor(fw::teste::Data(inicial)),
                                                 TnValor(fw::teste::Data(compet))}));
    return ds->IsEmpty() ? std::string("-") : ds->FieldByName("Saldo").ComoString() + "/" +
                                                  ds->FieldByName("Saldo1Terc").ComoString();
  };
  EXPECT_EQ(saldoFerias("01/02/2024", "01/01/2025"), "-");
  EXPECT_EQ(saldoFerias("01/02/2024", "01/02/2025"), "10.00/3.33");
  EXPECT_EQ(saldoFerias("01/02/2025", "01/03/2025"), "20.00/3.33");
  EXPECT_EQ(saldoFerias("01/03/2025", "01/03/2025"), "-");

  // And the vacation module shows them.
  auto& dm = ProvisaoFerias();
  ASSERT_TRUE(dm.nClientDataSet().Locate("DATAINICIAL;COMPET",
                                         {TnValor(fw::teste::Data("01/02/2024")), TnValor(fw::teste::Data("01/02/2025"))}));
  EXPECT_EQ(Exibido(dm, "SALDOANTERIOR"), "10,00");
  EXPECT_EQ(Exibido(dm, "SALDOANTERIOR13"), "3,33");
  EXPECT_EQ(Exibido(dm, "SALDOANTERIORPIS"), "0,00");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ProvisaoTeste);

}  // namespace nRuvDMProvisao13_U_test
}  // namespace corvane
