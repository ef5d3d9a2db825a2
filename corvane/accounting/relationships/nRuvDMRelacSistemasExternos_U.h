#pragma once
// The per-company configurations of three outside systems, which attach
// their codes to the company's accounts (CONTACTB): Marlo (RELACRUVMARLO,
// a destination code per account and cost centre, rows numbered by ID),
// Tesk (RELACRUVBORRIN, an item and the payment data per account) and
// Sorvik (RELACRUVPLANOCONTAS, a destination account per account).
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// The company column is hidden; the cost centre takes its dictionary entry.
class TnRuvDMRelacRuvMarlo : public TnDMDaEmpresa {};

// ITEM is always shown.
class TnRuvDMRelacRuvBorrin : public TnDMDaEmpresa {
 public:
  void nClientDataSetBeforeOpen() override;
  void DepoisConfigurar() override;
};
class TnRuvDCRelacRuvBorrin : public TnDMConsultaDaEmpresa {};

// CONTADESTINO is always shown; CONTACTB keeps against its dictionary entry
// only the registry it opens, which it offers none of.
class TnRuvDMRELACRUVPLANOCONTAS : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void nClientDataSetBeforeOpen() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMRelacSistemasExternos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRelacSistemasExternos_U
