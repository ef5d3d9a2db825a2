#pragma once
// "Duplicar Configuração": copies a configuration of the automated payroll
// runs (CFGCALCAUTOINICIAL) under a new code, description, folder, profile
// and step list, with the source's settings row of each step and report
// settings row of each step, in one transaction. The copy keeps the source's
// company unless a processing group is given; a code already taken, a
// description another configuration has (whatever its case and accents) or
// a folder outside the installation's base is refused and nothing is copied.
// Afterwards the open wizard pages read their rows again.
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoConfigExistente = "Já existe uma configuração com esse código";
inline constexpr const char* kMsgConfigOrigemInexistente = "Configuração de origem não encontrada";
inline constexpr const char* kMsgConfigDuplicada = "Configuração duplicada com sucesso.";

class TnruvDPDuplicarConfigCalcAuto : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
};

}  // namespace corvane

namespace nRuvDPDuplicarConfigCalcAuto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDuplicarConfigCalcAuto_U
