/*
 * Runs the restart by its class name against seeded tables and checks the message tree as well as
 * the transactions left behind. Two companies go through a single run, one refused and one
 * restarted, so a refusal that stopped the loop would show up as a missing second message.
 */
#include "nRuvDPEFDReinfReiniciarAmbiente_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfReiniciarAmbiente_U_test {
namespace {

using fw::TnValor;

class ReinfReiniciarAmbienteTeste : public fw::teste::TnTesteModulo {
 protected:
  // Pass 810001 or 810002 as codigo: Existentes looks at these two codes only.
  void TransacaoRestrita(int empresa, std::int64_t codigo) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(2)},
                                {"STATUS", TnValor(0)},
                                {"OPERACAO", TnValor(1)},
                                {"TIPOAMBIENTE", TnValor(2)},
                                {"EVENTO", TnValor(std::string("R-1000"))}});
  }
  // Gives the companies whose seeded transaction still exists, each followed by a semicolon:
  // "1;2;" if both remain, "1;" if company 2's is gone.
  std::string Existentes() {
    return Linhas("SELECT CODIGOEMPRESA FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO IN (810001, 810002) "
                  "ORDER BY CODIGOEMPRESA");
  }
};

// A company once configured for production is refused even though its
// current row is a test environment; the next company is still restarted.
TEST_P(ReinfReiniciarAmbienteTeste, EmpresaQueJaFoiProducaoRecusadaASeguinteReinicia) {
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(1)},
                        {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2023"))},
                        {"TIPOAMBIENTE", TnValor(1)}});
  Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(2)}, {"NOMEEMPRESA", TnValor(std::string("Segunda"))}});
  // TIPOAMBIENTE is left out; the test counts on such a row not being taken for production.
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(2)}, {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))}});
  TransacaoRestrita(1, 810001);
  TransacaoRestrita(2, 810002);

  report::TnSubProcesso p("TnRuvDPEFDReinfReiniciarAmbiente");
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1;2");
  // True although company 1 is refused, because the refusal is caught per company and only written
  // to the tree.
  EXPECT_TRUE(p->ExecutarProcesso());
  const fw::TnControleMensagem& m = p->Mensagens();
  // An ASSERT, since the checks below read roots 0 and 1 and need both to exist.
  ASSERT_EQ(m.QuantidadeRaizes(), 2u) << m.EmTexto();
  EXPECT_EQ(m.Raiz(0).Texto(),
            "Não foi possível reiniciar o ambiente do EFD-Reinf para a empresa 1: Não é permitido reiniciar o "
            "ambiente quando a empresa já está em produção.");
  EXPECT_EQ(m.Raiz(0).Tipo(), fw::TnTipoMensagem::Excluido);
  EXPECT_EQ(m.Raiz(1).Texto(), "O ambiente do EFD-Reinf foi reiniciado com sucesso para a empresa 2.");
  EXPECT_EQ(m.Raiz(1).Tipo(), fw::TnTipoMensagem::Titulo);
  // Company 1 keeps its transaction because the refusal comes before the layer is called.
  EXPECT_EQ(Existentes(), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(ReinfReiniciarAmbienteTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfReiniciarAmbiente_U_test
}  // namespace ostrel
