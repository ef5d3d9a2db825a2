#pragma once
// What the five detail tables of a pay item (EVENTOBASE, EVENTOSITUACAO,
// EVENTOSUBST, EVENTOTIPOCALC, EVENTOTPCONTR) share:
// - every row they write changes the catalogue the calculation reads, so
//   each applied row moves the catalogue's version on (GravarVersaoEvento);
// - their codes are 1 or more;
// - their rules read the pay item the row refines: as the pay-item screen
//   holds it when the module is its detail (what the person typed there,
//   saved or not), else as saved.
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoEventoInvalido = "Código do Evento Inválido!";

// The fields of the refined pay item that the details' rules read.
struct TnEventoDoDetalhe {
  bool achado = false;
  int referEvento = 0;
  int codigoProced = 0;
  std::string codigoEstrut;
};

class TnDMDetalheEvento : public fw::TnDMClientDataSet {
 public:
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 protected:
  // EnField on the field with the message when its code is empty or below 1.
  void ChecarCodigo(std::string_view campo, const char* mensagem) const;
  // The pay item whose code the field holds.
  TnEventoDoDetalhe EventoDoDetalhe(std::string_view campoCodigo) const;
};

}  // namespace corvane
