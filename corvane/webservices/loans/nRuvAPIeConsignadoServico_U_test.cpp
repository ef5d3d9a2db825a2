#include "nRuvAPIeConsignadoServico_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/webservices/loans/nRuvRequesteConsignado_U.h"
#include "corvane/webservices/loans/nRuvSqlAPIeConsignado_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvAPIeConsignadoServico_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

const TnData kCompet = TnData::DeAnoMesDia(2030, 12, 1);

TnRespostaTeste Json(const std::string& corpo) { return {200, corpo, "application/json"}; }

const std::string kInserirComFila =
    R"({"sucesso":true,"dados":{"requisicaoid":41,"fila":[{"id":4},{"id":5}]},"mensagens":["na fila"]})";
const std::string kInserirSemFila = R"({"sucesso":true,"dados":{"requisicaoid":41,"fila":[]},"mensagens":[]})";
const std::string kInserirSemSucesso = R"({"sucesso":false,"dados":null,"mensagens":["recusado"]})";
const std::string kStatusFinalizado =
    R"({"sucesso":true,"dados":[{"id":5,"descricaoEtapa":"Processo Finalizado","descricaoStatus":"Sucesso",)"
    R"("informacao":"ok"},{"id":6,"descricaoEtapa":"Outro","descricaoStatus":"X","informacao":"y"}],"mensagens":[]})";
const std::string kStatusSemRegistros =
    R"({"sucesso":true,"dados":[{"id":5,"descricaoEtapa":"processo finalizado","descricaoStatus":"Sucesso",)"
    R"("informacao":"Consulta não encontrou registros"}],"mensagens":[]})";
const std::string kStatusEmProcesso =
    R"({"sucesso":true,"dados":[{"id":5,"descricaoEtapa":"Executando Consulta","descricaoStatus":"Em andamento",)"
    R"("informacao":""}],"mensagens":["aguarde"]})";
const std::string kDados =
    R"({"sucesso":true,"dados":[{"informacoes":[{"cpf":"1"}]},{"informacoes":[{"cpf":"2"},{"cpf":"3"}]}],)"
    R"("mensagens":["lido"]})";

// The resource's path without the service's version folder.
std::string SemPrefixoApi(const std::string& caminho) {
  const std::string prefixo = "/api/v1";
  return caminho.rfind(prefixo, 0) == 0 ? caminho.substr(prefixo.size()) : caminho;
}

// The automations service played by the loopback server: the token
// resources answer, each queue resource gives its reply.
void ServicoFila(teste::TnServicosRestTeste& t, std::map<std::string, std::string> respostas) {
  t.a.servidor.Responder([respostas](const TnPedidoRecebidoTeste& p) {
    const std::string caminho = SemPrefixoApi(p.caminho);
    if (caminho == "/cliente")
      return Json(R"({"sucesso":true,"dados":{"chaveSecreta":"sk"},"mensagens":[]})");
    if (caminho == "/Autenticacao/token")
      return Json(R"({"sucesso":true,"dados":{"bearerToken":"tk","expiresIn":"2200-01-01T00:00:00Z"},)"
                  R"("mensagens":[]})");
    const auto it = respostas.find(caminho);
    return it == respostas.end() ? TnRespostaTeste{404, "sem recurso", "text/plain"} : Json(it->second);
  });
}

std::vector<std::string> CaminhosFila(const teste::TnServicosRestTeste& t) {
  std::vector<std::string> r;
  for (const auto& p : t.a.servidor.Pedidos()) {
    const std::string caminho = SemPrefixoApi(p.caminho);
    if (caminho.rfind("/fila/", 0) == 0 || caminho.rfind("/dados/", 0) == 0) r.push_back(caminho);
  }
  return r;
}

