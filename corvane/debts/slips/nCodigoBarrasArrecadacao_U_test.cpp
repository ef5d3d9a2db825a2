#include "nCodigoBarrasArrecadacao_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {
namespace nCodigoBarrasArrecadacao_U_test {
namespace {

// The check digits worked by hand: weights from the right, module 11 with
// 2..9, module 10 with 2,1 and the products' digits summed.
TEST(CodigoBarrasArrecadacao, DigitosVerificadoresAMao) {
  struct Caso {
    const char* digitos;
    int modulo10;
    int modulo11;
  };
  const Caso casos[] = {
      // 4*2 + 2*3 + 0*4 + ... = 86, 86 % 11 = 9 -> 2; by 10: 30, a multiple of 10 -> 0.
      {"85810000024", 0, 2},
      // By 10: 29 -> 1 (the first block when the identifier is 6).
      {"85640000024", 1, 1},
      // 107 % 11 = 8 -> 3; by 10: 25 -> 5.
      {"10920270210", 5, 3},
      // 204 % 11 = 6 -> 5; by 10: 38 -> 2.
      {"01234567800", 2, 5},
      // 133 % 11 = 1 -> 0 (a remainder of 0 or 1 gives 0); by 10: 34 -> 6.
      {"01952025041", 6, 0},
      // 5*2 = 10 counts 1+0, plus 5: 6 -> 4; by 11: 10 + 15 = 25, 25 % 11 = 3 -> 8.
      {"55", 4, 8},
      {"0", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitos);
    EXPECT_EQ(Modulo10Arrecadacao(c.digitos), c.modulo10);
    EXPECT_EQ(Modulo11Arrecadacao(c.digitos), c.modulo11);
    EXPECT_EQ(DigitoArrecadacao('6', c.digitos), c.modulo10);
    EXPECT_EQ(DigitoArrecadacao('7', c.digitos), c.modulo10);
    EXPECT_EQ(DigitoArrecadacao('8', c.digitos), c.modulo11);
    EXPECT_EQ(DigitoArrecadacao('9', c.digitos), c.modulo11);
  }
  EXPECT_THROW(DigitoArrecadacao('5', "123"), std::invalid_argument);
  EXPECT_THROW(DigitoArrecadacao('8', "12a"), std::invalid_argument);
}

// The company's GPS of 04/2025: code 2100, total 2.410,92, CNPJ
// 12.345.678/0001-95. The 43 digits weighted by module 11 sum 571,
// 571 % 11 = 10, so the general digit is 11 - 10 = 1.
TEST(CodigoBarrasArrecadacao, GPSDaEmpresaPosicaoAPosicao) {
  const TnDadosCodigoBarrasGPS gps{.valorCentavos = 241092,
                                   .codigoPagamento = 2100,
                                   .identificador = "12.345.678/0001-95",
                                   .tipoIdentificador = TnTipoIdentificadorGPS::CNPJ,
                                   .anoCompetencia = 2025,
                                   .mesCompetencia = 4};
  const std::string c = CodigoBarrasGPS(gps);
  ASSERT_EQ(c.size(), 44u);
  struct Posicao {
    std::size_t de, ate;
    const char* valor;
  };
  for (const Posicao& p : {Posicao{1, 1, "8"}, {2, 2, "5"}, {3, 3, "8"}, {4, 4, "1"}, {5, 15, "00000241092"},
                           {16, 19, "0270"}, {20, 23, "2100"}, {24, 37, "12345678000195"}, {38, 43, "202504"},
                           {44, 44, "1"}}) {
    SCOPED_TRACE(p.de);
    EXPECT_EQ(c.substr(p.de - 1, p.ate - p.de + 1), p.valor);
  }
  EXPECT_EQ(c, "85810000024109202702100123456780001952025041");
  // Each block's digit by module 11 (the cases above).
  const std::string linha = LinhaDigitavelArrecadacao(c);
  EXPECT_EQ(linha, "858100000242109202702103012345678005019520250410");
  EXPECT_EQ(FormatarLinhaDigitavel(linha), "85810000024-2 10920270210-3 01234567800-5 01952025041-0");
}

// A contributor's GPS as issued: NIT 128.00186.72-2, code 1163, 11/2025,
// 166,98; every digit of its printed line is reproduced.
TEST(CodigoBarrasArrecadacao, GPSDeContribuinteIndividualComoEmitida) {
  const std::string c = CodigoBarrasGPS({.valorCentavos = 16698,
                                         .codigoPagamento = 1163,
                                         .identificador = "128.00186.72-2",
                                         .tipoIdentificador = TnTipoIdentificadorGPS::NIT,
                                         .anoCompetencia = 2025,
                                         .mesCompetencia = 11});
  EXPECT_EQ(FormatarLinhaDigitavel(LinhaDigitavelArrecadacao(c)),
            "85820000001-5 66980270116-2 30001280018-9 67222025113-0");
  // The 13th salary's competence is 13.
  EXPECT_EQ(CampoLivreGPS({.codigoPagamento = 1007, .identificador = "1", .tipoIdentificador =
                                                                              TnTipoIdentificadorGPS::NIT,
                           .anoCompetencia = 2024, .mesCompetencia = 13}),
            "1007000000000000012024133");
}

// Module 10 when the value identifier is 6: the 43 digits sum 116, so the
// general digit is 10 - 6 = 4; the blocks' digits 1, 5, 2, 6 (above).
TEST(CodigoBarrasArrecadacao, IdentificadorDeValor6UsaModulo10) {
  const std::string c = MontarCodigoBarrasArrecadacao({.segmento = '5',
                                                       .identificadorValor = '6',
                                                       .valorCentavos = 241092,
                                                       .codigoOrgao = "0270",
                                                       .campoLivre = "2100123456780001952025041"});
  EXPECT_EQ(c, "85640000024109202702100123456780001952025041");
  EXPECT_EQ(FormatarLinhaDigitavel(LinhaDigitavelArrecadacao(c)),
            "85640000024-1 10920270210-5 01234567800-2 01952025041-6");
}

TEST(CodigoBarrasArrecadacao, PartesForaDoTamanhoSaoRecusadas) {
  TnDadosCodigoBarrasArrecadacao d{.codigoOrgao = "0270", .campoLivre = std::string(25, '0')};
  EXPECT_NO_THROW(MontarCodigoBarrasArrecadacao(d));
  for (auto mudar : std::vector<void (*)(TnDadosCodigoBarrasArrecadacao&)>{
           [](TnDadosCodigoBarrasArrecadacao& x) { x.valorCentavos = 100000000000LL; },
           [](TnDadosCodigoBarrasArrecadacao& x) { x.valorCentavos = -1; },
           [](TnDadosCodigoBarrasArrecadacao& x) { x.codigoOrgao = "270"; },
           [](TnDadosCodigoBarrasArrecadacao& x) { x.campoLivre = std::string(24, '0') + "x"; },
           [](TnDadosCodigoBarrasArrecadacao& x) { x.identificadorValor = '1'; },
           [](TnDadosCodigoBarrasArrecadacao& x) { x.segmento = '0'; }}) {
    TnDadosCodigoBarrasArrecadacao e = d;
    mudar(e);
    EXPECT_THROW(MontarCodigoBarrasArrecadacao(e), std::invalid_argument);
  }
  EXPECT_THROW(CampoLivreGPS({.codigoPagamento = 2100, .identificador = "123456789012345",
                              .anoCompetencia = 2025, .mesCompetencia = 4}),
               std::invalid_argument);
  EXPECT_THROW(CampoLivreGPS({.codigoPagamento = 2100, .identificador = "", .anoCompetencia = 2025,
                              .mesCompetencia = 4}),
               std::invalid_argument);
  EXPECT_THROW(CampoLivreGPS({.codigoPagamento = 2100, .identificador = "1", .anoCompetencia = 2025,
                              .mesCompetencia = 14}),
               std::invalid_argument);
  EXPECT_THROW(LinhaDigitavelArrecadacao("123"), std::invalid_argument);
}

// Interleaved 2 of 5: the start (four narrow), each pair of digits (the
// first in the bars, the second in the spaces), the stop (wide, narrow, narrow).
TEST(CodigoBarrasArrecadacao, Intercalado2de5) {
  // "12": bars of 1 wnnnw, spaces of 2 nwnnw.
  EXPECT_EQ(ElementosInterleaved2de5("12"),
            (std::vector<int>{1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 3, 3, 1, 1}));
  // 44 digits: 4 + 22 pairs of 10 + 3 elements; 2 wide of 5 per digit.
  const std::vector<int> e = ElementosInterleaved2de5("85810000024109202702100123456780001952025041");
  ASSERT_EQ(e.size(), 4u + 220u + 3u);
  int largos = 0;
  for (const int w : e) largos += w == 3;
  EXPECT_EQ(largos, 44 * 2 + 1);
  const std::string svg = SVGInterleaved2de5("12", 2, 40);
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  // Width: margins 20 + 20 and the elements' 27 modules of 2.
  EXPECT_NE(svg.find("width=\"94\""), std::string::npos) << svg;
  EXPECT_THROW(ElementosInterleaved2de5("123"), std::invalid_argument);
}

}  // namespace
}  // namespace nCodigoBarrasArrecadacao_U_test
}  // namespace corvane
