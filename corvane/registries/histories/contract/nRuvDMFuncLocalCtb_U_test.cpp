#include "nRuvDMFuncLocalCtb_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDCFuncLocalCtb_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncLocalCtb_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// Every demo contract has one row on its admission, under location 0 and
// apportionment 1: Ana (contract 1) from 01/02/2024, Bruno (2) from
// 03/06/2024.
class RuvDMFuncLocalCtbTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnDMClientDataSet& Historico() { return Abrir("TnRuvDMFuncLocalCtb"); }
  // The history as a tab of the contract's row.
  TnDMClientDataSet& DoContrato(int contrato) {
    auto& contratos = Abrir("TnRuvDMFuncContrato");
    EXPECT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(contrato)}));
    TnInfoDetalhe info;
    info.classe = "TnRuvDMFuncLocalCtb";
    info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
    info.nome = "Contrato";
    TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
    dm.DepoisConfigurar();  // as the form configures the tab
    return dm;
  }
  static TnParesCampo Chave(const char* contrato, const char* data) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", contrato}, {"DATAOPCAO", data}};
  }
};

// A new row without an apportionment location takes the contract's latest
// row's; a contract without rows gets 1; one typed stays.
TEST_P(RuvDMFuncLocalCtbTeste, RateioPropostoPeloUltimoLocal) {
  Semear("FUNCLOCALCTB", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAOPCAO", Data("01/01/2025")},
                          {"CODIGOLOCALCTB", 0}, {"LOCALCTBRATEIO", 2}, {"ORIGEMDADO", 2}});
  Conexao().Executar("DELETE FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 1");
  struct Caso {
    const char *contrato, *data, *rateio, *esperado;
  };
  const Caso casos[] = {
      {"2", "01/06/2025", "", "2"},   // the latest (01/01/2025), not the admission's
      {"1", "01/02/2024", "", "1"},   // no row
      {"3", "01/04/2025", "2", "2"},  // typed
  };
  auto& dm = Historico();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.data);
    TnParesCampo campos{{"CODIGOFUNCCONTR", c.contrato}, {"DATAOPCAO", c.data}, {"CODIGOLOCALCTB", "0"}};
    if (*c.rateio) campos.push_back({"LOCALCTBRATEIO", c.rateio});
    ASSERT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(Linhas(std::string("SELECT LOCALCTBRATEIO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = ") + c.contrato +
                     " AND DATAOPCAO = '" + Data(c.data).ParaTextoISO() + "'"),
              std::string(c.esperado) + ";");
  }
  // An edit leaves an emptied apportionment as it is.
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, Chave("2", "01/06/2025"), {{"LOCALCTBRATEIO", ""}}); }), "");
  EXPECT_EQ(Linhas("SELECT LOCALCTBRATEIO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 2 AND DATAOPCAO = '2025-06-01'"),
            ";");
}

// The row of the admission date is edited, never deleted; a later row is.
TEST_P(RuvDMFuncLocalCtbTeste, LinhaDaAdmissaoNaoSeExclui) {
  EXPECT_EQ(kMsgHistoricoDaAdmissao, std::string("Este histórico está vinculado à data de admissão do funcionário e "
                                                 "não pode ser excluído.\nCaso necessário, edite as informações."));
  auto& dm = Historico();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(LocalizarPorChave(ds, Chave("1", "01/02/2024")));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            kMsgHistoricoDaAdmissao);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, Chave("1", "01/02/2024"), {{"LOCALCTBRATEIO", "2"}}); }), "");
  EXPECT_EQ(Linhas("SELECT LOCALCTBRATEIO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 1"), "2;");
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAOPCAO", "01/03/2025"}, {"CODIGOLOCALCTB", "0"}});
              dm.Gravar();
            }),
            "");
  ASSERT_TRUE(LocalizarPorChave(ds, Chave("1", "01/03/2025")));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAOPCAO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

// Who typed the row and when; its origin is "Digitado", also over a row the
// registration wrote as calculated.
TEST_P(RuvDMFuncLocalCtbTeste, ValoresAutomaticos) {
  Conexao().Executar("UPDATE FUNCLOCALCTB SET ORIGEMDADO = 1, DATAHORALCTO = '2024-06-03 08:00:00' "
                     "WHERE CODIGOFUNCCONTR = 2");
  auto& dm = Historico();
  ASSERT_EQ(Erro(dm, [&] { AlterarRegistro(dm, Chave("2", "03/06/2024"), {{"LOCALCTBRATEIO", "2"}}); }), "");
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAOPCAO", "01/02/2025"}, {"CODIGOLOCALCTB", "0"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAOPCAO, ORIGEMDADO, CODIGOUSUARIO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 2 "
                   "ORDER BY DATAOPCAO"),
            "03/06/2024,2," + std::to_string(Contexto().CodigoUsuario()) + ";01/02/2025,2," +
                std::to_string(Contexto().CodigoUsuario()) + ";");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 2 AND "
                   "DATAHORALCTO > '2024-06-03 08:00:00'"),
            "2;");
}

