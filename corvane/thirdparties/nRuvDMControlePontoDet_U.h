#pragma once
// The daily marks of a time-clock period (CONTROLEPONTODET): up to four
// entry/exit pairs of a day and its normal, overtime and absence minutes,
// each shown as h:mm. A detail of the period (TnRuvDMPontoHora) on its key.
// A day typed in the day column is placed in the period by its day of the
// month; a day outside the period is refused; the pairs beyond the
// period's number of pairs are off.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgPontoDataForaPeriodo =
    "A data do horário está fora dos limites estabelecidos nos parâmetros Data Inicial e Final.";

// The date of the period with the typed date's day of the month: in the
// initial date's month when the day is after the final date's day, else in
// the final date's month. The day before the period and the day after it
// stay as typed (they are refused on saving), and so does a day the chosen
// month lacks.
fw::TnData DataDoDiaNoPeriodo(fw::TnData digitada, fw::TnData inicial, fw::TnData final);

class TnRuvDMControlePontoDet : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  // Only as many mark pairs as the period has (its QUANTIDADEHORARIO; all
  // four without a period) can be typed.
  void HabilitarPares();
  void ValidarDado() override;

 private:
  void PosicionarDiaNoPeriodo(fw::TnField& data);
};

class TnRuvDCControlePontoDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMControlePontoDet_U
