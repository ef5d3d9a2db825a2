#include "nRuvDMRescisaoRateio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRescisaoDemoTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRescisaoRateio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Daniel's termination in the demo (contract 51, sequence 1), dismissed on
// 28/02/2025 and paid 10/03/2025; two other companies of the demo company:
// a work and a service taker.
constexpr int kContratoDaniel = 51;
constexpr int kObra = 9001;
constexpr int kTomador = 9002;

class RescisaoRateioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    for (const auto& [codigo, tipo] : {std::pair{kObra, 1}, std::pair{kTomador, 2}}) {
      Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo},
                              {"NOMEOUTEMP", "Outra " + std::to_string(codigo)},
                              {"TIPOOUTEMP", tipo},
                              {"TIPOINSCR", 2}});
      Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
    }
    Esvaziar({"RESCISAORATEIO"});
  }
  void Chaves(const char* utilRateio, const char* rateioGerencial, const char* utilCalcProf = "0") {
    Contexto().SetarValorExternalVar("gUtilRateio", utilRateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", rateioGerencial);
    Contexto().SetarValorExternalVar("gUtilCalcProf", utilCalcProf);
  }
  void Linha(int contrato, int sequencia, int evento, int seq, int origem = 1) {
    Semear("RESCISAORATEIO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOFUNCCONTR", contrato},
                              {"COMPLEMENTAR", sequencia},
                              {"CODIGOEVENTO", evento},
                              {"SEQ", seq},
                              {"BASEEVENTO", Dec("4500")},
                              {"REFEREVENTO", Dec("30")},
                              {"VALOREVENTO", Dec("1500.00")},
                              {"ORIGEMDADO", origem}});
  }
  static std::string Itens(TnClientDataSet& ds) {
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "/" + ds.FieldByName("COMPLEMENTAR").ComoString() + "/" +
           ds.FieldByName("CODIGOEVENTO").ComoString() + ";";
    return r;
  }
};

// With both kinds of apportionment on, a row names a cost centre and another
// company or neither, and the company is no work; with either off, or while
// importing, nothing of it is checked.
TEST_P(RescisaoRateioTeste, CentroDeCustoEOutraEmpresaPelasChaves) {
  struct Caso {
    const char* nome;
    const char* utilRateio;
    const char* rateioGerencial;
    bool importacao;
    const char* centro;
    const char* outra;
    std::string erro;
    int origem;
  };
  const std::string tipoInvalido = std::string("CODIGOOUTEMP: ") + kMsgTipoOutraEmpresaRateio;
  const std::vector<Caso> casos = {
      {"ligadas, só a outra empresa", "1", "1", false, "", "9002", kMsgCentroCustoEOutraEmpresa, 0},
      {"ligadas, só o centro de custo", "1", "1", false, "15", "", kMsgCentroCustoEOutraEmpresa, 0},
      {"ligadas, os dois", "1", "1", false, "15", "9002", "", 2},
      {"ligadas, nenhum", "1", "1", false, "", "", "", 2},
      {"ligadas, uma obra", "1", "1", false, "15", "9001", tipoInvalido, 0},
      {"ligadas, empresa que não é da empresa", "1", "1", false, "15", "9999",
       "CODIGOOUTEMP: Valor inválido para Outra Empresa!", 0},
      {"rateio por centro de custo desligado, só a outra empresa", "1", "0", false, "", "9002", "", 2},
      {"rateio por centro de custo desligado, uma obra", "1", "0", false, "", "9001", "", 2},
      {"rateio em outra empresa desligado, só o centro de custo", "0", "1", false, "15", "", "", 2},
      {"importação, só a outra empresa", "1", "1", true, "", "9002", "", 3},
  };
  int seq = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Chaves(c.utilRateio, c.rateioGerencial);
    auto& dm = Abrir<TnRuvDMRescisaoRateio>("TnRuvDMRescisaoRateio");
    dm.SetImportacao(c.importacao);
    ++seq;
    TnParesCampo campos = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                           {"CODIGOEVENTO", "1"},  {"SEQ", std::to_string(seq)}};
    if (*c.centro) campos.push_back({"CODIGOCENTROCUSTO", c.centro});
    if (*c.outra) campos.push_back({"CODIGOOUTEMP", c.outra});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro);
    EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM RESCISAORATEIO WHERE SEQ = " + std::to_string(seq)),
              c.origem ? std::to_string(c.origem) + ";" : "");
    dm.SetImportacao(false);
    DestruirDMDefinitivo("TnRuvDMRescisaoRateio");
  }
}

// A calculated row corrected by hand stays calculated.
TEST_P(RescisaoRateioTeste, LinhaCalculadaAlteradaContinuaCalculada) {
  Chaves("0", "0");
  Linha(kContratoDaniel, 1, 1, 1);
  auto& dm = Abrir<TnRuvDMRescisaoRateio>("TnRuvDMRescisaoRateio");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 1}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              dm.nClientDataSet().FieldByName("VALOREVENTO").DefinirValor(Dec("1600.00"));
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO, ORIGEMDADO FROM RESCISAORATEIO"), "1600.00,1;");
}

