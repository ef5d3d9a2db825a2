#include "nSQLeSocialS2299_U.h"

#include "nESocialTransacao_U.h"

namespace bookkeeping {

std::string TnSQLeSocialS2299::PegarTransacao2299Processada() { return PegarTransacaoTerminoProcessada("S-2299"); }

std::string TnSQLeSocialS2299::PegarTransacaoTerminoProcessada(std::string_view evento) {
  const std::string codigo = evento == "S-2399" ? "S-2399" : "S-2299";
  return "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.STATUS, T.RECIBO FROM ESOCIALTRANSACAO T JOIN "
         "ESOCIALDADOSS" + codigo.substr(2) + " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
         "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "AND T.EVENTO = '" + codigo + "' AND T.STATUS IN (" +
         std::to_string(kStatusProcessado) + ", " + std::to_string(kStatusProcessadoAdvertencia) +
         ") ORDER BY T.CODIGOESOCIALTRANSACAO DESC";
}

}  // namespace bookkeeping
