#pragma once
// Fields of a module that keep an amount of time in minutes and that the
// clerk reads and types as time: hours and minutes ("20:00") or, with the
// company's centesimal hours (gHoraCent), hours and hundredths ("20,00");
// typed either way or as hours alone ("20", "20,5"). Reads the named fields'
// values; answers their text in the form, the command line and the grid, the
// hint of their empty entry, and the minutes of a typed text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"

namespace payroll {

inline constexpr const char* kMsgCampoEmHoras = "Informe as horas: hh:mm (10:30) ou horas com decimais (10,5)";

// Minutes as the screens show them under the current gHoraCent.
std::string TextoMinutosEmHoras(const fw::TnValor& minutos);
// The form such an amount is typed in: "hh:mm", or "hh,hh" with centesimal
// hours.
std::string DicaMinutosEmHoras();

// What a module takes beside its data module base for its fields in
// minutes: it names them on construction, calls LigarCamposEmHoras() at
// DepoisConfigurar and sends its nClientDataSetSetText to
// DefinirTextoEmHoras.
class TnTextosCamposEmHoras : public fw::ITnTextosGrade {
 public:
  explicit TnTextosCamposEmHoras(std::vector<std::string> campos) : campos_(std::move(campos)) {}
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) override;
  std::string DicaDoCampo(const fw::TnField& campo) override;

 protected:
  // The fields show their minutes as time (once the fields exist).
  void LigarCamposEmHoras();
  // A text typed in one of the fields, set as its minutes (EnField for a
  // text that is no amount of time); false for any other field.
  bool DefinirTextoEmHoras(fw::TnField& campo, std::string_view texto);

 private:
  bool EhCampoEmHoras(const fw::TnField& campo) const;
  std::vector<std::string> campos_;
  bool ligado_ = false;
};

}  // namespace payroll
