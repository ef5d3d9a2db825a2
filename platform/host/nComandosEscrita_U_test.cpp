// The writing commands on a database with the installation's rows: tables
// the installation locks refuse insert, update and delete as the form does,
// a run's grid saves what was typed into its rows, and a record reached
// under another record's right is changed by whoever holds that right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nComandosEscrita_U_test {

namespace {

using ::testing::HasSubstr;

// The INSS legal tables on a database with the official rows: while the
// installation keeps them from being edited here, the command line can no
// more change them than the form can; by default it edits them as the
// desktop does.
class TabelasINSSPelaLinhaDeComandoTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  TabelasINSSPelaLinhaDeComandoTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    EXPECT_EQ(Tavirel({"db", "init"}), kSaidaSucesso) << erros_.str();
  }
  ~TabelasINSSPelaLinhaDeComandoTest() override {
    unsetenv("TAVIREL_MANUTENCAO_TABELAS_INSS");
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string Faixas() {
    EXPECT_EQ(Tavirel({"show", "TnRuvDMFaixaINSS", "--format", "csv"}), kSaidaSucesso) << erros_.str();
    return saida_.str();
  }
};

TEST_F(TabelasINSSPelaLinhaDeComandoTest, TravadasPelaInstalacaoNaoSeAlteram) {
  const std::vector<std::string> primeira = {"CODIGOTABINSS=1", "DATAINICIAL=01/01/2024", "LIMITEDE=0,00"};
  auto comando = [&](std::vector<std::string> inicio, const std::vector<std::string>& fim = {}) {
    inicio.insert(inicio.end(), primeira.begin(), primeira.end());
    inicio.insert(inicio.end(), fim.begin(), fim.end());
    return inicio;
  };
  const std::string oficiais = Faixas();
  ASSERT_THAT(oficiais, HasSubstr("\n1;01/01/2024;0.00;1412.00;7.50;0.00;1\r\n"));
  setenv("TAVIREL_MANUTENCAO_TABELAS_INSS", "0", 1);
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {comando({"update", "TnRuvDMFaixaINSS"}, {"--set", "ALIQUOTA=8"}),
            "tavirel: A ação Alterar está desabilitada em Faixas INSS\n"},
           {comando({"delete", "TnRuvDMFaixaSalFam"}), "tavirel: A ação Excluir está desabilitada em Faixas Salário Família\n"},
           {{"insert", "TnRuvDMTabelaINSSPer", "CODIGOTABINSS=1", "DATAINICIAL=01/01/2027"},
            "tavirel: A ação Incluir está desabilitada em Períodos Tabela INSS\n"},
       }) {
    SCOPED_TRACE(c.argumentos[0] + " " + c.argumentos[1]);
    EXPECT_EQ(Tavirel(c.argumentos), kSaidaFalha);
    EXPECT_EQ(erros_.str(), c.erro);
  }
  EXPECT_EQ(Faixas(), oficiais);

  unsetenv("TAVIREL_MANUTENCAO_TABELAS_INSS");
  ASSERT_EQ(Tavirel(comando({"update", "TnRuvDMFaixaINSS"}, {"--set", "ALIQUOTA=8"})), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(Faixas(), HasSubstr("\n1;01/01/2024;0.00;1412.00;8.00;0.00;2\r\n"));  // typed now
}

// The demo's judicial-process bindings, with the plug-ins loaded: the run
// proposes the parameters' period for each contract, the person types the
// process's validity into the row and the screen's "Gravar" saves it; as
// proposed, the binding is refused by the process and nothing is written.
class ProcessosJudiciaisDoDemoTeste : public teste::TnHostNoDemo {
 protected:
  int Lancar(const std::vector<std::string>& celulas) {
    std::vector<std::string> a = {"run", "TnRuvDPLancFuncProcesso", "--param", "pCodigoFuncContr=2", "--param",
                                  "pDataInicial=01/03/2025", "--param", "pDataFinal=31/03/2025", "--param",
                                  "pAbrangenciaDecisao=2", "--param", "pCodigoProcessoJudAdm=3", "--company", "1",
                                  "--period", "1", "--compet-from", "03/2025", "--compet-to", "03/2025"};
    for (const std::string& c : celulas) a.insert(a.end(), {"--grid-edit", c});
    a.insert(a.end(), {"--tool", "Gravar"});
    return Tavirel(a);
  }
  std::string Vinculos() {
    return Linhas("SELECT CODIGOFUNCCONTR, ABRANGENCIADECISAO, DATAINICIAL, DATAFINAL FROM FUNCPROCESSO ORDER BY 1, 2");
  }
};

