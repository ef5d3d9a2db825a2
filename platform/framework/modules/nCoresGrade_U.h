#pragma once
// The text colours a module gives its grid's rows (a run's state, a
// warning): a module implements it beside its data module base, and the
// screens ask it for each row they draw.
#include <string>

namespace fw {

class ITnCoresGrade {
 public:
  virtual ~ITnCoresGrade() = default;
  // The colour of the row at this position of the dataset's current order
  // and filter (0 the first): "red", "blue", "green", ...; empty the normal
  // text colour; "#RRGGBB" paints the row's STATUS cell in that colour with
  // white text. A selected row keeps the screen's highlight colours.
  virtual std::string CorDaLinha(int linha) const = 0;
};

}  // namespace fw
