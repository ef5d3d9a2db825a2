#pragma once
// The revenue codes of a labour lawsuit's contributions and withholdings
// (ESOCIALCODRECEITARECLAMAT), the same for every company: the code, its
// description and its rate as text. The S-2501 revenue-code columns look it
// up; the official codes come with the official tables.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its lookup is the ESOCIALCODRECEITARECLAMAT entry of schema/codreceita.tbl.
// The form offers neither the insert nor the delete button: the codes are
// reference data, kept from the grid.
class TnRuvDMeSocialCodReceitaReclamat : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDCeSocialCodReceitaReclamat : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMeSocialCodReceitaReclamat_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialCodReceitaReclamat_U