TEST_P(ProcessosJudiciaisDoDemoTeste, DatasDigitadasNaLinhaGravadas) {
  const std::string antes = Vinculos();
  ASSERT_EQ(Lancar({}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Ocorreu um problema na insersão do registro"));
  EXPECT_EQ(Vinculos(), antes);

  EXPECT_EQ(Lancar({"1:ABRANGENCIADECISAO=3"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("ABRANGENCIADECISAO: As Abrangências de Decisão válidas"));
  EXPECT_EQ(Vinculos(), antes);

  ASSERT_EQ(Lancar({"1:DATAINICIAL=01/01/2025", "1:DATAFINAL=31/12/2025"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Inclusão realizado com sucesso"));
  EXPECT_THAT(saida_.str(), HasSubstr("01/01/2025 [green]"));
  EXPECT_EQ(Vinculos(), antes + "2,2,01/01/2025,31/12/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(ProcessosJudiciaisDoDemoTeste);

// The demo's calculated pay items, a menu item under the right of the
// per-contract period record, which this host does not register: granted
// that record's action, a person opens and changes them; without it, not.
// The web checks the same action by the same installed rights.
class DireitoEmprestadoDoDemoTeste : public teste::TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    for (const char* u : {"801, 'bia', '0', '0'", "802, 'duda', '0', '0'"})
      Conexao().Executar(
          std::string("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, ADMINISTRADOR, DESATIVADO) VALUES (") + u + ")");
  }
};

TEST_P(DireitoEmprestadoDoDemoTeste, CalculoDeEventosPeloDireitoDaFicha) {
  ASSERT_EQ(Tavirel({"user", "grant", "bia", "actTnRuvDMFuncPerCalculo"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Direito concedido: actTnRuvDMFuncPerCalculo a bia, valor 56 (tudo)"));
  EXPECT_EQ(Tavirel({"user", "grant", "duda", "actTnRuvDMCalculoEvento"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(),
              HasSubstr("A ação actTnRuvDMCalculoEvento usa o direito de actTnRuvDMFuncPerCalculo: conceda esse"));
  struct Caso {
    std::string usuario;
    std::vector<std::string> comando;
    int codigo;
    std::string texto;  // in the output or the errors
  };
  const std::string semPermissao = "tavirel: Sem permissão: Cálculo de Eventos\n";
  for (const Caso& c : std::vector<Caso>{
           {"bia", {"show", "TnRuvDMCalculoEvento", "--where", "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 70"},
            kSaidaSucesso, "253,41"},
           {"bia",
            {"update", "TnRuvDMCalculoEvento", "CODIGOEMPRESA=1", "CODIGOPERCALCULO=1", "CODIGOFUNCCONTR=1",
             "CODIGOEVENTO=71", "--set", "VALOREVENTO=14,00"},
            kSaidaSucesso, "Alterado: CODIGOEMPRESA=1;CODIGOPERCALCULO=1;CODIGOFUNCCONTR=1;CODIGOEVENTO=71"},
           {"bia", {"show", "TnRuvDMCalculoEventoCloud"}, kSaidaFalha, semPermissao},
           {"duda", {"show", "TnRuvDMCalculoEvento"}, kSaidaFalha, semPermissao},
           {"duda", {"show", "TnRuvDCCalculoEvento", "--where", "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 71"},
            kSaidaSucesso, "14,00"},
       }) {
    std::vector<std::string> argumentos = c.comando;
    argumentos.insert(argumentos.end(), {"--user", c.usuario, "--company", "1", "--period", "1", "--compet-from",
                                         "03/2025", "--compet-to", "03/2025"});
    SCOPED_TRACE(c.usuario + " " + c.comando[0] + " " + c.comando[1]);
    EXPECT_EQ(Tavirel(argumentos), c.codigo) << erros_.str();
    EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(c.texto));
  }
  // bia's change made the row hers.
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO, CODIGOUSUARIO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 71"),
            "2,801;");
}

TAVIREL_NOS_DOIS_MOTORES(DireitoEmprestadoDoDemoTeste);

}  // namespace
}  // namespace nComandosEscrita_U_test
}  // namespace host
