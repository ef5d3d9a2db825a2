#include "nComandosModulo_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "nInterlocutorTerminal_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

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

// A process that raises every salary by a percentage, after asking.
class TstCliReajuste : public fw::TnDMPowerParam {
 public:
  void CriarParametros() override {
    fw::TnDMPowerParam::CriarParametros();
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
  }
  void Executar() override {
    fw::TnDMPowerParam::Executar();
    if (fw::nMessageDlg("Confirma o reajuste?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTCLICARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
    fw::OferecerArquivo("reajuste.txt", "Reajustados " + std::to_string(n), "text/plain");
  }
};

class ComandosModuloTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosModuloTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCLICARGO"), 0));
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCLIFUNCAO"), 0));
    conexao->Executar("CREATE TABLE USUARIO (CODIGOUSUARIO SMALLINT NOT NULL PRIMARY KEY, NOMEUSUARIO VARCHAR(60))");
    conexao->Executar("INSERT INTO USUARIO VALUES (7, 'ana')");
    fw::nRegisterClass(cargo_);
    fw::nRegisterClass(reajuste_);
    fw::nRegisterClass(funcao_);
    fw::nRegisterClass(consulta_);
  }
  ~ComandosModuloTest() override {
    fw::nUnRegisterClass(cargo_);
    fw::nUnRegisterClass(reajuste_);
    fw::nUnRegisterClass(funcao_);
    fw::nUnRegisterClass(consulta_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string Cargos() {
    EXPECT_EQ(Tavirel({"show", "TstCliCargo", "--format", "csv"}), kSaidaSucesso) << erros_.str();
    return saida_.str();
  }

  fw::TnMetaClasseDe<TstCliCargo> cargo_{"TstCliCargo"};
  fw::TnMetaClasseDe<TstCliReajuste> reajuste_{"TstCliReajuste"};
  fw::TnMetaClasseDe<TstCliFuncao> funcao_{"TstCliFuncao"};
  fw::TnMetaClasseDe<TstCliCargoConsulta> consulta_{"TstCliCargoConsulta"};
};

TEST_F(ComandosModuloTest, IncluiAlteraEExcluiPeloCadastro) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1.234,56", "ADMISSAO=15/03/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Incluído: CODIGOCARGO=1\n");  // the code the registry proposed
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Auxiliar", "SALARIO=1518.00", "--user", "ana"}),
            kSaidaSucesso);
  ASSERT_EQ(Tavirel({"update", "TstCliCargo", "CODIGOCARGO=2", "--set", "NOMECARGO=Auxiliar II"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Cargos(),
            "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n"
            "1,Analista,1234.56,15/03/2025\n"
            "2,Auxiliar II,1518.00,\n");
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

TEST_F(ComandosModuloTest, ErrosDeCampoEChaveNaoEncontrada) {
  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {{"insert", "TstCliCargo", "SALARIO=10"}, kSaidaFalha, "NOMECARGO: O campo Nome é obrigatório\n"},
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
  EXPECT_EQ(Cargos(), "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n");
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
  EXPECT_EQ(Cargos(), "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n");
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
  EXPECT_EQ(Cargos(), "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n");
}

TEST_F(ComandosModuloTest, ProcessoComParametrosERespostas) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pPercentual: O campo Percentual é obrigatório"));
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10"}), kSaidaPerguntaSemResposta);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Não"}), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "Operação cancelada pela resposta à pergunta\n");
  EXPECT_THAT(Cargos(), HasSubstr(",1000.00,"));
  ASSERT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Sim"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Reajustados 1 cargos"));
  EXPECT_THAT(saida_.str(), HasSubstr("Processo concluído"));
  EXPECT_THAT(Cargos(), HasSubstr(",1100.00,"));
  EXPECT_EQ(Tavirel({"run", "TstCliCargo"}), kSaidaArgumentos);  // not a process
}

// A lookup twin shows its registry's rows and never writes them.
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
  EXPECT_EQ(vistos, "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n1,Analista,,\n");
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

// update and delete act on the row of the whole key and no other: names
// that are not the key, or only part of it, are refused naming the key, and
// a key no row has changes nothing.
TEST_F(ComandosModuloTest, AlteraEExcluiSoPelaChaveCompleta) {
  for (const char* linha : {"1,10,411005", "1,11,411005", "2,10,411005"})
    ASSERT_EQ(Tavirel({"insert", "TstCliFuncao", std::string("CODIGOEMPRESA=") + linha[0],
                       std::string("CODIGOFUNCAO=") + std::string(linha).substr(2, 2), "CBO=411005"}),
              kSaidaSucesso)
        << erros_.str();
  const std::string todas = "CODIGOEMPRESA,CODIGOFUNCAO,CBO\n1,10,411005\n1,11,411005\n2,10,411005\n";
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
  EXPECT_EQ(saida_.str(), "CODIGOEMPRESA,CODIGOFUNCAO,CBO\n1,10,411005\n2,10,999999\n");
}

}  // namespace
}  // namespace host
