#include "nComandosModulo_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "nProcessoGradeTeste_U.h"
#include "nProcessoWizardTeste_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "nInterlocutorTerminal_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace nComandosModulo_U_test {

using namespace fw;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/comandosmodulo.tbl", R"(
ENTRY TSTCLICODIGO INTEGER "Código" AUTOINC MIN 1 MAX 999 END
TABLE TSTCLICARGO "Cargos"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTCLICODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  SALARIO NUMERIC(18,2) "Salário"
  ADMISSAO DATE "Admissão"
  KEY CODIGOCARGO
TABLE TSTCLIFUNCAO "Funções por empresa"
  CODIGOEMPRESA INTEGER NOT NULL "Empresa"
  CODIGOFUNCAO INTEGER NOT NULL "Função"
  CBO VARCHAR(6) "CBO"
  KEY CODIGOEMPRESA, CODIGOFUNCAO
)");

// A registry that asks before a high salary.
class TstCliCargo : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCLICARGO"; }
  void ValidarDado() override {
    fw::TnDMClientDataSet::ValidarDado();
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    if (!salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("10000") &&
        fw::nMessageDlg("Salário acima de 10.000,00. Confirma?", fw::TnTipoDialogo::Confirmacao) == 1)
      fw::Abort();
  }
};

// A registry whose key has two fields, and a field many rows share.
class TstCliFuncao : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCLIFUNCAO"; }
};

// The lookup twin of the cargos: the same rows, read only.
class TstCliCargoConsulta : public fw::TnDMConsulta {
 public:
  std::string TabelaPrincipal() const override { return "TSTCLICARGO"; }
};

// The cargos with what the module locks: the salary disabled, deleting
// switched off.
class TstCliCargoTravado : public TstCliCargo {
 public:
  void DepoisConfigurar() override {
    TstCliCargo::DepoisConfigurar();
    EdEnabledField("SALARIO", false);
    fw::HabilitaDesabilitaActions(ActionsDataSet(), {fw::TnDataSetAction::Delete}, false);
  }
};

// The cargos with the eSocial status label beside their name.
class TstCliCargoRotulado : public TstCliCargo {
 public:
  void DepoisConfigurar() override {
    TstCliCargo::DepoisConfigurar();
    rotulo_ = std::make_unique<bookkeeping::TneSocialLabelStatus>(*this, "NOMECARGO");
  }

 private:
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> rotulo_;
};

// The cargos with the salary pinned at the top of the form.
class TstCliCargoFixado : public TstCliCargo {
 public:
  void DepoisConfigurar() override {
    TstCliCargo::DepoisConfigurar();
    GetDefinicao("SALARIO").SetFixado(true);
  }
};

// The cargos with their code and name in a box and the salary under a separator.
class TstCliCargoAgrupado : public TstCliCargo {
 public:
  void DepoisConfigurar() override {
    TstCliCargo::DepoisConfigurar();
    GetDefinicao("CODIGOCARGO").SetGrupo({"Identificação", fw::TnTipoGrupoCampo::Quadro});
    GetDefinicao("NOMECARGO").SetGrupo({"Identificação", fw::TnTipoGrupoCampo::Quadro});
    GetDefinicao("SALARIO").SetGrupo({"Valores", fw::TnTipoGrupoCampo::Separador});
  }
};

// A process that raises every salary by a percentage, after asking.
class TstCliReajuste : public report::TnDMPowerParam {
 public:
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
    Params().AddItem("pCPFResponsavel", "CPF do responsável", {fw::TnTipoCampo::String, 14}).SetMascara("999.999.999-99");
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    if (fw::nMessageDlg("Confirma o reajuste?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTCLICARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
    fw::OferecerArquivo("reajuste.txt", "Reajustados " + std::to_string(n), "text/plain");
  }
};

// A process that offers the page typed, as a run offers a government's page.
class TstCliPagina : public report::TnDMPowerParam {
 public:
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pEndereco", "Endereço", {fw::TnTipoCampo::String, 200});
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::OferecerEndereco("Página da tabela", GetControlValues("pEndereco"));
  }
};

// A process that answers in its memo, line by line, after what was typed there.
class TstCliMemo : public report::TnDMPowerParam {
 public:
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pTexto", "Texto", {fw::TnTipoCampo::String, 1000}, report::TnControleParam::Memo);
    Params().AddItem("pNotas", "Notas", {fw::TnTipoCampo::String, 1000}, report::TnControleParam::Memo);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    const std::string texto = GetControlValues("pTexto");
    SetControlValues("pTexto", (texto.empty() ? "" : texto + "\n") + "linha 1\nlinha 2");
  }
};

// The cargos and the raise again, each behind a right of its own, as a menu
// item of every host.
constexpr fw::TnFatosClasse kFatosProtegido{
    .categoria = {"01 Cadastros"}, .caption = "Cargos Protegidos", .modulo = 0, .tabela = "TSTCLICARGO"};
constexpr fw::TnFatosClasse kFatosReajusteProtegido{
    .categoria = {"01 Cadastros"}, .caption = "Reajuste Protegido", .modulo = 0};

class ComandosModuloTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosModuloTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCLICARGO"), 0));
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCLIFUNCAO"), 0));
    // --user reads the user with its rights, as a sign-in does.
    for (const char* t : {"USUARIO", "USUARIODIREITO", "USUARIOSELECAO"})
      conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(t), 0));
    // ana administers; bia reads the protected registry, caio does
    // everything in it and runs its process, duda holds nothing, eva is
    // switched off.
    conexao->Executar(
        "INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, ADMINISTRADOR, DESATIVADO) VALUES (7, 'ana', '1', '0')");
    for (const char* u : {"8, 'bia', '0', '0'", "9, 'caio', '0', '0'", "10, 'duda', '0', '0'", "11, 'eva', '0', '1'"})
      conexao->Executar(std::string("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, ADMINISTRADOR, DESATIVADO) VALUES (") +
                        u + ")");
    for (const char* d : {"8, 'actTstCliProtegido', '8'", "9, 'actTstCliProtegido', '56'",
                          "9, 'actTstCliReajusteProtegido', '56'", "11, 'actTstCliProtegido', '56'"})
      conexao->Executar(std::string("INSERT INTO USUARIODIREITO (CODIGOUSUARIO, NOMEDIREITO, VALOR) VALUES (") + d +
                        ")");
    fw::nRegisterClass(cargo_);
    fw::nRegisterClass(reajuste_);
    fw::nRegisterClass(funcao_);
    fw::nRegisterClass(consulta_);
    fw::nRegisterClass(protegido_);
    fw::nRegisterClass(reajusteProtegido_);
    fw::nRegisterClass(travado_);
    fw::nRegisterClass(rotulado_);
    fw::nRegisterClass(fixado_);
    fw::nRegisterClass(agrupado_);
    fw::nRegisterClass(grade_);
    fw::nRegisterClass(wizard_);
    fw::nRegisterClass(memo_);
  }
  ~ComandosModuloTest() override {
    fw::nUnRegisterClass(cargo_);
    fw::nUnRegisterClass(reajuste_);
    fw::nUnRegisterClass(funcao_);
    fw::nUnRegisterClass(consulta_);
    fw::nUnRegisterClass(protegido_);
    fw::nUnRegisterClass(reajusteProtegido_);
    fw::nUnRegisterClass(travado_);
    fw::nUnRegisterClass(rotulado_);
    fw::nUnRegisterClass(fixado_);
    fw::nUnRegisterClass(agrupado_);
    fw::nUnRegisterClass(grade_);
    fw::nUnRegisterClass(wizard_);
    fw::nUnRegisterClass(memo_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string Cargos() {
    EXPECT_EQ(Tavirel({"show", "TstCliCargo", "--format", "csv"}), kSaidaSucesso) << erros_.str();
    return saida_.str();
  }

  fw::TnMetaClasseDe<TstCliCargo> cargo_{"TstCliCargo"};
  fw::TnMetaClasseDe<TstCliReajuste> reajuste_{"TstCliReajuste"};
  fw::TnMetaClasseDe<TstCliMemo> memo_{"TstCliMemo"};
  fw::TnMetaClasseDe<TstCliFuncao> funcao_{"TstCliFuncao"};
  fw::TnMetaClasseDe<TstCliCargoConsulta> consulta_{"TstCliCargoConsulta"};
  fw::TnMetaClasseDe<TstCliCargo> protegido_{"TstCliProtegido", &kFatosProtegido};
  fw::TnMetaClasseDe<TstCliReajuste> reajusteProtegido_{"TstCliReajusteProtegido", &kFatosReajusteProtegido};
  fw::TnMetaClasseDe<TstCliCargoTravado> travado_{"TstCliCargoTravado"};
  fw::TnMetaClasseDe<TstCliCargoRotulado> rotulado_{"TstCliCargoRotulado"};
  fw::TnMetaClasseDe<TstCliCargoFixado> fixado_{"TstCliCargoFixado"};
  fw::TnMetaClasseDe<TstCliCargoAgrupado> agrupado_{"TstCliCargoAgrupado"};
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade_{"TstGrade"};
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> wizard_{"TstWizard"};
};

// The command line types and acts as a form lets a person: a field the
// module disabled and an action it switched off are refused, with the
// framework's messages, and nothing is written; what the module leaves
// open still works.
TEST_F(ComandosModuloTest, CampoDesabilitadoEAcaoDesligadaRecusados) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  const std::string antes = Cargos();
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {{"update", "TstCliCargoTravado", "CODIGOCARGO=1", "--set", "SALARIO=2000"},
            "SALARIO: O campo Salário não pode ser alterado\n"},
           {{"insert", "TstCliCargoTravado", "NOMECARGO=Outro", "SALARIO=2000"},
            "SALARIO: O campo Salário não pode ser alterado\n"},
           {{"delete", "TstCliCargoTravado", "CODIGOCARGO=1"},
            "tavirel: A ação Excluir está desabilitada em TstCliCargoTravado\n"},
       }) {
    SCOPED_TRACE(c.argumentos[0]);
    EXPECT_EQ(Tavirel(c.argumentos), kSaidaFalha);
    EXPECT_EQ(erros_.str(), c.erro);
    EXPECT_THAT(saida_.str(), IsEmpty());
  }
  EXPECT_EQ(Cargos(), antes);
  ASSERT_EQ(Tavirel({"update", "TstCliCargoTravado", "CODIGOCARGO=1", "--set", "NOMECARGO=Analista II"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista II;1000.00;\n"));
}

TEST_F(ComandosModuloTest, IncluiAlteraEExcluiPeloCadastro) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1.234,56", "ADMISSAO=15/03/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Incluído: CODIGOCARGO=1\n");  // the code the registry proposed
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Auxiliar", "SALARIO=1518,00", "--user", "ana"}),
            kSaidaSucesso);
  ASSERT_EQ(Tavirel({"update", "TstCliCargo", "CODIGOCARGO=2", "--set", "NOMECARGO=Auxiliar II"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n"
                          "1;Analista;1234.56;15/03/2025\n"
                          "2;Auxiliar II;1518.00;\n"));
  ASSERT_EQ(Tavirel({"delete", "TstCliCargo", "CODIGOCARGO=1", "--answer", "Sim"}), kSaidaSucesso);
  ASSERT_EQ(Tavirel({"show", "TstCliCargo", "--where", "SALARIO > 1000", "--format", "json"}), kSaidaSucesso);
  EXPECT_THAT(saida_.str(), HasSubstr("\"NOMECARGO\": \"Auxiliar II\""));
  EXPECT_THAT(saida_.str(), HasSubstr("\"SALARIO\": \"1518.00\""));  // exact, as the web API gives it
  ASSERT_EQ(Tavirel({"show", "TstCliCargo"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(),
            "CODIGOCARGO  NOMECARGO    SALARIO   ADMISSAO\n"
            "2            Auxiliar II  1.518,00  \n"
            "1 registro\n");
}

// The form's status label shows as the row was typed after a save, and as
// the rows are shown; the data formats carry rows only.
TEST_F(ComandosModuloTest, RotuloDeStatusNaSaida) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargoRotulado", "NOMECARGO=Analista"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Incluído: CODIGOCARGO=1\n[NOMECARGO] eSocial: Inclusão\n");
  ASSERT_EQ(Tavirel({"update", "TstCliCargoRotulado", "CODIGOCARGO=1", "--set", "NOMECARGO=Analista II"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Alterado: CODIGOCARGO=1\n[NOMECARGO] eSocial: Alteração\n");
  ASSERT_EQ(Tavirel({"show", "TstCliCargoRotulado"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(),
            "CODIGOCARGO  NOMECARGO    SALARIO  ADMISSAO\n"
            "1            Analista II           \n"
            "1 registro\n"
            "[NOMECARGO] eSocial: Sem alteração\n");
  ASSERT_EQ(Tavirel({"show", "TstCliCargoRotulado", "--format", "csv"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista II;;\n"));
  // Without a label, nothing is added.
  ASSERT_EQ(Tavirel({"update", "TstCliCargo", "CODIGOCARGO=1", "--set", "NOMECARGO=Analista"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), "Alterado: CODIGOCARGO=1\n");
}

// A pinned field comes first in every listing, the others in their order;
// the form's groups head the table, each with its fields, and leave the CSV
// as it is.
TEST_F(ComandosModuloTest, CampoFixadoMostradoPrimeiro) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso) << erros_.str();
  struct Caso {
    const char* classe;
    const char* tabela;
    const char* csv;
  };
  for (const Caso& c : {Caso{"TstCliCargoFixado",
                             "SALARIO   CODIGOCARGO  NOMECARGO  ADMISSAO\n"
                             "1.000,00  1            Analista   \n"
                             "1 registro\n",
                             "SALARIO;CODIGOCARGO;NOMECARGO;ADMISSAO\n1000.00;1;Analista;\n"},
                        Caso{"TstCliCargoAgrupado",
                             "== Identificação == CODIGOCARGO, NOMECARGO\n"
                             "-- Valores -- SALARIO\n"
                             "CODIGOCARGO  NOMECARGO  SALARIO   ADMISSAO\n"
                             "1            Analista   1.000,00  \n"
                             "1 registro\n",
                             "CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista;1000.00;\n"}}) {
    ASSERT_EQ(Tavirel({"show", c.classe}), kSaidaSucesso) << erros_.str();
    EXPECT_EQ(saida_.str(), c.tabela) << c.classe;
    ASSERT_EQ(Tavirel({"show", c.classe, "--format", "csv"}), kSaidaSucesso);
    EXPECT_EQ(saida_.str(), CSV(c.csv)) << c.classe;
  }
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista;1000.00;\n"));  // nothing pinned
}

TEST_F(ComandosModuloTest, ErrosDeCampoEChaveNaoEncontrada) {
  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {{"insert", "TstCliCargo", "SALARIO=10"}, kSaidaFalha, "NOMECARGO: O campo Nome é obrigatório\n"},
           {{"insert", "TstCliFuncao", "CBO=252210"}, kSaidaFalha,
            "CODIGOEMPRESA: O campo Empresa é obrigatório\nCODIGOFUNCAO: O campo Função é obrigatório\n"},
           {{"insert", "TstCliCargo", "NOMECARGO=X", "SALARIO=abc"}, kSaidaFalha, "SALARIO: "},
           {{"update", "TstCliCargo", "CODIGOCARGO=9", "--set", "NOMECARGO=Y"}, kSaidaFalha,
            "tavirel: Registro não encontrado: CODIGOCARGO=9\n"},
           {{"insert", "TstCliCargo", "NOMECARGO"}, kSaidaArgumentos, "Esperado NOME=VALOR"},
           {{"show", "TstCliCargo", "--user", "ninguem"}, kSaidaArgumentos, "Usuário não encontrado: ninguem"},
           {{"show", "TnNaoExiste"}, kSaidaArgumentos, "Classe não registrada: TnNaoExiste"},
           {{"run", "TnNaoExiste"}, kSaidaArgumentos, "Classe não registrada: TnNaoExiste"},
           {{"insert", "TstCliCargo", "NOMECARGO=A", "nomecargo=B"}, kSaidaArgumentos,
            "O campo nomecargo foi informado mais de uma vez"},
           {{"update", "TstCliCargo", "CODIGOCARGO=1", "--set", "SALARIO=1", "--set", "SALARIO=2"}, kSaidaArgumentos,
            "O campo SALARIO foi informado mais de uma vez"},
           {{"show", "TstCliCargo", "--company", "abc"}, kSaidaArgumentos, "Empresa inválida: abc"},
           {{"show", "TstCliCargo", "--period", "0"}, kSaidaArgumentos, "Período de cálculo inválido: 0"},
       }) {
    SCOPED_TRACE(c.argumentos[0] + " " + c.argumentos.back());
    EXPECT_EQ(Tavirel(c.argumentos), c.codigo);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n"));
}

// A question left without an answer stops the command with exit 3 and writes
// nothing; answered, it goes on; declined, it cancels silently.
TEST_F(ComandosModuloTest, PerguntasRespondidasRecusadasOuSemResposta) {
  const std::vector<std::string> alto = {"insert", "TstCliCargo", "NOMECARGO=Diretor", "SALARIO=20000"};
  EXPECT_EQ(Tavirel(alto), kSaidaPerguntaSemResposta);
  EXPECT_THAT(erros_.str(), HasSubstr("Salário acima de 10.000,00. Confirma?"));
  EXPECT_THAT(erros_.str(), HasSubstr("Sim"));
  auto nao = alto;
  nao.insert(nao.end(), {"--answer", "Não"});
  EXPECT_EQ(Tavirel(nao), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "Operação cancelada pela resposta à pergunta\n");
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n"));
  auto sim = alto;
  sim.insert(sim.end(), {"--answer", "sim"});
  EXPECT_EQ(Tavirel(sim), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(Cargos(), HasSubstr("Diretor"));
}

// The delete asks as on a form: unanswered it stops with exit 3, declined
// it keeps the row, answered it deletes.
TEST_F(ComandosModuloTest, ExclusaoPerguntaAntes) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  const std::vector<std::string> excluir = {"delete", "TstCliCargo", "CODIGOCARGO=1"};
  EXPECT_EQ(Tavirel(excluir), kSaidaPerguntaSemResposta);
  EXPECT_THAT(erros_.str(), HasSubstr("Deseja excluir o registro atual (TstCliCargo)?"));
  auto nao = excluir;
  nao.insert(nao.end(), {"--answer", "Não"});
  EXPECT_EQ(Tavirel(nao), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "Operação cancelada pela resposta à pergunta\n");
  EXPECT_THAT(Cargos(), HasSubstr("Analista"));
  auto sim = excluir;
  sim.insert(sim.end(), {"--answer", "Sim"});
  EXPECT_EQ(Tavirel(sim), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n"));
}

TEST_F(ComandosModuloTest, ProcessoComParametrosERespostas) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pPercentual: O campo Percentual é obrigatório"));
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10"}), kSaidaPerguntaSemResposta);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Não"}), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "Operação cancelada pela resposta à pergunta\n");
  EXPECT_THAT(Cargos(), HasSubstr(";1000.00;"));
  ASSERT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Sim"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Reajustados 1 cargos"));
  EXPECT_THAT(saida_.str(), HasSubstr("Processo concluído"));
  EXPECT_THAT(Cargos(), HasSubstr(";1100.00;"));
  EXPECT_EQ(Tavirel({"run", "TstCliCargo"}), kSaidaArgumentos);  // not a process
}

// A page the run offers is printed for the operator to open; an address
// that is not https fails the run and nothing is printed.
TEST_F(ComandosModuloTest, PaginaOferecidaImpressaSemAbrir) {
  fw::TnMetaClasseDe<TstCliPagina> pagina{"TstCliPagina"};
  fw::nRegisterClass(pagina);
  EXPECT_EQ(Tavirel({"run", "TstCliPagina", "--param", "pEndereco=https://tabela.example/x"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Página oferecida: Página da tabela: https://tabela.example/x\n"));
  for (const char* recusado : {"http://tabela.example/x", "file:///etc/passwd"}) {
    EXPECT_EQ(Tavirel({"run", "TstCliPagina", "--param", std::string("pEndereco=") + recusado}), kSaidaFalha);
    EXPECT_THAT(saida_.str(), Not(HasSubstr("Página oferecida"))) << recusado;
  }
  fw::nUnRegisterClass(pagina);
}

// What the run wrote into its memo is printed after it; a memo it left as
// typed is not repeated.
TEST_F(ComandosModuloTest, ProcessoMostraOQueEscreveuNoMemo) {
  ASSERT_EQ(Tavirel({"run", "TstCliMemo", "--param", "pNotas=só lida"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Processo concluído\nlinha 1\nlinha 2\n");
  ASSERT_EQ(Tavirel({"run", "TstCliMemo", "--param", "pTexto=entrada"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Processo concluído\nentrada\nlinha 1\nlinha 2\n");
}

// A wizard runs straight through: its pages in order (a page's text under
// it), the --set values
// typed into the registry of its data page before its Next, the questions
// answered, the summary printed with its errors marked. A page that stops or
// a summary the process marks as failing ends in failure; a --set that is no
// field of the page is refused before the wizard writes anything.
TEST_F(ComandosModuloTest, AssistentePercorridoDePaginaEmPagina) {
  ASSERT_EQ(Tavirel({"run", "TstWizard", "--set", "NOMECARGO=Analista", "--set", "SALARIO=20.000,00", "--answer",
                     "Sim"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(),
            "Processo concluído\n"
            "Página 1: Itens - Itens do Assistente\n"
            "Página 2: Dados - Preenchimento dos Dados\n"
            "Página 3: Confirmação - Confirmação da Gravação\n"
            "  Clique em Avançar para gravar.\n"
            "  [x] Listar itens\n"
            "[Confirmação] Salário acima de 10.000,00. Confirma?\n  -> Sim (--answer)\n"
            "Página 4: Gravação - Gravação dos Dados\n"
            "  Gravando...\n   - Item 1\n   - Item 2\n  Gravado com sucesso\n"
            "Assistente concluído\n");
  EXPECT_THAT(Cargos(), HasSubstr("1;Analista;20000.00;"));

  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
    std::string naSaida;
  };
  for (const Caso& c : std::vector<Caso>{
           {{"--param", "pItens=0", "--set", "NOMECARGO=Outro"}, "Itens: Nenhum Item Selecionado.\n", "Página 1"},
           {{"--set", "NOMECARGO=Parar"}, "O assistente parou na página Dados\n", "Página 2"},
           {{"--set", "NOMECARGO=Erro"}, "Assistente concluído com erros\n",
            "  [erro] 1 -> recusado\n   - Item 2\n  [erro] 2 -> recusado\n  [erro] Gravação com Erros.\n"},
           {{"--set", "SALARIO=1,00"}, "NOMECARGO: O campo Nome é obrigatório\n", "Página 3"},
       }) {
    SCOPED_TRACE(c.argumentos[1]);
    std::vector<std::string> args = {"run", "TstWizard"};
    args.insert(args.end(), c.argumentos.begin(), c.argumentos.end());
    EXPECT_EQ(Tavirel(args), kSaidaFalha);
    EXPECT_EQ(erros_.str(), c.erro);
    EXPECT_THAT(saida_.str(), HasSubstr(c.naSaida));
    EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista;20000.00;\n"));
  }
  // A button of a page pressed before its Next: the file it offers is saved.
  const fs::path pasta = fs::temp_directory_path() / ("tavirel-wizard-" + std::to_string(getpid()));
  ASSERT_EQ(Tavirel({"run", "TstWizard", "--set", "NOMECARGO=Auxiliar", "--set", "SALARIO=1000", "--press",
                     "Gravação=start", "--files", pasta.string()}),
            kSaidaSucesso)
      << erros_.str();
  std::ifstream arquivo(pasta / "resumo.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arquivo), {}),
            "Gravando...\n - Item 1\n - Item 2\nGravado com sucesso\n");
  fs::remove_all(pasta);
  // A --set naming a page's check box sets it before the walk; the form
  // takes the others.
  ASSERT_EQ(Tavirel({"run", "TstWizard", "--set", "listar itens=N", "--set", "NOMECARGO=Auxiliar2", "--set",
                     "SALARIO=1000"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Confirmação da Gravação\n  Clique em Avançar para gravar.\n  [ ] Listar itens\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("  Gravando...\n  Gravado com sucesso\n"));
  EXPECT_EQ(Tavirel({"run", "TstWizard", "--set", "Listar itens=talvez", "--set", "NOMECARGO=Outro3"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A caixa Listar itens do assistente: Informe 1 (Sim) ou 0 (Não)"));
  EXPECT_EQ(Tavirel({"run", "TstWizard", "--set", "NOMECARGO=Outro2", "--press", "Nenhuma=start"}), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "O assistente não passou pela página Nenhuma\n");
  EXPECT_EQ(Tavirel({"run", "TstWizard", "--press", "Dados=voar"}), kSaidaArgumentos);
  EXPECT_EQ(Tavirel({"run", "TstWizard", "--set", "NOMECARGO=Outro", "--set", "CARGOX=1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("O cadastro da página Dados não tem o campo CARGOX"));
  EXPECT_THAT(Cargos(), Not(HasSubstr("Outro;")));
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=1", "--set", "NOMECARGO=X"}), kSaidaArgumentos);
}

// A masked item takes at the command line what fits its mask, typed with or
// without its literals, and refuses the rest before the run.
TEST_F(ComandosModuloTest, ParametroComMascaraConferidoNaLinhaDeComando) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--param", "pCPFResponsavel=52998224725A",
                     "--answer", "Sim"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O valor informado em CPF do responsável não é válido: \"52998224725A\" não "
                                      "segue a máscara 999.999.999-99"));
  EXPECT_THAT(Cargos(), HasSubstr(";1000.00;"));
  for (const char* cpf : {"52998224725", "529.982.247-25"})
    EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=0", "--param",
                       std::string("pCPFResponsavel=") + cpf, "--answer", "Sim"}),
              kSaidaSucesso)
        << erros_.str();
}

// A lookup twin shows its registry's rows and never writes them.
TEST_F(ComandosModuloTest, ProcessoDeGradeMarcaLinhasEExecutaFerramenta) {
  ASSERT_EQ(Tavirel({"run", "TstGrade", "--tick", "1,3", "--tool", "Somar", "--open-row", "2"}), kSaidaSucesso)
      << erros_.str();
  const std::string saida = saida_.str();
  EXPECT_THAT(saida, HasSubstr("Soma 4"));
  EXPECT_THAT(saida, HasSubstr("== Linhas =="));
  EXPECT_THAT(saida, HasSubstr("#  Marca  Código"));
  EXPECT_THAT(saida, HasSubstr("1  1      1 [red]"));
  EXPECT_THAT(saida, HasSubstr("2  0      2"));
  EXPECT_THAT(saida, HasSubstr("Total: 3"));
  EXPECT_THAT(saida, HasSubstr("Ferramenta: Somar (Somar): Soma os códigos marcados"));
  EXPECT_THAT(saida, HasSubstr("Registro da linha: tavirel show TstCliCargo --where \"CODIGOCARGO = 2\""));
  ASSERT_EQ(Tavirel({"run", "TstGrade", "--tick", "all", "--tool", "Somar"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Soma 6"));
  struct Caso {
    std::vector<std::string> opcoes;
    const char* erro;
  };
  for (const Caso& c : {Caso{{"--tick", "4"}, "Linha 4 inexistente na grade"}, Caso{{"--tick", "1;x"}, "--tick"},
                        Caso{{"--tool", "Nada"}, "Ferramenta inexistente: Nada"},
                        Caso{{"--grid-focus", "Linhas=4"}, "Linha 4 inexistente na grade"},
                        Caso{{"--grid-focus", "Linhas=0"}, "--grid-focus: esperada uma linha de 1 em diante"},
                        Caso{{"--grid-focus", "Nada=1"}, "Aba Nada não existe"},
                        Caso{{"--grid-add", "Linhas:Quantidade=1"}, "A grade Linhas não permite incluir linhas"},
                        Caso{{"--grid-add", "Linhas"}, "Use --grid-add GRADE:CAMPO=VALOR"}}) {
    std::vector<std::string> args = {"run", "TstGrade"};
    args.insert(args.end(), c.opcoes.begin(), c.opcoes.end());
    EXPECT_EQ(Tavirel(args), kSaidaArgumentos) << c.erro;
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
}

// --grid-edit types cells of the grid as shown (rows from 1) after the ticks
// and before the tool; a value the field refuses is printed on its field, as
// a column that cannot be typed is, and the tool never runs.
TEST_F(ComandosModuloTest, ProcessoDeGradeDigitaCelulasAntesDaFerramenta) {
  ASSERT_EQ(Tavirel({"run", "TstGrade", "--grid-edit", "1:Quantidade=5", "--grid-edit", "3:quantidade=7", "--tool",
                     "Totalizar"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Quantidade 12"));
  EXPECT_THAT(saida_.str(), HasSubstr("\n3  0      3        7\n"));
  struct Caso {
    const char* celula;
    int saida;
    const char* erro;
  };
  const Caso casos[] = {
      {"1:Quantidade=-1", kSaidaFalha, "Quantidade: A quantidade não pode ser negativa\n"},
      {"1:Quantidade=um", kSaidaFalha, "Quantidade: "},
      {"2:Codigo=9", kSaidaFalha, "Codigo: O campo Código não pode ser alterado\n"},
      {"4:Quantidade=1", kSaidaArgumentos, "Linha 4 inexistente na grade"},
      {"1:Nada=1", kSaidaArgumentos, "Coluna Nada inexistente"},
      {"x:Quantidade=1", kSaidaArgumentos, "--grid-edit: esperado LINHA:CAMPO=VALOR"},
      {"0:Quantidade=1", kSaidaArgumentos, "--grid-edit: esperado LINHA:CAMPO=VALOR"},
      {"1:Quantidade", kSaidaArgumentos, "--grid-edit: esperado LINHA:CAMPO=VALOR"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celula);
    EXPECT_EQ(Tavirel({"run", "TstGrade", "--grid-edit", c.celula, "--tool", "Totalizar"}), c.saida);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
    EXPECT_THAT(saida_.str(), Not(HasSubstr("Quantidade 0")));
  }
}

TEST_F(ComandosModuloTest, ConsultaNuncaGrava) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista"}), kSaidaSucesso);
  for (const std::vector<std::string>& escrita : std::vector<std::vector<std::string>>{
           {"insert", "TstCliCargoConsulta", "NOMECARGO=Outro"},
           {"update", "TstCliCargoConsulta", "CODIGOCARGO=1", "--set", "NOMECARGO=Outro"},
           {"delete", "TstCliCargoConsulta", "CODIGOCARGO=1"}}) {
    SCOPED_TRACE(escrita[0]);
    EXPECT_EQ(Tavirel(escrita), kSaidaFalha);
    EXPECT_THAT(erros_.str(), HasSubstr("somente leitura"));
  }
  ASSERT_EQ(Tavirel({"show", "TstCliCargoConsulta", "--format", "csv"}), kSaidaSucesso) << erros_.str();
  const std::string vistos = saida_.str();
  EXPECT_EQ(vistos, CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista;;\n"));
  EXPECT_EQ(Cargos(), vistos);
}

// --files keeps a file already in the folder unless --overwrite is given:
// the run fails naming it and writes nothing there.
TEST_F(ComandosModuloTest, ArquivosGravadosSemSobrescreverSemPedido) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  const fs::path pasta = fs::path(::testing::TempDir()) / ("arquivos-" + std::to_string(getpid()));
  fs::remove_all(pasta);
  const std::vector<std::string> run = {"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Sim",
                                        "--files", pasta.string()};
  auto conteudo = [&] {
    std::ifstream f(pasta / "reajuste.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  ASSERT_EQ(Tavirel(run), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Arquivo gravado: " + (pasta / "reajuste.txt").string()));
  {
    std::ofstream(pasta / "reajuste.txt") << "meu";
  }
  EXPECT_EQ(Tavirel(run), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "tavirel: O arquivo já existe: " + (pasta / "reajuste.txt").string() +
                              " (use --overwrite para substituí-lo)\n");
  EXPECT_EQ(conteudo(), "meu");
  auto sobrescrever = run;
  sobrescrever.push_back("--overwrite");
  ASSERT_EQ(Tavirel(sobrescrever), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(conteudo(), "Reajustados 1");
  fs::remove_all(pasta);
}

// A process's file is created anew, the owner's alone (0600); a link planted
// where it goes is never written through, --overwrite or not.
TEST_F(ComandosModuloTest, ArquivoGravadoSoDoDonoENuncaPorUmLink) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  const fs::path pasta = fs::path(::testing::TempDir()) / ("arquivos-link-" + std::to_string(getpid()));
  fs::remove_all(pasta);
  const std::vector<std::string> run = {"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Sim",
                                        "--files", pasta.string()};
  ASSERT_EQ(Tavirel(run), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(fs::status(pasta / "reajuste.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(pasta / "reajuste.txt");
  const fs::path alvo = pasta / "alvo.txt";
  std::ofstream(alvo) << "do outro";
  fs::create_symlink(alvo, pasta / "reajuste.txt");
  EXPECT_EQ(Tavirel(run), kSaidaFalha);
  auto sobrescrever = run;
  sobrescrever.push_back("--overwrite");
  EXPECT_EQ(Tavirel(sobrescrever), kSaidaFalha);
  EXPECT_EQ(erros_.str(),
            "tavirel: O arquivo é um link simbólico, não gravado: " + (pasta / "reajuste.txt").string() + "\n");
  std::ifstream f(alvo);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "do outro");
  EXPECT_TRUE(fs::is_symlink(pasta / "reajuste.txt"));
  fs::remove_all(pasta);
}

// What a grid's tool offers after the run reaches --files as the run's own files do.
TEST_F(ComandosModuloTest, ArquivoOferecidoPelaFerramentaDaGradeEhGravado) {
  const fs::path pasta = fs::path(::testing::TempDir()) / ("ferramenta-" + std::to_string(getpid()));
  fs::remove_all(pasta);
  ASSERT_EQ(Tavirel({"run", "TstGrade", "--tick", "1,3", "--tool", "Exportar", "--files", pasta.string()}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Arquivo gravado: " + (pasta / "marcadas.txt").string()));
  std::ifstream f(pasta / "marcadas.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "1;3;");
  fs::remove_all(pasta);
}

// update and delete act on the row of the whole key and no other: names
// that are not the key, or only part of it, are refused naming the key, and
// a key no row has changes nothing.
TEST_F(ComandosModuloTest, AlteraEExcluiSoPelaChaveCompleta) {
  for (const char* linha : {"1,10,411005", "1,11,411005", "2,10,411005"})
    ASSERT_EQ(Tavirel({"insert", "TstCliFuncao", std::string("CODIGOEMPRESA=") + linha[0],
                       std::string("CODIGOFUNCAO=") + std::string(linha).substr(2, 2), "CBO=411005"}),
              kSaidaSucesso)
        << erros_.str();
  const std::string todas = CSV("CODIGOEMPRESA;CODIGOFUNCAO;CBO\n1;10;411005\n1;11;411005\n2;10;411005\n");
  const std::string uso =
      "tavirel: Informe a chave completa do registro, e só ela: CODIGOEMPRESA=VALOR CODIGOFUNCAO=VALOR\n";
  struct Caso {
    std::vector<std::string> chave;
    int codigo;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {{"CBO=411005"}, kSaidaArgumentos, uso},                                   // a field many rows share
           {{"CODIGOFUNCAO=10"}, kSaidaArgumentos, uso},                              // part of the key
           {{"CODIGOEMPRESA=1", "CODIGOFUNCAO=10", "CBO=411005"}, kSaidaArgumentos, uso},  // more than the key
           {{"CODIGOEMPRESA=1", "CODIGOEMPRESA=2"}, kSaidaArgumentos, "mais de uma vez"},
           {{"CODIGOEMPRESA=3", "CODIGOFUNCAO=10"}, kSaidaFalha, "Registro não encontrado: CODIGOEMPRESA=3;CODIGOFUNCAO=10"},
       }) {
    for (const char* comando : {"update", "delete"}) {
      std::vector<std::string> argumentos = {comando, "TstCliFuncao"};
      argumentos.insert(argumentos.end(), c.chave.begin(), c.chave.end());
      if (std::string(comando) == "update") argumentos.insert(argumentos.end(), {"--set", "CBO=999999"});
      SCOPED_TRACE(std::string(comando) + " " + c.chave.front());
      EXPECT_EQ(Tavirel(argumentos), c.codigo);
      EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
      EXPECT_THAT(saida_.str(), IsEmpty());
    }
  }
  EXPECT_EQ(Tavirel({"show", "TstCliFuncao", "--format", "csv"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), todas);

  // The whole key, in any order and case, acts on its row alone.
  ASSERT_EQ(Tavirel({"update", "TstCliFuncao", "codigofuncao=10", "CODIGOEMPRESA=2", "--set", "CBO=999999"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Alterado: CODIGOEMPRESA=2;CODIGOFUNCAO=10\n");
  ASSERT_EQ(Tavirel({"delete", "TstCliFuncao", "CODIGOEMPRESA=1", "CODIGOFUNCAO=11", "--answer", "Sim"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Tavirel({"show", "TstCliFuncao", "--format", "csv"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), CSV("CODIGOEMPRESA;CODIGOFUNCAO;CBO\n1;10;411005\n2;10;999999\n"));
}

// --user runs the command with that user's rights, as the web: the grants of
// USUARIODIREITO by the permission each command needs, an administrator
// everything, refused with the web's message and nothing written.
TEST_F(ComandosModuloTest, UsuarioComOsDireitosDaWeb) {
  ASSERT_EQ(Tavirel({"insert", "TstCliProtegido", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso)
      << erros_.str();  // without --user rights control is off
  struct Caso {
    std::string usuario;
    std::vector<std::string> comando;
    int codigo;
    std::string erro;  // empty: runs
  };
  const std::vector<std::string> mostrar = {"show", "TstCliProtegido"};
  const std::vector<std::string> incluir = {"insert", "TstCliProtegido", "NOMECARGO=Outro"};
  const std::vector<std::string> alterar = {"update", "TstCliProtegido", "CODIGOCARGO=1", "--set", "SALARIO=2.000"};
  const std::vector<std::string> excluir = {"delete", "TstCliProtegido", "CODIGOCARGO=9"};
  const std::vector<std::string> executar = {"run", "TstCliReajusteProtegido", "--param", "pPercentual=0",
                                             "--answer", "Sim"};
  const std::string semGravar = "tavirel: Sem permissão para gravar: Cargos Protegidos\n";
  for (const Caso& c : std::vector<Caso>{
           {"ana", mostrar, kSaidaSucesso, ""},
           {"ana", executar, kSaidaSucesso, ""},
           {"bia", mostrar, kSaidaSucesso, ""},
           {"bia", incluir, kSaidaFalha, semGravar},
           {"bia", alterar, kSaidaFalha, semGravar},
           {"bia", excluir, kSaidaFalha, "tavirel: Sem permissão para excluir: Cargos Protegidos\n"},
           {"bia", executar, kSaidaFalha, "tavirel: Sem permissão: Reajuste Protegido\n"},
           {"caio", alterar, kSaidaSucesso, ""},
           {"caio", executar, kSaidaSucesso, ""},
           {"duda", mostrar, kSaidaFalha, "tavirel: Sem permissão: Cargos Protegidos\n"},
           {"duda", incluir, kSaidaFalha, semGravar},
           {"duda", {"show", "TstCliCargo"}, kSaidaSucesso, ""},  // no right to hold
           {"ninguem", mostrar, kSaidaArgumentos, "Usuário não encontrado: ninguem"},
           {"eva", mostrar, kSaidaFalha, "tavirel: O usuário eva está desativado\n"},
       }) {
    std::vector<std::string> argumentos = c.comando;
    argumentos.insert(argumentos.end(), {"--user", c.usuario});
    SCOPED_TRACE(c.usuario + " " + c.comando[0]);
    EXPECT_EQ(Tavirel(argumentos), c.codigo) << erros_.str();
    if (c.erro.empty())
      EXPECT_THAT(erros_.str(), Not(HasSubstr("tavirel:")));
    else
      EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
  EXPECT_EQ(Cargos(), CSV("CODIGOCARGO;NOMECARGO;SALARIO;ADMISSAO\n1;Analista;2000.00;\n"));  // caio's update alone
}

}  // namespace
}  // namespace nComandosModulo_U_test
}  // namespace host
