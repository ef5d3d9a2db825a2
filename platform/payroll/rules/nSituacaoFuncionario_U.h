#pragma once
// A worker's situation on a day, as the screens show it beside the contract
// and colour its grid rows: dismissed, dismissal ahead (notice), on leave,
// or normal (an empty text). Read from the contract's dismissal date and
// its leaves on the current context's connection.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// Colours the situations are shown in (the host's colour numbers).
inline constexpr int kCorSituacaoNormal = 0xFF0000;       // blue
inline constexpr int kCorSituacaoDemitido = 0x0000FF;     // red (255)
inline constexpr int kCorSituacaoAfastado = 0x000080;     // maroon (128)
inline constexpr int kCorSituacaoAvisoPrevio = 0x808000;  // teal (8421376)

struct TnSituacaoFuncionario {
  std::string texto;  // empty when the worker works normally
  int cor = kCorSituacaoNormal;
};

// On `dia` (today when zero):
//   dismissed on or before it        "Demitido em dd/mm/aaaa", red
//   dismissal after it               "Demissão em dd/mm/aaaa", teal
//   a leave that covers it           the leave's situation ("Afastado" when
//                                    the code has no row), maroon
//   otherwise                        "", blue
// A contract that does not exist is normal.
TnSituacaoFuncionario PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr, fw::TnData dia = {});

// The situation code of the leave in force on `dia` (today when zero), 1
// (working) when none covers it, with the situation's description.
struct TnSituacaoNoDia {
  int codigo = 1;
  std::string descricao;
};
TnSituacaoNoDia PegarSituacaoNoDia(int codigoEmpresa, int codigoFuncContr, fw::TnData dia = {});

// What the labels beside a screen's contract field show: the admission date
// (zero for a contract that does not exist) and today's situation with its
// colour ("Normal" in blue while the worker works normally).
struct TnInformacaoLabelFunc {
  fw::TnData dataAdm;
  std::string situacao;
  int cor = kCorSituacaoNormal;
};
TnInformacaoLabelFunc PegarInformacaoLabelFunc(int codigoEmpresa, int codigoFuncContr);

// The colour's name for the web client: maroon, red, teal, else blue.
std::string NomeCorSituacao(int cor);

}  // namespace payroll
