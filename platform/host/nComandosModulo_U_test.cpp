#include "nComandosModulo_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
  }
};

class ComandosModuloTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosModuloTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCLICARGO"), 0));
    conexao->Executar("CREATE TABLE USUARIO (CODIGOUSUARIO SMALLINT NOT NULL PRIMARY KEY, NOMEUSUARIO VARCHAR(60))");
    conexao->Executar("INSERT INTO USUARIO VALUES (7, 'ana')");
    fw::nRegisterClass(cargo_);
    fw::nRegisterClass(reajuste_);
  }
  ~ComandosModuloTest() override {
    fw::nUnRegisterClass(cargo_);
    fw::nUnRegisterClass(reajuste_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string Cargos() {
    EXPECT_EQ(Tavirel({"show", "TstCliCargo", "--format", "csv"}), kSaidaSucesso) << erros_.str();
    return saida_.str();
  }

  fw::TnMetaClasseDe<TstCliCargo> cargo_{"TstCliCargo"};
  fw::TnMetaClasseDe<TstCliReajuste> reajuste_{"TstCliReajuste"};
};

TEST_F(ComandosModuloTest, IncluiAlteraEExcluiPeloCadastro) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1.234,56", "ADMISSAO=15/03/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Incluído: CODIGOCARGO=1\n");  // the code the registry proposed
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Auxiliar", "SALARIO=1518,00", "--user", "ana"}),
            kSaidaSucesso);
  ASSERT_EQ(Tavirel({"update", "TstCliCargo", "CODIGOCARGO=2", "--set", "NOMECARGO=Auxiliar II"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Cargos(),
            "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n"
            "1,Analista,1234.56,15/03/2025\n"
            "2,Auxiliar II,1518.00,\n");
  ASSERT_EQ(Tavirel({"delete", "TstCliCargo", "CODIGOCARGO=1"}), kSaidaSucesso);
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
           {{"show", "TnNaoExiste"}, kSaidaFalha, "Classe não registrada: TnNaoExiste"},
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
  EXPECT_THAT(erros_.str(), IsEmpty());
  EXPECT_EQ(Cargos(), "CODIGOCARGO,NOMECARGO,SALARIO,ADMISSAO\n");
  auto sim = alto;
  sim.insert(sim.end(), {"--answer", "sim"});
  EXPECT_EQ(Tavirel(sim), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(Cargos(), HasSubstr("Diretor"));
}

TEST_F(ComandosModuloTest, ProcessoComParametrosERespostas) {
  ASSERT_EQ(Tavirel({"insert", "TstCliCargo", "NOMECARGO=Analista", "SALARIO=1000"}), kSaidaSucesso);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pPercentual: O campo Percentual é obrigatório"));
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10"}), kSaidaPerguntaSemResposta);
  EXPECT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Não"}), kSaidaFalha);
  EXPECT_THAT(Cargos(), HasSubstr(",1000.00,"));
  ASSERT_EQ(Tavirel({"run", "TstCliReajuste", "--param", "pPercentual=10", "--answer", "Sim"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Reajustados 1 cargos"));
  EXPECT_THAT(saida_.str(), HasSubstr("Processo concluído"));
  EXPECT_THAT(Cargos(), HasSubstr(",1100.00,"));
  EXPECT_EQ(Tavirel({"run", "TstCliCargo"}), kSaidaArgumentos);  // not a process
}

}  // namespace
}  // namespace host
