#include "nRuvDMReducaoContratoTrabalho_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMReducaoContratoTrabalho_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::kEmpresaDemo;

// Agreements of Bruno (contract 2, admitted on 03/06/2024).
class RuvDMReducaoContratoTrabalhoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // An agreement as the person types it, with its period.
  static TnParesCampo Acordo(const char* acordo, const char* inicio, const char* fim, TnParesCampo mais = {}) {
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "2"}, {"DATAADM", "03/06/2024"}, {"DATAACORDO", acordo},
                           {"SEQ", "1"},             {"TIPOADESAO", "1"},       {"DATAINICIAL", inicio},
                           {"DATAFINAL", fim},       {"DURACAO", "60"},         {"PERCREDUCAO", "25"},
                           {"CANCELADO", "0"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  void SemearAcordo(const char* acordo, int seq) {
    Semear("REDUCAOCONTRATOTRABALHO", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOFUNCCONTR", 2},
                                       {"DATAADM", Data("03/06/2024")}, {"DATAACORDO", Data(acordo)},
                                       {"SEQ", seq}, {"TIPOADESAO", 1}, {"DATAINICIAL", Data(acordo)},
                                       {"DATAFINAL", Data("30/06/2021")}, {"DURACAO", 30},
                                       {"PERCREDUCAO", TnValor(TnDecimal(25))}, {"APLICOUREDUCAO", "1"},
                                       {"CANCELADO", "0"}});
  }
};

// The programme's window: MP 1.045/2021 from 28/04/2021 for 120 days. Rows
// outside it ask; "Não" leaves them unsaved, "Sim" saves; an empty end asks
// nothing of its own.
TEST_P(RuvDMReducaoContratoTrabalhoTeste, JanelaDoPrograma) {
  EXPECT_EQ(FimProgramaMP1045(), Data("25/08/2021"));
  struct Caso {
    const char *inicio, *fim;
    std::vector<std::string> respostas;  // none: no question
    const char* erro;
    bool gravado;
  };
  const Caso casos[] = {
      {"01/05/2021", "30/06/2021", {}, "", true},
      {"28/04/2021", "25/08/2021", {}, "", true},
      {"01/05/2021", "", {}, "", true},
      {"01/06/2020", "30/09/2020", {"Não"}, kCancelado, false},  // Lei 14.020/2020
      {"01/06/2020", "30/09/2020", {"Sim"}, "", true},
      {"01/05/2021", "26/08/2021", {"Não"}, kCancelado, false},
      {"27/04/2021", "", {"Não"}, kCancelado, false},
  };
  auto& dm = Abrir("TnRuvDMReducaoContratoTrabalho");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim);
    Esvaziar({"REDUCAOCONTRATOTRABALHO"});
    dm.Refresh();
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Acordo(c.inicio, c.inicio, c.fim));
                dm.Gravar();
              }),
              c.erro);
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto,
                "O período de Vigência dos Acordos Previstos na MPV\n 1.045/2021 é de 28/04/2021 a 25/08/2021.\n"
                "Deseja continuar?");
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM REDUCAOCONTRATOTRABALHO"), c.gravado ? "1;" : "0;");
  }
}

// The dates' own checks, in their order: the period, then the previous end,
// which must come after the end.
TEST_P(RuvDMReducaoContratoTrabalhoTeste, DatasDoAcordo) {
  struct Caso {
    const char *fim, *fimAnterior, *erro;
  };
  const Caso casos[] = {
      {"30/04/2021", "", "A data final (30/04/2021) não pode ser menor que a data inicial (01/05/2021)."},
      {"30/06/2021", "30/06/2021", "A data informada deve ser maior que o campo Data Final, Verifique!"},
      {"30/06/2021", "29/06/2021", "A data informada deve ser maior que o campo Data Final, Verifique!"},
      {"30/06/2021", "01/07/2021", ""},
  };
  auto& dm = Abrir("TnRuvDMReducaoContratoTrabalho");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fim) + " / " + c.fimAnterior);
    Esvaziar({"REDUCAOCONTRATOTRABALHO"});
    dm.Refresh();
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, Acordo("01/05/2021", "01/05/2021", c.fim, {{"DATAFINALANTERIOR", c.fimAnterior}}));
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DATAFINALANTERIOR, APLICOUREDUCAO FROM REDUCAOCONTRATOTRABALHO"),
            "30/06/2021,01/07/2021,1;");
}

