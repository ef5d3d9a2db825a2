/*
 * Drives the automated run's step grid, its message detail and the produced-documents module
 * through the same module calls a screen would use, on the demo company's data. The fixture
 * selects that company before each case. Its two helpers flatten a dataset into one line of text,
 * so a single comparison covers row count, order and content. Cases either write through the
 * payroll step control or seed rows first, then open the module and compare what it shows with
 * what the tables hold.
 */
#include "nRuvDMCalcAutoEtapaEmp_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"

namespace corvane {
namespace nRuvDMCalcAutoEtapaEmp_U_test {

using namespace fw;
namespace {

// An automated run of configuration 1 over the demo company.
class TnRunTeste : public payroll::ITnCalcAutoFolha {
 public:
  // The three answers describe the run to the step control: an automated one, of configuration 1,
  // over company 1 alone. The rows written in the grid test belong to whatever is returned here.
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 1; }
  std::vector<int> Empresas() const override { return {1}; }
};

class CalcAutoEtapaEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised inside the base SetUp ends only that function, so control comes back here.
    // Without this check the demo selection would still run for a test that is already skipped.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // "seq:step:status caption" of every row, in the grid's order.
  static std::string Etapas(TnDMClientDataSet& dm) {
    // Walks the whole dataset and leaves it at Eof, so a caller that needs a current row has to
    // position it again. The status goes through the field's own value list: a stored 3 comes out
    // as "Rejeitado", and a value missing from the list as "?" instead of failing the walk. One
    // row reads "2:7:Rejeitado;".
    std::string texto;
    TnClientDataSet& ds = dm.nClientDataSet();
    const TnNomesValores& status = dm.GetDefinicao("STATUS").NomesValores();
    for (ds.First(); !ds.Eof(); ds.Next())
      texto += ds.FieldByName("SEQ").ComoString() + ":" + ds.FieldByName("ETAPA").ComoString() + ":" +
               status.LegendaDoValor(ds.FieldByName("STATUS").ComoString()).value_or("?") + ";";
    return texto;
  }
  // Walking the detail moves the detail's cursor only; the step that is current in the master
  // stays where it was.
  static std::string Mensagens(TnDMClientDataSet& dm) {
    std::string texto;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      texto += ds.FieldByName("SEQMENSAGEM").ComoString() + ":" + ds.FieldByName("MENSAGEM").ComoString() + ";";
    return texto;
  }
};

TEST_P(CalcAutoEtapaEmpTeste, ClassesNoMenu) {
  ConferirFatos({"TnRuvDMCalcAutoEtapaEmp", "01 Cadastros", "Controle de erros, Calculo automatizado", 131,
                 TnDireitoClasse::NaoControlado, kTipoClasseCadastro, "CODIGOCONFIG;CODIGOEMPRESA;SEQ"});
  ConferirFatos({"TnRuvDMCalcAutoEtapaEmpMensagem", "04 Cálculo", "Mensagens das Etapas do Cálculo Auto Folha", 10,
                 TnDireitoClasse::NaoControlado, kTipoClasseCadastro, "CODIGOCONFIG;CODIGOEMPRESA;SEQ;SEQMENSAGEM"});
  // One key list serves both classes of the documents grid. The two entries below differ in class
  // name, access right and class kind alone.
  const char* chaveArquivos = "CODIGOCONFIG;CODIGOEMPRESA;CODIGOESTAB;COMPETENCIA;ETAPA;NOMERELATORIO";
  ConferirFatos({"TnRuvDMCalcAutoArqVanta", "01 Cadastros\\000 Consulta", "CalcAutoArqVanta", 1,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, chaveArquivos});
  ConferirFatos({"TnRuvDCCalcAutoArqVanta", "01 Cadastros\\000 Consulta", "CalcAutoArqVanta", 1,
                 TnDireitoClasse::NaoControlado, kTipoClasseConsulta, chaveArquivos});
  // The step forms' lookups are their own grids: no twin of either.
  for (const char* twin : {"TnRuvDCCalcAutoEtapaEmp", "TnRuvDCCalcAutoEtapaEmpMensagem"})
    EXPECT_EQ(std::find(ClassesDoPacote().begin(), ClassesDoPacote().end(), twin), ClassesDoPacote().end()) << twin;
}

// The grid lists what the runs' step control writes, read only: a GPS step
// that fails is "Rejeitado" beside the demo run's steps.
TEST_P(CalcAutoEtapaEmpTeste, GradeSoLeituraDoQueAExecucaoGrava) {
  payroll::TnRuvCalcAutoEtapaEmp& controle = payroll::ControleCalcAutoEtapaEmp();
  // The control is reached by reference and keeps the run it is given. It needs one before the
  // status update, which has to know the configuration and companies, and it is set back to null
  // afterwards so that this run does not stay attached to it.
  controle.SetCalcAutoFolha(std::make_shared<TnRunTeste>());
  controle.AtualizarStatusEtapaConfig(1, payroll::kEtapaCalcAutoGPS, payroll::kStatusEtapaRejeitado,
                                      "GPS sem código de pagamento.");
  controle.SetCalcAutoFolha(nullptr);
  auto& dm = Abrir<TnRuvDMCalcAutoEtapaEmp>("TnRuvDMCalcAutoEtapaEmp");
  // Step 4 appears twice, as SEQ 1 with success and as SEQ 3 with the rejection just written: the
  // new outcome is a row of its own and the earlier one stays. The module is opened after the
  // write, so its rows already include it.
  EXPECT_EQ(Etapas(dm), "1:4:Sucesso;2:7:Rejeitado;3:4:Rejeitado;");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(acao)) << NomeDataSetAction(acao);
  // Disabled actions alone would not stop code that reaches the dataset directly, so Append and
  // Edit are tried on it as well. Erro gives the message of the failure and an empty text when
  // there is none; the count below confirms that the table still holds three rows.
  EXPECT_NE(Erro(dm, [&] { dm.nClientDataSet().Append(); }), "");
  EXPECT_NE(Erro(dm, [&] { dm.nClientDataSet().Edit(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCAUTOETAPAEMP"), "3;");
  EXPECT_EQ(dm.GetDefinicao("STATUS").NomesValores().Escrever(";"),
            "Pendente=0;Processando=1;Advertência=2;Rejeitado=3;Sucesso=4;Todos=5");
}

// "Mensagem" shows the messages of the current step only, in their order.
TEST_P(CalcAutoEtapaEmpTeste, MensagensDaEtapaAtual) {
  // Same company and SEQ as the step opened below, but configuration 2. If CODIGOCONFIG dropped
  // out of the link, this text would turn up among the messages compared further down.
  Semear("CALCAUTOETAPAEMPMENSAGEM", {{"CODIGOCONFIG", TnValor(2)},
                                      {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                      {"SEQ", TnValor(2)},
                                      {"SEQMENSAGEM", TnValor(1)},
                                      {"MENSAGEM", TnValor(std::string("De outra configuração"))}});
  auto& dm = Abrir<TnRuvDMCalcAutoEtapaEmp>("TnRuvDMCalcAutoEtapaEmp");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.First();
  // Moves off the first row on purpose: the second step is the one with messages, and the detail
  // has to follow the current row, not the first.
  ds.Next();
  ASSERT_EQ(ds.FieldByName("SEQ").ComoString(), "2");
  // Actions are found under the prefix "act" plus the registered name, here
  // "actnActAbrirMensagem".
  ExecutarAcaoModulo(dm, std::string("act") + kActAbrirMensagem);
  // Has to stop the test when it fails, because the next line takes element 0 of the list.
  ASSERT_EQ(dm.Detalhes().size(), 1u);
  TnDMClientDataSet& mensagens = *dm.Detalhes()[0];
  EXPECT_EQ(Mensagens(mensagens),
            "1:Sindicato sem código de entidade sindical informado.;2:Guia sindical dos funcionários não gerada.;");
  EXPECT_NE(Erro(mensagens, [&] { mensagens.nClientDataSet().Append(); }), "");
  EXPECT_FALSE(mensagens.EstadoCampo("SEQ").visible);
  // The face is asked to show them too (the command line prints the `show`).
  const auto pedido = RetirarPedidoCadastro(dm);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->classe, "TnRuvDMCalcAutoEtapaEmpMensagem");
  // The request carries the link fields as name and text pairs, taken from the row that was
  // current when the action ran: configuration 1, company 1, SEQ 2.
  EXPECT_EQ(pedido->chave, (std::vector<std::pair<std::string, std::string>>{
                               {"CODIGOCONFIG", "1"}, {"CODIGOEMPRESA", "1"}, {"SEQ", "2"}}));
  // Only the master moves here. The detail opened for SEQ 2 must turn empty by itself, since SEQ 1
  // has no messages.
  ds.First();
  EXPECT_EQ(Mensagens(mensagens), "");
  const TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kActAbrirMensagem);
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Caption(), "Mensagem");
  EXPECT_EQ(acao->Hint(), "Abrir mensagens");
  EXPECT_EQ(acao->ShortCut(), "Ctrl+X");
  EXPECT_EQ(acao->ImageIndex(), 45);
  EXPECT_EQ(acao->Categoria(), "Actions Tavirel");
  EXPECT_TRUE(acao->CriarHTTP());
}

// A produced document's automatic delivery is the person's to switch, as a
// logical value; its company must exist.
TEST_P(CalcAutoEtapaEmpTeste, ArquivoDaExecucaoTrocaEnvioAutomatico) {
  auto& dm = Abrir("TnRuvDMCalcAutoArqVanta");
  TnClientDataSet& ds = dm.nClientDataSet();
  // The edits below act on the current record, so the test stops here unless the demo data holds
  // exactly one document.
  ASSERT_EQ(ds.RecordCount(), 1);
  ds.Edit();
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.FieldByName("ENVIAAUT").DefinirValor(std::string("S"));
                   dm.Gravar();
                 }),
            "ENVIAAUT: Valor lógico inválido!");
  ds.Edit();
  EXPECT_EQ(Erro(dm,
                 [&] {
                   // Goes through the field as typed text, unlike the direct assignment above, and
                   // "0" is accepted where "S" was refused. The query that follows reads the table
                   // itself, so it proves the value was saved and not merely held in the dataset.
                   DigitarCampo(dm, "ENVIAAUT", "0");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT ENVIAAUT FROM CALCAUTOARQVANTA"), "0;");
  EXPECT_FALSE(dm.EstadoCampo("CODIGOEMPRESA").visible);
}

// The cases are TEST_P, which run only for an instantiated suite; a case added above is covered by
// this same line.
TAVIREL_NOS_DOIS_MOTORES(CalcAutoEtapaEmpTeste);

}  // namespace
}  // namespace nRuvDMCalcAutoEtapaEmp_U_test
}  // namespace corvane
