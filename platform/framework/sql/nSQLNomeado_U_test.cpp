/*
 * Exercises the repository of named statements: which text wins for an engine, how owners are
 * counted, what is refused, and whether pointers and lookups hold while other names come and go.
 * Most cases use a repository of their own from the fixture. The last one goes through the free
 * functions to the repository of the process, so it has to remove the name it registers.
 */
#include "nSQLNomeado_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "nTraducaoSQL_U.h"

namespace fw {
namespace nSQLNomeado_U_test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Pointee;
using ::testing::ThrowsMessage;

constexpr const char* kGeral = "SELECT DATAINICIAL FROM PERCALCULO WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
// Differs from the general text only by its ending, so a test can tell which of the two came back.
// It has no braces, so LIMIT here is ordinary text and not an escape.
constexpr const char* kPostgres = "SELECT DATAINICIAL FROM PERCALCULO WHERE CODIGOEMPRESA = :CODIGOEMPRESA LIMIT 1";

class SQLNomeado : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so names never pass from one test to
  // the next.
  TnSQLNomeado repositorio;
};

TEST_F(SQLNomeado, TextoDoBancoVenceOGeralENomeIgnoraCaixa) {
  repositorio.Registrar("PeriodoCalculo03", kGeral);
  repositorio.Registrar("PeriodoCalculo03", kPostgres, kTipoConPostgreSQL);

  // Firebird has no text of its own under this name and gets the general one. The three lookups
  // use three spellings, none the same as the registered one.
  EXPECT_THAT(repositorio.Pegar("PERIODOCALCULO03", kTipoConFirebird), Pointee(std::string(kGeral)));
  EXPECT_THAT(repositorio.Pegar("periodocalculo03", kTipoConPostgreSQL), Pointee(std::string(kPostgres)));
  EXPECT_TRUE(repositorio.Existe("periodoCALCULO03"));
  EXPECT_EQ(repositorio.Pegar("PeriodoCalculo04", kTipoConFirebird), nullptr);
  EXPECT_FALSE(repositorio.Existe("PeriodoCalculo04"));
}

TEST_F(SQLNomeado, SoOTextoDeUmBancoNaoServeAOutro) {
  repositorio.Registrar("SoPostgres", kPostgres, kTipoConPostgreSQL);
  // A null pointer although the name exists: another engine's text is no substitute.
  EXPECT_EQ(repositorio.Pegar("SoPostgres", kTipoConFirebird), nullptr);
  EXPECT_NE(repositorio.Pegar("SoPostgres", kTipoConPostgreSQL), nullptr);
}

TEST_F(SQLNomeado, MesmoTextoDuasVezesContaDoisDonos) {
  repositorio.Registrar("Estab01", kGeral);
  // Same text in another spelling of the name, so this adds a second owner instead of a second
  // entry.
  repositorio.Registrar("ESTAB01", kGeral);
  repositorio.Remover("Estab01");
  EXPECT_TRUE(repositorio.Existe("Estab01"));  // the other owner still uses it
  repositorio.Remover("Estab01");
  EXPECT_FALSE(repositorio.Existe("Estab01"));
  // The name is already gone, and the call must simply return.
  repositorio.Remover("Estab01");  // a shut-down after a failed start-up
}

