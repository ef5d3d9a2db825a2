#pragma once
// The base of the modules that list workers' rows (contracts, histories,
// terminations and their details): its selection also offers the workers'
// termination dates.
//
//   DataDem_MAIORIGUAL   the contract runs, or ended on or after the date:
//     table with DATADEM  (T.DataDem>=:DataDem_MAIORIGUAL OR T.DataDem IS NULL)
//     other tables        EXISTS (SELECT 1 FROM FUNCCONTRATO FUNC_T WHERE
//                           FUNC_T.CODIGOEMPRESA=T.CODIGOEMPRESA AND
//                           FUNC_T.CODIGOFUNCCONTR=T.CODIGOFUNCCONTR AND
//                           (FUNC_T.DATADEM>=:DataDem_MAIORIGUAL OR
//                           FUNC_T.DATADEM IS NULL))
//   DataDem_MENORIGUAL   the contract ended on or before the date (same two
//                        forms, without the IS NULL alternative)
//   DataResc_MAIORIGUAL / _MENORIGUAL  the termination date:
//     table with DATARESC  T.DataResc>=:DataResc_MAIORIGUAL (the standard form)
//     other tables         EXISTS over RESCISAO RESC_T on company, contract
//                          (and COMPLEMENTAR when the table has it)
// A table with neither the date nor the contract's key drops the condition.
// Tables the dictionary does not declare (statements over views or joins)
// get the standard form. Both dates are bound as dates.
#include <optional>
#include <string>

#include "nDMClientDataSet_U.h"

namespace fw {

class TnDMClientDataSetRescisao : public TnDMClientDataSet {
 public:
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;
};

// A lookup twin over workers' rows (a statement joining the table with the
// contract and the person): read only as TnDMConsulta, with the selections
// above on its table, the statement's first alias standing for it.
class TnDMConsultaRescisao : public TnDMConsulta {
 public:
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;
};

// The condition one termination-date selection name gets on a table (the
// rule above); nullopt: the standard form. Exposed for the lookup twins that
// build their statement by hand.
std::optional<std::string> CondicaoSelecaoRescisao(const TnNomeSelecao& nome, const std::string& tabela,
                                                   const std::string& alias);

// The termination dates among a statement's named parameters bound as dates
// (the selection publishes texts); for modules on another base that take the
// conditions above. An invalid date raises EDatabaseError naming it.
void TiparDatasSelecaoRescisao(TnParametros& parametros);

}  // namespace fw
