#pragma once
// What the printed documents of third parties and cheques share: the
// conditions their panels put on a statement (an interval of codes, a range
// of dates, a key part typed), every value bound, and the request a screen
// makes to open a document for its current row (the row's fields as the
// document's panel, a competence as mm/yyyy).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDM;
}  // namespace fw

namespace report {
class TnDMPowerParam;
class TnRelatorioDocumento;
}  // namespace report

namespace corvane {

// A document's statement of one company (the text ends in its company's
// condition on :E), narrowed by what its panel holds.
class TnFiltroDocumento {
 public:
  TnFiltroDocumento(std::string sql, int empresa);

  // An interval text of integer codes ("51,60-62"); blank: no condition.
  void Intervalo(std::string_view coluna, const std::string& texto, std::string_view prefixo);
  // coluna >= / <= the date, under the name given; none: no condition.
  void Desde(std::string_view coluna, const std::optional<fw::TnData>& data, std::string_view nome);
  void Ate(std::string_view coluna, const std::optional<fw::TnData>& data, std::string_view nome);
  // coluna = the panel item's text, an integer when `inteiro` (EnParam on
  // the item for any other text); blank: no condition.
  void Igual(std::string_view coluna, const report::TnDMPowerParam& painel, const char* alias, bool inteiro);

  // The statement with its order.
  std::string Texto(std::string_view ordem) const { return sql_ + " ORDER BY " + std::string(ordem); }
  const fw::TnParametros& Parametros() const { return parametros_; }

 private:
  std::string sql_;
  fw::TnParametros parametros_;
};

// The panel item's text, trimmed.
std::string TextoDoPainelDocumento(const report::TnDMPowerParam& painel, const char* alias);
// A date typed in the panel: dd/mm/yyyy, or mm/yyyy (its first day) when
// `mesAno`; empty: none; EnParam on the item for a text that is no date.
std::optional<fw::TnData> DataDoPainelDocumento(const report::TnDMPowerParam& painel, const char* alias, bool mesAno);
// Documents of no calculation period nor contracts hide those two items.
void OcultarPeriodoEContratos(report::TnRelatorioDocumento& documento);

// A field of the screen's row and the document's item it fills; a date as
// mm/yyyy when `mesAno`.
struct TnCampoDocumento {
  const char* campo;
  const char* parametro;
  bool mesAno = false;
};
// The screen's request to open the document for its current row (the face
// that ran the screen's action opens it).
void PedirDocumentoDaLinha(fw::TnDM& tela, const char* classe, const char* caption,
                           const std::vector<TnCampoDocumento>& campos);

}  // namespace corvane
