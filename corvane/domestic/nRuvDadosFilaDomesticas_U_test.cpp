/*
 * Compares the queue document built by GetDados with hand-made JSON texts, character by character.
 * The fixture stages pay items for company 73 and sets up what a closing also reads: the portal
 * address, the token, the configuration and the active company. The last test covers LimparJson
 * and the reading of the queue's reply on plain text, so it needs no fixture.
 */
#include "nRuvDadosFilaDomesticas_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nRuvModelFilaDomesticas_U.h"
#include "nRuvRetornoFilaDomesticas_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {
namespace nRuvDadosFilaDomesticas_U_test {

using namespace fw;
namespace {

constexpr int kEmpresaFila = 73;

// A hand-made expected document of testdata/.
std::string EsperadoFila(const char* nome) {
  // Without TAVIREL_SOURCE_DIR the path starts at the working directory. A file that cannot be
  // opened gives an empty text, so the comparison fails. Line ends at the end of the file are cut
  // because the built document has none.
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream f(std::filesystem::path(raiz ? raiz : ".") / "corvane/domestic/testdata" / nome);
  std::stringstream s;
  s << f.rdbuf();
  std::string texto = s.str();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

// A contract of 0 stands for the employer's own row. The competence equals the one Item stages,
// otherwise the cursor would find no pay items.
TTrabalhadorDomesticaSelecionado Selecionado(int contrato, const char* evento, int codigo) {
  return {.FCodigoFuncContr = contrato,
          .FCompetencia = TnDataHora(TnData::DeAnoMesDia(2025, 3, 1)),
          .FEventoESocial = evento,
          .FTipoApuracao = "40",
          .FCodExecEsocialDom = codigo};
}

class DadosFilaDomesticasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"PREEXECESOCIALDOM", "CFGESOCIALDOM"});
    // Ana: two pay items on one rubric, a deduction, a cent, and a kind 2 left out.
    Item(9101, "Ana/Souza", 1, 9001, 1, "1000");
    Item(9101, "Ana/Souza", 2, 9001, 1, "500");
    Item(9101, "Ana/Souza", 3, 9002, 3, "1234.5");
    Item(9101, "Ana/Souza", 4, 9003, 1, "0.01");
    Item(9101, "Ana/Souza", 5, 9004, 2, "77");
    Item(9102, "Bia", 1, 9001, 1, "300.75", false);
    ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = 'https://vanta.example/api/v1'");
    // The token is kept in the row of user 0, so that row must exist before GuardarTokenVanta is
    // called.
    if (Linhas("SELECT COUNT(*) FROM USUARIO WHERE CODIGOUSUARIO = 0") == "0;")
      Semear("USUARIO", {{"CODIGOUSUARIO", TnValor(std::int16_t{0})}, {"NOMEUSUARIO", TnValor(std::string("sistema"))}});
    payroll::GuardarTokenVanta("tk/123");
    Semear("CFGESOCIALDOM", {{"CODIGOCFGESOCIALDOM", TnValor(1)},
                             {"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaFila})},
                             {"CPF", TnValor(std::string("123.456.789-09"))},
                             {"USACERTIFDIGITAL", TnValor(std::string("1"))},
                             {"USAPROCURACAO", TnValor(std::string("0"))},
                             {"TIPOENVIOVANTA", TnValor(std::string("7"))}});
    // GetCategoryId finds the configuration through this variable; it must name company 73 for the
    // "7" seeded above to be read.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(kEmpresaFila));
  }
  // A rubrica of 0 is stored as null, the case that makes GetDados refuse the document;
  // comPagamento false leaves the payment date null.
  void Item(int contrato, const char* nome, int evento, int rubrica, int tipo, const char* valor,
            bool comPagamento = true) {
    Semear("PREEXECESOCIALDOM",
           {{"CODIGOFUNCCONTR", TnValor(contrato)},
            {"NOMEFUNC", TnValor(std::string(nome))},
            {"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))},
            {"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaFila})},
            {"CODIGOEVENTO", TnValor(static_cast<std::int16_t>(evento))},
            {"TIPOEVENTO", TnValor(static_cast<std::int16_t>(tipo))},
            {"VALOREVENTO", TnValor(TnDecimal::DeTexto(valor))},
            {"CODIGOEVENTOESOCIALDOMESTMEI", rubrica ? TnValor(rubrica) : TnValor()},
            {"DATAPGTOFOLHA", comPagamento ? TnValor(TnData::DeAnoMesDia(2025, 4, 5)) : TnValor()},
            {"TIPOAPURACAO", TnValor(std::int16_t{1})}});
  }
};

TEST_P(DadosFilaDomesticasTeste, TheDocumentIsTheHandMadeText) {
  struct Caso {
    const char* esperado;
    std::vector<TTrabalhadorDomesticaSelecionado> selecionados;
  };
  const Caso casos[] = {
      {"fila_fechamento.json", {Selecionado(0, "1299", 1)}},
      {"fila_remuneracao.json", {Selecionado(9101, "1200", 2), Selecionado(9102, "1200", 3)}},
      // A "1200" row before the closing still closes; a worker without rows gives nothing.
      {"fila_remuneracao_e_fechamento.json",
       {Selecionado(9102, "1200", 3), Selecionado(9199, "1200", 4), Selecionado(0, "1299", 1)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(TnRuvDadosFilaDomesticas::GetDados(c.selecionados), EsperadoFila(c.esperado));
  }
}

TEST_P(DadosFilaDomesticasTeste, APayItemWithoutRubricRefusesTheDocument) {
  Item(9103, "Caio", 7, 0, 1, "10");
  try {
    TnRuvDadosFilaDomesticas::GetDados({Selecionado(9103, "1200", 5)});
    // Reached only if nothing was thrown. The try block, unlike a bare check of the exception
    // type, lets the message be compared, which must name pay item 7 and Caio.
    ADD_FAILURE() << "sent without rubric";
  } catch (const EnRubricaDomesticaAusente& e) {
    EXPECT_STREQ(e.what(), MsgRubricaDomesticaAusente(7, "Caio").c_str());
  }
}

TEST(DadosFilaDomesticasTexto, SolidusIsPlainAndTheReplyIsRead) {
  EXPECT_EQ(TnRuvDadosFilaDomesticas::LimparJson(R"({"a":"x\/y","b":"c\\\/d"})"), R"({"a":"x/y","b":"c\\/d"})");
  // An empty reply and a JSON null both give a null pointer, while JSON of the wrong shape and
  // text that is no JSON throw different exceptions. A caller has to handle both the null and the
  // exceptions.
  EXPECT_EQ(TJsonApi<TRetornoDomestica>::From(""), nullptr);
  EXPECT_EQ(TJsonApi<TRetornoDomestica>::From("null"), nullptr);
  EXPECT_THROW(TJsonApi<TRetornoDomestica>::From("[1]"), nlohmann::json::type_error);
  EXPECT_THROW(TJsonApi<TRetornoDomestica>::From("<html>"), nlohmann::json::parse_error);
  const auto r = TJsonApi<TRetornoDomestica>::From(R"({"sucesso":false,"dados":{"filaId":15},"mensagens":["a","b"]})");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->FSucesso);
  EXPECT_EQ(r->FDados.fFilaId, 15);
  // The separator goes between messages only, so two messages hold it once and a reply without
  // messages gives an empty text.
  EXPECT_EQ(r->Mensagens(",\r\n"), "a,\r\nb");
  EXPECT_EQ(TRetornoDomestica{}.Mensagens(","), "");
}

TAVIREL_NOS_DOIS_MOTORES(DadosFilaDomesticasTeste);

}  // namespace
}  // namespace nRuvDadosFilaDomesticas_U_test
}  // namespace corvane
