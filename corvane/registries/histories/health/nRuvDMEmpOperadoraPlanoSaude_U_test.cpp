#include "nRuvDMEmpOperadoraPlanoSaude_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEmpOperadoraPlanoSaude_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo company has four other companies: 10 a service taker (kind 2),
// 20 a benefit supplier (kind 9), 50 a health-plan operator (kind 7),
// already among its operators, and 51 the XML import's own (kind 17).
class RuvDMEmpOperadoraPlanoSaudeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// Only other companies of kind 7 are operators: the lookup lists them and
// the operator field accepts no other.
TEST_P(RuvDMEmpOperadoraPlanoSaudeTeste, OperadoraSoDeOutraEmpresaTipo7) {
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 70}, {"NOMEOUTEMP", "Saúde Dois"}, {"TIPOOUTEMP", 7}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 70}, {"TIPOOUTEMP", 7}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 2}, {"CODIGOOUTEMP", 70}, {"TIPOOUTEMP", 7}});  // another company's
  auto& consulta = Abrir("TnRuvDCOutraEmpOperSaude");
  TnClientDataSet& lista = consulta.nClientDataSet();
  std::string operadoras;
  for (lista.First(); !lista.Eof(); lista.Next())
    operadoras += lista.FieldByName("CODIGOOUTEMP").ComoString() + " " + lista.FieldByName("NOMEOUTEMP").ComoString() +
                  " " + lista.FieldByName("TIPOOUTEMP").ComoString() + ";";
  EXPECT_EQ(operadoras, "50 Saúde Demonstração Operadora Ltda. 7;70 Saúde Dois 7;");
  EXPECT_EQ(lista.FieldByName("INSCRFEDERAL").Rotulo(), "CNPJ/CNO");

  auto& dm = Abrir("TnRuvDMEmpOperadoraPlanoSaude");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  for (const char* recusada : {"10", "20", "51", "99"}) {
    SCOPED_TRACE(recusada);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOOUTEMPEMP", recusada}});
                dm.Gravar();
              }).substr(0, 17),
              "CODIGOOUTEMPEMP: ");
  }
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOOUTEMPEMP", "70"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOOUTEMPEMP FROM EMPOPERADORAPLANOSAUDE ORDER BY 2"), "1,50;1,70;");
}

// Operators, their plan types, the competences and the brackets, each the
// detail of the one above on the fields they share; the brackets follow the
// competences in a grid, except in cloud mode, where they are a page.
TEST_P(RuvDMEmpOperadoraPlanoSaudeTeste, CadeiaDeDetalhes) {
  struct Caso {
    const char *mestre, *detalhe, *campos;
  };
  const Caso casos[] = {
      {"TnRuvDMEmpOperadoraPlanoSaude", "TnRuvDMOperadoraTipoPlanoSaude", "CODIGOEMPRESA;CODIGOOUTEMPEMP"},
      {"TnRuvDMOperadoraTipoPlanoSaude", "TnRuvDMOperTPPlanoSaudeHist",
       "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE"},
      {"TnRuvDMOperTPPlanoSaudeHist", "TnRuvDMOperTPPlanoSaudeDet",
       "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE;COMPET"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mestre);
    auto& dm = Abrir(c.mestre);
    EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
    ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
    EXPECT_EQ(dm.InfoDetalhes()[0].classe, c.detalhe);
    EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, c.campos);
    EXPECT_EQ(dm.InfoDetalhes()[0].camposDetalhe, c.campos);
    EXPECT_TRUE(dm.InfoDetalhes()[0].emGrade);
  }
}

TEST_P(RuvDMEmpOperadoraPlanoSaudeTeste, FaixasComoPaginaNaNuvem) {
  ModosHost(Contexto()).cloud = true;
  auto& nuvem = Abrir("TnRuvDMOperTPPlanoSaudeHist");
  ASSERT_EQ(nuvem.InfoDetalhes().size(), 1u);
  EXPECT_EQ(nuvem.InfoDetalhes()[0].classe, "TnRuvDMOperTPPlanoSaudeDet");
  EXPECT_FALSE(nuvem.InfoDetalhes()[0].emGrade);
  ModosHost(Contexto()).cloud = false;
}

