#include "nRuvRequisicoesFAP_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corvane/webservices/fap/nRuvFAPTeste_U.h"
#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRequisicoesFAP_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

constexpr const char* kAnos = R"({"sucesso":true,"dados":[{"ano":2026},{"ano":2027}],"mensagens":[]})";
constexpr const char* kFila77 = R"({"sucesso":true,"dados":{"id":77},"mensagens":[]})";
constexpr const char* kEtapa12 =
    R"({"sucesso":true,"dados":{"etapa":12,"mensagemStatus":"Consultando o portal","anoVigencia":2027},"mensagens":[]})";
constexpr const char* kEtapa15 =
    R"({"sucesso":true,"dados":{"etapa":15,"mensagemStatus":"Concluído","anoVigencia":2027},"mensagens":[]})";

std::string Valores(const std::string& percentual1, const std::string& percentual2) {
  return R"({"sucesso":true,"dados":[{"id":1,"cnpjEstab":"12345678000195","cnpjRaiz":"12345678","anoVigencia":2027,)"
         R"("percentual":)" + percentual1 + R"(},{"id":2,"cnpjEstab":"99888777000166","anoVigencia":2027,"percentual":)" +
         percentual2 + R"(},{"id":3,"cnpjEstab":"12345678000276","anoVigencia":2027,"percentual":1.1}]})";
}

class RequisicoesFAPTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA", "OUTORGADO", "CERTIFICADOOUTORGA"});
    Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", TnValor(1)}, {"COMPET", TnValor(Data("01/01/2027"))}});
    // A second establishment without any earlier RAT: its value is not written.
    Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(1)},
                     {"CODIGOESTAB", TnValor(2)},
                     {"NOMEESTAB", TnValor("Filial")},
                     {"INSCRFEDERAL", TnValor("12.345.678/0002-76")}});
  }
  void CertificadoEmpresa(const char* vencimento) {
    Semear("ESOCIALCERTIFICADO", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"CAMINHOCERTIFICADO", TnValor("/x.pfx")},
                                  {"SENHACERTIFICADO", TnValor("v1:x")},
                                  {"INSCRFEDERAL", TnValor("12.345.678/0001-95")},
                                  {"VENCIMENTO", TnValor(*TnDataHora::Ler(vencimento))}});
  }
  void Outorgado(const char* vencimento) {
    Semear("CERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(9)}, {"INSCRFEDERAL", TnValor("98.765.432/0001-98")}});
    Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(1)},
                         {"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                         {"INICIOVIGENCIA", TnValor(Data("01/01/2024"))}});
    Semear("ESOCIALCERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                                         {"CAMINHOCERTIFICADO", TnValor("/o.pfx")},
                                         {"SENHACERTIFICADO", TnValor("v1:x")},
                                         {"INSCRFEDERAL", TnValor("98.765.432/0001-98")},
                                         {"VENCIMENTO", TnValor(*TnDataHora::Ler(vencimento))}});
  }
  std::unique_ptr<TnClientDataSet> Linha() {
    return Conexao().Abrir(
        "SELECT CODIGOAPI, STATUS, OBSERVACAO, DATAHORACONSULTA FROM INTEGRACAOFAP WHERE CODIGOEMPRESA = 1 AND "
        "COMPET = :C",
        {{"C", TnValor(Data("01/01/2027"))}});
  }
  std::string ValoresGravados() {
    auto ds = Conexao().Abrir(
        "SELECT CODIGOESTAB, PERCENTUALFAP, PERCENTUALRAT FROM INTEGRACAOFAPESTAB WHERE CODIGOEMPRESA = 1 AND "
        "COMPET = :C ORDER BY CODIGOESTAB",
        {{"C", TnValor(Data("01/01/2027"))}});
    std::string r;
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0).ComoString() + ":" + ds->Fields(1).ComoDecimal().ParaTexto() + "/" +
           ds->Fields(2).ComoDecimal().ParaTexto() + ";";
    return r;
  }
  static std::shared_ptr<IInterfaceRequestAPIFAP> Cadeia(std::int64_t id) {
    auto c = TnRuvRequestsAPIFAP::New<TnRuvRequisicoesFAP>();
    c->SetAnoConsulta(2027).SetCodigoEmpresa(1).SetCodigoIdAPI(id);
    return c;
  }
};

