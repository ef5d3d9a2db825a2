#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosListasTransacao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The transaction lists of each status from the command line, on the demo
// company's transactions: what each lists, an action on the row named, and
// the columns nobody types.
class ComandoListasTransacaoTest : public teste::TnHostRescisaoDemo {
 protected:
  ~ComandoListasTransacaoTest() override { unsetenv("TAVIREL_ESOCIAL_POR_EMPRESA"); }
  std::string Codigo(const char* evento, int status) {
    std::string codigo = Linha("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                               "EVENTO = '" + std::string(evento) + "' AND STATUS = " + std::to_string(status));
    if (!codigo.empty()) codigo.pop_back();
    return codigo;
  }
  std::string Mostrar(const char* classe) {
    saida_.str("");
    erros_.str("");
    EXPECT_EQ(Tavirel({"show", classe, "--company", "1", "--compet-from", "01/2026", "--compet-to", "12/2026"}),
              kSaidaSucesso)
        << erros_.str();
    return saida_.str();
  }
};

// The actions on the transactions list each one by name, with the worker
// it reports: Daniel's admission by his contract, Ana's leave, the CPF
// masked; the employer's tables and the lots name none.
TEST_F(ComandoListasTransacaoTest, AcoesSobreTransacoesMostramNomesETrabalhador) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPeSocialTransacaoAcoes", "--company", "1", "--param", "pCodigoEmpresa=1"}),
            kSaidaSucesso)
      << erros_.str();
  const std::string saida = saida_.str();
  const auto linha = [&](const std::string& trecho) {
    const std::size_t i = saida.find(trecho);
    if (i == std::string::npos) return std::string();
    const std::size_t inicio = saida.rfind('\n', i) + 1;
    return saida.substr(inicio, saida.find('\n', i) - inicio);
  };
  const std::pair<const char*, const char*> casos[] = {
      {"Cadastramento Inicial do Vínculo", "Daniel Rocha"},
      {"Afastamento Temporário", "Ana Souza"},
  };
  for (const auto& [evento, trabalhador] : casos) {
    const std::string l = linha(evento);
    EXPECT_THAT(l, HasSubstr(trabalhador)) << saida;
    EXPECT_THAT(l, ::testing::ContainsRegex("[0-9]{3}\\.[0-9]{3}\\.[0-9]{3}-[0-9]{2}")) << l;
    EXPECT_THAT(l, HasSubstr("Inclusão"));
    EXPECT_THAT(l, HasSubstr("Agendada"));
  }
  const std::string lote = linha("Lote de eventos");
  EXPECT_THAT(lote, HasSubstr("Lote"));
  EXPECT_THAT(lote, Not(::testing::ContainsRegex("[0-9]{3}\\.[0-9]{3}\\.[0-9]{3}-[0-9]{2}")));
  EXPECT_THAT(linha("Informações do Empregador"), HasSubstr("Processado"));
}

