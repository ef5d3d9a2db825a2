#pragma once
// What one EFD-Reinf event's return (the R-9001 or R-9005 totalizer the
// batch service answers per event) records for its transaction: the same
// writes as the eSocial event-return controller, read from the totalizer.
//
// The reading (ours, from the layout's fields): ideStatus/cdRetorno 0 is a
// success, 15 when one of its regOcorrs is a warning (tpOcorr 2), else 8;
// cdRetorno 1 is a refusal, its occurrences' status or 3; cdRetorno 2 (still
// in processing) leaves the event sent (7). The receipt is
// infoRecEv/nrRecArqBase, the return's date infoRecEv/dhProcess.
#include "nControleEventoeSocial_U.h"

namespace bookkeeping {

// ideStatus/cdRetorno of an EFD-Reinf event's return.
inline constexpr int kRetornoReinfSucesso = 0;
inline constexpr int kRetornoReinfEmProcessamento = 2;
// regOcorrs/tpOcorr of a warning.
inline constexpr int kTipoOcorrenciaReinfAviso = 2;

class TnEFDReinfControleEvento : public TneSocialControleEvento {
 public:
  using TneSocialControleEvento::TneSocialControleEvento;

 protected:
  TnRetornoEventoLido LerRetorno(const TneSocialXmlRetorno& retorno, TnListaeSocialOcorrencias& lista) const override;
};

}  // namespace bookkeeping
