#pragma once
// Rules the contract histories share with the other writers of history rows
// (the complete registration, the collective-agreement raise): the company
// copies of the codes a row names, the raise percentage of a salary row and
// the salary kinds an intermittent contract takes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Adds `codigo` to the company's copy table (CARGOEMPRESA, FUNCAOEMPRESA,
// ESCALAEMPRESA, HORARIOEMPRESA, ...) when it is missing, inside the
// caller's transaction: key (company, `colunaChave`), and where the table has
// them, DATAINICIAL today and STATUS 1 (active). The table and the column
// must be declared in the dictionary (std::invalid_argument otherwise).
// True when a row was added.
bool CadastrarNaEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view tabela,
                        std::string_view colunaChave, std::int64_t codigo);
bool CadastrarNaEmpresa(int codigoEmpresa, std::string_view tabela, std::string_view colunaChave,
                        std::int64_t codigo);

// The company's copy row of the code exists and is not active (STATUS not 1).
// A code without a copy row is not inactive (a company without copies uses
// the general registry whole).
bool EhCargoInativo(int codigoEmpresa, std::int64_t codigoCargo);
bool EhFuncaoInativo(int codigoEmpresa, std::int64_t codigoFuncao);
// A schedule is inactive for the company when one of its timetables is
// (HORARIOEMPRESA of the schedule's ESCALADETALHE rows).
bool EhHorarioInativo(int codigoEmpresa, std::int64_t codigoEscala);

// The raise from `anterior` to `novo` in percent, six decimals:
// (novo / anterior - 1) x 100; 0 when there is no base (anterior not above 0).
fw::TnDecimal CalcularPercentualAumento(const fw::TnDecimal& novo, const fw::TnDecimal& anterior);

// eSocial category 111 (intermittent) is paid by the hour (TIPOSALARIO 5):
// false for any other salary kind under it; true otherwise.
inline constexpr int kCategESocialIntermitente = 111;
inline constexpr int kTipoSalarioHora = 5;
// The other kinds of FUNCSALARIO.TIPOSALARIO: a month's, a commission (only
// variable pay), a day's and a task's salary.
inline constexpr int kTipoSalarioMensal = 1;
inline constexpr int kTipoSalarioComissao = 2;
inline constexpr int kTipoSalarioDiario = 4;
inline constexpr int kTipoSalarioTarefa = 6;
bool ValidarTipoSalarioParaIntermitente(int categESocial, int tipoSalario);

// The teacher calculation: the company uses it (global parameter
// gUtilCalcProf "1"), the contract is calculated as a teacher's
// (FORMACALCULO 2 Professor or 3 Ambos), a teacher contract
// (FUNCCONTRATOPROF) runs on the date.
bool EmpresaUtilizaCalculoProf(int codigoEmpresa);
bool FormaCalculoFuncEhProfessor(int codigoEmpresa, int codigoFuncContr);
bool ContratoProfEstaAtivo(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

// Copies to the salary row (`data`, `seq`) the class values (FUNCSALARIOPROF)
// of the latest earlier salary row of the contract that has any, on the
// caller's connection and inside its transaction, as typed by `codigoUsuario`.
// A row that already has class values keeps them. The number of class
// values copied.
int ImportarFuncSalarioProf(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, fw::TnData data, int seq,
                            int codigoUsuario);

}  // namespace payroll
