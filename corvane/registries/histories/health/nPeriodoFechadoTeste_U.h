#pragma once
// Tests only: a company's periodic events of a competence closed on the
// eSocial side (a processed closing, S-1299, of the monthly payroll), as the
// period checks of the health-plan screens read it.
#include <cstdint>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline void FecharPeriodoESocial(int empresa, fw::TnData compet, std::int64_t transacao = 990001) {
  fw::ExecutarSQLDireto(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
      "VALUES (:E, :T, 1, :D, :H, 1, 1, 'S-1299', 3, :S, 2, 1)",
      {{"E", empresa},
       {"T", transacao},
       {"D", compet.InicioDoMes()},
       {"H", fw::TnDataHora(compet.FimDoMes().SomarDias(5))},
       {"S", bookkeeping::kStatusProcessado}});
  fw::ExecutarSQLDireto(
      "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
      "VALUES (:E, :T, :C, :I, '1')",
      {{"E", empresa}, {"T", transacao}, {"C", compet.InicioDoMes()}, {"I", bookkeeping::kIndApuracaoMensal}});
}

}  // namespace corvane
