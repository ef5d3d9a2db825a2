/*
 * Checks the printed cheque from both ends: the document class writing HTML for panel texts, and
 * the cheque screen asking for that document with its row's key. The fixture selects the demo
 * company's data, and the expected texts rest on its cheque 100231. The date wording is tested
 * apart, as a plain function that needs no fixture. The document cases keep one report open and
 * change its panel step by step, so their order matters.
 */
#include "nRuvRRChequeUnibanco_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "nRuvDMCheque_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRRChequeUnibanco_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

// A skip raised in the base SetUp ends only that function, so IsSkipped is asked before the demo
// is selected; without it the selection would run in a skipped test.
class RuvRRChequeUnibancoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// A plain TEST, since the function works on the date alone. The second date shows a day without a
// leading zero or ordinal mark, and a month name with a cedilla.
TEST(RuvRRChequeUnibancoData, DataPorExtenso) {
  EXPECT_EQ(DataPorExtenso(TnData::DeAnoMesDia(2025, 5, 31)), "31 de maio de 2025");
  EXPECT_EQ(DataPorExtenso(TnData::DeAnoMesDia(2026, 3, 1)), "1 de março de 2026");
}

// The demo's cheque to the rural producer: the value in figures and words,
// the payee, the establishment's town and the date of issue; the panel's
// dates and key parts narrow the cheques printed.
TEST_P(RuvRRChequeUnibancoTeste, FolhaDoCheque) {
  struct Caso {
    const char* item;
    const char* texto;
    int paginas;
  };
  // Each text stays on the panel for the cases after it, so a case that expects no page is
  // followed by one that resets the same item. The start date 01/06/2025 shuts out the cheque of
  // 31/05/2025, and 31/05/2025 lets it back in, which also proves that the first day is included.
  const Caso casos[] = {{chequeDoc::kCheques, "100231", 1},
                        {chequeDoc::kEmissaoInicial, "01/06/2025", 0},
                        {chequeDoc::kEmissaoInicial, "31/05/2025", 1},
                        {chequeDoc::kConta, "00000-0", 0},
                        {chequeDoc::kConta, "98765-4", 1}};
  auto& doc = Abrir<TnRuvRRChequeUnibanco>(kRelatorioChequeUnibanco);
  doc.SetControlValues(report::documento::kCodigoEmpresa, "1");
  std::string html;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.item) + "=" + c.texto);
    doc.SetControlValues(c.item, c.texto);
    std::ostringstream saida;
    EXPECT_EQ(doc.EscreverHTML(saida), c.paginas);
    // Keeps the last HTML that had a page, which is what the text checks below read.
    if (c.paginas) html = saida.str();
  }
  EXPECT_THAT(html, HasSubstr("R$ 2.500,00"));
  EXPECT_THAT(html, HasSubstr("<strong>dois mil e quinhentos reais</strong>"));
  EXPECT_THAT(html, HasSubstr("a Sítio Boa Colheita ou à sua ordem."));
  EXPECT_THAT(html, HasSubstr("São Paulo, 31 de maio de 2025"));
  EXPECT_THAT(html, HasSubstr("<span class=\"rotulo\">Cheque nº</span>100231"));
  // An impossible day must stop the writing with a message that quotes the text as typed.
  doc.SetControlValues(chequeDoc::kEmissaoFinal, "32/05/2025");
  std::ostringstream saida;
  EXPECT_EQ(Erro([&] { doc.EscreverHTML(saida); }), "Data inválida: 32/05/2025");
}

// The cheque screen prints its row's cheque: the whole key goes to the panel.
TEST_P(RuvRRChequeUnibancoTeste, TelaDoChequeImprimeALinha) {
  auto& dm = Abrir<TnRuvDMCheque>("TnRuvDMCheque");
  LocalizarRegistroUnico(dm, {{"NUMEROCHEQUE", "100231"}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ImprimirCheque"); }), "");
  const auto pedido = RetirarPedidoProcesso(dm);
  // ASSERT ends the test here when no request was left, before the optional is dereferenced.
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->action, "actTnRuvRRChequeUnibanco");
  // The comparison covers the order of the pairs as well as their texts. The issue dates are not
  // sent, since the key already names one cheque.
  EXPECT_EQ(pedido->parametros, (std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                                 {"pCheques", "100231"},
                                                                                 {"pCodigoEstab", "1"},
                                                                                 {"pCodigoBanco", "1"},
                                                                                 {"pNumeroAgencia", "1234"},
                                                                                 {"pNumeroConta", "98765-4"}}));
}

TAVIREL_NOS_DOIS_MOTORES(RuvRRChequeUnibancoTeste);

}  // namespace
}  // namespace nRuvRRChequeUnibanco_U_test
}  // namespace corvane
