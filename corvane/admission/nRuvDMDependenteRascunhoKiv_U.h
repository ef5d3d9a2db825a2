#pragma once
// The companion portal's draft dependants of an admission still staged
// (DEPENDENTERASCUNHOKIV): one row per company, contract code the admission
// will receive and dependant number, written by the document-portal import
// and read into the contract's dependants when the admission is finished,
// which deletes them. Their field rules are the DEPENDENTERASCUNHOKIV
// entries of schema/rascunhokiv.tbl: the contract and the dependant are
// named once they exist and never refused before.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMDependenteRascunhoKiv : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nRuvDMDependenteRascunhoKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependenteRascunhoKiv_U
