#pragma once
// A process whose result is one grid (TnDMPowerParamcxTab): a result tab of
// TnDMPowerParamTab shown as a grid whose manager (TnGerentecxGrid) sums
// numeric fields below the rows and below each group and groups the rows by
// fields. The faces show the sums beside the grid.
#include <optional>
#include <string>
#include <string_view>

#include "nDMPowerParamcxGrid_U.h"
#include "nGerentecxGrid_U.h"

namespace report {

class TnDMPowerParamcxTab : public TnDMPowerParamcxGrid {
 public:
  // The result tab, the grid the manager works on; a second one throws
  // std::logic_error.
  fw::TnClientDataSet& AddTabResultado(std::string nome, std::string caption);
  // Throws std::logic_error before the result tab is added.
  const std::string& GradeResultado() const;
  TnGerentecxGrid& GetGerenteGrid() { return gerente_; }
  const TnGerentecxGrid& GetGerenteGrid() const { return gerente_; }
  // The grid's columns from its dataset's fields: caption, shown and
  // display format.
  void ConfigurarGridFields();

  std::optional<fw::TnTotaisGrade> TotaisGrade(std::string_view grade) const override;

 private:
  std::string grade_;
  TnGerentecxGrid gerente_;
};

}  // namespace report
