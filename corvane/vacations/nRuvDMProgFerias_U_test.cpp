#include "nRuvDMProgFerias_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "nSelecaoProgFerias_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMProgFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(ProgFeriasMenu, AcaoComCategoriaLegendaOrdemSeparadorEAreaDeTrabalho) {
  ConferirAcoes({{"TnRuvDMProgFerias", "02 Funcionários\\050 Férias", "Programação", 100, true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMProgFerias")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMProgFerias");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
  EXPECT_TRUE(MetodoCloudRegistrado("TnRuvDMProgFerias", "BuscarFimProgFeriasCloudAjax"));
}

// A batch that keeps what it would send, in the order sent.
struct TnLoteKivFalso : ITnSincronizaKivFerias {
  static inline std::vector<std::string> enviados;
  std::vector<std::string> fila;
  void Add(const TnFerias& f) override {
    fila.push_back(std::to_string(f.CodigoFuncContr) + " " + f.DataInicialFerias.ParaTextoBR() + " " +
                   f.DataPgto.ParaTextoBR());
  }
  void Clear() override { fila.clear(); }
  int Count() const override { return static_cast<int>(fila.size()); }
  bool PodeSincronizar() const override { return !fila.empty(); }
  void Sincronizar(const TnTratarRetornoKiv& tratar) override {
    for (const std::string& f : fila) enviados.push_back(f);
    tratar("ok", true, {});
  }
};

// The schedule made by hand (not through the registry, which gives its facts).
class TstProgFeriasAvulsa : public TnRuvDMProgFerias {
 public:
  std::string TabelaPrincipal() const override { return "PROGFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM PROGFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.INICPROGFERIAS";
  }
};

// The demo company: Bruno (contract 2) with his open period from 03/06/2024
// and 30 days of right, no schedule row of his.
class ProgFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMProgFerias& Prog() { return Abrir<TnRuvDMProgFerias>("TnRuvDMProgFerias"); }
  static std::string D(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR();
  }
  // Bruno's row: 20 days from Monday 04/08/2025, 10 sold at the end (typed
  // as a person does, not posted).
  static void TiparBruno(TnRuvDMProgFerias& dm, const char* inicio = "04/08/2025", const char* dias = "20",
                         const char* abono = "10") {
    dm.nClientDataSet().Append();
    for (auto [campo, texto] : std::vector<std::pair<const char*, const char*>>{
             {"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"INICPROGFERIAS", inicio}, {"DIASFERIAS", dias},
             {"DIASABONO", abono}})
      DigitarCampo(dm, campo, texto);
  }
  std::string DatasGravadas() {
    return Linhas("SELECT DATA FROM PROGFERIASDIASDESCON WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 ORDER BY DATA");
  }
};

TEST_P(ProgFeriasTeste, ChavePesquisaSelecaoERelatorios) {
  TnRuvDMProgFerias& dm = Prog();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS");
  EXPECT_EQ(dm.CamposPesquisaChave(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;FimProgFerias_MAIORIGUAL;DataDem_MAIORIGUAL");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_STREQ(kRelatoriosProgFerias[1], "*nruvRRAvisoFeriasProgGraf*");
  // The minimum end keeps the rows of an open period, on the statement's alias.
  const auto nomes = LerNomesSelecao("FimProgFerias_MAIORIGUAL");
  ASSERT_EQ(nomes.size(), 1u);
  EXPECT_EQ(dm.CondicaoSelecao(nomes[0], "T"), CondicaoFimProgFeriasPeriodoAberto("T"));
}

// Re-editing a saved row counts its stored days back: the balance shown
// while it is edited unchanged is the one after it was saved (a schedule
// pays nothing, so the period keeps its 30 days), and typed days count
// instead of the stored ones.
TEST_P(ProgFeriasTeste, SaldoNaEdicaoDevolveOsDiasGravados) {
  TnRuvDMProgFerias& dm = Prog();
  TiparBruno(dm, "11/08/2025", "20", "0");
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(TextoStatus(dm, kCapDiasSaldo).texto, "Dias de Saldo: 30,00");
  dm.nClientDataSet().Edit();
  EXPECT_EQ(TextoStatus(dm, kCapDiasSaldo).texto, "Dias de Saldo: 30,00");
  DigitarCampo(dm, "DIASFERIAS", "25");
  EXPECT_EQ(TextoStatus(dm, kCapDiasSaldo).texto, "Dias de Saldo: 25,00");
  dm.Cancelar();
}

// An imported row skips the questions and is never sent to the portal.
TEST_P(ProgFeriasTeste, ImportacaoSemPerguntasNemPortal) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  payroll::DefinirFabricaSincronizaKiv<TnFerias>([] { return std::make_unique<TnLoteKivFalso>(); });
  struct Restaurar {
    ~Restaurar() {
      payroll::DefinirFabricaSincronizaKiv<TnFerias>(nullptr);
      unsetenv("TAVIREL_ENVIAR_KIV");
      TnLoteKivFalso::enviados.clear();
    }
  } restaurar;
  TnLoteKivFalso::enviados.clear();
  TnRuvDMProgFerias& dm = Prog();
  dm.SetImportacao(true);
  Responder({});
  EXPECT_EQ(Erro(dm, [&] {
              TnClientDataSet& ds = dm.nClientDataSet();
              ds.Append();
              for (const auto& [campo, valor] : std::vector<std::pair<const char*, TnValor>>{
                       {"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(2)},
                       {"DATAINICIAL", TnValor(Data("03/06/2024"))}, {"INICPROGFERIAS", TnValor(Data("01/08/2025"))},
                       {"DATAPGTO", TnValor(Data("30/07/2025"))}, {"DIASFERIAS", TnValor(9)},
                       {"FIMPROGFERIAS", TnValor(Data("09/08/2025"))}})
                ds.FieldByName(campo).DefinirValor(valor);
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DIASFERIAS FROM PROGFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), "9;");
  EXPECT_TRUE(TnLoteKivFalso::enviados.empty());
}

// The issue's figures: end, abono date, return and payment of 20 days from
// Monday 04/08/2025 with 10 sold at the end; the summary beside the period.
TEST_P(ProgFeriasTeste, DatasDerivadasDaProgramacao) {
  TnRuvDMProgFerias& dm = Prog();
  TiparBruno(dm);
  EXPECT_EQ(D(dm, "DATAINICIAL"), "03/06/2024");
  EXPECT_EQ(D(dm, "DATAPGTO"), "01/08/2025");
  EXPECT_EQ(D(dm, "DATAABONO"), "24/08/2025");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CONCESSAOABONO").ComoInteger(), kConcessaoAbonoFim);
  EXPECT_EQ(TextoStatus(dm, kCapDiasDireito).texto, "Dias de Direito: 30,00");
  EXPECT_EQ(TextoStatus(dm, kCapDiasSaldo).texto, "Dias de Saldo: 0,00");
  EXPECT_EQ(TextoStatus(dm, kCapReciboFeriasProg).texto, "Recibo de Férias: Sem Recibo");
  EXPECT_EQ(TextoStatus(dm, kCapSituacaoPeriodo).texto, "Situação do Período: Aberto");
  Responder({"Sim"});  // the union-discount question of a start on the 4th
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT FIMPROGFERIAS, DATAABONO, DATARETORNOFERIAS, DATAPGTO, SEQRECIBOFERIAS FROM PROGFERIAS "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"),
            "02/09/2025,24/08/2025,25/08/2025,01/08/2025,1;");
}

// The check of a parcel discount without competence, through the module
// (the command line's case of the issue).
TEST_P(ProgFeriasTeste, ParcelasSemCompetencia) {
  TnRuvDMProgFerias& dm = Prog();
  Responder({"Sim", "Sim", "Sim", "Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOFUNCCONTR", "2"},
                           {"DATAINICIAL", "03/06/2024"},
                           {"INICPROGFERIAS", "08/07/2025"},
                           {"DIASFERIAS", "30"},
                           {"DESCONTPARCELA", "1"},
                           {"NUMEROPARCELA", "2"}});
            }),
            "COMPETINICIAL: Competência Inválida!");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
}

