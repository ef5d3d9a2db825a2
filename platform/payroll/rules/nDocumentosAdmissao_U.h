#pragma once
// The admission documents of a contract: the checklist FUNCDOCUMENTO of the
// admission date with one FUNCDOCITEM, not yet delivered, per document type
// marked for admissions (DOCUMENTO.ADMISSAO '1'). Generating again adds only
// what is missing, so a delivered item keeps its date. A host without these
// tables passes over.
#include <cstdint>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

// Returns how many items were added.
std::int64_t IncluirDocumentos(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData dataInicial);

}  // namespace payroll
