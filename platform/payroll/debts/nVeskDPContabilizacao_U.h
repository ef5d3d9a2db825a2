#pragma once
// The least accounting process the union debts need, registered under the
// suite's class name "TnVeskDPContabilizacao": for each open union debt of
// the company, establishment, period and origin key of its panel it writes
// one accounting launch of LCTOCTB whose origin is "DS" and the debt key in
// ten digits (the launch the union-debt regeneration deletes). A launch
// written again for the same debt replaces the earlier one. Each debt
// launched is reported in the process's own message list as information;
// a panel naming no union debt ("pCreditoSindical" not "1") or not asking
// for the launches to be written ("pGravarLctoCtb" not "1") writes nothing.
#include <cstdint>
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace payroll {

// The origin of a union debt's accounting launches: "DS" and the key in ten
// digits (345 gives "DS0000000345").
std::string ChaveOrigemLctoSindical(std::int64_t chaveDebito);

class TnVeskDPContabilizacao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace payroll

namespace nVeskDPContabilizacao_U {
void Inicializar();
void Finalizar();
}  // namespace nVeskDPContabilizacao_U
