#include "nSQLeSocialS2299_U.h"

#include "nESocialTransacao_U.h"

namespace bookkeeping {

std::string TnSQLeSocialS2299::PegarTransacao2299Processada() {
  return "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.STATUS, T.RECIBO FROM ESOCIALTRANSACAO T JOIN "
         "ESOCIALDADOSS2299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
         "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "AND T.EVENTO = 'S-2299' AND T.STATUS IN (" +
         std::to_string(kStatusProcessado) + ", " + std::to_string(kStatusProcessadoAdvertencia) +
         ") ORDER BY T.CODIGOESOCIALTRANSACAO DESC";
}

}  // namespace bookkeeping
