#pragma once
// The debts earlier runs of a raise's calculation left, checked before a run
// touches any period: a settled or filed receipt of a raise's period stops
// the run (each linked company's periods under its own grouping period);
// the GPS debts of the raise's periods are listed in a "Sim"/"Não" question
// and, answered "Sim", cleared per company under its grouping period (the
// raise's periods only, never another agreement's or lawsuit's).
#include <cstdint>
#include <utility>
#include <vector>

#include "nSelecaoDissidio_U.h"

namespace fw {
class TnNoMensagem;
}  // namespace fw

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kMsgRecibosBaixadosDissidio =
    "Período de cálculo possui recibos já baixados ou com protocolo.\r\nNão é possível recalcular.";
inline constexpr const char* kMsgPerguntaDebitoGPS = "Período de cálculo Agrupador vinculado ao débito de GPS ";
inline constexpr const char* kMsgRealizarLimpezaImposto = "Realizar a limpeza do Imposto.";
inline constexpr const char* kMsgDebitosEmpresa = "Débitos Empresa";

using TnDebitosGPSDissidio = std::vector<std::pair<int, std::int64_t>>;  // (company, GPS debt key)

// Throws kMsgRecibosBaixadosDissidio when a raise's period of one of the
// companies (calculation type `tipoCalc`, 0 any, of a competence within [inicio,
// fim]) has a debt settled or filed.
void VerificarRecibosDissidio(const TnSelecaoDissidio& selecao, const std::vector<int>& empresas, int tipoCalc,
                              fw::TnData inicio, fw::TnData fim);
// The GPS debts (of an employer's GPS) the raise's periods of the selected companies carry.
TnDebitosGPSDissidio PegarDebitosGPSDissidio(const TnSelecaoDissidio& selecao);
// The question; false: "Não".
bool ConfirmarLimpezaDebitosGPS(const TnDebitosGPSDissidio& debitos);
// Clears each listed company's GPS debts of the raise's periods from
// `inicio` to `fim`, its lines under "Débitos Empresa" in the process's tree.
// Clears the company's GPS debts of the periods under the grouping period
// from `inicio` to `fim` (GPS kind 9), its lines under `titulo` in the
// process's tree; a refused establishment is a line, never a failure.
void LimparDebitosGPSDoAgrupador(report::TnDMPowerParam& processo, fw::TnNoMensagem* titulo, int empresa,
                                 int agrupador, fw::TnData inicio, fw::TnData fim);
void LimparDebitosGPSDissidio(report::TnDMPowerParam& processo, const TnSelecaoDissidio& selecao,
                              const TnDebitosGPSDissidio& debitos, fw::TnData inicio, fw::TnData fim);

}  // namespace corvane
