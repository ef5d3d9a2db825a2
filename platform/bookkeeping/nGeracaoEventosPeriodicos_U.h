#pragma once
// The periodic events of a company's competence recorded for the
// transmission in one go: one S-1200 per CPF with a calculation receipt
// marked for it (FUNCPERCALCULO.GERARESOCIAL 1) in the competence (and, in
// December, the annual one of the 13th salary), one S-1210 per CPF paid in
// the month, the S-1280 when the company has something to inform and, when
// asked, the S-1299 after them. Each event is first made by its writer: one
// the writer refuses is not recorded and its refusal listed. A CPF whose
// event is already processed for the period is recorded as a rectification
// (operation 4 of the processed transaction) only when its demonstratives
// (dmDev, infoPgto) differ from the processed event's stored XML; else it is
// skipped and listed, as is one whose transaction is still on its way.
// With "Eventos iniciais" the initial load's table events of what is in
// force go first: one S-1005 per establishment, S-1010 per pay item sent to
// eSocial, S-1020 per lotação and S-1070 per process, each made by its
// writer, a key that already has a transaction in effect skipped.
// Everything of the company is recorded in the caller's transaction 1 (or
// one of its own).
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

struct TnPedidoEventosPeriodicos {
  int codigoEmpresa = 0;
  fw::TnData compet;
  bool fecharCompetencia = false;   // "Fechar a competência": the S-1299 after them
  bool eventosIniciais = false;     // "Eventos iniciais": the table events first
  std::string origem;               // ORIGEMTRANSACAO of what is recorded
  int escrituracao = 1;             // ESCRITURACAO of what is recorded: 1 eSocial, 3 domestic employer or MEI
};

// What one event of the run did.
struct TnResumoEventoPeriodico {
  std::string evento;                 // "S-1200"
  int gravados = 0;
  std::vector<std::string> ignorados;  // "CPF 123...: why"
  std::vector<std::string> recusados;  // "CPF 123...: the writer's refusal"
};
struct TnResultadoEventosPeriodicos {
  int codigoEmpresa = 0;
  // S-1005, S-1010, S-1020, S-1070 (when asked), S-1200, S-1210, S-1280, S-1299
  std::vector<TnResumoEventoPeriodico> eventos;
  // "Empresa 1, competência 03/2025:" then a line per event with its counts
  // and one per skipped or refused worker.
  std::string Texto() const;
};

TnResultadoEventosPeriodicos GravarEventosPeriodicos(fw::TnContextoHost& contexto, fw::TnDMConexao& conexao,
                                                     const TnPedidoEventosPeriodicos& pedido);

// The demonstratives of an event's XML: from its first dmDev (S-1200) or
// infoPgto (S-1210) to the end of the event element; empty when it has none.
std::string DemonstrativosDoXML(const std::string& xml, const std::string& evento);

}  // namespace bookkeeping
