#pragma once
// The texts a module gives some cells of its grid's rows where a field's
// own format cannot say them (a reference in hours where the row's pay item
// counts hours), and the hint an empty field of the form shows: a module
// implements it beside its data module base, and the screens ask it for
// each cell they draw of the fields it names.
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
  // What the field's empty entry shows of the form its value is typed in on
  // the current row ("hh:mm"); empty for none.
  virtual std::string DicaDoCampo(const TnField& campo) {
    (void)campo;
    return {};
  }
};

}  // namespace fw
