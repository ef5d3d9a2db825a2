#pragma once
// The surcharges of the work-accident contribution (RAT) for activities
// that give special retirement after 15, 20 or 25 years, per competence:
// for employers, cooperatives and service takers.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// A percentage may be 0 (no surcharge for that kind), never negative; the
// fields are checked in this order and the first negative one is named.
struct TnPercentualAcrescimo {
  const char* campo;
  const char* mensagem;
};
inline constexpr TnPercentualAcrescimo kPercentuaisAcrescimoSAT[] = {
    {"PERC15ANOS", "Percentual Apos.Especial 15 Anos não pode ser negativo!"},
    {"PERC15ANOSCOOP", "Percentual Apos.Especial 15 Anos (Cooperativa) não pode ser negativo!"},
    {"PERC15ANOSTOM", "Percentual Apos.Especial 15 Anos (Tomador Serviço) não pode ser negativo!"},
    {"PERC20ANOS", "Percentual Apos.Especial 20 Anos não pode ser negativo!"},
    {"PERC20ANOSCOOP", "Percentual Apos.Especial 20 Anos (Cooperativa) não pode ser negativo!"},
    {"PERC20ANOSTOM", "Percentual Apos.Especial 20 Anos (Tomador Serviço) não pode ser negativo!"},
    {"PERC25ANOS", "Percentual Apos.Especial 25 Anos não pode ser negativo!"},
    {"PERC25ANOSCOOP", "Percentual Apos.Especial 25 Anos (Cooperativa) não pode ser negativo!"},
    {"PERC25ANOSTOM", "Percentual Apos.Especial 25 Anos (Tomador Serviço) não pode ser negativo!"},
};

class TnRuvDMAcrescimoSAT : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCAcrescimoSAT : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAcrescimoSAT_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAcrescimoSAT_U
