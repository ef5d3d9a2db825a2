#pragma once
// What the batch clearing knows of one batch: its company, termination date
// and contracts, the competence of the normal payroll in which its
// terminations fall, and the company's latest normal or advance competence,
// which tells whether the clearing recalculates the current competence.
#include <cstdint>
#include <functional>
#include <optional>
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

inline constexpr const char* kProgressoVerificandoCalculoNormal = "Verificando Cálculo Normal";
inline constexpr const char* kTituloCalculoNormalColet = "Iniciando Cálculo Normal";
inline constexpr const char* kProgressoCalculoNormalColet = "Executando Cálculo Normal";
inline constexpr const char* kDescricaoCalculoNormalColet = "Folha Mensal";

// The competence of the month's normal payroll of the contracts of a batch
// when it is to be calculated again: it is the company's latest normal or
// advance calculation and a normal one (a later month, or an advance, is
// left as it is); nothing otherwise. Read it before the run changes the
// contracts' periods.
std::optional<fw::TnData> CompetenciaFolhaNormalARecalcular(int codigoEmpresa, fw::TnData dataResc,
                                                            const std::string& funcs);
// That payroll calculated again (integration 7, "Folha Mensal") on the
// current context's connection and inside its open transaction, so that it
// counts the batch's terminations as they now are. `aoIniciar` runs just
// before the engine (the caller's heading); the engine's timing and
// warnings come back as one text. The calculated-item and apportionment
// modules of the financial record are refreshed after it.
std::string RecalcularFolhaNormalColetiva(int codigoEmpresa, fw::TnData compet, const std::string& funcs,
                                          const std::function<void()>& aoIniciar);

}  // namespace corvane