// Cancelling the contract's only loaded agreement passes; with an extension
// loaded for the contract it is refused until the extension goes.
TEST_P(RuvDMReducaoContratoTrabalhoTeste, CancelamentoSemProrrogacao) {
  SemearAcordo("01/05/2021", 1);
  // Another contract's agreement of the same date does not count.
  Semear("REDUCAOCONTRATOTRABALHO", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOFUNCCONTR", 1},
                                     {"DATAADM", Data("01/02/2024")}, {"DATAACORDO", Data("01/05/2021")},
                                     {"SEQ", 1}, {"DATAINICIAL", Data("01/05/2021")}, {"CANCELADO", "0"}});
  auto cancelar = [&](TnDMClientDataSet& dm) {
    return Erro(dm, [&] {
      ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAACORDO;SEQ",
                                             {TnValor(2), TnValor(Data("01/05/2021")), TnValor(1)}));
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, "CANCELADO", "1");
      dm.Gravar();
    });
  };
  auto& dm = Abrir("TnRuvDMReducaoContratoTrabalho");
  EXPECT_EQ(cancelar(dm), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CANCELADO FROM REDUCAOCONTRATOTRABALHO ORDER BY 1"), "1,0;2,1;");
  SemearAcordo("01/05/2021", 2);  // the extension
  dm.Refresh();
  EXPECT_EQ(cancelar(dm),
            "Existe prorrogação para o Acordo, ou acordos posteriores. Exclua as prorrogações para depois efetuar "
            "o cancelamento.");
}

// Company, bank and agency are the company manager's registries; a yes/no
// flag holds only "1" or "0".
TEST_P(RuvDMReducaoContratoTrabalhoTeste, ConsultasDoGerenciador) {
  auto& dm = Abrir("TnRuvDMReducaoContratoTrabalho");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, Acordo("01/05/2021", "01/05/2021", "30/06/2021",
                                      {{"CODIGOBANCO", "1"}, {"NUMEROAGENCIA", "1234"}, {"TIPOCONTA", "0"},
                                       {"NUMEROCONTA", "0012345"}}));
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(dm.EdFindValueDataSetLookup("CODIGOBANCO").at(0).ComoString(), "Banco do Brasil S.A.");
  EXPECT_EQ(dm.EdFindValueDataSetLookup("NUMEROAGENCIA").at(0).ComoString(), "Agência Centro");
  EXPECT_EQ(dm.EdFindValueDataSetLookup("CODIGOEMPRESA").at(0).ComoString() + ";",
            Linhas("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1"));
  struct Caso {
    const char *campo, *valor, *erro;
  };
  const Caso casos[] = {
      {"CODIGOEMPRESA", "9", "CODIGOEMPRESA: Código da empresa inválido!"},
      {"NUMEROAGENCIA", "4321", "NUMEROAGENCIA: Valor inválido para Agência!"},
      {"APLICOUREDUCAO", "2", "APLICOUREDUCAO: Valor lógico inválido!"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Acordo("01/06/2021", "01/06/2021", "30/06/2021", {{c.campo, c.valor}})); }),
              c.erro)
        << c.campo;
}

TEST_P(RuvDMReducaoContratoTrabalhoTeste, ConsultaEMenus) {
  SemearAcordo("01/05/2021", 1);
  auto& consulta = Abrir("TnRuvDCReducaoContratoTrabalho");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FindField("CODIGOBANCO"), nullptr);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("DURACAO").DisplayLabel, "Duração (Meses)");
  TnActionList lista;
  for (const char* classe : {"TnRuvDMReducaoContratoTrabalho", "TnRuvDCReducaoContratoTrabalho"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* a = lista.FindAction("actTnRuvDMReducaoContratoTrabalho");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "02 Funcionários\\030 Históricos\\10 Acordo Temporário - Redução/Suspensão (B.E.M)");
  EXPECT_EQ(a->Caption(), "Históricos Acordos Redução/Suspensão");
  EXPECT_EQ(a->Ordem(), 20);
  EXPECT_TRUE(a->Separador());
  EXPECT_TRUE(a->CriarMenu());
  const TnAction* c = lista.FindAction("actTnRuvDCReducaoContratoTrabalho");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Categoria(), "02 Funcionários\\030 Históricos\\10 Acordos Lei 14.020/2020 (B.E.M)");
  EXPECT_EQ(c->Caption(), "Consulta Reducao");
  EXPECT_EQ(c->Ordem(), 100);
  EXPECT_FALSE(c->CriarMenu());
  EXPECT_FALSE(c->CriarHTTP());
  EXPECT_FALSE(c->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMReducaoContratoTrabalhoTeste);

}  // namespace
}  // namespace nRuvDMReducaoContratoTrabalho_U_test
}  // namespace corvane
