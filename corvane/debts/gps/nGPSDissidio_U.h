#pragma once
// The collective-agreement rules of the GPS calculation: when the normal
// company payroll is chosen, the complementary GPS of the companies whose
// agreement was homologated in the range. Reads the calculation's period,
// companies and establishments (TnruvDPCalculoGPS's public state), the
// agreement rows of the range, the companies' monthly periods and the
// establishments' holiday tables. Answers the agreement rows; writes the
// agreement's tax, variation, calculation period and due date on the
// calculation's panel and on the company generator's, and tells a missing
// holiday table in the calculation's tree and to the companies' step.
#include <vector>

#include "nruvDPCalculoGPS_U.h"

namespace corvane::gpsdissidio {

// The agreement rows of the range, without the companies that have no
// monthly period in the first month.
std::vector<TnLinhaGPSEmpresa> LerLinhasDissidio(const TnruvDPCalculoGPS& calculo);
// The due date of the agreement's GPS, once, while the panel's is blank;
// `linha` is the row whose establishment names the holiday table, and
// `processoItem` the run's node a missing table is told under.
void CalcularVencimentoImposto(TnruvDPCalculoGPS& calculo, fw::TnNoMensagem* no, const TnLinhaGPSEmpresa* linha,
                               fw::TnNoMensagem* processoItem);
// The row's agreement tax and period on the panel and the generator.
void PassarImpostoDissidio(TnruvDPCalculoGPS& calculo, report::TnDMPowerParam& gerador, fw::TnNoMensagem* no,
                           const TnLinhaGPSEmpresa& linha, fw::TnNoMensagem* processoItem);
// The panel's due date and agreement data (of the cursor's first row,
// `primeira`) before the generator takes them.
void PassarPainelDissidio(TnruvDPCalculoGPS& calculo, const TnLinhaGPSEmpresa* primeira, fw::TnNoMensagem* processoItem);

}  // namespace corvane::gpsdissidio
