#include "nControleEventoeSocial_U.h"

#include <gtest/gtest.h>

#include "nCompactacaoXML_U.h"
#include "nControleXMLeSocial_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nControleEventoeSocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

constexpr const char* kRecibo = "1.2.0000000000000000042";

TEST(RetornosTeste, ValidamPelosLeiautesOficiais) {
  TnContextoHost contexto;
  const std::vector<teste::TnOcorrenciaTeste> ocorrencias = {{202, "Aviso", 2, "/eSocial/evt"}, {140, "Erro", 1, ""}};
  for (const std::string& xml :
       {teste::RetornoEventoTeste(201, kRecibo), teste::RetornoEventoTeste(202, kRecibo, ocorrencias),
        teste::RetornoEventoTeste(401, "", ocorrencias), teste::RetornoEnvioTeste(201, "1.2.202405.0000000000000000001"),
        teste::RetornoEnvioTeste(401, "", ocorrencias),
        teste::RetornoProcessamentoTeste(201, {{"ID1", teste::RetornoEventoTeste(201, kRecibo)},
                                               {"ID2", teste::RetornoEventoTeste(202, kRecibo, ocorrencias)}}),
        teste::RetornoProcessamentoTeste(501, {}, ocorrencias)}) {
    SCOPED_TRACE(xml);
    EXPECT_NO_THROW(ValidarXMLEvento(contexto, xml));
  }
}

TEST(DataHoraRetorno, ZonaIgnorada) {
  EXPECT_EQ(LerDataHoraRetorno("2024-05-06T07:08:09.123-03:00")->ParaTextoISO(), "2024-05-06T07:08:09.123");
  EXPECT_EQ(LerDataHoraRetorno("2024-05-06T07:08:09Z")->ParaTextoISO(), "2024-05-06T07:08:09");
  EXPECT_EQ(LerDataHoraRetorno("2024-05-06T07:08:09+01:00")->ParaTextoISO(), "2024-05-06T07:08:09");
  EXPECT_FALSE(LerDataHoraRetorno("").has_value());
  EXPECT_FALSE(LerDataHoraRetorno("ontem").has_value());
}

class ControleEventoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALXML", "ESOCIALTRANSACAORETORNO", "MENSAGEMSISTEMAESOCIAL"});
    for (auto [codigo, status] : {std::pair{140, 3}, std::pair{500, 10}})
      Conexao().Executar(
          "INSERT INTO MENSAGEMSISTEMAESOCIAL (CODIGOMSGSISTEMAESOCIAL, DESCRICAO, STATUSTRANSACAOESOCIAL) "
          "VALUES (:C, 'x', :S)",
          {{"C", codigo}, {"S", status}});
  }
  void Transacao(std::int64_t codigo, int operacao = kOperacaoInclusao, const char* recibo = nullptr) {
    TnParametros p{{"T", codigo}, {"O", operacao}, {"D", TnData::DeAnoMesDia(2024, 5, 6)},
                   {"H", TnDataHora::DeComponentes(2024, 5, 6, 7, 0)}};
    if (recibo)
      p.Adicionar("R", recibo);
    else
      p.Nulo("R", TnTipoCampo::String);
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, RECIBO) VALUES (1, :T, 1, :D, "
        ":H, 1, :O, 'S-1000', 1, 7, 2, 1, :R)",
        p);
  }
  std::unique_ptr<TnClientDataSet> Linha(std::int64_t codigo) {
    return Conexao().Abrir(
        "SELECT STATUS, RECIBO, CODIGORESPOSTAESOCIAL, DATARETORNO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "
        "AND CODIGOESOCIALTRANSACAO = :T",
        {{"T", codigo}});
  }
  int Processar(std::int64_t codigo, const std::string& xml) {
    Controle().codigoEmpresa = 1;
    Controle().codigoTransacao = codigo;
    Controle().xmlRetorno = xml;
    Controle().evento = "S-1000";
    Controle().ocorrencias = &ocorrencias_;
    Controle().eventosLote = &eventos_;
    return Controle().ProcessarRetorno();
  }
  TnListaeSocialOcorrencias ocorrencias_;
  TnListaEventosLote eventos_;
  TneSocialControleEvento& Controle() {
    if (!controle_) controle_ = std::make_unique<TneSocialControleEvento>(Conexao());
    return *controle_;
  }
  std::unique_ptr<TneSocialControleEvento> controle_;
};

TEST_P(ControleEventoTeste, StatusPelaRespostaSenaoPelasOcorrencias) {
  struct Caso {
    int cdResposta;
    std::vector<teste::TnOcorrenciaTeste> ocorrencias;
    int status;
  };
  const std::vector<Caso> casos = {
      {201, {}, kStatusProcessado},
      {202, {{202, "Aviso", 2, ""}}, kStatusProcessadoAdvertencia},
      {401, {{500, "Duplicado", 1, ""}}, kStatusRejeitadaDuplicidade},
      {401, {{9999, "Desconhecida", 1, ""}, {140, "Erro", 1, ""}}, kStatusRejeitada},
      {401, {{9999, "Desconhecida", 1, ""}}, kStatusRejeitada},  // no opinion: rejected
      {401, {}, kStatusRejeitada},
  };
  std::int64_t codigo = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cdResposta);
    Transacao(++codigo);
    EXPECT_EQ(Processar(codigo, teste::RetornoEventoTeste(c.cdResposta, "", c.ocorrencias)), c.status);
    auto linha = Linha(codigo);
    EXPECT_EQ(linha->Fields(0).Valor().ComoInteger(), c.status);
    EXPECT_EQ(linha->Fields(2).Valor().ComoInteger(), c.cdResposta);
  }
  EXPECT_FALSE(Controle().ReiniciarAmbiente());
}

