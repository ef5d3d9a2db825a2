#pragma once
// The GPS calculation's runs for the workers and the third parties who pay
// their own GPS. Reads the calculation's period, companies, contracts, third
// parties and GPS kinds (TnruvDPCalculoGPS's public state), the workers and
// third parties of the range and the other-contract checks. Each walks its
// list, refuses who has debts launched after the range (the generator's
// period check), and generates month by month through the worker or third
// party GPS generator; the third parties' months are first cleared, latest
// first, through their clearing, and only the months cleared are generated.
// What each generated goes to the calculation's debt keys
// (AcumularChavesDebito); a worker's failure to its company's step
// (FalhaEmpresa); everything is told in the calculation's message tree.
namespace corvane {

class TnruvDPCalculoGPS;

namespace gpsfuncterc {

// The workers' run ("Geração GPS Funcionário"): a month that fails is told
// and the worker's next month still runs.
void GerarGPSFuncionario(TnruvDPCalculoGPS& calculo);
// The third parties' run ("Geração GPS Terceiro"): its failures are told in
// the tree only, a third party belonging to no company's automated run.
void GerarGPSTerceiro(TnruvDPCalculoGPS& calculo);

}  // namespace gpsfuncterc
}  // namespace corvane
