#pragma once
// The worker's cadastral alteration (S-2205) that a registry records when
// something eSocial must learn of the worker changes outside the person's
// own screens: a dependant who is not an income-tax dependant put on a
// health plan becomes known to eSocial through it. The transaction is
// recorded through the context's eSocial layer, inside the caller's open
// transaction 1 (a failure fails the caller's save); nothing is sent.
//
//   TnRuveSocialGravarEventoS2205::GravarEventoS2205(1, 3, inicio, kMotivoS2205DependentePlanoSaude, true);
#include <cstdint>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// What the callers record an S-2205 for. Whatever the reason, the
// transaction is a new alteration event (operation Inclusão): an S-2205
// recorded here never rectifies an event already sent.
inline constexpr int kMotivoS2205Inclusao = 1;
inline constexpr int kMotivoS2205Alteracao = 2;
inline constexpr int kMotivoS2205DependentePlanoSaude = 4;

inline constexpr const char* kDescricaoS2205DependentePlanoSaude = "Inclusão de dependente no plano de saúde";

class TnRuveSocialGravarEventoS2205 {
 public:
  // Records the S-2205 transaction of the contract, the alteration dated
  // `data` (the transaction's DATAINICIOVALIDADE; today when zero). With `conferirFaseamento`, a company whose non-periodic events
  // are not in force on the date (no eSocial configuration, or before its
  // phase) records nothing. Answers the transaction's code (0: none, or the
  // context's layer keeps none). Throws std::invalid_argument for an
  // unknown reason (an S-2205 is not excluded this way) and for a
  // contract below 1.
  static std::int64_t GravarEventoS2205(int codigoEmpresa, int codigoFuncContr, fw::TnData data, int motivo,
                                        bool conferirFaseamento);
};

}  // namespace bookkeeping
