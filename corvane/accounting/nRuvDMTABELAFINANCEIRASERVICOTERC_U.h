#pragma once
// The services of third parties of a financial table (TABELAFINANCEIRASERVICOTERC), each with
// its sign: "1" adds its value to the table's total, "0" subtracts it. A
// detail of the financial-table registry, under its right.
#include <string>

#include "nRuvDMTABELAFINANCEIRABASE_U.h"

namespace corvane {

// The field facts are the TABELAFINANCEIRASERVICOTERC entries of schema/financeiro.tbl.
class TnRuvDMTABELAFINANCEIRASERVICOTERC : public TnRuvDMTABELAFINANCEIRABASE {
 protected:
  std::string PegarNomeCampoItem() const override { return "CODIGOSERVICO"; }
  std::string PegarNomeTabela() const override { return "TABELAFINANCEIRASERVICOTERC"; }
  std::string PegarDescricaoItem() const override { return "Serviço"; }
  fw::TnField& PegarCampoItem() override { return nClientDataSet().FieldByName("CODIGOSERVICO"); }
};

class TnRuvDCTABELAFINANCEIRASERVICOTERC : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRASERVICOTERC_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTABELAFINANCEIRASERVICOTERC_U
