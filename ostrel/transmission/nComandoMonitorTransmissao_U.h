#pragma once
// `tavirel esocial monitor`: the transmission monitor run in this process
// from the command line, once or every --interval minutes until SIGINT or
// SIGTERM, printing every detail line of each run; with --escrituracao a
// manual run for the company of --company; --enable/--disable switch the
// monitor (the system option and the service switch together) first. Also
// the background service "monitor" that `tavirel serve --monitor MINUTES`
// runs: the automatic monitor on the server's thread of its own.
namespace ostrel {

inline constexpr const char* kServicoFundoMonitor = "monitor";

// One automatic run of the monitor on the current context.
void RodarMonitorAutomatico();
// One manual run for the company and bookkeeping.
void RodarMonitorManual(int codigoEmpresa, int escrituracao);

}  // namespace ostrel
