#pragma once
// The texts a module gives some cells of its grid's rows where a field's
// own format cannot say them (a reference in hours where the row's pay item
// counts hours): a module implements it beside its data module base, and
// the screens ask it for each cell they draw of the fields it names.
#include <string>

namespace fw {

class TnField;

class ITnTextosGrade {
 public:
  virtual ~ITnTextosGrade() = default;
  // The text of the field's cell on the row at this position of the
  // dataset's current order and filter (0 the first), put in `texto`; false
  // leaves the field's own text.
  virtual bool TextoDaCelula(int linha, const TnField& campo, std::string& texto) = 0;
};

}  // namespace fw
