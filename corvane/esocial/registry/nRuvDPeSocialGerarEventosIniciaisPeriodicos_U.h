#pragma once
// The periodic events of a competence recorded for the transmission
// (TnRuvDPeSocialGerarEventosIniciaisPeriodicos), for the companies chosen:
// each company's S-1200 of the workers with receipts, S-1210 of those paid
// in the month, S-1280 when there is something to inform and, with "Fechar a
// competência", the S-1299 after them, and with "Eventos iniciais" the
// initial load's table events (S-1005, S-1010, S-1020, S-1070) first, one
// transaction per company
// (bookkeeping's nGeracaoEventosPeriodicos_U.h). The run's summary lists per
// event what was recorded, skipped and refused, with each refusal.
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionGerarEventosPeriodicos = "Gerar Eventos Periódicos da Competência";

class TnRuvDPeSocialGerarEventosIniciaisPeriodicos : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPeSocialGerarEventosIniciaisPeriodicos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialGerarEventosIniciaisPeriodicos_U
