#pragma once
// The structure mask of a module's field: a structure code typed into the
// field (a pay item's role, "97.02.01"; an organisation unit's
// classification) is laid into the mask's groups, so that "97.2.1" is kept
// as "97.02.01" under "99.99.99.99.99.99.99". A text that is no code
// (anything but digits, points and commas) is kept as typed, for the
// module's own check to judge; blanks clear the field. With no mask (null)
// every text is kept as typed.
//
// The module creates the object on its field once its form is configured
// and hands the field's typed text to Digitar from its
// nClientDataSetSetText, so that every face (web client, command line,
// tests) types through it.
#include <optional>
#include <string>
#include <string_view>

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace payroll {

// The pay-item structures' mask.
inline constexpr const char* kMascaraEstruturaEvento = "99.99.99.99.99.99.99";

class TnCfgMascaraOrg {
 public:
  // The field must be one of the dataset's (EDatabaseError otherwise).
  TnCfgMascaraOrg(const fw::TnClientDataSet& ds, std::string_view campo);

  const std::string& Campo() const { return campo_; }
  const std::optional<std::string>& Mascara() const { return mascara_; }
  // A mask of digits '9' grouped by points, or null; std::invalid_argument
  // for any other text.
  void SetMascara(std::optional<std::string> mascara);

  // The code as the field keeps it.
  std::string Formatar(std::string_view texto) const;
  // True when `campo` is the object's field: its value is then set from the
  // text (Formatar; blanks clear it).
  bool Digitar(fw::TnField& campo, std::string_view texto) const;

 private:
  std::string campo_;
  std::optional<std::string> mascara_;
};

}  // namespace payroll
