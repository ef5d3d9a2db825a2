#pragma once
// The statements of the on-demand scheduling (step 5), each for one
// company, bookkeeping and environment (:CODIGOEMPRESA, :ESCRITURACAO,
// :TIPOAMBIENTE, the environment's stored value): the on-demand
// transactions (STATUS 1) that are due (DATAINICIALENVIO null or not after
// the database's current timestamp) go to scheduled (0); the distinct event
// kinds scheduled; the on-demand transactions of the kinds a condition on
// EVENTO names go to scheduled whatever their date.
#include <string>
#include <string_view>

namespace ostrel {

class TnSqlAgendarTransacoesSobDemanda {
 public:
  static std::string PegarSqlUpdateEventosSobDemandaParaAgendado();
  // Column EVENTO, ascending.
  static std::string PegarSqlEventosAgendados();
  // condicaoEvento: " and (EVENTO IN (...))", as FilterInterval writes it.
  static std::string PegarSqlUpdateEventosPredecessores(std::string_view condicaoEvento);
};

}  // namespace ostrel
