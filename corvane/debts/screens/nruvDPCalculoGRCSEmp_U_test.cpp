#include "nruvDPCalculoGRCSEmp_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoGRCSEmp_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGRCSEmp_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace calculogrcsemp;
using namespace guiasindical;

// The demo establishment 1 of company 1 owes union 2 (the employers' union)
// 860,00 on its capital of 100.000,00, assigned in the contribution period
// from 01/01/2025.
class RuvDPCalculoGRCSEmpTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOSINDICAL", "CREDITOINDEVSINDICAL", "GRUPOEMPRESA"});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  TnruvDPCalculoGRCSEmp& Tela() { return dynamic_cast<TnruvDPCalculoGRCSEmp&>(Processo("TnruvDPCalculoGRCSEmp")); }
  std::string Debitos() {
    return Linhas("SELECT CODIGOSIND, CODIGOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO FROM DEBITOSINDICAL "
                  "ORDER BY CODIGOSIND, DATALCTOCTR");
  }
  bool NaArvore(const std::string& texto) const { return arvore_.EmTexto().find(texto) != std::string::npos; }
};

TEST_P(RuvDPCalculoGRCSEmpTeste, OPainelEARegraDoGrupo) {
  TnruvDPCalculoGRCSEmp& t = Tela();
  const std::vector<std::string> aliases = {kCompet, kCodigoTabCtbCtr, kCodigoGrupoProc, kEmpresas,
                                            kEstabs, kSinds,           kImprimiRel};
  for (std::size_t i = 0; i < aliases.size(); ++i) EXPECT_EQ(t.Param(aliases[i]).Posicao(), static_cast<int>(i));
  EXPECT_EQ(t.Param(kCompet).Caption(), "Competência");
  EXPECT_EQ(t.Param(kEstabs).Caption(), "Filiais");
  EXPECT_EQ(t.Param(kSinds).Hint(), "Códigos dos Sindicatos");
  EXPECT_TRUE(t.Param(kCodigoTabCtbCtr).Enabled());
  EXPECT_EQ(t.GetControlValues(kImprimiRel), "0");
  EXPECT_EQ(t.GetControlValues(kEmpresas), "1");  // the active company while no group is typed
  t.DefinirParametro(kEstabs, "1");
  t.DefinirParametro(kSinds, "2");
  t.DefinirParametro(kCodigoGrupoProc, "5");
  for (const char* alias : {kEmpresas, kEstabs, kSinds}) {
    SCOPED_TRACE(alias);
    EXPECT_FALSE(t.Param(alias).Enabled());
    EXPECT_EQ(t.GetControlValues(alias), "");
  }
  t.DefinirParametro(kCodigoGrupoProc, "");
  EXPECT_TRUE(t.Param(kEstabs).Enabled());
}

TEST_P(RuvDPCalculoGRCSEmpTeste, AsCondicoesDasListas) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, std::string>> valores;
    std::string empresa, estab, sind;
  };
  Semear("GRUPOEMPRESA", {{"CODIGOGRUPOPROC", 7}, {"CODIGOEMPRESAPROC", 1}});
  const Caso casos[] = {
      {"listas digitadas", {{kEmpresas, "1"}, {kEstabs, "1-3"}, {kSinds, "2;4"}},
       " and (E.CODIGOEMPRESA = 1)", " and (E.CODIGOESTAB BETWEEN 1 AND 3)", " and (ES.CODIGOSIND IN (2, 4))"},
      // Filiais and unions typed after the group (at the command line) stay off.
      {"o grupo decide as empresas", {{kEmpresas, "9"}, {kCodigoGrupoProc, "7"}, {kSinds, "4"}},
       " and (E.CODIGOEMPRESA = 1)", "", ""},
      {"sem listas", {{kEmpresas, ""}}, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnruvDPCalculoGRCSEmp& t = Tela();
    std::vector<std::pair<const char*, std::string>> valores = {{kCompet, "03/2025"}, {kCodigoTabCtbCtr, "4"}};
    valores.insert(valores.end(), c.valores.begin(), c.valores.end());
    for (const auto& [alias, texto] : valores) t.DefinirParametro(alias, texto);
    t.ValidarDado();
    EXPECT_EQ(t.DataInicial().ParaTextoBR(), "01/03/2025");
    EXPECT_EQ(t.DataFinal().ParaTextoBR(), "31/03/2025");
    EXPECT_EQ(t.CodigoTabCtbCtr(), 4);
    EXPECT_EQ(t.CondicaoEmpresa(), c.empresa);
    EXPECT_EQ(t.CondicaoEstab(), c.estab);
    EXPECT_EQ(t.CondicaoSind(), c.sind);
  }
  // A list that is no list of codes goes nowhere near the statement.
  TnruvDPCalculoGRCSEmp& t = Tela();
  t.DefinirParametro(kCompet, "03/2025");
  t.DefinirParametro(kSinds, "1 OR 1=1");
  EXPECT_NE(Erro([&] { t.ValidarDado(); }), "");
}