// Each column of an apportionment shows when the company apportions that way.
TEST_P(RescisaoRateioTeste, ColunasPelasChaves) {
  struct Caso {
    const char* utilRateio;
    const char* rateioGerencial;
    const char* utilCalcProf;
    bool centro, outra, tipoAula;
  };
  for (const Caso& c : {Caso{"1", "1", "1", true, true, true}, Caso{"0", "1", "0", true, false, false},
                        Caso{"1", "0", "0", false, true, false}, Caso{"0", "0", "1", false, false, true}}) {
    SCOPED_TRACE(std::string(c.utilRateio) + c.rateioGerencial + c.utilCalcProf);
    Chaves(c.utilRateio, c.rateioGerencial, c.utilCalcProf);
    for (const char* classe : {"TnRuvDMRescisaoRateio", "TnRuvDCRescisaoRateio"}) {
      SCOPED_TRACE(classe);
      auto& dm = Abrir<TnDMClientDataSet>(classe);
      EXPECT_EQ(dm.EstadoCampo("CODIGOCENTROCUSTO").visible, c.centro);
      EXPECT_EQ(dm.EstadoCampo("CODIGOOUTEMP").visible, c.outra);
      EXPECT_EQ(dm.EstadoCampo("CODIGOPROFTIPOAULA").visible, c.tipoAula);
      DestruirDMDefinitivo(classe);
    }
  }
}

// The list of other companies leaves the works out; the screen hides the
// engine's totals and bases, which the lookup lists.
TEST_P(RescisaoRateioTeste, ObrasForaDaListaETotaisForaDaTela) {
  Chaves("1", "1");
  Linha(kContratoDaniel, 1, 1, 1);
  Linha(kContratoDaniel, 1, 5030, 1);
  auto& dm = Abrir<TnRuvDMRescisaoRateio>("TnRuvDMRescisaoRateio");
  EXPECT_EQ(dm.FiltroLookup("CODIGOOUTEMP"), kFiltroOutraEmpresaRateio);
  EXPECT_EQ(dm.FiltroLookup("CODIGOEVENTO"), "");
  EXPECT_EQ(Itens(dm.nClientDataSet()), "51/1/1;");
  auto& dc = Abrir<TnRuvDCRescisaoRateio>("TnRuvDCRescisaoRateio");
  EXPECT_EQ(Itens(dc.nClientDataSet()), "51/1/1;51/1/5030;");
  const auto indices = dc.nClientDataSet().IndexNames();
  EXPECT_NE(std::find(indices.begin(), indices.end(), kIndiceNomeRescisaoRateio), indices.end());
}

// The selection by termination date: the row's termination, a normal one by
// its date, a complementary one by its payment date; the web client's list
// also keeps to the ordinary pay items.
TEST_P(RescisaoRateioTeste, SelecaoPelaDataDaRescisao) {
  teste::SemearComplementarDaniel(Conexao(), 3, "15/04/2025");
  Linha(kContratoDaniel, 1, 1, 1);
  Linha(kContratoDaniel, 1, 5030, 1);
  Linha(kContratoDaniel, 2, 1, 1);
  Linha(kContratoDaniel, 3, 1, 1);  // of no termination
  const TnNomeSelecao selecao{"DataResc_MAIORIGUAL", "DataResc", ">="};
  struct Caso {
    const char* data;
    bool soItensComuns;
    const char* linhas;
  };
  for (const Caso& c : {Caso{"01/02/2025", false, "1/1;1/5030;2/1;"}, Caso{"01/02/2025", true, "1/1;2/1;"},
                        Caso{"01/03/2025", false, "2/1;"}, Caso{"16/04/2025", false, ""}}) {
    SCOPED_TRACE(std::string(c.data) + (c.soItensComuns ? " web" : ""));
    auto ds = Conexao().Abrir("SELECT T.COMPLEMENTAR, T.CODIGOEVENTO FROM RESCISAORATEIO T WHERE " +
                                  CondicaoDataRescisaoDoRateio(selecao, "T", c.soItensComuns) +
                                  " ORDER BY T.COMPLEMENTAR, T.CODIGOEVENTO",
                              {{"DataResc_MAIORIGUAL", Data(c.data)}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->FieldByName("COMPLEMENTAR").ComoString() + "/" + ds->FieldByName("CODIGOEVENTO").ComoString() + ";";
    EXPECT_EQ(r, c.linhas);
  }
  auto& dm = Abrir<TnRuvDMRescisaoRateio>("TnRuvDMRescisaoRateio");
  EXPECT_EQ(dm.CondicaoSelecao(selecao, "T"), CondicaoDataRescisaoDoRateio(selecao, "T", false));
  auto& dc = Abrir<TnRuvDCRescisaoRateio>("TnRuvDCRescisaoRateio");
  EXPECT_EQ(dc.CondicaoSelecao(selecao, "T"), CondicaoDataRescisaoDoRateio(selecao, "T", false));
  teste::ApagarComplementarDaniel(Conexao());
}

// The termination screen's apportionment action opens the rows of the
// termination the person stands on.
TEST_P(RescisaoRateioTeste, AcaoDaRescisaoAbreORateioDaRescisao) {
  Chaves("1", "1");
  teste::SemearComplementarDaniel(Conexao(), 3, "15/04/2025");
  Linha(kContratoDaniel, 1, 1, 1);
  Linha(kContratoDaniel, 2, 1, 1);
  auto& rescisao = Abrir<TnRuvDMRescisao>("TnRuvDMRescisao");
  ASSERT_TRUE(rescisao.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1}));
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(rescisao, kActRateioRescisao); }), "");
  auto* rateio = dynamic_cast<TnRuvDMRescisaoRateio*>(FindGlobalDataModule("TnRuvDMRescisaoRateio"));
  ASSERT_NE(rateio, nullptr);
  EXPECT_EQ(rateio->DmMaster(), &rescisao);
  EXPECT_EQ(Itens(rateio->nClientDataSet()), "51/1/1;");
  teste::ApagarComplementarDaniel(Conexao());
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoRateioTeste);

}  // namespace
}  // namespace nRuvDMRescisaoRateio_U_test
}  // namespace corvane
