#pragma once
// Admissions sent to the companion portal (Tavirel Kiv): the derived-service
// batch of staged admissions (the preliminary record), one record per
// company, contract and admission date, governed by the company's head
// office (establishment 1). The record gets it through the factory of
// platform/payroll that portal/nInstalacaoSincronizaKiv_U installs at start-up.
#include "corvane/webservices/portal/nWSKivServicoDecorrenteSincronizaDados_U.h"

namespace corvane {

// Type tag of an admission record on the portal.
inline constexpr const char* kTipoRegistroKivAdmissao = "Admissao_Decorrente";

using payroll::TnAdmissao;

// The admission date as both the main and the payment date.
class TnRuvSincronizaKivAdmissao : public TnWSKivServicoDecorrenteSincronizaDados<TnAdmissao> {
 protected:
  int PegarEmpresaItem(const TnAdmissao& dados) const override { return dados.CodigoEmpresa; }
  int PegarEstabItem(const TnAdmissao&) const override { return kEstabSincronizacaoKivFuncionario; }
  TnDadosEnvio MontarDadosEnvio(const TnAdmissao& dados, const TnCdsEstabMap& estab) const override;
};

}  // namespace corvane
