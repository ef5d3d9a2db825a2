#include "nRuvServicoFilaDomesticas_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nRuvDMCfgESocialDom_U.h"
#include "nRuvRetornoFilaDomesticas_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "nFilaDomesticasTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvServicoFilaDomesticas_U_test {

using namespace fw;
namespace fs = std::filesystem;
namespace {

constexpr int kEmpresaFilaDom = 74;

// Control rows 1 to 3 of company 74 in March 2025 (two workers and the
// closing), the employer's configuration and the queue on loopback.
class ServicoFilaDomesticasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"EXECESOCIALDOM", "PREEXECESOCIALDOM", "CFGESOCIALDOM"});
    Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaFilaDom})},
                       {"NOMEEMPRESA", TnValor(std::string("Lar da Fila"))}});
    Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaFilaDom})},
                     {"CODIGOESTAB", TnValor(std::int16_t{1})},
                     {"INSCRFEDERAL", TnValor(std::string("123.456.789-09"))}});
    Configuracao("0", "segredo");
    for (auto [codigo, contrato] : {std::pair{1, 7401}, std::pair{2, 7402}, std::pair{3, 0}})
      Semear("EXECESOCIALDOM", {{"CODEXECESOCIALDOM", TnValor(codigo)},
                                {"CODIGOEMPRESA", TnValor(kEmpresaFilaDom)},
                                {"COMPETENCIA", TnValor(TnDataHora(TnData::DeAnoMesDia(2025, 3, 1)))},
                                {"CODIGOFUNCCONTR", TnValor(contrato)},
                                {"TIPOAPURACAO", TnValor(40)},
                                {"EVENTOESOCIAL", TnValor(std::string(contrato ? "1200" : "1299"))},
                                {"STATUS", TnValor(0)},
                                {"CODIGOAPI", TnValor(0)}});
    fila_ = std::make_unique<corvane::teste::TnFilaDomesticasLoopback>("filadom");
    servidor_ = &fila_->Servidor();
  }
  void TearDown() override {
    servidor_ = nullptr;
    fila_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  void Configuracao(const char* certificado, const std::string& senha) {
    ExecutarSQLDireto("DELETE FROM CFGESOCIALDOM");
    Semear("CFGESOCIALDOM",
           {{"CODIGOCFGESOCIALDOM", TnValor(1)},
            {"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaFilaDom})},
            {"CPF", TnValor(std::string("123.456.789-09"))},
            {"SENHAEGOV", senha.empty() ? TnValor()
                                        : TnValor(bookkeeping::TnCofreLocal::Cifrar(
                                              senha, ContextoSenhaEGov(kEmpresaFilaDom)))},
            {"USACERTIFDIGITAL", TnValor(std::string(certificado))},
            {"USAPROCURACAO", TnValor(std::string("0"))}});
  }
  // Sends the rows of the condition as one request.
  std::unique_ptr<TnRuvServicoFilaDomesticas> Enviar(const std::string& filtro = "EX.CODIGOEMPRESA = 74") {
    auto servico = TnRuvServicoFilaDomesticas::New();
    TnRuvCursorTrabalhadorDomesticaLogin login(kEmpresaFilaDom);
    servico->EnviarDadosLogin(login);
    auto selecionados = TnRuvCursorDomesticasSelecionado::New(filtro);
    servico->EnviarSelecionado(*selecionados);
    payroll::TnRuvRequisicaoApiEsocial(*servico, kConfigFilaDomesticas).Executar();
    return servico;
  }
  std::string Estado() {
    return Linhas("SELECT CODEXECESOCIALDOM, STATUS, CODIGOAPI, OBSERVACAO FROM EXECESOCIALDOM ORDER BY 1");
  }

  std::unique_ptr<corvane::teste::TnFilaDomesticasLoopback> fila_;
  fw::teste::TnServidorHTTPSTeste* servidor_ = nullptr;
};

TEST_P(ServicoFilaDomesticasTeste, TheRepliesOfASend) {
  struct Caso {
    const char* nome;
    fw::teste::TnRespostaTeste resposta;
    const char* estado;
  };
  const std::string antes = "1,0,0,;2,0,0,;3,0,0,;";
  const Caso casos[] = {
      {"500", {500, "indisponível", "text/plain"},
       "1,0,0,Fila eSocial Domésticas: HTTP 500 - indisponível;2,0,0,Fila eSocial Domésticas: HTTP 500 - "
       "indisponível;3,0,0,Fila eSocial Domésticas: HTTP 500 - indisponível;"},
      {"recusado", {200, R"({"sucesso":false,"dados":null,"mensagens":["CPF inválido","Senha expirada"]})"},
       "1,0,0,CPF inválido,\r\nSenha expirada;2,0,0,CPF inválido,\r\nSenha expirada;3,0,0,CPF inválido,\r\nSenha "
       "expirada;"},
      {"vazio", {200, ""}, antes.c_str()},
      {"null", {200, "null"}, antes.c_str()},
      {"aceito", {200, R"({"sucesso":true,"dados":{"filaId":15},"mensagens":[]})"}, "1,1,15,;2,1,15,;3,1,15,;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ExecutarSQLDireto("UPDATE EXECESOCIALDOM SET STATUS = 0, CODIGOAPI = 0, OBSERVACAO = NULL");
    servidor_->Enfileirar(c.resposta);
    Enviar();
    EXPECT_EQ(Estado(), c.estado);
  }
  const auto pedidos = servidor_->Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/api/fila");
  const nlohmann::json corpo = nlohmann::json::parse(pedidos[0].corpo);
  EXPECT_EQ(corpo["tipoFila"], 2);
  EXPECT_EQ(corpo["inscricaoFederaleSocial"], "12345678909");
  EXPECT_EQ(corpo["login"].dump(), R"({"inscricaoFederal":"12345678909","inscricaoFederalCertificado":null,"senha":"segredo"})");
  EXPECT_EQ(nlohmann::json::parse(corpo["dados"].get<std::string>())["finalizarFolha"], true);
}

TEST_P(ServicoFilaDomesticasTeste, EmptyLoginMembersAreNull) {
  struct Caso {
    const char* certificado;
    const char* senha;
    const char* login;
  };
  const Caso casos[] = {
      {"0", "", R"({"inscricaoFederal":"12345678909","inscricaoFederalCertificado":null,"senha":null})"},
      {"1", "", R"({"inscricaoFederal":null,"inscricaoFederalCertificado":"12345678909","senha":null})"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.certificado);
    Configuracao(c.certificado, c.senha);
    servidor_->Enfileirar({200, "null"});
    Enviar();
    EXPECT_EQ(nlohmann::json::parse(servidor_->Pedidos().back().corpo)["login"].dump(), c.login);
  }
}

TEST_P(ServicoFilaDomesticasTeste, ARowThatCannotBeUpdatedIsToldAndTheOthersAre) {
  servidor_->Enfileirar({200, R"({"sucesso":true,"dados":{"filaId":15},"mensagens":[]})"});
  auto servico = TnRuvServicoFilaDomesticas::New();
  TnRuvCursorTrabalhadorDomesticaLogin login(kEmpresaFilaDom);
  servico->EnviarDadosLogin(login);
  servico->EnviarSelecionado(*TnRuvCursorDomesticasSelecionado::New("EX.CODIGOEMPRESA = 74"));
  // The row vanishes while the request is on its way.
  ExecutarSQLDireto("DELETE FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM = 2");
  payroll::TnRuvRequisicaoApiEsocial(*servico, kConfigFilaDomesticas).Executar();
  EXPECT_EQ(Estado(), "1,1,15,;3,1,15,;");
  EXPECT_EQ(servico->Mensagens(), std::vector<std::string>{MsgErroAtualizarCodigoFila(2, 15)});
  EXPECT_EQ(MsgErroAtualizarCodigoFila(2, 15), "Erro ao atualizar o código da fila [2, Api = 15]");
}

TEST_P(ServicoFilaDomesticasTeste, TheStatusQueryAsksForTheRowsCodeAndMovesIt) {
  struct Caso {
    const char* nome;
    fw::teste::TnRespostaTeste resposta;
    const char* estado;
  };
  const Caso casos[] = {
      {"trabalhando", {200, R"({"sucesso":true,"dados":{"id":15,"status":1,"mensagem":"Na fila"}})"}, "1,1,15,;"},
      {"guia", {200, R"({"sucesso":true,"dados":{"id":15,"status":2,"mensagem":"Guia emitida","domestica":{"mesCompetencia":3,"anoCompetencia":2025,"documento":{"guia":"123","dataVencimento":"2025-04-07T00:00:00Z","valor":312.5}}}})"},
       "1,3,15,Guia emitida;"},
      {"erro", {200, R"({"sucesso":true,"dados":{"id":15,"status":3,"mensagem":"Senha inválida"}})"},
       "1,2,15,Senha inválida;"},
      {"recusado", {200, R"({"sucesso":false,"mensagens":["Fila inexistente"]})"}, "1,2,15,Fila inexistente;"},
  };
  ExecutarSQLDireto("DELETE FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM <> 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ExecutarSQLDireto("UPDATE EXECESOCIALDOM SET STATUS = 1, CODIGOAPI = 15, OBSERVACAO = NULL");
    servidor_->Enfileirar(c.resposta);
    auto servico = TnRuvAtualizarFilaDomesticas::New();
    const auto processando = TnRuvCursorControleDomesticas::New("EX.STATUS = 1");
    for (TMapControleDomesticas& linha : *processando) {
      servico->EnviarDados(linha);
      payroll::TnRuvRequisicaoApiEsocial(*servico, kConfigFilaDomesticas).Executar();
    }
    EXPECT_EQ(Estado(), c.estado);
    const auto pedidos = servidor_->Pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.back().caminho, "/api/fila/15");
    EXPECT_EQ(pedidos.back().metodo, "GET");
  }
  servidor_->Enfileirar({404, ""});
  auto servico = TnRuvAtualizarFilaDomesticas::New();
  const auto todas = TnRuvCursorControleDomesticas::New("");
  for (TMapControleDomesticas& linha : *todas) {
    servico->EnviarDados(linha);
    try {
      payroll::TnRuvRequisicaoApiEsocial(*servico, kConfigFilaDomesticas).Executar();
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Tipo de retorno não implementado [404]");
    }
  }
}

TEST_P(ServicoFilaDomesticasTeste, WithoutAnAddressNothingIsSent) {
  ::unsetenv(kConfigFilaDomesticas.varUrl);
  try {
    Enviar();
    ADD_FAILURE();
  } catch (const payroll::EnServicoFilaNaoConfigurado& e) {
    EXPECT_STREQ(e.what(), "O serviço Fila eSocial Domésticas não está configurado (TAVIREL_FILA_DOMESTICAS_URL).");
  }
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TAVIREL_NOS_DOIS_MOTORES(ServicoFilaDomesticasTeste);

}  // namespace
}  // namespace nRuvServicoFilaDomesticas_U_test
}  // namespace corvane
