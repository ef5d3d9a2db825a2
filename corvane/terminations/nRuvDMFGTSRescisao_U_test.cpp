#include "nRuvDMFGTSRescisao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {
namespace nRuvDMFGTSRescisao_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

// Daniel's termination in the demo (contract 51, sequence 1).
const TnParesCampo kChaveDaniel = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};

class FGTSRescisaoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// The FGTS columns the termination's own screen keeps off show here, with
// their captions and the amounts' format; the other columns of the row are
// not the screen's.
TEST_P(FGTSRescisaoTeste, ColunasDoFGTSVisiveis) {
  auto& dm = Abrir("TnRuvDMFGTSRescisao");
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    const char* campo;
    const char* legenda;
  };
  for (const Caso& c : {Caso{"REMMESANT", "Remuneração Mês Anterior"}, Caso{"REMMES13", "Remuneração Mês 13º"},
                        Caso{"VALORMULTA", "Valor Multa"}, Caso{"VALORINDENRECOL", "Valor Indenização Recolhida"},
                        Caso{"JAMMULTA", "JAM Multa"}, Caso{"REMINDEN13RECOL", "Rem. Indenização Recolhida 13º"}}) {
    SCOPED_TRACE(c.campo);
    const TnField& f = ds.FieldByName(c.campo);
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.DisplayLabel, c.legenda);
    EXPECT_EQ(f.DisplayFormat, "#0.00");
  }
  EXPECT_TRUE(ds.FieldByName("FGTSRECOL").Visible);
  // Its report is not installed here: no "Imprimir", and no error.
  EXPECT_EQ(dm.ActionsDataSet().FindAction("actImprimir"), nullptr);
  EXPECT_EQ(dm.GetDefinicao("DATACALCATRASOGRFC").Hint(), "Data Cálculo Atraso GRFC (deve ser pago até esta data)");
  EXPECT_EQ(ds.FindField("SALFINAL"), nullptr);
  EXPECT_EQ(ds.FindField("DATARESC"), nullptr);
  // Every cell of the grid is a column of the screen.
  for (const TnLinhaGradeFGTS& linha : kGradeFGTSRescisao)
    for (const char* campo : linha.campos)
      if (*campo) EXPECT_NE(ds.FindField(campo), nullptr) << linha.caption << " " << campo;
}

// The amounts change and save with the user and the moment; the rest of the
// termination's row stays as it was.
TEST_P(FGTSRescisaoTeste, AlteraOsValoresDoFGTS) {
  const std::string antes = Linhas(
      "SELECT SALFINAL, DATARESC, DATAPGTORESC, SALDOFGTS FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND "
      "COMPLEMENTAR = 1");
  Conexao().Executar("UPDATE RESCISAO SET DATAHORALCTO = '2025-01-01 00:00:00', ORIGEMDADO = 1 WHERE "
                     "CODIGOFUNCCONTR = 51");
  auto& dm = Abrir("TnRuvDMFGTSRescisao");
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, kChaveDaniel,
                              {{"REMMULTA", "14918,00"}, {"VALORMULTA", "5967,20"}, {"FGTSRECOL", "1"},
                               {"DATACALCATRASOGRFC", "10/03/2025"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT REMMULTA, VALORMULTA, FGTSRECOL, DATACALCATRASOGRFC, ORIGEMDADO FROM RESCISAO WHERE "
                   "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1"),
            "14918.00,5967.20,1,10/03/2025,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND DATAHORALCTO > '2025-01-02'"), "1;");
  EXPECT_EQ(Linhas("SELECT SALFINAL, DATARESC, DATAPGTORESC, SALDOFGTS FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 "
                   "AND COMPLEMENTAR = 1"),
            antes);
}

// A termination is added and deleted on its own screen, with what its save
// and deletion do to the contract: here both are cancelled.
TEST_P(FGTSRescisaoTeste, SemIncluirNemExcluir) {
  auto& dm = Abrir("TnRuvDMFGTSRescisao");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "51"}}); }), kCancelado);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, kChaveDaniel); }), "A ação Excluir está desabilitada em FGTS Rescisão");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {51, 1}));
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); }), kCancelado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "1;");
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
}

// The normal termination (sequence 1) is selected by its date, the
// complementary ones by their payment date.
TEST_P(FGTSRescisaoTeste, SelecaoPelaDataDaRescisao) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", 1},
                      {"CODIGOFUNCCONTR", 51},
                      {"COMPLEMENTAR", 2},
                      {"TIPORESCISAO", 3},
                      {"DATARESC", Data("28/02/2025")},
                      {"DATAPGTORESC", Data("15/04/2025")}});
  auto& dm = Abrir("TnRuvDMFGTSRescisao");
  const std::string condicao = *dm.CondicaoSelecao({"DataResc_MAIORIGUAL", "DataResc", ">="}, "T");
  for (const auto& [data, sequencias] : {std::pair{"01/02/2025", "1;2;"}, std::pair{"01/03/2025", "2;"},
                                         std::pair{"16/04/2025", ""}}) {
    SCOPED_TRACE(data);
    auto ds = Conexao().Abrir("SELECT T.COMPLEMENTAR FROM RESCISAO T WHERE T.CODIGOFUNCCONTR = 51 AND " + condicao +
                                  " ORDER BY T.COMPLEMENTAR",
                              {{"DataResc_MAIORIGUAL", Data(data)}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("COMPLEMENTAR").ComoString() + ";";
    EXPECT_EQ(r, sequencias);
  }
}

// The report of the termination's FGTS, where it is installed: "Imprimir"
// opens it with the row's company and contract.
TEST_P(FGTSRescisaoTeste, RelatorioPeloNome) {
  TnDM* aberto = nullptr;
  RegistrarRelatorio(kRelatorioFGTSRescisao, [&aberto](TnDM& modulo) { aberto = &modulo; });
  auto& dm = Abrir("TnRuvDMFGTSRescisao");
  const bool temAcao = dm.ActionsDataSet().FindAction("actImprimir") != nullptr;
  const std::string erro = Erro([&] { ExecutarAcaoModulo(dm, "Imprimir"); });
  RemoverRelatorio(kRelatorioFGTSRescisao);
  EXPECT_TRUE(temAcao);
  EXPECT_EQ(erro, "");
  EXPECT_EQ(aberto, &dm);
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {51, 1}));
  const TnParametros p = dm.PegarParamRelatorios(kRelatorioFGTSRescisao);
  ASSERT_NE(p.Procurar("pCodigoEmpresa"), nullptr);
  EXPECT_EQ(p.Procurar("pCodigoEmpresa")->valor.ComoString(), "1");
  EXPECT_EQ(p.Procurar("pCodigoFuncContr")->valor.ComoString(), "51");
}

TAVIREL_NOS_DOIS_MOTORES(FGTSRescisaoTeste);

}  // namespace
}  // namespace nRuvDMFGTSRescisao_U_test
}  // namespace corvane