TEST_F(SQLNomeado, OutroTextoComOMesmoNomeEhErroQueDizQual) {
  repositorio.Registrar("Feriado04", kGeral);
  // The name is given in capitals, but the message must show the spelling of the first
  // registration, Feriado04.
  EXPECT_THAT([&] { repositorio.Registrar("FERIADO04", "SELECT 1 FROM FERIADO"); },
              ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Feriado04"), HasSubstr("outro texto"))));
  // The failed call must leave the first text in place.
  EXPECT_THAT(repositorio.Pegar("Feriado04", kTipoConFirebird), Pointee(std::string(kGeral)));
}

TEST_F(SQLNomeado, RemoverTiraOsTextosDeTodosOsBancos) {
  repositorio.Registrar("TabelaIRRF03", kGeral);
  repositorio.Registrar("TabelaIRRF03", kPostgres, kTipoConPostgreSQL);
  // One call is enough for both texts because each has a single owner.
  repositorio.Remover("tabelairrf03");
  EXPECT_FALSE(repositorio.Existe("TabelaIRRF03"));
  EXPECT_EQ(repositorio.Pegar("TabelaIRRF03", kTipoConPostgreSQL), nullptr);
  // A different text is accepted now: the conflict check looks only at entries that still have
  // owners.
  repositorio.Registrar("TabelaIRRF03", "SELECT 2 FROM RDB$DATABASE");  // free again
}

TEST_F(SQLNomeado, TextoContinuaValidoEnquantoOutrosNomesEntramESaem) {
  repositorio.Registrar("Fixo", kGeral);
  // The pointer is kept across 200 insertions and 100 removals of other names.
  const std::string* texto = repositorio.Pegar("Fixo", kTipoConFirebird);
  for (int i = 0; i < 200; ++i) repositorio.Registrar("Outro" + std::to_string(i), "SELECT " + std::to_string(i));
  for (int i = 0; i < 200; i += 2) repositorio.Remover("Outro" + std::to_string(i));
  // Compares addresses, not texts: the entry itself must not have moved.
  EXPECT_EQ(texto, repositorio.Pegar("Fixo", kTipoConFirebird));
  EXPECT_EQ(*texto, kGeral);
}

struct CasoRecusa {
  const char* nome;
  const char* texto;
  int tipoCon;
  // Part of the message that must appear, which shows that the error names its cause.
  const char* trecho;
};

TEST_F(SQLNomeado, RecusaNomeTextoOuBancoInvalidos) {
  // The broken escape appears twice to check two parts of one message: the statement's name and
  // the escape's. The stray brace is registered for Firebird alone, so that engine's translation
  // must catch it. The last case is a valid text for an engine that is not supported.
  const CasoRecusa casos[] = {
      {"", kGeral, TnSQLNomeado::kGeral, "inválido"},
      {"Com Espaco", kGeral, TnSQLNomeado::kGeral, "Com Espaco"},
      {"Vazio", "  ", TnSQLNomeado::kGeral, "sem texto"},
      {"EscapeQuebrado", "SELECT {FOO(1)} FROM T", TnSQLNomeado::kGeral, "EscapeQuebrado"},
      {"EscapeQuebrado", "SELECT {FOO(1)} FROM T", TnSQLNomeado::kGeral, "{FOO}"},
      {"SoFirebird", "SELECT A FROM T}", kTipoConFirebird, "SoFirebird"},
      {"Oracle", kGeral, kTipoConOracle, "Oracle"},
  };
  for (const CasoRecusa& c : casos) {
    EXPECT_THAT([&] { repositorio.Registrar(c.nome, c.texto, c.tipoCon); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(c.trecho)))
        << c.nome;
    // A refusal must happen before the map changes, or the name would exist without a usable text.
    EXPECT_FALSE(repositorio.Existe(c.nome)) << c.nome;
  }
}

TEST_F(SQLNomeado, LeiturasDeVariasLinhasDuranteRegistros) {
  repositorio.Registrar("Compartilhado", kGeral);
  std::vector<std::thread> linhas;
  // One counter per thread, so the threads write to different elements and need no lock of their
  // own.
  std::vector<int> erros(8, 0);
  for (int l = 0; l < 8; ++l) {
    // The thread number is captured by value because the loop variable changes while the threads
    // run.
    linhas.emplace_back([&, l] {
      for (int i = 0; i < 500; ++i) {
        // The thread number in the name, as in Linha3_17, keeps threads from sharing an entry.
        // Only "Compartilhado" is read by all of them, and none removes it.
        const std::string nome = "Linha" + std::to_string(l) + "_" + std::to_string(i);
        repositorio.Registrar(nome, "SELECT " + std::to_string(i));
        const std::string* proprio = repositorio.Pegar(nome, kTipoConPostgreSQL);
        const std::string* comum = repositorio.Pegar("Compartilhado", kTipoConFirebird);
        if (!proprio || *proprio != "SELECT " + std::to_string(i) || !comum || *comum != kGeral) ++erros[l];
        repositorio.Remover(nome);
      }
    });
  }
  // Joined before the counters are read, so every write to them has finished.
  for (auto& t : linhas) t.join();
  EXPECT_THAT(erros, ::testing::Each(0));
}

TEST(SQLNomeadoDoProcesso, FuncoesDoSistemaUsamORepositorioUnico) {
  RegistrarSQL("TesteProcessoGeral", kGeral);
  RegistrarSQL("TesteProcessoGeral", kTipoConPostgreSQL, kPostgres);
  EXPECT_TRUE(ExisteSQLNomeado("testeprocessogeral"));
  EXPECT_THAT(PegarSQLNomeado("TesteProcessoGeral", kTipoConPostgreSQL), Pointee(std::string(kPostgres)));
  // Equal pointers, not just equal texts, show that both paths reach the same repository.
  EXPECT_EQ(PegarSQLNomeado("TesteProcessoGeral", kTipoConFirebird),
            TnSQLNomeado::Instancia().Pegar("TesteProcessoGeral", kTipoConFirebird));
  // This repository outlives the test, so the name would otherwise stay for whatever runs next in
  // the process.
  RemoverSQL("TesteProcessoGeral");
  EXPECT_FALSE(ExisteSQLNomeado("TesteProcessoGeral"));
}

}  // namespace
}  // namespace nSQLNomeado_U_test
}  // namespace fw
