#pragma once
// The private-pension entries of a worker: the fixed and variable entries of
// the pension structures ("97.10.05" to "97.10.20", or under one of them).
//
//   TnRuvUtilPrevidenciaComplementar().CodigoEmpresa(1).CodigoFuncContr(5)
//       .CompetenciaInicial(d1).CompetenciaFinal(d2).Evento(300).Modo(1)
//       .ValidarCadastroEvento();
//
// Rules:
//   - a pension entry needs the worker's plan (FUNCPREVPRIVADA) and a first
//     competence not before the plan's first contribution (the earliest
//     FUNCPREVPRIVADADET date, when there is one): kMsgSemPlanoPrevidencia,
//     kMsgAntesDoPlanoPrevidencia (std::runtime_error);
//   - after a fixed entry of a pension item is saved, the worker's other
//     entries of the same item that start before it and are open, or end
//     after its start, end the month before it (AtualizarDatasEventosFixo);
//   - when the plan ends (CompetenciaFinal), the worker's pension fixed
//     entries that run into the plan's competences end at that competence at
//     the latest; an open plan (the zero date) ends none, and entries that
//     start after the plan's end are left as they are
//     (AtualizarDataFinalEventosFixo);
//   - a pension item is entered per worker, where the plan is checked: the
//     screens of the company's fixed items and of the standard fixed entries
//     refuse it (ValidarCadastroEventoRotinaInvalida,
//     kMsgPrevidenciaSoPorFuncionario).
// Items of other structures pass and are never touched.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr const char* kMsgSemPlanoPrevidencia =
    "Evento de previdência complementar: o funcionário não possui plano de previdência cadastrado.";
inline constexpr const char* kMsgAntesDoPlanoPrevidencia =
    "Evento de previdência complementar: a competência inicial é anterior ao início do plano de previdência "
    "do funcionário (%s).";
inline constexpr const char* kMsgPrevidenciaSoPorFuncionario =
    "Para lançamento de valores de Previdência Complementar ou FAPI é necessário lançar pela rotina de Eventos "
    "Fixos por Funcionário ou Eventos Variáveis por Funcionário.";

// Modes: 1 fixed and variable entries, 2 termination movements, 3 vacation movements.
inline constexpr int kModoPrevLancamentos = 1;

bool EhEstruturaPrevidenciaComplementar(std::string_view codigoEstrut);
bool EhEventoPrevidenciaComplementar(fw::TnDMConexao& conexao, int codigoEvento);
bool EhEventoPrevidenciaComplementar(int codigoEvento);

class TnRuvUtilPrevidenciaComplementar {
 public:
  TnRuvUtilPrevidenciaComplementar& CodigoEmpresa(int v) { empresa_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& CodigoFuncContr(int v) { contrato_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& CompetenciaInicial(fw::TnData v) { competInicial_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& CompetenciaFinal(fw::TnData v) { competFinal_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& SequenciaEvento(int v) { seq_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& Evento(int v) { evento_ = v; return *this; }
  TnRuvUtilPrevidenciaComplementar& Modo(int v) { modo_ = v; return *this; }

  void ValidarCadastroEvento() const;
  // True when the item may only be entered through the by-worker screens:
  // the pension items.
  bool ValidarCadastroEventoRotinaInvalida() const;
  // On the connection's transaction 1 (the save's).
  void AtualizarDatasEventosFixo(fw::TnDMConexao& conexao) const;
  void AtualizarDataFinalEventosFixo(fw::TnDMConexao& conexao) const;

 private:
  int empresa_ = 0, contrato_ = 0, seq_ = 0, evento_ = 0, modo_ = kModoPrevLancamentos;
  fw::TnData competInicial_, competFinal_;
};

}  // namespace payroll