TEST_F(ComandoListasTransacaoTest, CadaListaMostraSeuStatusEAgeNaLinhaDaChave) {
  const std::string rejeitada = Codigo("S-1005", 3);
  ASSERT_FALSE(rejeitada.empty());
  const std::string rejeitadas = Mostrar("TnRuvDMeSocialTransacaoRej");
  EXPECT_THAT(rejeitadas, HasSubstr("S-1005"));
  EXPECT_THAT(rejeitadas, HasSubstr("1 registro"));
  EXPECT_THAT(Mostrar("TnRuvDMEFDReinfTransacaoRej"), HasSubstr("0 registros"));
  EXPECT_THAT(Mostrar("TnRuvDMeSocialTransacaoSobDem"), HasSubstr("S-1005"));
  EXPECT_THAT(Mostrar("TnRuvDMeSocialTransacaoPendente"), HasSubstr("S-1005"));

  // The status is the actions' alone.
  EXPECT_NE(Tavirel({"update", "TnRuvDMeSocialTransacaoRej", "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + rejeitada,
                     "--set", "STATUS=8"}),
            kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("não pode ser alterado"));
  EXPECT_NE(Tavirel({"delete", "TnRuvDMeSocialTransacaoRej", "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + rejeitada,
                     "--answer", "Sim"}),
            kSaidaSucesso);
  EXPECT_EQ(Linha("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + rejeitada), "3;");

  ASSERT_EQ(Tavirel({"action", "TnRuvDMeSocialTransacaoRej", "TransferirParaRejeitadasComIntervencoes",
                     "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + rejeitada, "--answer", "Sim"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Linha("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + rejeitada), "11;");
  EXPECT_THAT(Mostrar("TnRuvDMeSocialTransacaoRej"), HasSubstr("0 registros"));
  EXPECT_THAT(Mostrar("TnRuvDMeSocialTransacaoRejIntervencao"), HasSubstr("S-1005"));
}

// Worked per company, the lists leave the company column out.
TEST_F(ComandoListasTransacaoTest, PorEmpresaSemAColunaDaEmpresa) {
  EXPECT_THAT(Mostrar("TnRuvDMeSocialTransacaoRej"), HasSubstr("CODIGOEMPRESA"));
  setenv("TAVIREL_ESOCIAL_POR_EMPRESA", "1", 1);
  const std::string porEmpresa = Mostrar("TnRuvDMeSocialTransacaoRej");
  EXPECT_THAT(porEmpresa, Not(HasSubstr("CODIGOEMPRESA")));
  EXPECT_THAT(porEmpresa, HasSubstr("S-1005"));
}

// The occurrences of the demo's S-1005 processed with a warning: the
// process lists its warning; the list's help hands the installation's page
// to the person, and its registration opens on a record of the company.
TEST_F(ComandoListasTransacaoTest, OcorrenciasDaTransacaoPelaLinhaDeComando) {
  const std::string s1005 = Codigo("S-1005", 15);
  ASSERT_FALSE(s1005.empty());
  saida_.str("");
  ASSERT_EQ(Tavirel({"run", "TnRuvDPeSocialTransacaoRetorno", "--param", "pCodigoEmpresa=1", "--param",
                     "pCODIGOESOCIALTRANSACAO=" + s1005}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Advertência"));
  const std::string ocorrencia = Linha("SELECT CODIGOOCORRENCIA FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = 1 "
                                       "AND CODIGOESOCIALTRANSACAO = " + s1005);
  ASSERT_FALSE(ocorrencia.empty());
  const std::vector<std::string> chave = {"CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + s1005,
                                          "CODIGOOCORRENCIA=" + ocorrencia.substr(0, ocorrencia.size() - 1), "SEQ=1"};
  EXPECT_THAT(Mostrar("TnRuvDMEFDReinfTransacaoRetorno"), HasSubstr("Aviso"));

  setenv("TAVIREL_AJUDA_ESOCIAL", "https://ajuda.example", 1);
  std::vector<std::string> ajuda = {"action", "TnRuvDMeSocialTransacaoRetorno", "Ajuda"};
  ajuda.insert(ajuda.end(), chave.begin(), chave.end());
  saida_.str("");
  ASSERT_EQ(Tavirel(ajuda), kSaidaSucesso) << erros_.str();
  unsetenv("TAVIREL_AJUDA_ESOCIAL");
  EXPECT_THAT(saida_.str(), HasSubstr("Endereço: https://ajuda.example/docs/page/chave/"));

  Sql("UPDATE ESOCIALTRANSACAORETORNO SET NOMEFORMULARIO = 'TnRuvDMeSocialTransacaoRetorno', NOMECAMPOFOCO = "
           "'DESCRICAO' WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + s1005);
  std::vector<std::string> cadastro = {"action", "TnRuvDMeSocialTransacaoRetorno", "AbrirCadastro"};
  cadastro.insert(cadastro.end(), chave.begin(), chave.end());
  saida_.str("");
  ASSERT_EQ(Tavirel(cadastro), kSaidaSucesso) << erros_.str();
  // The S-1005 came from its establishment: the record is the company's.
  EXPECT_THAT(saida_.str(), HasSubstr("tavirel show TnRuvDMeSocialTransacaoRetorno --where \"CODIGOEMPRESA = 1 AND "));
  EXPECT_THAT(saida_.str(), HasSubstr("Campo: DESCRICAO"));
}

}  // namespace
}  // namespace nComandosListasTransacao_U_test
}  // namespace host
