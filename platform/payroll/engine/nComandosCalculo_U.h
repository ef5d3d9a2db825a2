#pragma once
// `tavirel calc --company C --period P [--contracts 1,3-5] [--simulate]
// [--memory] [--format json]`: calculates a company's period and prints, per
// contract, the calculated items and the totals (nSaidaCalculo_U); in place
// of the period, a vacation receipt (--receipt), a termination
// (--termination, nCalculoRescisaoComando_U) or an intermittent receipt
// (--intermittent, nCalculoIntermitenteComando_U). Exits 1 when any contract
// failed. The unit registers the command with the host's
// command line (platform/framework/interface/nRegistroComandos_U.h) when the
// library loads; it has nothing else to offer.