// The dates to disregard: written with the row in its save, the end pushed
// one day for each, and deleted with the row.
TEST_P(ProgFeriasTeste, DatasDesconsiderarGravadasEExcluidasComALinha) {
  TnRuvDMProgFerias& dm = Prog();
  TiparBruno(dm, "04/08/2025", "20", "0");
  TnClientDataSet* grade = dm.GradeDatas();
  ASSERT_NE(grade, nullptr);
  for (const char* d : {"07/08/2025", "15/08/2025"}) {
    grade->Append();
    grade->FieldByName("DATA").DefinirValor(TnValor(Data(d)));
    grade->Post();
  }
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(DatasGravadas(), "07/08/2025;15/08/2025;");
  EXPECT_EQ(D(dm, "FIMPROGFERIAS"), "25/08/2025");
  EXPECT_EQ(PegarFimProgFerias(1, 2, 1, Data("03/06/2024"), Data("04/08/2025"), TnDecimal(20), TnDecimal(0)),
            Data("25/08/2025"));
  dm.nClientDataSet().Delete();
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(DatasGravadas(), "");
}

// A date outside the vacation is refused and nothing is written.
TEST_P(ProgFeriasTeste, DataForaDoPeriodoNaoGrava) {
  TnRuvDMProgFerias& dm = Prog();
  TiparBruno(dm, "04/08/2025", "20", "0");
  TnClientDataSet* grade = dm.GradeDatas();
  ASSERT_NE(grade, nullptr);
  grade->Append();
  grade->FieldByName("DATA").DefinirValor(TnValor(Data("24/08/2025")));
  grade->Post();
  Responder({"Sim"});
  EXPECT_THAT(Erro(dm, [&] {
                dm.nClientDataSet().Post();
                dm.Gravar();
              }),
              testing::HasSubstr("24/08/2025 Fora do Período de Férias!"));
  EXPECT_EQ(DatasGravadas(), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
}

// A new row goes to the portal once its save commits; changing only its
// days does not send it again, changing its payment date does.
TEST_P(ProgFeriasTeste, PortalDepoisDeGravar) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  payroll::DefinirFabricaSincronizaKiv<TnFerias>([] { return std::make_unique<TnLoteKivFalso>(); });
  struct Restaurar {
    ~Restaurar() {
      payroll::DefinirFabricaSincronizaKiv<TnFerias>(nullptr);
      unsetenv("TAVIREL_ENVIAR_KIV");
      TnLoteKivFalso::enviados.clear();
    }
  } restaurar;
  TnLoteKivFalso::enviados.clear();
  TnRuvDMProgFerias& dm = Prog();
  TiparBruno(dm, "11/08/2025", "30", "0");
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(TnLoteKivFalso::enviados, std::vector<std::string>{"2 11/08/2025 08/08/2025"});
  TnLoteKivFalso::enviados.clear();
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "DIASFERIAS", "29");
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(TnLoteKivFalso::enviados.empty());
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "DATAPGTO", "07/08/2025");
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(TnLoteKivFalso::enviados, std::vector<std::string>{"2 11/08/2025 07/08/2025"});
}

