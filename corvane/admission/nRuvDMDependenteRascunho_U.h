#pragma once
// The dependants the admission wizard stages (DEPENDENTERASCUNHO) before the
// contract exists: one row per company, worker CPF, admission date and
// dependant. Its field rules are the dependant registry's, read from the
// DEPENDENTERASCUNHO entries of schema/admissionsteps.tbl; where the
// registry's rules read the contract's admission date, these read the row's
// own DATAADM, and the rules that take a contract are given none (0).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The rows in the order of their key, for the module and its lookup twin.
inline constexpr const char* kSQLDependenteRascunho =
    "SELECT T_T.* FROM DEPENDENTERASCUNHO T_T "
    "ORDER BY T_T.CODIGOEMPRESA, T_T.CPFFUNC, T_T.DATAADM, T_T.CODIGODEPEND";

class TnRuvDMDependenteRascunho : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nRuvDMDependenteRascunho_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependenteRascunho_U