class APIeConsignadoServicoTeste : public fw::teste::TnTesteModulo {
 protected:
  std::unique_ptr<TnClientDataSet> Fila() {
    return Conexao().Abrir("SELECT * FROM CREDITOTRABALHADORAPI WHERE CODIGOEMPRESA = 1 AND COMPET = :C",
                           {{"C", kCompet}});
  }
  void SemearFila(int requisicao, int fila, const char* status, const char* statusApi) {
    Conexao().Executar(
        "INSERT INTO CREDITOTRABALHADORAPI (CODIGOEMPRESA, COMPET, REQUISICAOIDAPI, IDFILAAPI, STATUSSISTEMA, "
        "STATUSAPI) VALUES (1, :C, :R, :F, :S, :A)",
        {{"C", kCompet}, {"R", requisicao}, {"F", fila}, {"S", status}, {"A", statusApi}});
  }
  std::string Executar(const char* limpar, std::optional<nlohmann::json>& registros,
                       const TnData& compet = kCompet) {
    TnRuvAPIeConsignadoServico servico(Conexao());
    servico.SetCodigoEmpresa(1);
    servico.SetCompetencia(compet);
    servico.SetLimparComandos(limpar);
    return Erro([&] { registros = servico.Execute(); });
  }
};

TEST_P(APIeConsignadoServicoTeste, TheQueueFlowsAsTheTrackingRowAndTheRepliesSay) {
  struct Caso {
    const char* nome;
    bool linha;  // a row of a past request (41, queue 5) before the run
    const char* limpar;
    std::map<std::string, std::string> respostas;
    std::vector<std::string> caminhos;
    int esperas;
    const char* erro;
    const char* statusSistema;
    std::optional<std::int64_t> idFila;  // nullopt: empty
    std::size_t registros;               // 0: no array
  };
  const std::vector<Caso> casos = {
      {"limpar apaga e pede de novo",
       true,
       "1",
       {{"/fila/inserir", kInserirSemFila}},
       {"/fila/inserir"},
       0,
       "",
       kStatusFilaGerada,
       std::nullopt,
       0},
      {"continuar checa uma vez e coleta",
       true,
       "0",
       {{"/fila/buscar-status", kStatusFinalizado}, {"/dados/buscar-dados", kDados}},
       {"/fila/buscar-status", "/dados/buscar-dados"},
       0,
       "",
       kStatusFilaConsultada,
       5,
       2},
      {"fila em processo fica para a próxima",
       true,
       "0",
       {{"/fila/buscar-status", kStatusEmProcesso}},
       {"/fila/buscar-status"},
       0,
       "",
       kStatusFilaAguardando,
       5,
       0},
      {"sem registros: cinco checagens e cinco pausas",
       false,
       "0",
       {{"/fila/inserir", kInserirComFila}, {"/fila/buscar-status", kStatusSemRegistros}},
       {"/fila/inserir", "/fila/buscar-status", "/fila/buscar-status", "/fila/buscar-status", "/fila/buscar-status",
        "/fila/buscar-status"},
       5,
       "",
       kStatusFilaProcessada,
       5,
       0},
      {"nova fila coletada na primeira checagem",
       false,
       "0",
       {{"/fila/inserir", kInserirComFila},
        {"/fila/buscar-status", kStatusFinalizado},
        {"/dados/buscar-dados", kDados}},
       {"/fila/inserir", "/fila/buscar-status", "/dados/buscar-dados"},
       0,
       "",
       kStatusFilaConsultada,
       5,
       2},
      {"inserção sem sucesso",
       false,
       "0",
       {{"/fila/inserir", kInserirSemSucesso}},
       {"/fila/inserir"},
       0,
       kMsgFilaSemSucessoInserir,
       kStatusFilaProblema,
       std::nullopt,
       0},
      {"inserção sem dados",
       false,
       "0",
       {{"/fila/inserir", R"({"sucesso":true,"dados":null,"mensagens":[]})"}},
       {"/fila/inserir"},
       0,
       kMsgFilaSemDadosInserir,
       kStatusFilaProblema,
       std::nullopt,
       0},
      {"status sem sucesso",
       true,
       "0",
       {{"/fila/buscar-status", R"({"sucesso":false,"dados":[],"mensagens":["falhou"]})"}},
       {"/fila/buscar-status"},
       0,
       kMsgFilaSemSucessoStatus,
       "Fila gerada com sucesso!",
       5,
       0},
      {"dados sem sucesso",
       true,
       "0",
       {{"/fila/buscar-status", kStatusFinalizado},
        {"/dados/buscar-dados", R"({"sucesso":false,"dados":[],"mensagens":["x"]})"}},
       {"/fila/buscar-status", "/dados/buscar-dados"},
       0,
       kMsgFilaSemSucessoDados,
       kStatusFilaProcessada,
       5,
       0},
      {"pedido que falhou no serviço é refeito",
       true,
       "0",
       {{"/fila/inserir", kInserirSemFila}},
       {"/fila/inserir"},
       0,
       "",
       kStatusFilaGerada,
       5,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().Executar("DELETE FROM CREDITOTRABALHADORAPI");
    const bool refazer = std::string(c.nome).rfind("pedido que falhou", 0) == 0;
    if (c.linha)
      SemearFila(41, 5, refazer ? kStatusFilaAguardando : kStatusFilaGerada,
                 refazer ? "EXECUTANDO CONSULTA - erro" : "");
    teste::TnServicosRestTeste t("consignado");
    ServicoFila(t, c.respostas);
    std::optional<nlohmann::json> registros;
    EXPECT_EQ(Executar(c.limpar, registros), c.erro);
    EXPECT_EQ(CaminhosFila(t), c.caminhos);
    EXPECT_EQ(t.a.esperas, c.esperas);
    if (c.esperas) EXPECT_EQ(t.a.ultimaEspera, std::chrono::milliseconds(1000));
    auto fila = Fila();
    ASSERT_EQ(fila->RecordCount(), 1);
    EXPECT_EQ(fila->FieldByName("STATUSSISTEMA").ComoString(), c.statusSistema);
    // A failed insertion leaves the row without a request.
    if (std::string(c.statusSistema) == kStatusFilaProblema)
      EXPECT_TRUE(fila->FieldByName("REQUISICAOIDAPI").EhNulo());
    else
      EXPECT_EQ(fila->FieldByName("REQUISICAOIDAPI").ComoInteger(), 41);
    if (c.idFila)
      EXPECT_EQ(fila->FieldByName("IDFILAAPI").ComoInteger(), *c.idFila);
    else
      EXPECT_TRUE(fila->FieldByName("IDFILAAPI").EhNulo());
    if (c.registros) {
      ASSERT_TRUE(registros && registros->is_array());
      EXPECT_EQ(registros->size(), c.registros);
      EXPECT_EQ((*registros)[0]["cpf"], "2");
    } else {
      EXPECT_FALSE(registros.has_value() && registros->is_array());
    }
  }
}

TEST_P(APIeConsignadoServicoTeste, EveryStatusTextLandsInTheTrackingRow) {
  Conexao().Executar("DELETE FROM CREDITOTRABALHADORAPI");
  SemearFila(41, 5, kStatusFilaGerada, "");
  teste::TnServicosRestTeste t("consignado_textos");
  ServicoFila(t, {{"/fila/buscar-status", kStatusFinalizado}, {"/dados/buscar-dados", kDados}});
  std::optional<nlohmann::json> registros;
  ASSERT_EQ(Executar("0", registros), "");
  auto fila = Fila();
  EXPECT_EQ(fila->FieldByName("STATUSAPI").ComoString(), "Processo Finalizado - Sucesso");
  EXPECT_EQ(fila->FieldByName("AUXILIAR2").ComoString(), "ok");
  EXPECT_EQ(fila->FieldByName("MENSAGENS").ComoString(), "lido");
  EXPECT_EQ(fila->FieldByName("AUXILIAR1").ComoString(), R"({"sistema":9,"requisicaoId":41,"filaId":5})");
  const auto pedidos = t.a.servidor.Pedidos();
  EXPECT_EQ(pedidos.back().corpo, R"({"sistema":9,"requisicaoId":41,"filaId":5})");
}

// The insertion's "dados" is a string holding an array of one object; what
// it names follows the establishment's kind and the proxy switch.
TEST_P(APIeConsignadoServicoTeste, TheInsertionNamesTheEmployerByKindAndProxy) {
  struct Caso {
    int tipoInscr;
    const char* outorga;
    int codigoInscricao;
    const char* numeroInscricao;
    const char* certificado;
  };
  const Caso casos[] = {
      {2, "0", 1, "12345678", "12345678000195"},
      {2, "1", 1, "12345678000195", "98765432000198"},
      {3, "0", 2, "52998224725", "12345678000195"},
      {1, "0", 2, "12345678000195", "12345678000195"},
  };
  Conexao().Executar("INSERT INTO CERTIFICADOOUTORGA (CODIGOCERTIFICADOOUTORGA, INSCRFEDERAL) VALUES "
                     "(900, '98.765.432/0001-98')");
  Conexao().Executar("INSERT INTO OUTORGADO (CODIGOEMPRESA, CODIGOCERTIFICADOOUTORGA, GRUPOS) VALUES (1, 900, '1;2')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipoInscr) + c.outorga);
    Conexao().Executar("DELETE FROM CREDITOTRABALHADORAPI");
    Conexao().Executar("UPDATE ESTAB SET TIPOINSCR = :T, CPFRESPCNO = '529.982.247-25' WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOESTAB = 1",
                       {{"T", c.tipoInscr}});
    Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = :O WHERE CODIGOEMPRESA = 1", {{"O", c.outorga}});
    teste::TnServicosRestTeste t("consignado_inscricao");
    ServicoFila(t, {{"/fila/inserir", kInserirSemFila}});
    std::optional<nlohmann::json> registros;
    ASSERT_EQ(Executar("0", registros), "");
    const std::string texto = t.a.servidor.Pedidos().back().corpo;
    EXPECT_EQ(texto.rfind("{\"sistema\":9,\"dados\":\"[{\\\"codigoInscricao\\\":", 0), 0u) << texto;
    const auto corpo = nlohmann::json::parse(texto);
    EXPECT_EQ(corpo["sistema"], 9);
    ASSERT_TRUE(corpo["dados"].is_string());
    const auto dados = nlohmann::json::parse(corpo["dados"].get<std::string>());
    ASSERT_TRUE(dados.is_array());
    ASSERT_EQ(dados.size(), 1u);
    EXPECT_EQ(dados[0]["codigoInscricao"], c.codigoInscricao);
    EXPECT_EQ(dados[0]["numeroInscricao"], c.numeroInscricao);
    EXPECT_EQ(dados[0]["competencia"], "203012");
    EXPECT_EQ(dados[0]["inscricaoFederalCertificado"], c.certificado);
    EXPECT_EQ(Fila()->FieldByName("AUXILIAR1").ComoString(), t.a.servidor.Pedidos().back().corpo);
  }
}

// The proxy is the smallest whose groups leave out "8", else the smallest.
TEST_P(APIeConsignadoServicoTeste, TheSelectTakesTheProxyOutsideGroupEight) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<int, const char*>> outorgados;  // code, groups
    char digito;  // the proxy's certificate inscription is 14 of it
  };
  const std::vector<Caso> casos = {
      {"fora do 8 vence o menor", {{901, "8"}, {903, "1;2"}, {902, "8;9"}}, '3'},
      {"sem grupos conta como fora do 8", {{901, "8"}, {902, nullptr}}, '2'},
      {"todos no 8: o menor", {{902, "8"}, {901, "1;8"}}, '1'},
  };
  for (int codigo : {901, 902, 903})
    Conexao().Executar("INSERT INTO CERTIFICADOOUTORGA (CODIGOCERTIFICADOOUTORGA, INSCRFEDERAL) VALUES (:C, :I)",
                       {{"C", codigo}, {"I", std::string(14, static_cast<char>('0' + codigo - 900))}});
  Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '1' WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("INSERT INTO CREDITOTRABALHADORAPI (CODIGOEMPRESA, COMPET) VALUES (1, :C)", {{"C", kCompet}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().Executar("DELETE FROM OUTORGADO WHERE CODIGOEMPRESA = 1");
    for (const auto& [codigo, grupos] : c.outorgados)
      Conexao().Executar("INSERT INTO OUTORGADO (CODIGOEMPRESA, CODIGOCERTIFICADOOUTORGA, GRUPOS) VALUES (1, :C, :G)",
                         {{"C", codigo}, {"G", grupos ? TnValor(grupos) : TnValor()}});
    auto ds = Conexao().Abrir(TnRuvSqlAPIeConsignado::GetSqlSelectFilaAPI(),
                              TnRuvSqlAPIeConsignado::ParametrosSelect(1, kCompet));
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("INSCRFEDERALCERTIFDIGITAL").ComoString(), std::string(14, c.digito));
  }
}

