#pragma once
// The pay items of a financial table (TABELAFINANCEIRAEVENTO), each with
// its sign: "1" adds its value to the table's total, "0" subtracts it. A
// detail of the financial-table registry, under its right.
#include <string>

#include "nRuvDMTABELAFINANCEIRABASE_U.h"

namespace corvane {

// The field facts are the TABELAFINANCEIRAEVENTO entries of schema/financeiro.tbl.
class TnRuvDMTABELAFINANCEIRAEVENTO : public TnRuvDMTABELAFINANCEIRABASE {
 protected:
  std::string PegarNomeCampoItem() const override { return "CODIGOEVENTO"; }
  std::string PegarNomeTabela() const override { return "TABELAFINANCEIRAEVENTO"; }
  std::string PegarDescricaoItem() const override { return "Evento"; }
  fw::TnField& PegarCampoItem() override { return nClientDataSet().FieldByName("CODIGOEVENTO"); }
};

class TnRuvDCTABELAFINANCEIRAEVENTO : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRAEVENTO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTABELAFINANCEIRAEVENTO_U
