#include "nDurnDPEmitirGPS_U.h"

#include <stdexcept>

#include "corvane/debts/slips/nCodigoBarrasArrecadacao_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosEmitirGPS{.categoria = menu::kImpostosINSS,
                                        .caption = "Emissão GPS com Código de Barras", .ordem = 21};

std::string Escapar(const std::string& t) {
  std::string s;
  for (const char c : t) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

}  // namespace

std::string HTMLGPS(const TnCamposGPS& g) {
  std::string h =
      "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"UTF-8\"><title>GPS " + Escapar(g.Competencia()) +
      "</title><style>body{font-family:sans-serif}table{border-collapse:collapse}td{border:1px solid #000;"
      "padding:4px}</style></head><body>\n<h3>MINISTÉRIO DA FAZENDA - SECRETARIA DA RECEITA FEDERAL DO BRASIL<br>"
      "INSTITUTO NACIONAL DO SEGURO SOCIAL - INSS<br>GUIA DA PREVIDÊNCIA SOCIAL - GPS</h3>\n<table>\n";
  for (const auto& [nome, valor] : LinhasGPS(g))
    h += "<tr><td>" + Escapar(nome) + "</td><td>" + Escapar(valor) + "</td></tr>\n";
  h += "</table>\n";
  for (const std::string& o : g.observacoes) h += "<p>" + Escapar(o) + "</p>\n";
  h += "<p><small>" + Escapar(kAvisoValorMinimoGPS) + "</small></p>\n";
  // A guide whose data cannot make a bar code (no identifier registered)
  // is printed all the same, saying why it has none.
  if (g.imprimirTotal) {
    try {
      const std::string codigo = CodigoBarrasGPS(g.DadosCodigoBarras());
      h += "<p class=\"linha-digitavel\">" + FormatarLinhaDigitavel(LinhaDigitavelArrecadacao(codigo)) + "</p>\n" +
           SVGInterleaved2de5(codigo, 1, 50) + "\n<p class=\"codigo-barras\">" + codigo + "</p>\n";
    } catch (const std::invalid_argument& e) {
      h += "<p>" + Escapar(std::string(kMsgSemCodigoBarrasGPS) + e.what()) + "</p>\n";
    }
  }
  return h + "</body></html>\n";
}

TnDocumentoRelatorio TnDurnDPEmitirGPS::DocumentoGPS(const TnCamposGPS& g) {
  return {NomeDocumentoGPS(g, ".html"), "text/html; charset=UTF-8", HTMLGPS(g)};
}

}  // namespace corvane

namespace nDurnDPEmitirGPS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnDurnDPEmitirGPS>(corvane::kFatosEmitirGPS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDurnDPEmitirGPS_U
