#pragma once
// What a teacher's partial termination (RESILICAO, its items per class type
// in RESILICAOITEM) does to the contract's rows per class type
// (FUNCCONTRATOPROF), and the checks every screen of it shares.
//
// GravarResilicao closes the class type's row that began on `inicial` on the
// partial termination's date: status 3 "Baixa por Resilição" when no minute
// remains, 5 "Baixa Parcial" when some do; then a following row starts the
// next day with the remaining day and night minutes, the motive, the indices
// and the scale-leave flag (status 1, origin 1 calculated).
// DesfazerResilicao removes that following row (the day after the date,
// origin 1 only: a row a person typed there stays) and reopens the closed row
// (end empty, status 1), so that the class type is as it was.
// Both run on the host connection, inside the caller's transaction.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

inline constexpr int kStatusProfResilicaoTotal = 3;    // "Baixa por Resilição"
inline constexpr int kStatusProfResilicaoParcial = 5;  // "Baixa Parcial"
inline constexpr int kStatusProfResilicaoAtivo = 1;    // "Ativo"

inline constexpr const char* kMsgExisteCompetSuperiorCalculada =
    "Existem cálculos de professores com competência superior à data da resilição. Exclua-os antes de alterar esta "
    "resilição.";
inline constexpr const char* kMsgCanceladoPeloUsuarioResilicao = "Cancelado pelo usuário";

struct TnGravacaoResilicao {
  int empresa = 0;
  int contrato = 0;
  int tipoAula = 0;
  fw::TnData data;     // the partial termination's date
  fw::TnData inicial;  // start of the class type's row it closes
  int motivo = 0;
  std::int64_t minutosDiurnos = 0;  // remaining, per week
  std::int64_t minutosNoturnos = 0;
  fw::TnDecimal indiceSemanal, indiceDSR;
  std::string afastEscala;  // "0"/"1"; empty: "0"
};

void GravarResilicao(const TnGravacaoResilicao& g);
void DesfazerResilicao(int empresa, int contrato, int tipoAula, fw::TnData data, fw::TnData inicial);

// The company has a calculation period of a competence after the date's
// month with teacher rows (CALCULOPROF).
bool ExisteCalculoProfSuperiorADataResilicao(int empresa, fw::TnData data);
// Shows kMsgExisteCompetSuperiorCalculada.
void ExibirMensagemExisteCompetSuperiorCalculada();
// The later-competence check of every change of a partial termination: when
// such a calculation exists, the message, then a silent cancel (EAbort) on
// the desktop and "Cancelado pelo usuário" in the web modes, where a silent
// cancel would read as success.
void ChecarCalculoProfSuperiorResilicao(int empresa, fw::TnData data);

// The daily workload, in hours, of the contract's schedule in force on the
// date (FUNCESCALA / ESCALA.CARGAHORDIARIA, kept in minutes); 0 without one.
fw::TnDecimal PegarCargaHoraDiaria(int empresa, int contrato, fw::TnData data);

}  // namespace payroll
