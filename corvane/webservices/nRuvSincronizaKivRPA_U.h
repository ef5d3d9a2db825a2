#pragma once
// Payments to third parties sent to the companion portal (Tavirel Kiv): the
// derived-service batch of RPA payments, one record per payment, governed
// by the payment's own establishment, whose company, code and federal
// inscription the record carries, with the key "<third party>_<payment
// sequence>" as given, the competence and the due date (the payment date).
#include "corvane/webservices/portal/nWSKivServicoDecorrenteSincronizaDados_U.h"

namespace corvane {

inline constexpr const char* kTipoRegistroKivRPA = "TERCEIRO_RPA";

using payroll::TnRPA;

class TnRuvSincronizaKivRPA : public TnWSKivServicoDecorrenteSincronizaDados<TnRPA> {
 protected:
  int PegarEmpresaItem(const TnRPA& dados) const override { return dados.CodigoEmpresa; }
  int PegarEstabItem(const TnRPA& dados) const override { return dados.CodigoEstab; }
  TnDadosEnvio MontarDadosEnvio(const TnRPA& dados, const TnCdsEstabMap& estab) const override;
};

}  // namespace corvane
