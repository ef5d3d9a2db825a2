#include "nRuvDMPrevPrivada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMPrevPrivada_U_test {

using namespace fw;
namespace {

// The demo's plan 1 has the CNPJ 11.222.333/0001-81.
class RuvDMPrevPrivadaTeste : public fw::teste::TnTesteModulo {
 protected:
  // The CNPJ is typed first: a refusal on leaving it stops the typing there.
  std::string Incluir(const char* cnpj) {
    auto& dm = Abrir("TnRuvDMPrevPrivada");
    const std::string erro = Erro([&] {
      Digitar(dm, {{"INSCRFEDERAL", cnpj}, {"TPPREV", "2"}, {"NOMEENTIDADE", "Fundo Exemplo"}});
      dm.Gravar();
    });
    if (!erro.empty()) {
      EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
      EXPECT_TRUE(dm.nClientDataSet().FieldByName("TPPREV").EhNulo());
      dm.Cancelar();
    }
    return erro;
  }
};

// Typed with or without punctuation, numeric or alphanumeric, a valid CNPJ
// is stored in its mask; a wrong check digit stops the person on the field.
TEST_P(RuvDMPrevPrivadaTeste, CNPJGuardadoComMascaraEConferido) {
  EXPECT_EQ(Abrir("TnRuvDMPrevPrivada").nClientDataSet().FieldByName("INSCRFEDERAL").EditMask, kMascaraCNPJ);
  const std::string invalido = std::string("INSCRFEDERAL: ") + kMsgCNPJInvalido;
  struct Caso {
    const char* digitado;
    std::string erro;
    const char* guardado;
  };
  for (const Caso& c : {Caso{"11444777000161", "", "11.444.777/0001-61"},
                        Caso{"33.445.566/0001-86", "", "33.445.566/0001-86"},
                        Caso{"12abc34501de35", "", "12.ABC.345/01DE-35"},
                        Caso{"11444777000162", invalido, nullptr},
                        Caso{"11.111.111/1111-11", invalido, nullptr}}) {
    SCOPED_TRACE(c.digitado);
    Esvaziar({"PREVPRIVADA"});
    EXPECT_EQ(Incluir(c.digitado), c.erro);
    EXPECT_EQ(Linhas("SELECT TPPREV, INSCRFEDERAL FROM PREVPRIVADA"),
              c.guardado ? "2," + std::string(c.guardado) + ";" : "");
  }
}

// An empty CNPJ passes the field and is refused by the save, as a required
// column; the row stays being typed.
TEST_P(RuvDMPrevPrivadaTeste, CNPJVazioSoNaGravacao) {
  auto& dm = Abrir("TnRuvDMPrevPrivada");
  EXPECT_EQ(Erro([&] { Digitar(dm, {{"INSCRFEDERAL", ""}, {"TPPREV", "1"}, {"NOMEENTIDADE", "Sem CNPJ"}}); }),
            "INSCRFEDERAL: O campo CNPJ é obrigatório");
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("NOMEENTIDADE").ComoString(), "Sem CNPJ");
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PREVPRIVADA"), "1;");
}

// A new plan takes the next free code; the lookup twin lists the plans.
TEST_P(RuvDMPrevPrivadaTeste, CodigoSeguinteEConsulta) {
  EXPECT_EQ(Incluir("11.444.777/0001-61"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPREVPRIVADA, NOMEENTIDADE FROM PREVPRIVADA ORDER BY 1"),
            "1,Previdência Demonstração Entidade Fechada;2,Fundo Exemplo;");
  auto& consulta = Abrir("TnRuvDCPrevPrivada");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPrevPrivadaTeste);

}  // namespace
}  // namespace nRuvDMPrevPrivada_U_test
}  // namespace corvane
