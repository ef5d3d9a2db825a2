#include "nListaeSocialOcorrencias_U.h"

#include <gtest/gtest.h>

#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nListaeSocialOcorrencias_U_test {

using namespace fw::teste;

namespace {

TneSocialOcorrencia Ocorrencia(std::int64_t transacao, std::string codigo, int tipo = kTipoOcorrenciaErro,
                               std::string descricao = "d") {
  TneSocialOcorrencia o;
  o.codigoEmpresa = 1;
  o.codigoTransacao = transacao;
  o.codigo = std::move(codigo);
  o.tipo = tipo;
  o.descricao = std::move(descricao);
  return o;
}

class OcorrenciasTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAORETORNO", "MENSAGEMSISTEMAESOCIAL"});
    for (auto [codigo, status] : {std::pair{140, 3}, std::pair{500, 10}, std::pair{600, 8}})
      Conexao().Executar(
          "INSERT INTO MENSAGEMSISTEMAESOCIAL (CODIGOMSGSISTEMAESOCIAL, DESCRICAO, STATUSTRANSACAOESOCIAL) "
          "VALUES (:C, 'x', :S)",
          {{"C", codigo}, {"S", status}});
  }
};

TEST_P(OcorrenciasTeste, StatusDaPrimeiraOcorrenciaConhecidaSenao19) {
  struct Caso {
    std::vector<std::string> codigos;
    int status;
  };
  const std::vector<Caso> casos = {
      {{}, kStatusSemOpiniao},
      {{"9999"}, kStatusSemOpiniao},          // unknown code: no opinion, never a status of its own
      {{"abc", "", "12x"}, kStatusSemOpiniao},  // not numbers
      {{"500"}, 10},
      {{"9999", "600", "500"}, 8},  // the first the table holds
      {{"140", "500"}, 3},
  };
  for (const Caso& c : casos) {
    TnListaeSocialOcorrencias lista;
    for (const auto& codigo : c.codigos) lista.Adicionar(Ocorrencia(7, codigo));
    lista.Adicionar(Ocorrencia(8, "500"));  // another transaction's code counts not
    EXPECT_EQ(lista.PegarStatusTransacaoPelaOcorrencias(Conexao(), 7), c.status) << c.codigos.size();
  }
}

TEST_P(OcorrenciasTeste, GravarSubstituiAsLinhasDaTransacaoEmOrdem) {
  TnListaeSocialOcorrencias antiga;
  antiga.Adicionar(Ocorrencia(7, "1"));
  antiga.Adicionar(Ocorrencia(7, "2"));
  antiga.Adicionar(Ocorrencia(7, "3"));
  antiga.GravarOcorrenciasTransacao(Conexao(), 1, 7);
  TnListaeSocialOcorrencias outra;
  outra.Adicionar(Ocorrencia(9, "5"));
  outra.GravarOcorrenciasTransacao(Conexao(), 1, 9);

  TnListaeSocialOcorrencias lista;
  lista.Adicionar(Ocorrencia(7, "202", kTipoOcorrenciaAdvertencia, "Aviso"));
  lista.Adicionar(Ocorrencia(8, "1"));
  TneSocialOcorrencia longa = Ocorrencia(7, "202", kTipoOcorrenciaErro, std::string(999, 'a') + "çç");
  longa.localizacao = "/eSocial/evt";
  longa.mensagem = "m";
  lista.Adicionar(longa);
  lista.GravarOcorrenciasTransacao(Conexao(), 1, 7);

  auto linhas = Conexao().Abrir(
      "SELECT CODIGOOCORRENCIA, SEQ, TIPO, DESCRICAO, LOCALIZACAO, MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO "
      "WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 7 ORDER BY SEQ");
  ASSERT_FALSE(linhas->Eof());
  EXPECT_EQ(linhas->Fields(0).ComoString(), "202");
  EXPECT_EQ(linhas->Fields(1).Valor().ComoInteger(), 1);
  EXPECT_EQ(linhas->Fields(2).Valor().ComoInteger(), kTipoOcorrenciaAdvertencia);
  EXPECT_EQ(linhas->Fields(3).ComoString(), "Aviso");
  linhas->Next();
  ASSERT_FALSE(linhas->Eof());
  EXPECT_EQ(linhas->Fields(1).Valor().ComoInteger(), 2);
  EXPECT_EQ(linhas->Fields(3).ComoString(), std::string(999, 'a'));  // cut whole characters only
  EXPECT_EQ(linhas->Fields(4).ComoString(), "/eSocial/evt");
  EXPECT_EQ(linhas->Fields(5).ComoString(), "m");
  linhas->Next();
  EXPECT_TRUE(linhas->Eof());
  // Another transaction's rows stay.
  EXPECT_FALSE(Conexao().Abrir("SELECT 1 FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = 9")->Eof());
}

TAVIREL_NOS_DOIS_MOTORES(OcorrenciasTeste);

}  // namespace
}  // namespace nListaeSocialOcorrencias_U_test
}  // namespace bookkeeping
