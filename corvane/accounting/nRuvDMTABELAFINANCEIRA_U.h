#pragma once
// Financial tables (TABELAFINANCEIRA): a company's classification of pay
// items and services of third parties, each with a sign, that the
// daily-movement posting to the business system totals per accounting
// location. The form shows the table above its two item lists ("Eventos",
// "Terceiros") and offers copying the table to another company.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// Table 2000 "INSS Parte Empresa" is the system's own: it is neither saved
// nor deleted here. The field facts are the TABELAFINANCEIRA entries of
// schema/financeiro.tbl.
class TnRuvDMTABELAFINANCEIRA : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
};

class TnRuvDCTABELAFINANCEIRA : public TnDMConsultaDaEmpresa {};

// The lookup without a selection: it serves before a company is chosen (a
// process parameter's multi-select).
class TnRuvDCTABELAFINANCEIRACONSULTA : public TnRuvDCTABELAFINANCEIRA {
 public:
  std::string PegarVerificaSelecao() const override { return {}; }
};

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRA_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTABELAFINANCEIRA_U