TEST_P(RuvDMEmpOperadoraPlanoSaudeTeste, AcoesDoMenu) {
  TnActionList lista;
  for (const char* classe :
       {"TnRuvDMEmpOperadoraPlanoSaude", "TnRuvDMOperadoraTipoPlanoSaude", "TnRuvDMOperTPPlanoSaudeHist",
        "TnRuvDMOperTPPlanoSaudeDet", "TnRuvDMTipoPlanoSaude", "TnRuvDCEmpOperadoraPlanoSaude",
        "TnRuvDCOperadoraTipoPlanoSaude", "TnRuvDCOperTPPlanoSaudeHist", "TnRuvDCOperTPPlanoSaudeDet",
        "TnRuvDCTipoPlanoSaude", "TnRuvDCOutraEmpOperSaude"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const std::string plano = "02 Funcionários\\063 Plano de Saúde";
  const std::string consulta = "01 Cadastros\\00 Consultas\\02 Funcionários\\063 Plano de Saúde";
  const std::string faixa = "Tipos de Plano - Valores por Faixa Etária";
  struct Caso {
    const char* acao;
    std::string categoria, caption;
    int ordem;
    bool menu, web, direito;
  };
  const Caso casos[] = {
      {"actTnRuvDMEmpOperadoraPlanoSaude", plano, faixa, 15, true, true, true},
      {"actTnRuvDMOperadoraTipoPlanoSaude", plano, faixa + " - Operadora", 15, false, false, true},
      {"actTnRuvDMOperTPPlanoSaudeHist", plano, faixa + " - Histórico", 15, false, false, true},
      {"actTnRuvDMOperTPPlanoSaudeDet", plano, faixa + " - Detalhamento", 15, false, false, true},
      {"actTnRuvDMTipoPlanoSaude", "01 Cadastros\\070 Cálculo", "Tipos - Planos de Saúde", 60, true, true, true},
      {"actTnRuvDCEmpOperadoraPlanoSaude", consulta, faixa, 15, false, false, false},
      {"actTnRuvDCOperadoraTipoPlanoSaude", consulta, faixa + " - Operadora", 15, false, false, false},
      {"actTnRuvDCOperTPPlanoSaudeHist", consulta, faixa + " - Historico", 15, false, false, false},
      {"actTnRuvDCOperTPPlanoSaudeDet", consulta, faixa + " - Detalhe", 15, false, false, false},
      {"actTnRuvDCTipoPlanoSaude", "01 Cadastros\\00 Consultas\\070 Cálculo", "Tipos - Planos de Saúde", 0, false,
       false, false},
      {"actTnRuvDCOutraEmpOperSaude", "01 Cadastros\\00 Consultas\\03 Terceiros",
       "Outra Empresa X Empresa Operadora Plano de Saúde", 20, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.acao);
    const TnAction* a = lista.FindAction(c.acao);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->CriarMenu(), c.menu);
    EXPECT_EQ(a->CriarHTTP(), c.web);
    EXPECT_EQ(a->ControlaDireito(), c.direito);
  }
  for (const char* detalhe :
       {"actTnRuvDMOperadoraTipoPlanoSaude", "actTnRuvDMOperTPPlanoSaudeHist", "actTnRuvDMOperTPPlanoSaudeDet"})
    EXPECT_EQ(lista.FindAction(detalhe)->HashDireito(),
              lista.FindAction("actTnRuvDMEmpOperadoraPlanoSaude")->HashDireito())
        << detalhe;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMEmpOperadoraPlanoSaudeTeste);

}  // namespace
}  // namespace nRuvDMEmpOperadoraPlanoSaude_U_test
}  // namespace corvane
