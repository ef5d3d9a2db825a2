#include "nEnderecoBanco_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nEnderecoBanco_U_test {
namespace {

TEST(EnderecoBanco, MotorPeloNome) {
  EXPECT_EQ(TipoConDoBanco("postgresql://u@h/db"), 3);
  EXPECT_EQ(TipoConDoBanco("POSTGRES://u@h/db"), 3);
  EXPECT_EQ(TipoConDoBanco("data/tavirel.fdb"), 0);
  EXPECT_EQ(TipoConDoBanco("/srv/postgresql/x.fdb"), 0);
}

TEST(EnderecoBanco, SenhaMascarada) {
  struct Caso {
    const char* banco;
    const char* mascarado;
  };
  for (const Caso& c : {Caso{"postgresql://ana:s3gr3d0@10.0.0.1:5432/folha", "postgresql://ana:***@10.0.0.1:5432/folha"},
                        Caso{"postgresql://ana@10.0.0.1/folha", "postgresql://ana@10.0.0.1/folha"},
                        Caso{"postgresql://h/folha?user=ana&password=xyz&sslmode=require",
                             "postgresql://h/folha?user=ana&password=***&sslmode=require"},
                        Caso{"postgresql://ana:a@b@h/folha", "postgresql://ana:***@h/folha"},
                        Caso{"/dados/banco.fdb", "/dados/banco.fdb"}})
    EXPECT_EQ(MascararBanco(c.banco), c.mascarado);
}

TEST(EnderecoBanco, TextoDoDriver) {
  EXPECT_EQ(TextoConexaoDriver("/dados/a b.fdb"), "service=\"/dados/a b.fdb\" user=SYSDBA charset=UTF8");
  EXPECT_EQ(TextoConexaoDriver("postgresql://ana:pw@127.0.0.1:5433/folha"),
            "user=ana password=pw dbname=folha host=127.0.0.1 port=5433 connect_timeout=10 client_encoding=UTF8");
}

TEST(EnderecoBanco, RecusaOQueNaoSeExprimeComSeguranca) {
  for (const char* ruim : {"/dados/a\"b.fdb", "/dados/a\nb.fdb", "", "postgresql://ana:a%20b@h/folha",
                           "postgresql://ana:a%27b@h/folha", "postgresql://h/folha?application_name=a%5Cb",
                           "postgresql://[h/folha"}) {
    SCOPED_TRACE(ruim);
    try {
      TextoConexaoDriver(ruim);
      FAIL() << "aceito";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).find("a b"), std::string::npos);  // no password in the message
    }
  }
}

}  // namespace
}  // namespace nEnderecoBanco_U_test
}  // namespace fw
