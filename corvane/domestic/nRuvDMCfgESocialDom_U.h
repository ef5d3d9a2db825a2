#pragma once
// The domestic employer's transmission configuration (CFGESOCIALDOM), one
// row per company: the government portal's login (a digital certificate,
// possibly through a power of attorney, or the employer's CPF and single
// sign-on password) and the publication on the document portal. The
// password is kept by the local vault's encipherment (the company as its
// context), never shown: grids and forms show a mask. Its field facts are
// the CFGESOCIALDOM entries of schema/registros.tbl.
#include <string>

#include "corvane/guides/nDMCfgEnvioVanta_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgSenhaEGovObrigatoria =
    "A opção Utiliza Certificado Digital está preenchido com a opção não, é necessário informar uma senha para "
    "acesso ao portal do eSocial";
inline constexpr const char* kMascaraSenhaEGov = "######";

// The vault's context of a company's password.
std::string ContextoSenhaEGov(int empresa);
// The company's password in clear ("" without one); a value kept in clear
// by an earlier version reads as it is.
std::string SenhaEGovEmpresa(fw::TnDMConexao& conexao, int empresa);
// A stored SENHAEGOV of the company in clear (the same rule).
std::string DecifrarSenhaEGov(const std::string& guardada, int empresa);

class TnRuvDMCfgESocialDom : public TnDMCfgEnvioVanta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void nClientDataSetNewRecord() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 protected:
  std::string ExpressaoTipoEnvioNuvem() const override { return "true"; }
  bool EnvioAutomaticoDesabilitadoNuvem() const override { return true; }

 private:
  void ChecarSenhaSemCertificado();
};

class TnRuvDCCfgESocialDom : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOCFGESOCIALDOM"; }
};

}  // namespace corvane

namespace nRuvDMCfgESocialDom_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgESocialDom_U
