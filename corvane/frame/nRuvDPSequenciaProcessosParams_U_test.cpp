#include "nRuvDPSequenciaProcessosParams_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {
namespace nRuvDPSequenciaProcessosParams_U_test {

using namespace fw;
using namespace report;
namespace {

// A step process's panel: a required date, a combo, a free text and a result.
void MontarPainel(TnpqPowerParam& p) {
  p.AddItem("pCompetencia", "Competência", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  p.AddItem("pTipo", "Tipo", {TnTipoCampo::String, 1}, TnControleParam::Combo).SetNomesValores("Mensal=M;Férias=F");
  p.AddItem("pObs", "Observação", {TnTipoCampo::String, 100}, TnControleParam::Memo);
  p.ParamResultado("rTotal");
}

TEST(RuvParamsSequencia, TextoDaSecaoIdaEVolta) {
  TnpqPowerParam origem;
  MontarPainel(origem);
  origem.SetControlValues("pCompetencia", "01/03/2025");
  origem.SetControlValues("pTipo", "F");
  origem.SetControlValues("pObs", "linha 1\nlinha 2 \\ fim");
  origem.SetResultado("rTotal", 5);
  const std::string secao = SecaoSequencia(3, "TnRuvDPGerarDebitoGPS");
  EXPECT_EQ(secao, "SP3TnRuvDPGerarDebitoGPS");
  const std::string texto = GetParamsToIni(origem, secao);
  EXPECT_EQ(texto, "[SP3TnRuvDPGerarDebitoGPS]\npCompetencia=01/03/2025\npTipo=F\npObs=linha 1\\nlinha 2 \\\\ fim\n");

  // Another section before it and an alias no longer there are passed over.
  TnpqPowerParam destino;
  MontarPainel(destino);
  LoadParamFromText(destino, "[SP3Outro]\npObs=de outro\n" + texto + "pSumiu=1\n", secao);
  EXPECT_EQ(destino.GetControlValues("pCompetencia"), "01/03/2025");
  EXPECT_EQ(destino.GetControlValues("pTipo"), "F");
  EXPECT_EQ(destino.GetControlValues("pObs"), "linha 1\nlinha 2 \\ fim");
  EXPECT_TRUE(LerSecaoIni(texto, "SP9Nada").empty());
}

TEST(RuvParamsSequencia, ValorQueNaoCabeNoItemEhErroDoParametro) {
  TnpqPowerParam p;
  MontarPainel(p);
  try {
    LoadParamFromText(p, "[S]\npCompetencia=31/02/2025\n", "S");
    ADD_FAILURE();
  } catch (const EnParam& e) {
    EXPECT_EQ(e.Alias(), "pCompetencia");
  }
}

TEST(RuvParamsSequencia, EditorCopiaOpcionalCarregaEGrava) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnRuvDPSequenciaProcessosParams editor;
  editor.AfterConstruction();
  std::string gravado;
  editor.SetOnSaveParams([&](const std::string& t) { gravado = t; });

  TnpqPowerParam origem;
  MontarPainel(origem);
  editor.MakeParams(origem, "[SP1X]\npTipo=M\n", "SP1X");
  EXPECT_EQ(editor.PegarSectionAtual(), "SP1X");
  ASSERT_TRUE(editor.Painel());
  EXPECT_FALSE(editor.Painel()->TemParam("rTotal"));
  EXPECT_EQ(editor.Painel()->GetControlValues("pTipo"), "M");
  origem.SetControlValues("pObs", "só na origem");
  EXPECT_EQ(editor.Painel()->GetControlValues("pObs"), "");  // a copy

  // Values common to all companies: the required date may stay empty.
  editor.Painel()->SetControlValues("pObs", "comum");
  EXPECT_TRUE(editor.Processar());
  EXPECT_EQ(gravado, "[SP1X]\npTipo=M\npObs=comum\n");

  editor.ClearParams();
  EXPECT_FALSE(editor.Painel());
  EXPECT_EQ(editor.PegarSectionAtual(), "");
}

}  // namespace
}  // namespace nRuvDPSequenciaProcessosParams_U_test
}  // namespace corvane
