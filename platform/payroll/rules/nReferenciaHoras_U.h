#pragma once
// The reference of an entry whose pay item counts hours (reference kind 1):
// the tables keep it in minutes, the clerk reads and types it as time, hours
// and minutes ("10:00") or, with the company's centesimal hours (gHoraCent),
// hours and hundredths ("10,00"), and may type either form or whole hours
// ("10"). Reads the row's CODIGOEVENTO and the item's EVENTO.REFEREVENTO;
// answers the field's text (the form, the command line), a grid cell's text
// and the minutes of a typed text. Any other item's reference is untouched.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"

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
  // The same where the item's mask reads the typed hours
  // (LerMinutosPelaMascara: "8:30" hours and minutes, "8,30" as the company
  // counts hours), in minutes too; an item whose mask is a plain number as
  // DefinirTexto.
  bool DefinirTextoPelaMascara(fw::TnField& campo, std::string_view texto);
  // REFEREVENTO's text on that row of the grid, for an hours item.
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto);
  // The form an hours item's REFEREVENTO is typed in on the current row
  // ("hh:mm", "hh,hh" with centesimal hours); empty for any other.
  std::string Dica(const fw::TnField& campo);

 private:
  bool EhReferencia(const fw::TnField& campo) const;
  bool ItemEmHoras(const fw::TnValor& codigoEvento);

  fw::TnDMClientDataSet& dm_;
  std::map<int, bool> emHoras_;  // by pay item, read once
  bool ligado_ = false;
};

// What a module of pay-item entries (a fixed, variable, historical or
// vacation entry's data module) takes beside its data module base for its
// hours references: the grid's cells and the empty field's hint. The module
// calls Horas().Ligar() at DepoisConfigurar and sends its
// nClientDataSetSetText to Horas().DefinirTexto.
class TnTextosReferenciaHoras : public fw::ITnTextosGrade {
 public:
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) override {
    return Horas().TextoDaCelula(linha, campo, texto);
  }
  std::string DicaDoCampo(const fw::TnField& campo) override { return Horas().Dica(campo); }

 protected:
  // Made on first use, over the data module this object is part of.
  TnReferenciaHoras& Horas();

 private:
  std::unique_ptr<TnReferenciaHoras> horas_;
};

}  // namespace payroll
