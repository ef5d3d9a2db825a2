#pragma once
// Vacations sent to the companion portal (Tavirel Kiv): the derived-service
// batch of saved vacation receipts and schedules, one record per contract
// and dates, governed by the company's head office (establishment 1). The
// receipt and the schedule get it through the factory of platform/payroll
// that portal/nInstalacaoSincronizaKiv_U installs at start-up.
#include "corvane/webservices/portal/nWSKivServicoDecorrenteSincronizaDados_U.h"

namespace corvane {

// Type tag of a vacation record on the portal.
inline constexpr const char* kTipoRegistroKivFerias = "Ferias_Decorrente";

using payroll::TnFerias;

// The vacation's start as the record's main date, its payment date as the
// payment date.
class TnRuvSincronizaKivFerias : public TnWSKivServicoDecorrenteSincronizaDados<TnFerias> {
 protected:
  int PegarEmpresaItem(const TnFerias& dados) const override { return dados.CodigoEmpresa; }
  int PegarEstabItem(const TnFerias&) const override { return kEstabSincronizacaoKivFuncionario; }
  TnDadosEnvio MontarDadosEnvio(const TnFerias& dados, const TnCdsEstabMap& estab) const override;
};

}  // namespace corvane
