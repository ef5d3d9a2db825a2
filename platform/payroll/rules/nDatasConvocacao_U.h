#pragma once
// The period of a worker's convocation: FUNCCONTRINTERMITENTE (the contract
// convoked) joined to CONVOCACAOINTERMITENTE (the company's period) on
// company and code. The worked days, the intermittent receipt and its
// variable entries check their dates against it.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnDatasConvocacao {
  fw::TnData inicial;
  fw::TnData final;
};

// The start and end of the convocation the contract is registered for;
// nothing when the contract is not convoked for it.
std::optional<TnDatasConvocacao> PegarDatasConvocacao(fw::TnDMConexao& conexao, int empresa, int contrato,
                                                      int convocacao);
// The same on the current host context's connection.
std::optional<TnDatasConvocacao> PegarDatasConvocacao(int empresa, int contrato, int convocacao);

// The competence a variable entry of the convocation is proposed for: the
// first day of the month in which the worker's convocation starts; a zero
// date when the contract is not convoked for it.
fw::TnData ObterCompetConvocacao(int empresa, int contrato, int convocacao);

}  // namespace payroll
