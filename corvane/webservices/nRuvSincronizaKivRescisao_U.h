#pragma once
// Terminations sent to the companion portal (Tavirel Kiv): the
// derived-service batch of saved terminations and notices, one record per
// contract and dates, governed by the company's head office (establishment
// 1). The termination and notice modules get it through the factory of
// platform/payroll that portal/nInstalacaoSincronizaKiv_U installs at start-up.
#include "corvane/webservices/portal/nWSKivServicoDecorrenteSincronizaDados_U.h"

namespace corvane {

// Type tag of a termination record on the portal.
inline constexpr const char* kTipoRegistroKivRescisao = "Rescisao_Decorrente";

using payroll::TnRescisao;

// The termination date as the record's main date, its payment date as the
// payment date.
class TnRuvSincronizaKivRescisao : public TnWSKivServicoDecorrenteSincronizaDados<TnRescisao> {
 protected:
  int PegarEmpresaItem(const TnRescisao& dados) const override { return dados.CodigoEmpresa; }
  int PegarEstabItem(const TnRescisao&) const override { return kEstabSincronizacaoKivFuncionario; }
  TnDadosEnvio MontarDadosEnvio(const TnRescisao& dados, const TnCdsEstabMap& estab) const override;
};

}  // namespace corvane
