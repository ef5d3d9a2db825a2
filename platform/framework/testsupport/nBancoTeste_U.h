#pragma once
// Databases for tests: a fresh one per call, removed when the test program
// ends, on Firebird embedded and (when a server is given) PostgreSQL; and a
// fixture that runs a test suite on both engines.
//
//   class MeuTeste : public fw::teste::TnTesteBanco {};
//   TEST_P(MeuTeste, Grava) { Conexao().Executar("..."); }
//   TAVIREL_NOS_DOIS_MOTORES(MeuTeste);
//
// Environment: TAVIREL_TEST_TEMPLATE names a Firebird file copied instead of
// creating an empty one; TAVIREL_TEST_PG names a PostgreSQL server
// ("postgresql://user@127.0.0.1:PORT/postgres"); without it the PostgreSQL
// cases are skipped. TAVIREL_TEST_DEMO_FB / TAVIREL_TEST_DEMO_PG name the
// demo templates BancoDemoTemporario copies (nModeloDemoTeste_U.h).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw::teste {

inline constexpr int kFirebird = 0;
inline constexpr int kPostgreSQL = 3;

// A new empty Firebird database file in this program's temporary folder.
std::string BancoFirebirdTemporario();
// A new empty PostgreSQL database on the TAVIREL_TEST_PG server; nullopt
// when the variable is unset.
std::optional<std::string> BancoPostgresTemporario();
// Either of the above by engine code; nullopt only for PostgreSQL without a server.
std::optional<std::string> BancoTemporario(int tipoCon);
// A new database with the schema of the system and its official and demo
// rows, copied from the run's template (nModeloDemoTeste_U.h); nullopt only
// for PostgreSQL without a server.
std::optional<std::string> BancoDemoTemporario(int tipoCon);

// A test program runs many cases: the databases the functions above make
// during a case are removed when it ends (the program's main calls these
// around each case); those made outside a case, when the program ends.
void ComecarCasoBancos();
void TerminarCasoBancos();

// A PostgreSQL server URI with its database replaced by nome.
std::string UriComBanco(const std::string& servidor, const std::string& nome);

// "Firebird" / "PostgreSQL", for test names.
std::string NomeDoMotor(const ::testing::TestParamInfo<int>& info);

// A fresh database on engine GetParam(), its connection as the current
// context's (so the framework's SQL routines use it), and a way to open a
// second, independent connection to the same database.
class TnTesteBanco : public ::testing::TestWithParam<int> {
 public:
  // A case's own Firebird file goes with the case (after every member of the
  // derived fixtures), so that a long suite does not keep one copy per case.
  ~TnTesteBanco() override;

 protected:
  void SetUp() override;
  void TearDown() override;
  // The database the case runs on; the base makes an empty one.
  virtual std::optional<std::string> NovoBanco() { return BancoTemporario(TipoCon()); }

  int TipoCon() const { return GetParam(); }
  TnDMConexao& Conexao() { return contexto_->Conexao(); }
  TnContextoHost& Contexto() { return *contexto_; }
  const std::string& Banco() const { return banco_; }
  std::unique_ptr<TnDMConexao> OutraConexao() const { return TnDMConexao::Conectar(banco_); }
  // Creates declared tables (the dictionary's, or a test's own declarations).
  void CriarTabelas(std::initializer_list<const char*> tabelas);
  // A query's rows as text, "a,b;c,d;", for compact expectations.
  std::string Linhas(std::string_view sql);

 private:
  std::string banco_;
  std::unique_ptr<TnContextoHost> contexto_;
  std::unique_ptr<TnEscopoContexto> escopo_;
};

}  // namespace fw::teste

#define TAVIREL_NOS_DOIS_MOTORES(Suite)                                                              \
  INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(::fw::teste::kFirebird, ::fw::teste::kPostgreSQL), \
                           ::fw::teste::NomeDoMotor)
