#pragma once
// The manager of a process's result grid (TnGerentecxGrid): the numeric
// fields summed below the rows and below each group, the fields the rows are
// grouped by and whether the groups are shown open. The
// faces show what Totais works out over the grid's rows.
#include <string>
#include <vector>

#include "platform/framework/modules/nProcessoGrade_U.h"

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace report {

class TnGerentecxGrid {
 public:
  // The footer sums of these fields (of those that are numeric); a call
  // replaces the fields of the previous one.
  void CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::vector<std::string> campos);
  // The same sums below each group.
  void CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos(std::vector<std::string> campos);
  // Rows grouped by these fields' values; empty: not grouped.
  void CriarGrupoPelosCampos(std::vector<std::string> campos);
  void ExpandirTodos() { expandido_ = true; }

  // Whether the grid shows any sum or group.
  bool TemTotais() const { return !rodape_.empty() || !rodapeGrupo_.empty() || !agrupar_.empty(); }
  // The groups and sums over the dataset's rows, each sum in the field's
  // display format. A field the dataset lacks is refused as FieldByName
  // refuses it.
  fw::TnTotaisGrade Totais(const fw::TnClientDataSet& dados) const;

 private:
  std::vector<std::string> rodape_, rodapeGrupo_, agrupar_;
  bool expandido_ = false;
};

}  // namespace report
