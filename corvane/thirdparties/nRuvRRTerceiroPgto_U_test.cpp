/*
 * Prints the list and the receipts from the demo's two payments of 05/2025 and checks the HTML,
 * then checks what the payment screen asks for when it opens them. The fixture first replaces the
 * service lines of third party 51 with known amounts, so the expected totals can be worked out by
 * hand. Documento opens a report by class name, fills its panel and returns the HTML, leaving the
 * page count in paginas_ for the test to read.
 */
#include "nRuvRRTerceiroPgto_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "nRuvDMTerceiroPgto_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRRTerceiroPgto_U_test {

using namespace fw;
using ::testing::HasSubstr;
using ::testing::Not;
namespace {

// The demo's RPA of Marina (51, 05/2025) given its withholdings: the gross
// 1.000,00, INSS 110,00, IRRF 15,00, the bases apart; and the rural
// purchase of 52 with its gross line only.
class RuvRRTerceiroPgtoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base SetUp may skip the test, which does not stop this function, so nothing is changed in
  // the database before IsSkipped is asked.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // The cases' RPA: its gross on line 9001 and the withholdings below,
    // in place of the demo's calculated lines.
    ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 51 AND CODIGOSERVICO <> 9000");
    ExecutarSQLDireto("UPDATE TERCEIROPGTOSERVICO SET CODIGOSERVICO = 9001 WHERE CODIGOTERC = 51");
    for (const auto& [codigo, valor] : std::vector<std::pair<int, const char*>>{
             {9057, "110.00"}, {9051, "15.00"}, {9066, "1000.00"}, {9067, "890.00"}})
      Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 51}, {"COMPET", fw::teste::Data("01/05/2025")},
                                     {"SEQ", 1}, {"CODIGOSERVICO", codigo}, {"VALOR", TnDecimal::DeTexto(valor)},
                                     {"VALORRETIDO", TnDecimal::DeTexto("0")}, {"CODIGOUSUARIO", 0},
                                     {"DATAHORALCTO", TnDataHora(fw::teste::Data("30/05/2025"))}, {"ORIGEMDADO", 2}});
  }
  // Opens either document through their common base, so both tests share one path. The company is
  // set here; the pairs give the rest of the panel.
  std::string Documento(const char* classe, const std::vector<std::pair<const char*, const char*>>& parametros) {
    auto& doc = Abrir<report::TnRelatorioDocumento>(classe);
    doc.SetControlValues(report::documento::kCodigoEmpresa, "1");
    for (const auto& [alias, texto] : parametros) doc.SetControlValues(alias, texto);
    std::ostringstream html;
    paginas_ = doc.EscreverHTML(html);
    return html.str();
  }
  // Kept as a member because the function already returns the HTML. It holds the count of the
  // latest call only.
  int paginas_ = 0;
};

// One page listing both demo payments of 05/2025, each with its gross,
// withholdings and net, and the columns summed.
TEST_P(RuvRRTerceiroPgtoTeste, ListaDosPagamentos) {
  const std::string html =
      Documento(kRelatorioTerceiroPgto, {{terceiroPgtoDoc::kCompetInicial, "05/2025"}, {terceiroPgtoDoc::kCompetFinal, "05/2025"}});
  EXPECT_EQ(paginas_, 1);
  // The net is 1.000,00 less 110,00 and 15,00, that is 875,00. The bases 9066 and 9067 are among
  // the lines too, and this figure would be wrong if either were summed.
  EXPECT_THAT(html, HasSubstr("<td>05/2025</td><td>51</td><td>Marina Desenhista</td><td>529.982.247-25</td><td>1</td>"
                              "<td>30/05/2025</td><td class=\"num\">1.000,00</td><td class=\"num\">110,00</td>"
                              "<td class=\"num\">15,00</td><td class=\"num\">0,00</td><td class=\"num\">875,00</td>"));
  // The purchase withholds the demo's alimony of 500,00.
  EXPECT_THAT(html, HasSubstr("<td>52</td><td>Sítio Boa Colheita</td>"));
  // Here only the alimony is taken off: 2.500,00 less 500,00 leaves 2.000,00, and the withholdings
  // without lines print as 0,00, not as blanks.
  EXPECT_THAT(html, HasSubstr("<td class=\"num\">2.500,00</td><td class=\"num\">0,00</td><td class=\"num\">0,00</td>"
                              "<td class=\"num\">500,00</td><td class=\"num\">2.000,00</td>"));
  // The two rows added up: 1.000,00 and 2.500,00 give 3.500,00, and the nets 875,00 and 2.000,00
  // give 2.875,00.
  EXPECT_THAT(html, HasSubstr("<td colspan=\"6\">Totais</td><td class=\"num\">3.500,00</td><td class=\"num\">110,00</td>"
                              "<td class=\"num\">15,00</td><td class=\"num\">500,00</td><td class=\"num\">2.875,00</td>"));
  // A range without payments prints nothing.
  Documento(kRelatorioTerceiroPgto, {{terceiroPgtoDoc::kCompetInicial, "06/2025"}});
  EXPECT_EQ(paginas_, 0);
  // Month 13 is refused with a message quoting the text, and is not read as an empty limit.
  EXPECT_EQ(Erro([&] { Documento(kRelatorioTerceiroPgto, {{terceiroPgtoDoc::kCompetInicial, "13/2025"}}); }),
            "Competência inválida: 13/2025");
}

