#pragma once
// The mark of a calculation run left halfway (CALCULOINTERROMPIDO): a run of
// its own commits its results in several transactions, so a run killed or
// failed after the first of them leaves the period with new results for
// some contracts and old ones for the rest. The run marks the period in its
// first transaction, counts what each commit wrote, and clears the mark in
// its last; what reads the period (its screen, the reports, the next run)
// asks here whether it is marked and says so.
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr const char* kTextoCalculoInterrompido = "cálculo interrompido";

struct TnCalculoInterrompido {
  std::string usuario;
  fw::TnDataHora inicio;
  int contratos = 0;  // the run's
  int gravados = 0;   // committed before it stopped
};

// The period's mark, when a run left it.
std::optional<TnCalculoInterrompido> LerCalculoInterrompido(fw::TnDMConexao& conexao, int empresa, int periodo);
// "Período 3: cálculo interrompido (iniciado em dd/mm/aaaa hh:mm:ss por ana,
// 4000 de 30003 contratos gravados)".
std::string DescreverCalculoInterrompido(int periodo, const TnCalculoInterrompido& marca);
// The description of the period's mark; empty when it has none.
std::string TextoCalculoInterrompido(fw::TnDMConexao& conexao, int empresa, int periodo);

// In the run's own transactions: the mark of a run starting (over any left
// before), its count after a commit, and its end.
void MarcarCalculoEmCurso(fw::TnDMConexao& conexao, int empresa, int periodo, const std::string& usuario,
                          int contratos);
void ContarCalculoGravado(fw::TnDMConexao& conexao, int empresa, int periodo, int gravados);
void DesmarcarCalculo(fw::TnDMConexao& conexao, int empresa, int periodo);

}  // namespace payroll
