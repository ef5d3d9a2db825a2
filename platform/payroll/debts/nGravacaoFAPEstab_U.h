#pragma once
// The accident prevention factor (FAP) of an establishment written into the
// company's FAP registry (INTEGRACAOFAPESTAB) for a competence, as the FAP
// portal screen and the FAP service's queue bring it: a row already there
// for the company, competence and establishment gets the new FAP; a new row
// takes the RAT, its lawsuit and the FAP lawsuit of the establishment's
// latest earlier competence. An establishment without any earlier RAT is
// not written (the table requires it): the caller reports it.
//
//   if (!payroll::GravarFAPEstabelecimento(conexao, 1, 2, TnData(2027, 1, 1), fap))
//     aviso(payroll::TextoEstabSemRATFAP(2));
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// "Estabelecimento 2 sem RAT de competência anterior: o FAP lido não foi gravado."
std::string TextoEstabSemRATFAP(int estab);

// True when written; false for a new row without an earlier RAT. The value
// rounded to four places; one past NUMERIC(18,4) is refused
// (std::runtime_error) before the statement, which an engine could wrap.
bool GravarFAPEstabelecimento(fw::TnDMConexao& conexao, int empresa, int estab, const fw::TnData& compet,
                              const fw::TnDecimal& fap);

}  // namespace payroll