// The receipt of one payment: its lines as proceeds and deductions, the
// bases apart, the net and the signature; the rural purchase is titled so.
TEST_P(RuvRRTerceiroPgtoTeste, ReciboDoPagamento) {
  const std::string html = Documento(kRelatorioReciboTerceiroPgto, {{terceiroPgtoDoc::kTerceiros, "51"},
                                                                    {terceiroPgtoDoc::kCompetInicial, "05/2025"},
                                                                    {terceiroPgtoDoc::kSeq, "1"}});
  EXPECT_EQ(paginas_, 1);
  // The payment has an RPA number, so the title carries it.
  EXPECT_THAT(html, HasSubstr("<h1>Recibo de Pagamento a Autônomo nº 1</h1>"));
  EXPECT_THAT(html, HasSubstr("51 - Marina Desenhista"));
  EXPECT_THAT(html, HasSubstr("Identidade visual da matriz"));
  EXPECT_THAT(html, HasSubstr("<td>9001</td><td>Valor Bruto</td><td class=\"num\">1.000,00</td>"));
  // The empty cell is the proceeds column: a deduction fills only the last one.
  EXPECT_THAT(html, HasSubstr("<td>9057</td><td>INSS Contribuinte</td><td class=\"num\"></td><td class=\"num\">110,00</td>"));
  // The base of 890,00 is printed under its own label, outside the rows that make the net.
  EXPECT_THAT(html, HasSubstr("<span class=\"rotulo\">Base IRRF</span>890,00"));
  EXPECT_THAT(html, HasSubstr("<td colspan=\"3\">Valor Líquido</td><td class=\"num\">875,00</td>"));
  // The other payment of the month must not slip into a receipt asked for 51.
  EXPECT_THAT(html, Not(HasSubstr("Sítio Boa Colheita")));
  // Empty texts for third party and sequence set no condition, so both payments come out, one page
  // each.
  const std::string todos = Documento(
      kRelatorioReciboTerceiroPgto,
      {{terceiroPgtoDoc::kTerceiros, ""}, {terceiroPgtoDoc::kCompetFinal, "05/2025"}, {terceiroPgtoDoc::kSeq, ""}});
  EXPECT_EQ(paginas_, 2);
  // The closing tag right after the title shows that a payment without an RPA number prints no
  // "nº".
  EXPECT_THAT(todos, HasSubstr("<h1>Recibo de Compra de Produção Rural</h1>"));
}

// The payment screen offers both by name, opened for its row.
TEST_P(RuvRRTerceiroPgtoTeste, TelaDoPagamentoAbreOsDocumentosDaLinha) {
  Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
  auto& dm = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
  LocalizarRegistroUnico(dm, {{"CODIGOTERC", "51"}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ImprimirRecibo"); }), "");
  // Takes the request the action left and checks that it exists before reading it; the list's
  // request is fetched in the same way further down.
  const auto recibo = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(recibo.has_value());
  EXPECT_EQ(recibo->action, "actTnRuvRRReciboTerceiroPgtoGrafico");
  // The row's single competence arrives as both ends of the range, written mm/yyyy as the panel
  // expects, and the sequence singles out the payment.
  EXPECT_EQ(recibo->parametros, (std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                                 {"pTerceiros", "51"},
                                                                                 {"pCompetInicial", "05/2025"},
                                                                                 {"pCompetFinal", "05/2025"},
                                                                                 {"pSeq", "1"}}));
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ImprimirPagamentos"); }), "");
  const auto lista = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(lista.has_value());
  EXPECT_EQ(lista->action, "actTnRuvRRTerceiroPgto");
  // One fewer than the receipt, as the list is not narrowed to a sequence.
  EXPECT_EQ(lista->parametros.size(), 4u);
}

// The TEST_P bodies above run only once their suite is instantiated, so this line must name the
// fixture.
TAVIREL_NOS_DOIS_MOTORES(RuvRRTerceiroPgtoTeste);

}  // namespace
}  // namespace nRuvRRTerceiroPgto_U_test
}  // namespace corvane
