#include "nDMDetalheEvento_U.h"

#include <gtest/gtest.h>

#include "nRuvDMEventoSituacao_U.h"
#include "nRuvDMEventoSubst_U.h"
#include "nRuvDMEventoTipoCalc_U.h"
#include "nRuvDMEventoTpContr_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {
namespace nDMDetalheEvento_U_test {

using namespace fw;
using namespace payroll;
namespace {

class DetalheEventoTeste : public fw::teste::TnTesteModulo {};

// Each detail refuses a code below 1 (or one its lookup does not know) with
// its own message, and each row it saves moves the catalogue's version on.
TEST_P(DetalheEventoTeste, CodigosDosDetalhesEVersaoDoCatalogo) {
  struct Caso {
    const char* classe;
    TnParesCampo campos;
    std::string erro;  // "" saved
  };
  const auto e = [](const char* campo, const char* mensagem) { return std::string(campo) + ": " + mensagem; };
  const Caso casos[] = {
      {"TnRuvDMEventoSituacao", {{"CODIGOEVENTO", "0"}, {"CODIGOSIT", "2"}},
       e("CODIGOEVENTO", kMsgCodigoEventoInvalido)},
      {"TnRuvDMEventoSituacao", {{"CODIGOEVENTO", "100"}, {"CODIGOSIT", "0"}},
       e("CODIGOSIT", kMsgCodigoSituacaoInvalido)},
      {"TnRuvDMEventoSituacao", {{"CODIGOEVENTO", "100"}, {"CODIGOSIT", "2"}}, ""},
      {"TnRuvDMEventoSubst", {{"CODIGOEVENTOREF", "0"}, {"CODIGOEVENTOSUBST", "1"}},
       e("CODIGOEVENTOREF", kMsgCodigoEventoReferenciaInvalido)},
      {"TnRuvDMEventoSubst", {{"CODIGOEVENTOREF", "100"}, {"CODIGOEVENTOSUBST", "0"}},
       e("CODIGOEVENTOSUBST", kMsgCodigoEventoSubstitutoInvalido)},
      {"TnRuvDMEventoSubst", {{"CODIGOEVENTOREF", "100"}, {"CODIGOEVENTOSUBST", "4321"}},
       e("CODIGOEVENTOSUBST", kMsgCodigoEventoSubstitutoInvalido)},
      {"TnRuvDMEventoSubst", {{"CODIGOEVENTOREF", "100"}, {"CODIGOEVENTOSUBST", "10"}}, ""},
      {"TnRuvDMEventoTipoCalc", {{"CODIGOEVENTO", "0"}, {"CODIGOTIPOCALC", "1"}},
       e("CODIGOEVENTO", kMsgCodigoEventoInvalido)},
      {"TnRuvDMEventoTipoCalc", {{"CODIGOEVENTO", "10"}, {"CODIGOTIPOCALC", "0"}},
       e("CODIGOTIPOCALC", kMsgCodigoTipoCalculoInvalido)},
      {"TnRuvDMEventoTipoCalc", {{"CODIGOEVENTO", "10"}, {"CODIGOTIPOCALC", "1"}}, ""},
      {"TnRuvDMEventoTpContr", {{"CODIGOEVENTO", "0"}, {"CODIGOTIPOCONTR", "1"}},
       e("CODIGOEVENTO", kMsgCodigoEventoInvalido)},
      {"TnRuvDMEventoTpContr", {{"CODIGOEVENTO", "100"}, {"CODIGOTIPOCONTR", "0"}},
       e("CODIGOTIPOCONTR", kMsgCodigoTipoContratoInvalido)},
      {"TnRuvDMEventoTpContr", {{"CODIGOEVENTO", "100"}, {"CODIGOTIPOCONTR", "4"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.campos.front().second + "/" + c.campos.back().second);
    auto& dm = Abrir(c.classe);
    const std::int64_t versao = LerVersaoEvento(Conexao());
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, c.campos);
                dm.Gravar();
              }),
              c.erro);
    EXPECT_EQ(LerVersaoEvento(Conexao()) > versao, c.erro.empty());
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOSIT FROM EVENTOSITUACAO"), "100,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOREF, CODIGOEVENTOSUBST FROM EVENTOSUBST"), "100,10;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 10"), "10,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOTIPOCONTR FROM EVENTOTPCONTR"), "100,4;");
}

TAVIREL_NOS_DOIS_MOTORES(DetalheEventoTeste);

}  // namespace
}  // namespace nDMDetalheEvento_U_test
}  // namespace corvane
