#include "nRuvUtilFeriasDataLimite_U.h"

#include <algorithm>
#include <stdexcept>

namespace fw {

namespace {

constexpr int kDiasFeriasIntegrais = 30;

// The same day one year later; 29 February becomes 1 March in a year
// without it, so that a period started on it ends on 28 February.
TnData Aniversario(TnData data) {
  if (data.Mes() == 2 && data.Dia() == 29) {
    if (auto mesmo = TnData::Validar(data.Ano() + 1, 2, 29)) return *mesmo;
    return TnData::DeAnoMesDia(data.Ano() + 1, 3, 1);
  }
  return TnData::DeAnoMesDia(data.Ano() + 1, data.Mes(), data.Dia());
}

}  // namespace

int DiasDireitoFeriasPorFaltas(int diasFaltas) {
  if (diasFaltas <= 5) return 30;
  if (diasFaltas <= 14) return 24;
  if (diasFaltas <= 23) return 18;
  if (diasFaltas <= 32) return 12;
  return 0;
}

void TnRuvUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo() {
  if (DataInicio.EhZero()) throw std::invalid_argument("Período aquisitivo sem data inicial");
  const TnData fimNominal = DataFinal.EhZero() ? Aniversario(DataInicio).SomarDias(-1) : DataFinal;
  if (fimNominal < DataInicio)
    throw std::invalid_argument("Período aquisitivo termina antes de começar: " + DataInicio.ParaTextoBR() + " a " +
                                fimNominal.ParaTextoBR());
  dataFinal_ = fimNominal.SomarDias(std::max(DiasServMilitar, 0));
  // Art. 134: granted in the twelve months after the period ends.
  fimConcessao_ = Aniversario(dataFinal_.SomarDias(1)).SomarDias(-1);
  const int direito = ConsiderarFaltas ? DiasDireitoFeriasPorFaltas(DiasFaltas) : kDiasFeriasIntegrais;
  // A half day taken still leaves its day owed.
  const int tirados = static_cast<int>(DiasFerias.Arredondar(0, TnArredondamento::Truncar).ParaInt64());
  diasDevidos_ = std::max(direito - std::max(DiasAbono, 0) - std::max(tirados, 0), 0);
  // Nothing owed: the whole concession period is free.
  dataLimite_ = fimConcessao_.SomarDias(diasDevidos_ == 0 ? 0 : 1 - diasDevidos_);
}

}  // namespace fw