TEST_P(RequisicoesFAPTeste, AQueryWithoutQueueItemIsQueuedAndItsStepRead) {
  CertificadoEmpresa("2030-01-01 00:00:00");
  teste::TnServicoFAPTeste s("fap_fila");
  s.Servico({{"GET /api/v1/AnoLiberado", kAnos}, {"POST /api/v1/Fila", kFila77}, {"GET /api/v1/Fila", kEtapa12}});
  auto c = Cadeia(0);
  EXPECT_EQ(Erro([&] { c->AtualizaDataHoraConsulta().EnviarRegistro().AtualizarStatusEtapaFila().ConsultarValoresFAP(); }), "");
  EXPECT_EQ(s.Pedidos(), (std::vector<std::string>{
                             "GET /api/v1/AnoLiberado ",
                             R"(POST /api/v1/Fila {"inscricaoFederalCertificado":"12345678000195","cnpjRaiz":"12345678","anoVigencia":2027})",
                             "GET /api/v1/Fila " + teste::TnServicoFAPTeste::CorpoGet(R"({"filaId":77})")}))
      << "at step 12 no values are asked";
  auto linha = Linha();
  EXPECT_EQ(linha->FieldByName("CODIGOAPI").ComoInteger(), 77);
  EXPECT_EQ(linha->FieldByName("STATUS").ComoInteger(), 12);
  EXPECT_EQ(linha->FieldByName("OBSERVACAO").ComoString(), "Consultando o portal");
  EXPECT_FALSE(linha->FieldByName("DATAHORACONSULTA").EhNulo());
}

TEST_P(RequisicoesFAPTeste, AQueueItemAlreadyThereSendsNothingNewAndChecksNoCertificate) {
  teste::TnServicoFAPTeste s("fap_item");
  s.Servico({{"GET /api/v1/Fila", kEtapa12}});
  auto c = Cadeia(5);
  EXPECT_EQ(Erro([&] { c->EnviarRegistro().AtualizarStatusEtapaFila(); }), "") << "no certificate is recorded";
  EXPECT_EQ(s.Pedidos(), (std::vector<std::string>{"GET /api/v1/Fila " + teste::TnServicoFAPTeste::CorpoGet(R"({"filaId":5})")}));
  // The step is stored only on the row of that queue item.
  EXPECT_TRUE(Linha()->FieldByName("STATUS").EhNulo());
}

TEST_P(RequisicoesFAPTeste, AtTheLastStepEachKnownEstablishmentsValueIsWrittenOrUpdated) {
  struct Caso {
    const char* nome;
    std::string valores;
    std::string gravados;
    std::string observacao;
  };
  const std::vector<Caso> casos = {
      {"dentro da abrangência", Valores("0.8765", "1.0"), "1:0.8765/2.0000;",
       "Estabelecimento 2 sem RAT de competência anterior: o FAP lido não foi gravado."},
      {"fora da abrangência", Valores("2.5", "1.0"), "",
       "FAP 2,5000 do estabelecimento 1 fora da abrangência permitida (0,5000 a 2,0000): não gravado.\r\n"
       "Estabelecimento 2 sem RAT de competência anterior: o FAP lido não foi gravado."},
  };
  // The step is stored on the row of the queue item.
  Conexao().Executar("UPDATE INTEGRACAOFAP SET CODIGOAPI = 77");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Conexao().Executar("DELETE FROM INTEGRACAOFAPESTAB WHERE COMPET = :C", {{"C", TnValor(Data("01/01/2027"))}});
    teste::TnServicoFAPTeste s("fap_valores");
    s.Servico({{"GET /api/v1/Fila", kEtapa15}, {"GET /api/v1/Valor", caso.valores}});
    EXPECT_EQ(Erro([&] { Cadeia(77)->AtualizarStatusEtapaFila().ConsultarValoresFAP(); }), "");
    EXPECT_EQ(s.Pedidos().back(), "GET /api/v1/Valor " + teste::TnServicoFAPTeste::CorpoGet(R"({"filaId":77})"));
    EXPECT_EQ(ValoresGravados(), caso.gravados);
    EXPECT_EQ(Linha()->FieldByName("OBSERVACAO").ComoString(), caso.observacao);
    EXPECT_EQ(Linha()->FieldByName("STATUS").ComoInteger(), 15);
  }
  // A second run updates the row it wrote.
  Conexao().Executar("DELETE FROM INTEGRACAOFAPESTAB WHERE COMPET = :C", {{"C", TnValor(Data("01/01/2027"))}});
  for (const char* valor : {"0.9", "1.25"}) {
    teste::TnServicoFAPTeste s("fap_atualiza");
    s.Servico({{"GET /api/v1/Fila", kEtapa15}, {"GET /api/v1/Valor", Valores(valor, "1.0")}});
    EXPECT_EQ(Erro([&] { Cadeia(77)->AtualizarStatusEtapaFila().ConsultarValoresFAP(); }), "");
  }
  EXPECT_EQ(ValoresGravados(), "1:1.2500/2.0000;");
}