// Without the eSocial configuration in force (the demo's starts in
// January 2024) nothing is sent.
TEST_P(APIeConsignadoServicoTeste, ACompanyWithoutConfigurationInForceIsRefusedBeforeAnyRequest) {
  struct Caso {
    const char* comando;
    TnData compet;
    const char* competencia;
  };
  const Caso casos[] = {
      {"", TnData::DeAnoMesDia(2023, 12, 1), "12/2023"},
      {"UPDATE ESOCIALCFG SET DATAINICIAL = '2031-01-01' WHERE CODIGOEMPRESA = 1", kCompet, "12/2030"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.competencia);
    if (*c.comando) Conexao().Executar(c.comando);
    teste::TnServicosRestTeste t("consignado_sem_cfg");
    ServicoFila(t, {{"/fila/inserir", kInserirSemFila}});
    std::optional<nlohmann::json> registros;
    EXPECT_EQ(Executar("0", registros, c.compet),
              std::string("Empresa 1 sem configuração do eSocial em vigor ou sem o estabelecimento 1 na competência ") +
                  c.competencia + ".");
    EXPECT_TRUE(CaminhosFila(t).empty());
  }
}

TEST(TnRuvSqlAPIeConsignado, TheUpdateSetsOnlyTheValuesThatGoIn) {
  TnValoresFilaAPI v;
  EXPECT_EQ(TnRuvSqlAPIeConsignado::GetSqlUpdateFilaAPI(v), "");
  v.idFila = -1;
  v.requisicaoId = 7;
  v.mensagens = "m";
  EXPECT_EQ(TnRuvSqlAPIeConsignado::GetSqlUpdateFilaAPI(v),
            " UPDATE CREDITOTRABALHADORAPI SET REQUISICAOIDAPI = :pREQUISICAOIDAPI, MENSAGENS = :pMENSAGENS WHERE "
            "CODIGOEMPRESA = :pCODIGOEMPRESA AND COMPET = :pCOMPET");
  const auto p = TnRuvSqlAPIeConsignado::ParametrosUpdate(1, kCompet, v);
  EXPECT_EQ(p.Quantidade(), 4u);
  EXPECT_EQ(p.Procurar("pMENSAGENS")->valor.ComoString(), "m");
  EXPECT_EQ(p.Procurar("pIDFILAAPI"), nullptr);
}

TEST(TnRuvRequesteConsignado, TheKindOfInscriptionAsTheListingCodesIt) {
  const std::pair<int, int> casos[] = {{1, 2}, {2, 1}, {3, 2}, {4, 0}, {0, 0}};
  for (const auto& [tipo, codigo] : casos) EXPECT_EQ(CodigoInscricaoeConsignado(tipo), codigo) << tipo;
  TRequesteConsignadoBuscarDadosFila dados;
  dados.requisicaoId = 3;
  dados.filaId = 4;
  EXPECT_EQ(dados.ToJson(), R"({"sistema":9,"requisicaoId":3,"filaId":4})");
}

TAVIREL_NOS_DOIS_MOTORES(APIeConsignadoServicoTeste);

}  // namespace
}  // namespace nRuvAPIeConsignadoServico_U_test
}  // namespace corvane
