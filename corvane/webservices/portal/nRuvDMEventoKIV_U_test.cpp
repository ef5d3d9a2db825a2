#include "nRuvDMEventoKIV_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDCEventoKIVWeb_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoKIV_U_test {

using namespace fw;
namespace {

// The demo offers pay item 100 at every establishment of company 1; 953 is
// its worker-credit loan item (structure 97.05.03).
class EventoKIVTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // A second establishment of the demo company.
    Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", std::string("Filial Dois")}});
    SelecionarDemo();
  }
  TnRuvDMEventoKIV& Modulo() { return Abrir<TnRuvDMEventoKIV>("TnRuvDMEventoKIV"); }
  std::string Incluir(const char* evento, const char* estab) {
    TnRuvDMEventoKIV& dm = Modulo();
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOEVENTO", evento}};
    if (estab) campos.push_back({"CODIGOESTAB", estab});
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Gravadas() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOEVENTO, SEQ, CODIGOESTAB FROM EVENTOKIV ORDER BY CODIGOEVENTO, SEQ");
  }
};

// The menu items, kinds and keys of the three classes.
TEST_P(EventoKIVTeste, FatosDasClasses) {
  ConferirFatos({"TnRuvDMEventoKIV", "01 Cadastros\\120 Kiv", "Eventos por Empresa Kiv", 10, TnDireitoClasse::Proprio,
                 1, "CODIGOEMPRESA;CODIGOEVENTO;SEQ"});
  ConferirFatos({"TnRuvDCEventoKIV", "01 Cadastros\\00 Consultas\\030 Eventos", "Eventos por Empresa - Kiv", 10,
                 TnDireitoClasse::NaoControlado, 2});
  ConferirFatos({"TnRuvDCEventoKIVWeb", "01 Cadastros\\00 Consultas\\030 Eventos", "Evento - KIV", 10,
                 TnDireitoClasse::NaoControlado, 2});
  for (const char* classe : {"TnRuvDMEventoKIV", "TnRuvDCEventoKIV", "TnRuvDCEventoKIVWeb"})
    EXPECT_EQ(Abrir(classe).PegarVerificaSelecao(), "CodigoEmpresa") << classe;
  TnRuvDMEventoKIV& dm = Modulo();
  EXPECT_FALSE(dm.EstadoCampo("SEQ").visible);
}

// A pay item once per company and establishment; the stored row saved again
// is not its own duplicate; the payroll-loan items are refused.
TEST_P(EventoKIVTeste, ChaveDuplicadaEEmprestimo) {
  EXPECT_EQ(Incluir("100", "1"), "");
  EXPECT_EQ(Incluir("100", "1"), kMsgChaveDuplicadaEventoKIV);
  EXPECT_EQ(Incluir("100", nullptr), kMsgChaveDuplicadaEventoKIV);  // the demo's row for every establishment
  EXPECT_EQ(Incluir("100", "2"), "");
  EXPECT_EQ(Incluir("953", "1"),
            "CODIGOEVENTO: Não é permitido lançamentos de Empréstimo Crédito do Trabalhador, \r\n utilize a rotina "
            "específica.");
  EXPECT_EQ(Gravadas(), "1,100,1,;1,100,2,1;1,100,3,2;");

  TnRuvDMEventoKIV& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  dm.Refresh();
  ASSERT_TRUE(ds.Locate("SEQ", {2}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOESTAB", "1");
              dm.Gravar();
            }),
            "");
  ASSERT_TRUE(ds.Locate("SEQ", {3}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOESTAB", "1");
              dm.Gravar();
            }),
            kMsgChaveDuplicadaEventoKIV);
  EXPECT_EQ(Gravadas(), "1,100,1,;1,100,2,1;1,100,3,2;");
}

// The export is a tool button on the screen's own right; while the export
// process is not installed it does nothing.
TEST_P(EventoKIVTeste, ExportarParaOutrasEmpresas) {
  TnRuvDMEventoKIV& dm = Modulo();
  TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kAcaoExportarEventoKIV);
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Caption(), kCaptionExportarEventoKIV);
  EXPECT_EQ(acao->Hint(), kCaptionExportarEventoKIV);
  EXPECT_EQ(acao->ImageIndex(), 124);
  EXPECT_EQ(acao->ShortCut(), "Ctrl+E");
  EXPECT_TRUE(acao->SemMenu());
  EXPECT_TRUE(acao->ControlaDireito());
  EXPECT_EQ(acao->HashDireito(), GetHashComp("actTnRuvDMEventoKIV"));
  EXPECT_EQ(Erro([&] { acao->Execute(); }), "");
  EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule(kClasseExportaEventoKiv), nullptr);
}

// The twin deletes nothing and orders by company, pay item and
// establishment.
TEST_P(EventoKIVTeste, ConsultaGemea) {
  TnDMClientDataSet& dm = Abrir("TnRuvDCEventoKIV");
  const TnAction* excluir = dm.ActionsDataSet().FindAction(NomeDataSetAction(TnDataSetAction::Delete));
  if (excluir) EXPECT_FALSE(excluir->Enabled());
  dm.nClientDataSet().SetIndexName("Nome");
  EXPECT_EQ(dm.nClientDataSet().IndexName(), "Nome");
}

// The portal's pay items with their registry data, once per portal row, of
// the selected company.
TEST_P(EventoKIVTeste, ConsultaWebUmaLinhaPorFilial) {
  Esvaziar({"EVENTOKIV"});
  Semear("EVENTOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 100}, {"SEQ", 1}, {"CODIGOESTAB", 1}});
  Semear("EVENTOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 100}, {"SEQ", 2}, {"CODIGOESTAB", 2}});
  Semear("EVENTOKIV", {{"CODIGOEMPRESA", 2}, {"CODIGOEVENTO", 100}, {"SEQ", 1}, {"CODIGOESTAB", 1}});
  TnDMClientDataSet& dm = Abrir("TnRuvDCEventoKIVWeb");
  TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<std::string> linhas;
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas.push_back(ds.FieldByName("CODIGOEMPRESA").ComoString() + "," + ds.FieldByName("CODIGOEVENTO").ComoString() +
                     "," + ds.FieldByName("CODIGOESTAB").ComoString());
  std::sort(linhas.begin(), linhas.end());
  EXPECT_EQ(linhas, (std::vector<std::string>{"1,100,1", "1,100,2"}));
  struct Caso {
    const char* campo;
    const char* legenda;
  } casos[] = {{"CODIGOESTAB", "Filial"},      {"DESCREVENTO", "Descrição"}, {"CODIGOPROCED", "Procedimento"},
               {"CODIGOESTRUT", "Estrutura"}, {"REFEREVENTO", "Referência"}, {"TIPOEVENTO", "Tipo"}};
  for (const Caso& c : casos) EXPECT_EQ(ds.FieldByName(c.campo).DisplayLabel, c.legenda) << c.campo;
  EXPECT_EQ(dm.GetDefinicao("CODIGOEMPRESA").NomeEntrada(), "CODIGOEMPRESA");
  for (const char* ordem : {"Descrição", "Estrutura", "Procedimento"}) {
    ds.SetIndexName(ordem);
    EXPECT_EQ(ds.IndexName(), ordem);
  }
}

TAVIREL_NOS_DOIS_MOTORES(EventoKIVTeste);

}  // namespace
}  // namespace nRuvDMEventoKIV_U_test
}  // namespace corvane
