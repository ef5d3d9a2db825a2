#include "nControleLote_U.h"

#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nControleLote_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TEST(OcorrenciaServidor, CodigosDoServidorAusenteLidoComoZero) {
  struct Caso {
    const char* ocorrencias;
    bool servidor;
  };
  for (const Caso& c : {Caso{"<o/>", false}, Caso{"<o><ocorrencia><codigo>749</codigo></ocorrencia></o>", true},
                        Caso{"<o><ocorrencia><codigo>140</codigo></ocorrencia><ocorrencia><codigo>748</codigo>"
                             "</ocorrencia></o>",
                             true},
                        Caso{"<o><ocorrencia><descricao>sem código</descricao></ocorrencia></o>", false},
                        Caso{"<o><ocorrencia><codigo>7490</codigo></ocorrencia></o>", false}}) {
    TneSocialXmlRetorno r;
    r.LoadXML(c.ocorrencias);
    EXPECT_EQ(TemOcorrenciaServidor(r.PegarNode("o")), c.servidor) << c.ocorrencias;
  }
  EXPECT_FALSE(TemOcorrenciaServidor(TnNoXmlRetorno()));
}

class SqlLoteTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO"});
    Linha(1, 100, 0, "");
    Linha(1, 101, 100, "ID2");
    Linha(1, 102, 100, "ID1");
    Linha(1, 103, 0, "ID3");
    Linha(2, 101, 100, "IDX");  // another company's, same codes
  }
  void Linha(int empresa, std::int64_t codigo, std::int64_t lote, const std::string& id) {
    TnParametros p{{"E", empresa}, {"T", codigo}, {"D", TnData::DeAnoMesDia(2024, 5, 6)},
                   {"H", TnDataHora::DeComponentes(2024, 5, 6, 7, 0)}, {"N", static_cast<int>(codigo % 10)}};
    if (lote == 0) p.Nulo("L", TnTipoCampo::LargeInt); else p.Adicionar("L", lote);
    if (id.empty()) p.Nulo("I", TnTipoCampo::String); else p.Adicionar("I", id);
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, IDEVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, "
        "CODIGOESOCIALTRANSACAOLOTE, NUMTENTAENVIOCONSULTALOTE) VALUES (:E, :T, 1, :D, :H, 1, 1, 'S-1005', :I, 1, 7, "
        "2, 1, :L, :N)",
        p);
  }
  std::string Status() {
    std::string r;
    auto ds = Conexao().Abrir("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO "
                              "ORDER BY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0).ComoString() + "/" + ds->Fields(1).ComoString() + "=" + ds->Fields(2).ComoString() + ";";
    return r;
  }
};

TEST_P(SqlLoteTeste, EventosDoLoteDaEmpresa) {
  auto ds = Conexao().Abrir(TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote(),
                            {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAOLOTE", 100}});
  std::string r;
  for (; !ds->Eof(); ds->Next())
    r += ds->FieldByName("IDEVENTO").ComoString() + "," + ds->FieldByName("CODIGOESOCIALTRANSACAO").ComoString() +
         "," + ds->FieldByName("EVENTO").ComoString() + "," +
         ds->FieldByName("NUMTENTAENVIOCONSULTALOTE").ComoString() + ";";
  EXPECT_EQ(r, "ID2,101,S-1005,1;ID1,102,S-1005,2;");
}

TEST_P(SqlLoteTeste, StatusDasTransacoesListadas) {
  const TnSqlComParametros um = TSQLeSocialTransacao::PegarSqlAtualizarTransacoesStatus(1, {101}, kStatusProcessado);
  EXPECT_EQ(Conexao().Executar(um.sql, um.parametros), 1);
  const TnSqlComParametros varios =
      TSQLeSocialTransacao::PegarSqlAtualizarTransacoesStatus(1, {102, 103, 999}, kStatusRejeitada);
  EXPECT_EQ(Conexao().Executar(varios.sql, varios.parametros), 2);
  EXPECT_EQ(Status(), "1/100=7;1/101=8;1/102=3;1/103=3;2/101=7;");
  EXPECT_THROW(TSQLeSocialTransacao::PegarSqlAtualizarTransacoesStatus(1, {}, 3), std::invalid_argument);
}

TAVIREL_NOS_DOIS_MOTORES(SqlLoteTeste);

}  // namespace
}  // namespace nControleLote_U_test
}  // namespace bookkeeping
