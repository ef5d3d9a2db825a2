#pragma once
// `tavirel calc --company C --period P [--contracts 1,3-5] [--simulate]
// [--memory] [--format json]`: calculates a company's period and prints, per
// contract, the calculated items and the totals (platform/payroll/
// nSaidaCalculo_U). Exits 1 when any contract failed.

namespace host {

class TnTabelaComandos;

void AdicionarComandosCalculo(TnTabelaComandos& tabela);

}  // namespace host