// As a contract's tab: the contract is the master's and not shown, no row is
// deleted there, and entering an empty option date proposes the admission
// (today when the master has none); opened alone nothing is proposed.
TEST_P(RuvDMFuncLocalCtbTeste, AbaDoContrato) {
  TnDMClientDataSet& dm = DoContrato(2);
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  auto& ds = dm.nClientDataSet();
  ds.Append();
  dm.EntrarCampo("DATAOPCAO");
  EXPECT_EQ(ds.FieldByName("DATAOPCAO").ComoData(), Data("03/06/2024"));
  DigitarCampo(dm, "DATAOPCAO", "01/08/2024");
  dm.EntrarCampo("DATAOPCAO");
  EXPECT_EQ(ds.FieldByName("DATAOPCAO").ComoData(), Data("01/08/2024"));
  dm.Cancelar();
  auto& contrato = dm.DmMaster()->nClientDataSet();
  contrato.Edit();
  contrato.FieldByName("DATAADM").Clear();
  ds.Append();
  dm.EntrarCampo("DATAOPCAO");
  EXPECT_EQ(ds.FieldByName("DATAOPCAO").ComoData(), TnData::Hoje());
  dm.Cancelar();
  dm.DmMaster()->Cancelar();

  auto& sozinho = Historico();
  EXPECT_TRUE(sozinho.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_TRUE(sozinho.ActionHabilitada(TnDataSetAction::Delete));
  sozinho.nClientDataSet().Append();
  sozinho.EntrarCampo("DATAOPCAO");
  EXPECT_TRUE(sozinho.nClientDataSet().FieldByName("DATAOPCAO").EhNulo());
  sozinho.Cancelar();
}

// The twin lists each row with the worker's name; the registration's save
// refreshes the open screens of both classes by name; the web client asks
// the contract's dates.
TEST_P(RuvDMFuncLocalCtbTeste, ConsultaAtualizacaoEDatasDoContrato) {
  auto& consulta = Abrir("TnRuvDCFuncLocalCtb");
  auto& ds = consulta.nClientDataSet();
  const int antes = ds.RecordCount();
  EXPECT_EQ(std::to_string(antes) + ";", Linhas("SELECT COUNT(*) FROM FUNCLOCALCTB WHERE CODIGOEMPRESA = 1"));
  ASSERT_TRUE(LocalizarPorChave(ds, Chave("3", "17/03/2025")));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Carla Ferreira");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome Funcionário");
  EXPECT_EQ(ds.FieldByName("LOCALCTBRATEIO").ComoString(), "1");
  EXPECT_EQ(ds.IndexNames().size(), 1u);
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  auto& historico = Historico();
  Semear("FUNCLOCALCTB", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAOPCAO", Data("01/05/2025")},
                          {"CODIGOLOCALCTB", 0}, {"LOCALCTBRATEIO", 1}, {"ORIGEMDADO", 2}});
  for (const char* classe : {"TnRuvDMFuncLocalCtb", "TnRuvDCFuncLocalCtb"})
    EXPECT_EQ(InstanciasDM(Contexto()).AtualizarDM(classe, {}, fw::teste::kEmpresaDemo), 1) << classe;
  EXPECT_EQ(ds.RecordCount(), antes + 1);
  EXPECT_EQ(historico.nClientDataSet().RecordCount(), antes + 1);
  const auto metodo = MetodoCloud("TnRuvDMFuncLocalCtb", "BuscarAdmissaoEDemissaoCloudAjax");
  ASSERT_TRUE(metodo);
  EXPECT_EQ((*metodo)(historico, R"({"CODIGOEMPRESA": 1, "CODIGOFUNCCONTR": "3"})"),
            R"({"DATAADM":"17/03/2025","DATADEM":null})");
}

TEST_P(RuvDMFuncLocalCtbTeste, AcoesDoMenu) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFuncLocalCtb", "TnRuvDCFuncLocalCtb"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  struct Caso {
    const char *acao, *categoria, *caption;
    int ordem;
    bool menu;
  };
  const Caso casos[] = {
      {"actTnRuvDMFuncLocalCtb", "02 Funcionários\\030 Históricos\\065 Local Contábil", "Local", 10, true},
      {"actTnRuvDCFuncLocalCtb", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos",
       "Local Contábil - Funcionário", 20, false},
  };
  for (const Caso& c : casos) {
    const TnAction* a = lista.FindAction(c.acao);
    ASSERT_NE(a, nullptr) << c.acao;
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->CriarMenu(), c.menu);
    EXPECT_EQ(a->ControlaDireito(), c.menu);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncLocalCtbTeste);

}  // namespace
}  // namespace nRuvDMFuncLocalCtb_U_test
}  // namespace corvane