// The union assignment in force on the competence's first day is the one
// generated: a union assigned on 15/03 waits for April.
TEST_P(RuvDPCalculoGRCSEmpTeste, OSindicatoDoPrimeiroDiaDaCompetencia) {
  Semear("ESTABCONTRIBSINDPER", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAINICIAL", Data("15/03/2025")}});
  Semear("ESTABSIND", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAINICIAL", Data("15/03/2025")},
                       {"CODIGOSIND", 3}, {"CAPITALSOCIAL", Dec("100000.00")}, {"CODIGOTABELAPATRONAL", 1}});
  struct Caso {
    const char* compet;
    std::string debitos, sindicato;
  };
  const Caso casos[] = {
      {"03/2025", "2,9991,01/03/2025,31/03/2025,860.00;", "0002 - Sindicato do Comércio Varejista"},
      {"04/2025", "3,9991,01/04/2025,30/04/2025,860.00;", "0003 - Sindicato dos Empregados em Escritórios"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.compet);
    Esvaziar({"DEBITOSINDICAL"});
    arvore_.Limpar();
    TnruvDPCalculoGRCSEmp& t = Tela();
    EXPECT_EQ(Rodar(t, {{kCompet, c.compet}}), "");
    EXPECT_EQ(Debitos(), c.debitos);
    EXPECT_TRUE(NaArvore(kTitulo)) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore("0001 - Empresa Demonstração - Matriz")) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore(c.sindicato)) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore("Tempo decorrido: "));
    EXPECT_EQ(t.ChaveDebitos() + ";", Linhas("SELECT CHAVEDEBITOSIND FROM DEBITOSINDICAL"));
    EXPECT_EQ(t.Debitos(), "1:" + t.ChaveDebitos());
  }
}

TEST_P(RuvDPCalculoGRCSEmpTeste, UmaUnidadeRecusadaNaoParaAsOutras) {
  // A debt after the competence refuses the period of union 2 only.
  Semear("ESTABSIND", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAINICIAL", Data("01/01/2025")},
                       {"CODIGOSIND", 3}, {"CAPITALSOCIAL", Dec("100000.00")}, {"CODIGOTABELAPATRONAL", 1}});
  Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOSIND", 900}, {"CODIGOESTAB", 1}, {"TIPODEBITO", 1},
                            {"CODIGOIMPOSTO", 9991}, {"VARIACAOIMPOSTO", 0}, {"CODIGOSIND", 2},
                            {"DATALCTOCTR", Data("01/06/2025")}, {"DATAFINAL", Data("30/06/2025")},
                            {"VALORDEBITO", Dec("10.00")}, {"SITUACAODEBITO", 1}, {"FORMADEBITO", 0},
                            {"CHAVEORIGEM", std::string(kChaveOrigemGRCSEmp)}});
  TnruvDPCalculoGRCSEmp& t = Tela();
  EXPECT_EQ(Rodar(t, {{kCompet, "03/2025"}}), "");
  EXPECT_TRUE(NaArvore(std::string(kMsgCalculosSuperiores) + "31/03/2025")) << arvore_.EmTexto();
  EXPECT_EQ(Debitos(), "2,9991,01/06/2025,30/06/2025,10.00;3,9991,01/03/2025,31/03/2025,860.00;");
  // A company outside the lists generates nothing.
  Esvaziar({"DEBITOSINDICAL"});
  arvore_.Limpar();
  EXPECT_EQ(Rodar(Tela(), {{kCompet, "03/2025"}, {kEmpresas, "999"}}), "");
  EXPECT_EQ(Debitos(), "");
}

TEST_P(RuvDPCalculoGRCSEmpTeste, OGuiaEscolhidoDepoisDaGeracao) {
  struct Caso {
    const char* escolha;
    bool documento;
  };
  const Caso casos[] = {{"0", false}, {"1", false}, {"2", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escolha);
    Esvaziar({"DEBITOSINDICAL"});
    const auto antes = ArquivosOferecidos(Contexto()).Contagem();
    EXPECT_EQ(Rodar(Tela(), {{kCompet, "03/2025"}, {kImprimiRel, c.escolha}}), "");
    const auto docs = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
    ASSERT_EQ(docs.size(), c.documento ? 1u : 0u);
    if (!c.documento) continue;
    TnArquivoOferecido doc;
    ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(docs[0].id, doc));
    EXPECT_NE(doc.conteudo.find("Sindicato 0002 - Sindicato do Comércio Varejista"), std::string::npos)
        << doc.conteudo;
    EXPECT_NE(doc.conteudo.find("Total: 860,00"), std::string::npos) << doc.conteudo;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGRCSEmpTeste);

}  // namespace
}  // namespace nruvDPCalculoGRCSEmp_U_test
}  // namespace corvane::teste
