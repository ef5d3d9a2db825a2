#pragma once
// The statements of the EFD-Reinf statement objects: the transactions of a
// company and competence month of one periodic event (generated values:
// statuses 0, 1, 3, 4, 6 and 8; comparative: processed and not replaced by a
// processed rectification) and the latest processed closing of the month
// (consolidated). Each takes :pCodigoEmpresa, :pDataInicial and
// :pDataFinal, in this order; bookkeeping, event and statuses are literals
// of the framework's formatter. The competence comes from the event's key
// table (ESOCIALDADOSR2010, ...) or, for an event without one, from the
// generic ESOCIALDADOS rows of its pseudo-table (COMPETENCIA).
#include <string>

#include "platform/bookkeeping/nEventosReinf_U.h"

namespace ostrel {

class TnEFDReinfDemonstrativoRepositorio {
 public:
  static std::string GetSQLTransacaoGeradosTavirel(bookkeeping::TnReinfEventos evento, int tipoCon);
  static std::string GetSQLTransacaoComparativo(bookkeeping::TnReinfEventos evento, int tipoCon);
  static std::string GetSQLTransacaoConsolidado(bookkeeping::TnReinfEventosReaberturaFechamento evento, int tipoCon);

  // The same two with the place of the competence told (true: the key
  // table; false: the generic ESOCIALDADOS), as the layer's choice gives it.
  static std::string GetSQLTransacaoGeradosTavirel(bookkeeping::TnReinfEventos evento, int tipoCon, bool novaTabela);
  static std::string GetSQLTransacaoComparativo(bookkeeping::TnReinfEventos evento, int tipoCon, bool novaTabela);
};

}  // namespace ostrel