TEST_P(ControleEventoTeste, GravaReciboDataRetornoOcorrenciasEEventoDoLote) {
  Transacao(7);
  const std::string xml = teste::RetornoEventoTeste(202, kRecibo, {{202, "Aviso do campo", 2, "/eSocial/evt"}});
  EXPECT_EQ(Processar(7, xml), kStatusProcessadoAdvertencia);
  auto linha = Linha(7);
  EXPECT_EQ(linha->Fields(1).ComoString(), kRecibo);
  EXPECT_EQ(linha->Fields(1).ComoString().size(), 23u);
  EXPECT_EQ(linha->Fields(3).Valor().ComoDataHora().ParaTextoISO(), "2024-05-06T07:08:09.123");
  // The return is stored compressed and reads back whole.
  const TnValor bruto = Conexao().Abrir("SELECT XMLRETORNO FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = 7")
                            ->Fields(0).Valor();
  EXPECT_NE(bruto.ComoString().substr(0, 1), "<");
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 7, TnColunaXML::Retorno), xml);
  auto ocorrencia = Conexao().Abrir(
      "SELECT CODIGOOCORRENCIA, SEQ, TIPO, DESCRICAO, LOCALIZACAO FROM ESOCIALTRANSACAORETORNO "
      "WHERE CODIGOESOCIALTRANSACAO = 7");
  ASSERT_FALSE(ocorrencia->Eof());
  EXPECT_EQ(ocorrencia->Fields(0).ComoString(), "202");
  EXPECT_EQ(ocorrencia->Fields(1).Valor().ComoInteger(), 1);
  EXPECT_EQ(ocorrencia->Fields(2).Valor().ComoInteger(), 2);
  EXPECT_EQ(ocorrencia->Fields(3).ComoString(), "Aviso do campo");
  EXPECT_EQ(ocorrencia->Fields(4).ComoString(), "/eSocial/evt");
  ASSERT_EQ(eventos_.size(), 1u);
  EXPECT_EQ(eventos_[0].codigoTransacao, 7);
  EXPECT_EQ(eventos_[0].status, kStatusProcessadoAdvertencia);
  EXPECT_EQ(eventos_[0].resultadoInteiro, 202);
  EXPECT_EQ(eventos_[0].resultadoTexto, kRecibo);
  EXPECT_EQ(eventos_[0].xmlRetorno, xml);
  EXPECT_FALSE(eventos_[0].reagendar);
  ASSERT_EQ(ocorrencias_.Count(), 1u);
  EXPECT_EQ(ocorrencias_.Itens()[0].codigoTransacao, 7);
}

TEST_P(ControleEventoTeste, RetornoSemReciboMantemOGravado) {
  Transacao(8, kOperacaoInclusao, kRecibo);
  EXPECT_EQ(Processar(8, teste::RetornoEventoTeste(401, "", {{140, "Erro", 1, ""}}, "sem data")), kStatusRejeitada);
  auto linha = Linha(8);
  EXPECT_EQ(linha->Fields(1).ComoString(), kRecibo);
  EXPECT_TRUE(linha->Fields(3).EhNulo());
}

TEST_P(ControleEventoTeste, ZerarBaseProcessadaPedeReinicio) {
  Transacao(9, kOperacaoZerarBaseTestes);
  Transacao(10, kOperacaoZerarBaseTestes);
  Processar(10, teste::RetornoEventoTeste(401, ""));
  EXPECT_FALSE(Controle().ReiniciarAmbiente());  // not processed: nothing to restart
  Processar(9, teste::RetornoEventoTeste(201, kRecibo));
  EXPECT_TRUE(Controle().ReiniciarAmbiente());
  Controle().LimparReiniciarAmbiente();
  EXPECT_FALSE(Controle().ReiniciarAmbiente());
}

TEST_P(ControleEventoTeste, RetornoIlegivelNadaGrava) {
  Transacao(11);
  EXPECT_THROW(Processar(11, "<eSocial>"), EnXmlRetorno);
  EXPECT_EQ(Linha(11)->Fields(0).Valor().ComoInteger(), 7);
  EXPECT_TRUE(Conexao().Abrir("SELECT 1 FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = 11")->Eof());
  EXPECT_TRUE(eventos_.empty());
}

TAVIREL_NOS_DOIS_MOTORES(ControleEventoTeste);

}  // namespace
}  // namespace nControleEventoeSocial_U_test
}  // namespace bookkeeping
