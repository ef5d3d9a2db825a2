#pragma once
// The salary rows a teacher's contract row writes and removes: FUNCSALARIO
// (the salary history of the contract, type 3 "Aula" when the contract had
// none) and FUNCSALARIOPROF (the class value of the class type on that
// salary date). Run on the connection and inside the transaction that
// applies the contract row, so that a failed save leaves neither behind.
#include <optional>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

struct TnLinhaContratoProf {
  int empresa = 0;
  int contrato = 0;
  int tipoAula = 0;
  fw::TnData inicial;
};

// The salary row of the start date: left as it is when one exists; else a
// copy of the latest earlier one (with the class values it had imported);
// else a new type-3 row with zero values. Then the class value, when given,
// on the greatest sequence of the date and class type, or a new one.
void GravarSalarioContratoProf(fw::TnDMConexao& conexao, const TnLinhaContratoProf& linha,
                               std::optional<fw::TnDecimal> valorAula, int codigoUsuario);

// The class values of the date and class type go; the salary row of the date
// goes with the last of its class values.
void RemoverSalarioContratoProf(fw::TnDMConexao& conexao, const TnLinhaContratoProf& linha);

// The class value in force for a contract row: that of the greatest salary
// date not after the reference date (its end date; else its start date when
// that is after today; else today), at its greatest sequence; none when the
// contract has no class value of the class type by then.
std::optional<fw::TnDecimal> ValorAulaVigenteProf(const TnLinhaContratoProf& linha, fw::TnData final,
                                                  fw::TnData hoje);

}  // namespace corvane
