#include "nDMPlanilha_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace report {
namespace nDMPlanilha_U_test {

namespace {

constexpr const char* kModelo = R"json({"paginas":[
  {"nome":"Modelo","celulas":{"A1":"Empresas","B1":"1;3","A3":"FUNC","B3":"=C3*2","C3":"5","A4":"...","B4":"=B3+1",
   "A5":"...","A7":"Total","B7":"=SUM(B3:B5)"},"alturas":{"3":18,"4":16},"larguras":{"A":80,"C":40}},
  {"nome":"Emp1"}],
  "nomes":{"Empresas":"Modelo!B1","Bloco":"Modelo!A3:C5"},"ativa":0})json";

TEST(DMPlanilha, NomesPaginasEBlocosDaPasta) {
  TnDMPlanilha dm;
  dm.CarregarPasta(kModelo);
  EXPECT_EQ(dm.GetStringValue(dm.GetDefinedNames("empresas")), "1;3");
  EXPECT_FALSE(dm.FindDefinedNames("Filiais"));
  try {
    dm.GetDefinedNames("PeriodoCalculo");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Nome definido não encontrado na planilha: PeriodoCalculo");
  }
  EXPECT_EQ(&dm.LayoutAsTable(), &dm.Pasta().Paginas()[0]);
  EXPECT_EQ(dm.FindPage("EMP1"), &dm.Pasta().Paginas()[1]);
  EXPECT_EQ(dm.FindPage("Emp2"), nullptr);

  // The block starting at row 3 ends at the last row holding "..." in the
  // replication column A.
  dm.FColunaReplicacao = 0;
  EXPECT_EQ(dm.InicioProximaReplicacao(2), 4);
  EXPECT_EQ(dm.InicioProximaReplicacao(6), 6);

  // The template pasted into the current page, its heights and widths after it.
  dm.SetPaginaAtual(1);
  TnPagina& destino = dm.DestinoAsTable();
  ASSERT_EQ(&destino, &dm.Pasta().Paginas()[1]);
  dm.SpreadSheetDataToClipboardData(dm.LayoutAsTable(), {0, dm.LayoutAsTable().UltimaLinha()});
  dm.ClipboardDataToSpreadSheet(destino, 0);
  dm.CopiarLinhasOrigemParaDestino();
  dm.SincronizarColunasOrigemDestino();
  EXPECT_EQ(destino.Altura(3), 16);
  EXPECT_EQ(destino.Larguras().at(2), 40);

  // The block of rows 3 to 5 repeated below itself: its references follow it.
  destino.InserirLinhas(5, 3, destino.Altura(4));
  dm.SpreadSheetDataToClipboardData(destino, {2, 4});
  dm.ClipboardDataToSpreadSheet(destino, 5);
  EXPECT_EQ(destino.Texto(6, 1), "=B6+1");
  EXPECT_EQ(destino.Texto(9, 1), "=SUM(B3:B5)");
  dm.Recalcular();
  dm.TirarFormulas();
  EXPECT_EQ(destino.Texto(5, 1), "10");
  EXPECT_EQ(destino.Texto(6, 1), "11");
  EXPECT_EQ(destino.Texto(9, 1), "21");
  EXPECT_EQ(dm.LayoutAsTable().Texto(2, 1), "=C3*2");  // only the current page is frozen
}

TEST(DMPlanilha, QuebraEModoDaPlanilha) {
  TnQuebra raiz;
  raiz.Adicionar("CODIGOEMPRESA", 1);
  auto estab = raiz.NewQuebra("CODIGOESTAB", 2);
  auto contrato = estab->NewQuebra("CODIGOFUNCCONTR", 35);
  EXPECT_EQ(raiz.GetIndexFieldNames(), "CODIGOEMPRESA");
  EXPECT_EQ(contrato->GetIndexFieldNames(), "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
  ASSERT_EQ(contrato->GetValores().size(), 3u);
  EXPECT_EQ(contrato->GetValores()[2].second.ComoString(), "35");

  EXPECT_EQ(ModoPlanilhaDoHost(), 1);  // neither the HTTP executable nor the switch
  SetActionPowerInfo("TnPlanilhaTeste", 2);
  EXPECT_EQ(ModoActionPowerInfo("TnPlanilhaTeste"), 2);
  EXPECT_EQ(ModoActionPowerInfo("TnOutra"), 0);
}

// The cancel flag and the progress frame's total cleared for the next step.
TEST(DMPlanilha, CancelamentoEContadorDoProgresso) {
  TnDMPlanilha dm;
  EXPECT_FALSE(dm.Cancelado());
  dm.GetProgresso().ConfigurarBtnCancel([&dm] { dm.Cancelar(); });
  dm.Cancelar();
  EXPECT_TRUE(dm.Cancelado());
  dm.GetProgresso().IncProgressoTotal("Emp: 1 recalc", 100);
  dm.GetProgresso().LimparExibirCountTotal();
  EXPECT_EQ(dm.GetProgresso().Total(), 0);
  EXPECT_EQ(dm.GetProgresso().Posicao(), 0);
  EXPECT_EQ(dm.GetProgresso().Texto(), "Emp: 1 recalc");
}

// The web grid's side: a template received is read strictly before it is
// kept, a cell's text edited is recalculated, and the workbook goes out
// with each cell's text, shown value and kind.
TEST(DMPlanilha, ModeloRecebidoECelulaEditada) {
  TnDMPlanilha dm;
  EXPECT_THROW(dm.ReceberModelo(R"({"paginas":[})", "x.json"), std::invalid_argument);
  dm.ReceberModelo(kModelo, "custos.json");
  dm.CarregarPasta(kModelo);
  dm.EditarCelula(0, "C3", "6");
  EXPECT_EQ(dm.Pasta().Paginas()[0].Celula(2, 1)->valor.Exibir(), "12");
  EXPECT_EQ(dm.Pasta().Paginas()[0].Celula(6, 1)->valor.Exibir(), "25");  // SUM(B3:B5): 12 + 13
  EXPECT_EQ(dm.GetcxSpreadSheetBook().Tag(), nullptr);  // set only while it recalculates
  const std::string exibida = dm.PastaExibidaJSON();
  for (const char* trecho : {R"("B3":{"kind":"number","text":"=C3*2","value":"12"})",
                             R"("A1":{"kind":"text","text":"Empresas","value":"Empresas"})",
                             R"("heights":{"3":18.0,"4":16.0})", R"("widths":{"A":80.0,"C":40.0})",
                             R"("names":[{"name":"Bloco","place":"Modelo!A3:C5"},{"name":"Empresas","place":"Modelo!B1"}])"})
    EXPECT_NE(exibida.find(trecho), std::string::npos) << trecho << "\n" << exibida;
  EXPECT_THROW(dm.EditarCelula(2, "A1", "1"), std::invalid_argument);
  EXPECT_THROW(dm.EditarCelula(0, "$A$1", "1"), std::invalid_argument);
}

}  // namespace
}  // namespace nDMPlanilha_U_test
}  // namespace report
