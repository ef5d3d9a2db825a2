#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "nHostEmTeste_U.h"

namespace host {
namespace nComandosImportacaoeConsignado_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The listing of one loan of Ana Souza (contract 1 of the demo company):
// institution 341, contract BARS0001, 12 instalments of 150,00 from 12/2030.
std::string ArquivoAna() {
  const auto pasta = std::filesystem::path(::testing::TempDir()) / ("cli_consignado_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::string arquivo = (pasta / "emprestimos.csv").string();
  std::ofstream(arquivo, std::ios::binary)
      << "ifConcessoraCodigo;ifConcessoraDescricao;contrato;cpf;matricula;inscricaoEmpregadorCodigo;"
         "inscricaoEmpregadorDescricao;numeroInscricaoEmpregador;nomeTrabalhador;nomeEmpregador;dataInicioContrato;"
         "dataFimContrato;competenciaInicioDesconto;competenciaFimDesconto;totalParcelas;valorParcela;"
         "valorEmprestimo;valorLiberado;quantidadePagamentos;quantidadeEscrituracoes;categoriaTrabalhadorCodigo;"
         "categoriaTrabalhadorDescricao;competencia;inscricaoEstabelecimentoCodigo;"
         "inscricaoEstabelecimentoDescricao;numeroInscricaoEstabelecimento\n"
         "341;\"Banco; Demonstração\";BARS0001;12345678909;DEMO0001;1;CNPJ;12345678000195;Ana Souza;Empresa "
         "Demonstração;01/12/2030;30/11/2031;12/2030;11/2031;12;150,00;1800,00;1700,00;0;0;101;Empregado;12/2030;1;"
         "CNPJ;12345678000195\n";
  return arquivo;
}

class ImportacaoeConsignadoPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  int Rodar(const char* tipoVale, std::vector<std::string> extra = {}) {
    std::vector<std::string> a = {"run", "TnRuvDPImportacaoeConsignado", "--param", "pCodigoEmpresa=1",
                                  "--param", "pCompet=12/2030", "--param", std::string("pCodigoTipoVale=") + tipoVale,
                                  "--param", "pArquivoAbrir=" + ArquivoAna()};
    a.insert(a.end(), extra.begin(), extra.end());
    return Tavirel(a);
  }
};

TEST_P(ImportacaoeConsignadoPelaLinhaDeComandoTeste, ClassesAndMenu) {
  // The class list takes no database.
  const std::string banco = TnHostEmTeste::banco_;
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"classes"}), kSaidaSucesso) << erros_.str();
  for (const char* classe : {"TnRuvDMCREDITOTRABALHADORAPI", "TnRuvDCCREDITOTRABALHADORAPI",
                             "TnRuvDPImportacaoeConsignado", "TnRuvDPImportacaoeConsignadoPirl"})
    EXPECT_THAT(saida_.str(), HasSubstr(classe));
  TnHostEmTeste::banco_ = banco;
  ASSERT_EQ(Tavirel({"menu", "--search", "Crédito Trabalhador"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(),
              HasSubstr("Vales\\Importação Empréstimo Crédito Trabalhador [actTnRuvDPImportacaoeConsignado]"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("[actTnRuvDPImportacaoeConsignadoPirl]")));
  setenv("TAVIREL_USO_INTERNO", "1", 1);
  const int interno = Tavirel({"menu", "--search", "Crédito Trabalhador"});
  unsetenv("TAVIREL_USO_INTERNO");
  ASSERT_EQ(interno, kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Testar Pirl Crédito Trabalhador\\API Empréstimo Crédito Trabalhador "
                                      "[actTnRuvDPImportacaoeConsignadoPirl]"));
}

TEST_P(ImportacaoeConsignadoPelaLinhaDeComandoTeste, AnAdvanceTypeThatIsNoLoanIsRefused) {
  EXPECT_EQ(Rodar("1"), kSaidaFalha);
  EXPECT_THAT(erros_.str() + saida_.str(),
              HasSubstr("No campo Tipo de Desconto deve ser demonstrado para o usuário apenas os registros que estão "
                        "configurados com a opção 1- eConsignado."));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE EHECONSIGNADO = 1 AND NRDOC = 'BARS0001'"), "0;");
}

// The file's loan is listed, written by "Persistir" and, imported again,
// refreshed without a second advance.
TEST_P(ImportacaoeConsignadoPelaLinhaDeComandoTeste, PersistirWritesTheLoanOfTheFile) {
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_EQ(Rodar("2", {"--tool", "Persistir"}), kSaidaSucesso) << erros_.str() << saida_.str();
    EXPECT_THAT(saida_.str(), HasSubstr("Empréstimos lidos com sucesso."));
    EXPECT_THAT(saida_.str(), HasSubstr("Empréstimos cadastrados com sucesso."));
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, EHECONSIGNADO, ORIGEMDADO, INSTFINANC, NRDOC, CODIGOTIPOVALE, "
                     "TOTALPARCELAS FROM VALE WHERE EHECONSIGNADO = 1 AND NRDOC = 'BARS0001'"),
              "1,1,3,341,BARS0001,2,12;");
    EXPECT_EQ(Linhas("SELECT P.COMPET, P.VALORPARCELA, P.TIPODESCONTO, P.NROPARCELA FROM VALEPARCELA P JOIN VALE V "
                     "ON V.CODIGOEMPRESA = P.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND V.DATAVALE "
                     "= P.DATAVALE AND V.SEQ = P.SEQ WHERE V.EHECONSIGNADO = 1 AND V.NRDOC = 'BARS0001'"),
              "01/12/2030,150.00,1,1;");
  }
}

TEST_P(ImportacaoeConsignadoPelaLinhaDeComandoTeste, TheLogToolShowsTheCompanysRequests) {
  ASSERT_EQ(Rodar("2", {"--tool", "LogsAPI"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Cadastro: Logs da API Empréstimo Crédito Trabalhador\n  tavirel show "
                                      "TnRuvDMCREDITOTRABALHADORAPI --where \"CODIGOEMPRESA = 1\""));
}

TAVIREL_NOS_DOIS_MOTORES(ImportacaoeConsignadoPelaLinhaDeComandoTeste);

}  // namespace
}  // namespace nComandosImportacaoeConsignado_U_test
}  // namespace host
