#pragma once
// What the batch clearing knows of one batch: its company, termination date
// and contracts, the competence of the normal payroll in which its
// terminations fall, and the company's latest normal or advance competence,
// which tells whether the clearing recalculates the current competence.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnDadosRescisaoColet {
 public:
  // The contracts as an interval text ("51;52", "1-5,8").
  TnDadosRescisaoColet(int codigoEmpresa, fw::TnData dataResc, std::string funcs);

  // The earliest competence of the company's normal payroll periods (type
  // 1) whose payroll dates hold the termination date and that hold one of
  // the contracts; false, and CompetCalcNormal unchanged, when there is none.
  bool PossuiCalculoNormal();
  // The greatest competence of the company's normal (1) or advance (8)
  // periods, type 1 first when both share it; false, and nothing changed,
  // when the company has none. Call it after PossuiCalculoNormal:
  // RecalcularCompetAtual compares the two.
  bool PossuiCalculoNormalAnterior();

  int CodigoEmpresa() const { return FCodigoEmpresa; }
  fw::TnData DataResc() const { return FDataResc; }
  const std::string& Funcs() const { return FFuncs; }
  // Zero until found.
  fw::TnData CompetCalcNormal() const { return FCompet; }
  fw::TnData CompetAnterior() const { return FCompetAnterior; }
  std::uint8_t CodigoTipoCalcAnterior() const { return FCodigoTipoCalcAnterior; }
  bool RecalcularCompetAtual() const { return FRecalcularCompetAtual; }

 private:
  fw::TnData FDataResc;
  fw::TnData FCompetAnterior;
  fw::TnData FCompet;
  int FCodigoEmpresa = 0;
  std::uint8_t FCodigoTipoCalcAnterior = 0;
  std::string FFuncs;
  bool FRecalcularCompetAtual = false;
};

}  // namespace corvane
