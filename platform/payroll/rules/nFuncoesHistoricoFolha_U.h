#pragma once
// Field-expression functions on a contract that the history screens'
// expressions call through EXTERNO:
//   BUSCARDADOSSALFUNC(company, contract, date, n)  of the salary row in force
//       on the date (latest start on or before it, greatest SEQ): n 1 the
//       motive, 2 the salary kind, 3 the salary, 4 the complement, 5 the
//       advance; no value without a row
//   PEGADATAADMISSAO(company, contract[, default])  the admission date
//       ("dd/mm/aaaa"); the default, else no value, without a contract
//   PEGARTIPOCONTRATOFUNC(company, contract)  the contract type's kind
//       (TIPOCONTRATO.TIPOCONTR) without leading zeros: "4", "99"; "" when none
//   RETORNATIPOALTERACAOMOTIVO(motive)  TIPOALTERACAO of the motive, 0 when none
//   EHSERVIDORPUBLICO(company, contract)  a statutory regime (REGIMETRAB 2) or
//       a public-servant bond (TIPOVINCULO 30, 31, 35)
//   RETORNADATAHORALCTO()  the moment of the change being made (now), the
//       registration moment a new row proposes
// Units whose expressions use them call the registration at start-up.
#include <array>
#include <optional>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

void RegistrarFuncoesHistoricoFolha();

// What BUSCARDADOSSALFUNC reads: motive, salary kind, salary, complement and
// advance of the salary row in force on the date; nullopt without a row.
std::optional<std::array<fw::TnValor, 5>> SalarioEmVigor(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

}  // namespace payroll
