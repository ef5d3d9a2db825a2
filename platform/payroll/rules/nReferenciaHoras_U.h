#pragma once
// The reference of an entry whose pay item counts hours (reference kind 1):
// the tables keep it in minutes, the clerk reads and types it as time, hours
// and minutes ("10:00") or, with the company's centesimal hours (gHoraCent),
// hours and hundredths ("10,00"), and may type either form or whole hours
// ("10"). Reads the row's CODIGOEVENTO and the item's EVENTO.REFEREVENTO;
// answers the field's text (the form, the command line), a grid cell's text
// and the minutes of a typed text. Any other item's reference is untouched.
#include <map>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace payroll {

inline constexpr const char* kMsgReferenciaEmHoras =
    "Informe a referência em horas: hh:mm (10:30) ou horas com decimais (10,5)";

class TnReferenciaHoras {
 public:
  explicit TnReferenciaHoras(fw::TnDMClientDataSet& dm) : dm_(dm) {}

  // The dataset's REFEREVENTO shows its minutes as time where the row's item
  // counts hours (once the fields exist: at DepoisConfigurar).
  void Ligar();
  // A text typed in REFEREVENTO on a row of an hours item, set as minutes
  // (EnField on REFEREVENTO for a text that is no time); false for any other
  // field or item, left to the field's own reading.
  bool DefinirTexto(fw::TnField& campo, std::string_view texto);
  // REFEREVENTO's text on that row of the grid, for an hours item.
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto);

 private:
  bool EhReferencia(const fw::TnField& campo) const;
  bool ItemEmHoras(const fw::TnValor& codigoEvento);

  fw::TnDMClientDataSet& dm_;
  std::map<int, bool> emHoras_;  // by pay item, read once
  bool ligado_ = false;
};

}  // namespace payroll
