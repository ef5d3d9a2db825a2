#pragma once
// The fixed entries of one pay item, chosen in the header, for every worker
// of the company ("Eventos Fixos por Evento"): the fixed-entry views' base
// with a pay-item selector. With no item selected nothing is inserted.
#include <string>

#include "nRuvDMEventoFixoPai_U.h"
#include "nRuvDMEventoFixo_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoFixoPaiEvento = "TnRuvDMEventoFixoPaiEvento";
inline constexpr const char* kCaptionEventoFixoPaiEvento = "Eventos Fixos por Evento";
inline constexpr const char* kCaptionConsultaEventoFixoPaiEvento = "Eventos";

class TnRuvDMEventoFixoPaiEvento : public TnRuvDMEventoFixoPai {
 public:
  TnRuvDMEventoFixoPaiEvento() : TnRuvDMEventoFixoPai(false) {}
};

// The single grid's lookup with the pay item's eSocial data beside its
// description.
class TnRuvDCEventoFixoPaiEvento : public TnRuvDCEventoFixo {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMEventoFixoPaiEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoFixoPaiEvento_U
