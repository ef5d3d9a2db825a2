#pragma once
// Plain registries of the monitor's own tables, each with its lookup twin:
// the last outcome of each step per company and bookkeeping
// (LOGMONITORTRANSMISSAOEVENTO), the steps with their expected duration
// (UTILITARIOTRANSMISSAOEVENTO) and the detail log
// (LOGMONITORTRANSMISSAOEVEDET, its SEQ numbered from the monitor's
// sequence). What the monitor writes into them is its own; these only show
// and edit the rows. Field facts: the entries of schema/monitor.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace ostrel {

class TnRuvDMLogMonitorTransmissaoEvento : public fw::TnDMClientDataSet {};
class TnRuvDCLogMonitorTransmissaoEvento : public fw::TnDMConsulta {};
class TnRuvDMUtilitarioTransmissaoEvento : public fw::TnDMClientDataSet {};
class TnRuvDCUtilitarioTransmissaoEvento : public fw::TnDMConsulta {};
class TnRuvDMLogMonitorTransmissaoEveDet : public fw::TnDMClientDataSet {};
class TnRuvDCLogMonitorTransmissaoEveDet : public fw::TnDMConsulta {};

}  // namespace ostrel

namespace nRuvDMLogMonitorTransmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLogMonitorTransmissao_U
