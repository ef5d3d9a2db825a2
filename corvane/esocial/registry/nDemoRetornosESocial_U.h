#pragma once
// The demo company's answered remunerations: `db init --demo` records the
// S-1200 of March 2025 of each worker the demo period calculated as a
// processed transaction, and keeps the S-5001, S-5002 and S-5003 returns of
// a sample batch reply for them through the return processing, and the
// S-5011 and S-5013 of the employer's closing of the month, so that the
// return modules and the FGTS conference have rows to show (a demo step,
// platform/framework/dictionary/nPassosDemo_U.h). Bruno's S-5003 answers a
// base of 2.350,00 where the payroll has 2.378,85. The S-5002 carries the
// April of the pay's payment date (04/04/2025), so that the IRRF
// conference of 04/2025 shows both sides of each worker.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Records each calculated worker's S-1200 of 03/2025 and the employer's
// S-1299 and processes their returns, once (an event recorded is left as it is).
// Returns what it did, one line each; empty when nothing was left to do.
std::string GravarRetornosDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
