#include "nErroBanco_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nErroBanco_U_test {
namespace {

TEST(ErroBanco, ClassificaPorCodigoEstadoOuTexto) {
  struct Caso {
    EnBancoDados erro;
    TnErroBanco esperado;
  };
  const Caso casos[] = {
      {EnBancoDados("violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"T\"", "", {335544665}), ebChaveDuplicada},
      {EnBancoDados("attempt to store duplicate value", "", {335544349}), ebChaveDuplicada},
      {EnBancoDados("qualquer", "", {}, "23505"), ebChaveDuplicada},
      {EnBancoDados("duplicate key value violates unique constraint \"t_pkey\"", ""), ebChaveDuplicada},
      {EnBancoDados("violation of FOREIGN KEY constraint", "", {335544466}), ebChaveEstrangeira},
      {EnBancoDados("x", "", {}, "23503"), ebChaveEstrangeira},
      {EnBancoDados("null value in column \"a\" violates not-null constraint", "", {}, "23502"), ebCampoObrigatorio},
      {EnBancoDados("deadlock", "", {335544336}), ebConflito},
      {EnBancoDados("could not connect", "", {}, "08006"), ebConexao},
      {EnBancoDados("I/O error during \"open\" operation", "", {335544344}), ebConexao},
      {EnBancoDados("Table unknown", "", {335544580}, "42S02"), ebOutro},
      {EnBancoDados("arithmetic exception, numeric overflow, or string truncation\n-string right truncation", "",
                    {335544321, 335544914}),
       ebTextoLongo},
      {EnBancoDados("value too long for type character varying(40)", "", {}, "22001"), ebTextoLongo},
      {EnBancoDados("arithmetic exception, numeric overflow, or string truncation\n-numeric value is out of range",
                    "", {335544321, 335544779}),
       ebForaDaFaixa},
      {EnBancoDados("numeric field overflow", "", {}, "22003"), ebForaDaFaixa},
  };
  for (const auto& c : casos) EXPECT_EQ(ErroBanco(c.erro), c.esperado) << c.erro.what();
  EXPECT_EQ(ErroBanco(std::runtime_error("violation of PRIMARY or UNIQUE KEY")), ebChaveDuplicada);
  EXPECT_EQ(ErroBanco(std::runtime_error("outra coisa")), ebOutro);
  EXPECT_EQ(ebChaveDuplicada, 1);
}

TEST(ColunaDoErroBanco, AColunaQueOMotorNomeia) {
  struct Caso {
    EnBancoDados erro;
    std::string coluna;
  };
  const Caso casos[] = {
      {EnBancoDados("validation error for column \"TSTCARGO\".\"NOMECARGO\", value \"*** null ***\"", "", {335544347}),
       "NOMECARGO"},
      {EnBancoDados("null value in column \"nomecargo\" of relation \"tstcargo\" violates not-null constraint", "", {},
                    "23502"),
       "NOMECARGO"},
      {EnBancoDados("violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"T\"", "", {335544665}), ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ColunaDoErroBanco(c.erro), c.coluna) << c.erro.what();
}

TEST(EnBancoDados, MensagemNomeiaOComandoEGuardaADoBanco) {
  const EnBancoDados e("Table unknown", "SELECT * FROM X", {335544580});
  EXPECT_STREQ(e.what(), "Erro ao executar \"SELECT * FROM X\": Table unknown");
  EXPECT_EQ(e.MensagemBanco(), "Table unknown");
  EXPECT_EQ(e.Codigo(), 335544580);
  EXPECT_STREQ(EnBancoDados("só a mensagem", "").what(), "só a mensagem");
}

TEST(CodigosStatusFirebird, PercorreOsArgumentos) {
  static const char texto[] = "PK";
  const std::intptr_t status[] = {1, 335544665, 2, reinterpret_cast<std::intptr_t>(texto), 3, 2,
                                  reinterpret_cast<std::intptr_t>(texto), 1, 335545072, 0, 0};
  EXPECT_EQ(CodigosStatusFirebird(status, std::size(status)), (std::vector<std::int64_t>{335544665, 335545072}));
  EXPECT_TRUE(CodigosStatusFirebird(nullptr, 0).empty());
}

TEST(ResumirComando, EncurtaSemPartirCaracteres) {
  EXPECT_EQ(ResumirComando("  SELECT *\n\t FROM   T  "), "SELECT * FROM T");
  EXPECT_EQ(ResumirComando("SELECT 'ação'", 11), "SELECT 'aç...");
  EXPECT_EQ(ResumirComando("SELECT 'ação'", 10), "SELECT 'a...");  // "ç" is not cut in half
}

}  // namespace
}  // namespace nErroBanco_U_test
}  // namespace fw
