#include "nRuvDMFuncMudancaCpf_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncMudancaCpf_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::kEmpresaDemo;

// Bruno's CPF was replaced on 10/01/2025: contract 2 moved to contract 7.
class RuvDMFuncMudancaCpfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("FUNCMUDANCACPF", {{"CODIGOEMPRESA", kEmpresaDemo},
                              {"DATAINICIAL", Data("10/01/2025")},
                              {"CODIGOFUNCCONTRORIGEM", 2},
                              {"CODIGOFUNCCONTRDESTINO", 7},
                              {"MATRICULAESOCIALORIGEM", "DEMO0002"},
                              {"MATRICULAESOCIALDESTINO", "DEMO0007"},
                              {"CPFANTERIOR", "987.654.321-00"},
                              {"CPFATUAL", "529.982.247-25"},
                              {"OBSERVACAO", "Cancelamento do CPF anterior pela RFB"}});
  }
};

// The history is only read: every record action is refused, as the command
// line and the web client ask for them, and nothing changes.
TEST_P(RuvDMFuncMudancaCpfTeste, SoLeitura) {
  auto& dm = Abrir("TnRuvDMFuncMudancaCpf");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA");
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CPFATUAL").ComoString(), "529.982.247-25");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                               TnDataSetAction::Post})
    EXPECT_FALSE(dm.ActionHabilitada(acao)) << NomeDataSetAction(acao);
  for (const char* campo : {"DATAINICIAL", "CODIGOFUNCCONTRORIGEM", "CODIGOFUNCCONTRDESTINO", "CPFANTERIOR",
                            "CPFATUAL", "OBSERVACAO"})
    EXPECT_FALSE(dm.EstadoCampo(campo).enabled) << campo;
  EXPECT_FALSE(dm.EstadoCampo("CODIGOEMPRESA").visible);

  const TnParesCampo chave = {{"CODIGOEMPRESA", "1"}, {"DATAINICIAL", "10/01/2025"}, {"CODIGOFUNCCONTRORIGEM", "2"}};
  struct Caso {
    const char* operacao;
    std::function<void()> f;
    const char* erro;
  };
  const Caso casos[] = {
      {"insert", [&] { IncluirRegistro(dm, {{"DATAINICIAL", "01/02/2025"}, {"CODIGOFUNCCONTRORIGEM", "1"}}); },
       "A ação Incluir está desabilitada em Mudança de CPF - RFB"},
      {"update", [&] { AlterarRegistro(dm, chave, {{"OBSERVACAO", "outra"}}); },
       "A ação Alterar está desabilitada em Mudança de CPF - RFB"},
      {"delete", [&] { ExcluirRegistro(dm, chave); }, "A ação Excluir está desabilitada em Mudança de CPF - RFB"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Erro(dm, c.f), c.erro) << c.operacao;
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTRORIGEM, OBSERVACAO FROM FUNCMUDANCACPF"),
            "2,Cancelamento do CPF anterior pela RFB;");
}

// The twin lists the changes without the observation; its menu item and the
// screen's sit under their own branches, out of the web client.
TEST_P(RuvDMFuncMudancaCpfTeste, ConsultaEMenus) {
  auto& consulta = Abrir("TnRuvDCFuncMudancaCPF");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FindField("OBSERVACAO"), nullptr);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("CODIGOFUNCCONTRDESTINO").ComoInteger(), 7);
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Edit));

  TnActionList lista;
  for (const char* classe : {"TnRuvDMFuncMudancaCpf", "TnRuvDCFuncMudancaCPF"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  struct Caso {
    const char *acao, *categoria;
    int ordem;
    bool menu;
  };
  const Caso casos[] = {
      {"actTnRuvDMFuncMudancaCpf", "02 Funcionários\\030 Históricos\\270 Mudança de CPF", 20, true},
      {"actTnRuvDCFuncMudancaCPF",
       "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\260 MudancaCPF\\010 Estrutura", 270, false},
  };
  for (const Caso& c : casos) {
    const TnAction* a = lista.FindAction(c.acao);
    ASSERT_NE(a, nullptr) << c.acao;
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), "Mudança de CPF - RFB");
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->CriarMenu(), c.menu);
    EXPECT_EQ(a->ControlaDireito(), c.menu);
    EXPECT_FALSE(a->CriarHTTP()) << c.acao;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncMudancaCpfTeste);

}  // namespace
}  // namespace nRuvDMFuncMudancaCpf_U_test
}  // namespace corvane
