/*
 * Builds the texts that move on-demand transactions to scheduled and list the scheduled kinds, all
 * limited by one shared condition. The list reads STATUS 0, so it shows what an update moved only
 * when run after it.
 */
#include "nSqlAgendarTransacoesSobDemanda_U.h"

namespace ostrel {

namespace {

constexpr const char* kDaExecucaoSobDemanda =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ESCRITURACAO = :ESCRITURACAO AND TIPOAMBIENTE = :TIPOAMBIENTE";

}  // namespace

std::string TnSqlAgendarTransacoesSobDemanda::PegarSqlUpdateEventosSobDemandaParaAgendado() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = 0") + kDaExecucaoSobDemanda +
         " AND STATUS = 1 AND (DATAINICIALENVIO IS NULL OR DATAINICIALENVIO <= {NOW()})";
}

std::string TnSqlAgendarTransacoesSobDemanda::PegarSqlEventosAgendados() {
  return std::string("SELECT DISTINCT EVENTO FROM ESOCIALTRANSACAO") + kDaExecucaoSobDemanda +
         " AND STATUS = 0 ORDER BY EVENTO";
}

// The condition is appended as it stands, so it must bring its own leading " and"; an empty one
// would schedule every on-demand transaction of the run.
std::string TnSqlAgendarTransacoesSobDemanda::PegarSqlUpdateEventosPredecessores(std::string_view condicaoEvento) {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = 0") + kDaExecucaoSobDemanda + " AND STATUS = 1" +
         std::string(condicaoEvento);
}

}  // namespace ostrel
