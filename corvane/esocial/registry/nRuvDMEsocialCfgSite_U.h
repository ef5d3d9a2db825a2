#pragma once
// A domestic employer's access to the government portal (ESOCIALCFGSITE):
// the employer's CPF, whether a digital certificate is used, and else the
// portal's access code, with the password created there. The access code and
// the password are credentials: stored enciphered with the installation's
// local key, bound to their row, and no screen, grid or lookup ever carries
// them, in clear or enciphered: they show a fixed mask. Rows saved in clear
// before are read and enciphered the next time they are saved.
#include <optional>
#include <string>

#include "platform/bookkeeping/nAcessoPortalDomestico_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What every screen shows in place of a stored credential.
inline constexpr const char* kMascaraCredencialSite = "******";

// The key of a row, its stored credentials and the reader in clear are the
// eSocial layer's (platform/bookkeeping/nAcessoPortalDomestico_U.h), which
// the portal screens read as well.
using bookkeeping::AcessoPortalDomestico;
using bookkeeping::CifrarCredencialSite;
using bookkeeping::TnAcessoPortalDomestico;
using bookkeeping::TnChaveCfgSite;

class TnRuvDMEsocialCfgSite : public TnDMDaEmpresa {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  void DepoisConfigurar() override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  // With a certificate the portal's access code is not asked for.
  void ConfigurarCodigoAcesso();
  // The partner lookup of the company manager: the partner's CPF and name.
  void EscolherSocio();
  void GravarCredenciais(fw::TnDelta& delta, fw::TnUpdateKind kind);
};

class TnRuvDCEsocialCfgSite : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMEsocialCfgSite_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEsocialCfgSite_U