// The web client's end date: only for the selected company's contracts, by
// the one rule (the stored dates to disregard counted).
TEST_P(ProgFeriasTeste, FimPelaChamadaWeb) {
  TnRuvDMProgFerias& dm = Prog();
  Semear("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                                  {"INICPROGFERIAS", Data("04/08/2025")}, {"SEQRECIBOFERIAS", 1},
                                  {"DATA", Data("07/08/2025")}});
  const std::string pedido =
      R"({"ACodigoEmpresa":1,"ACodigoFuncContr":2,"ASeqReciboFerias":1,"ADataInicial":"03/06/2024",)"
      R"("AInicProgFerias":"04/08/2025","ADiasFerias":20,"ADiasAbono":10})";
  EXPECT_EQ(BuscarFimProgFeriasCloudAjax(dm, pedido), R"({"FimProgFerias":"2025-09-03"})");
  for (const char* outro : {R"({"ACodigoEmpresa":2,"ACodigoFuncContr":2,"AInicProgFerias":"04/08/2025"})",
                            R"({"ACodigoEmpresa":1,"ACodigoFuncContr":999,"AInicProgFerias":"04/08/2025"})"})
    EXPECT_EQ(Erro([&] { BuscarFimProgFeriasCloudAjax(dm, outro); }), "Sem permissão: Programação Férias") << outro;
}

// With the form gone the module keeps computing and never reaches the grid.
TEST_P(ProgFeriasTeste, SemFormularioNaoHaGrade) {
  TnRuvDMProgFerias& dm = Prog();
  ASSERT_NE(dm.GradeDatas(), nullptr);
  dm.DoFormDestroy();
  EXPECT_EQ(dm.GradeDatas(), nullptr);
  TiparBruno(dm, "04/08/2025", "20", "10");
  EXPECT_EQ(D(dm, "DATAABONO"), "24/08/2025");
  dm.Cancelar();
}

// In cloud mode the web client's expressions stand for the rules: the end
// by the one rule (the stored dates to disregard counted), no grid.
TEST_P(ProgFeriasTeste, ExpressoesDoWebClientEmModoCloud) {
  Semear("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                                  {"INICPROGFERIAS", Data("04/08/2025")}, {"SEQRECIBOFERIAS", 1},
                                  {"DATA", Data("07/08/2025")}});
  TstProgFeriasAvulsa dm;
  dm.SetHeadless(true);
  dm.SetCloud(true);
  dm.AfterConstruction();
  EXPECT_EQ(dm.GradeDatas(), nullptr);
  EXPECT_EQ(dm.GetDefinicao("FIMPROGFERIAS").Expressao(TnSlotExpressao::Valor),
            "EXTERNO(\"PEGARFIMPROGFERIAS\",[CODIGOEMPRESA,CODIGOFUNCCONTR,SEQRECIBOFERIAS,DATAINICIAL,"
            "INICPROGFERIAS,DIASFERIAS,DIASABONO])");
  EXPECT_EQ(dm.GetDefinicao("DATAABONO").Expressao(TnSlotExpressao::Clear), "IGUAL(CONCESSAOABONO,2)");
  dm.nClientDataSet().Append();
  for (auto [campo, texto] : std::vector<std::pair<const char*, const char*>>{{"CODIGOEMPRESA", "1"},
                                                                              {"CODIGOFUNCCONTR", "2"},
                                                                              {"DATAINICIAL", "03/06/2024"},
                                                                              {"INICPROGFERIAS", "04/08/2025"},
                                                                              {"DIASFERIAS", "20"},
                                                                              {"DIASABONO", "10"}})
    DigitarCampo(dm, campo, texto);
  EXPECT_EQ(D(dm, "FIMPROGFERIAS"), "03/09/2025");
  EXPECT_EQ(dm.DatasDesconsiderar(), std::vector<TnData>{Data("07/08/2025")});
  dm.nClientDataSet().Cancel();
  dm.DataModuleDestroy();
}

TAVIREL_NOS_DOIS_MOTORES(ProgFeriasTeste);

}  // namespace
}  // namespace nRuvDMProgFerias_U_test
}  // namespace corvane
