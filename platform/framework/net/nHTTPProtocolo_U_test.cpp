/*
 * Checks where an answer becomes an exception, with statuses on both sides of the limit: 399 is
 * returned, 400 raises. The exception must keep the status and the exact body.
 */
#include "nHTTPProtocolo_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nHTTPProtocolo_U_test {
namespace {

TEST(ExigirStatusSucesso, StatusDeErroLevantaComOCorpo) {
  struct Caso {
    long codigo;
    bool levanta;
  };
  for (const Caso& c : {Caso{200, false}, Caso{302, false}, Caso{399, false}, Caso{400, true}, Caso{500, true}}) {
    SCOPED_TRACE(c.codigo);
    TnRespostaHTTP r{c.codigo, "{\"Mensagem\":\"x\"}", "application/json"};
    if (!c.levanta) {
      // The answer is passed by value, so r keeps its body for the comparison.
      EXPECT_EQ(ExigirStatusSucesso(r).corpo, r.corpo);
      continue;
    }
    try {
      ExigirStatusSucesso(r);
      ADD_FAILURE() << "no exception";
    } catch (const EnHTTPProtocolo& e) {
      EXPECT_EQ(e.Codigo(), c.codigo);
      EXPECT_EQ(e.ErrorMessage(), r.corpo);
      EXPECT_EQ(std::string(e.what()), "HTTP " + std::to_string(c.codigo));
    }
  }
}

}  // namespace
}  // namespace nHTTPProtocolo_U_test
}  // namespace fw