TEST_P(RequisicoesFAPTeste, TheCertificateIsTheEstablishmentsOrElseTheAttorneysInForce) {
  struct Caso {
    const char* nome;
    const char* empresa;   // nullptr: none recorded
    const char* outorgado;
    std::string erro;
    std::string inscricao;  // of the queue body
  };
  const std::vector<Caso> casos = {
      {"da empresa", "2030-01-01 00:00:00", nullptr, "", "12345678000195"},
      {"vencido, com outorga", "2020-01-01 00:00:00", "2030-01-01 00:00:00", "", "98765432000198"},
      {"sem nenhum", nullptr, "2020-01-01 00:00:00", bookkeeping::kObsCertificadoNaoLocalizado, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Esvaziar({"ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA", "OUTORGADO", "CERTIFICADOOUTORGA"});
    Conexao().Executar("UPDATE INTEGRACAOFAP SET OBSERVACAO = NULL, CODIGOAPI = NULL");
    if (caso.empresa) CertificadoEmpresa(caso.empresa);
    if (caso.outorgado) Outorgado(caso.outorgado);
    teste::TnServicoFAPTeste s("fap_certificado");
    s.Servico({{"GET /api/v1/AnoLiberado", kAnos}, {"POST /api/v1/Fila", kFila77}});
    EXPECT_EQ(Erro([&] { Cadeia(0)->EnviarRegistro(); }), caso.erro);
    if (caso.erro.empty()) {
      ASSERT_EQ(s.Pedidos().size(), 2u);
      EXPECT_NE(s.Pedidos()[1].find("\"inscricaoFederalCertificado\":\"" + caso.inscricao + "\""), std::string::npos);
    } else {
      EXPECT_TRUE(s.Pedidos().empty());
      EXPECT_EQ(Linha()->FieldByName("OBSERVACAO").ComoString(), caso.erro);
    }
  }
}

TEST_P(RequisicoesFAPTeste, TheYearCheckShowsItsFailureWhenAskedAndThenRefusesTheYear) {
  struct Caso {
    const char* nome;
    const char* anos;       // nullptr: the service does not answer
    bool mostrar;
    std::vector<std::string> mostradas;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"ano oferecido", kAnos, true, {}, ""},
      {"ano não oferecido", R"({"sucesso":true,"dados":[{"ano":2026}]})", true, {}, kMsgAnoIndisponivelFAP},
      {"recusa mostrada", R"({"sucesso":false,"mensagens":["x"]})", true, {kMsgErroConsultarAnoFAP},
       kMsgAnoIndisponivelFAP},
      {"recusa sem diálogo", R"({"sucesso":false,"mensagens":["x"]})", false, {}, kMsgErroConsultarAnoFAP},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    teste::TnServicoFAPTeste s("fap_ano");
    s.Servico({{"GET /api/v1/AnoLiberado", caso.anos}});
    auto& roteiro = Responder({"Ok"});
    auto c = Cadeia(0);
    c->SetMostrarMsgErro(caso.mostrar);
    EXPECT_EQ(Erro([&] { c->ConsultarAno(); }), caso.erro);
    std::vector<std::string> mostradas;
    for (const auto& p : roteiro.Perguntas()) mostradas.push_back(p.texto);
    EXPECT_EQ(mostradas, caso.mostradas);
  }
}

TEST_P(RequisicoesFAPTeste, AServiceThatCannotBeReachedIsAConnectionProblem) {
  teste::TnServicoFAPTeste s("fap_conexao");
  s.a.variaveis.Remover(kConfigApiFapUrl);
  CertificadoEmpresa("2030-01-01 00:00:00");
  EXPECT_EQ(Erro([&] { Cadeia(5)->AtualizarStatusEtapaFila(); }), kMsgProblemasConexaoFAP);
  const std::string post = Erro([&] { Cadeia(0)->SetMostrarMsgErro(false).EnviarRegistro(); });
  EXPECT_EQ(post, kMsgProblemasConexaoFAP) << "the year's GET fails first";
  EXPECT_TRUE(s.a.servidor.Pedidos().empty());
}

TAVIREL_NOS_DOIS_MOTORES(RequisicoesFAPTeste);

}  // namespace
}  // namespace nRuvRequisicoesFAP_U_test
}  // namespace corvane
