#pragma once
// The complementary-pension plans a contract takes part in (FUNCPREVIDCOMPL):
// each a plan of PREVPRIVADA with a start and an optional end date.
//
// Saving a row ends the contract's fixed pension entries at the plan's end
// (TnRuvUtilPrevidenciaComplementar::AtualizarDataFinalEventosFixo, with the
// row's company, contract and competences; an open row gives the zero date
// and ends none). It runs as the row is written, in the save's transaction:
// a row the database refuses leaves the entries as they were. Deleting a
// row changes no entry.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFuncPrevidCompl : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA,CODIGOFUNCCONTR"; }
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
};

class TnRuvDCFuncPrevidCompl : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA,CODIGOFUNCCONTR"; }
};

}  // namespace corvane

namespace nRuvDMFuncPrevidCompl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPrevidCompl_U
