#pragma once
// The walk through the government's eSocial portal that collects the
// receipts of a company's events: sign in with the certificate, switch to
// the attorney profile when the company's configuration asks for it, search
// every worker by CPF, open each of the worker's event pages and read the
// event by script, handing each event's row to the consultation object of its
// kind. The walk advances only on the browser's page-loaded and notification
// events (TnDMPowerParamWebChrome).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nConsultaPortaleSocial_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace corvane {

// The addresses of the portal, the login service and the single sign-on:
// installation settings (TAVIREL_PORTAL_ESOCIAL, TAVIREL_PORTAL_ESOCIAL_LOGIN,
// TAVIREL_PORTAL_ESOCIAL_SSO), empty by default.
struct TnEnderecosPortaleSocial {
  std::string portal;
  std::string login;
  std::string sso;
  static TnEnderecosPortaleSocial DaInstalacao();
};

// The reference-kind table: one consultation object per kind, in the walk's order.
using TnDadosEventosPortal = std::vector<std::pair<std::string, std::unique_ptr<bookkeeping::IConsultaPortaleSocial>>>;
TnDadosEventosPortal CriarDadosEventosPortal(int codigoEmpresa);

// Takes the first ";"-separated item of the queue and removes every whole
// item equal to it; an empty queue gives an empty item.
std::string RetirarDaFila(std::string& fila);

class TnRuvDPConsultaReciboPortaleSocial : public report::TnDMPowerParamWebChrome {
 public:
  void CriarParametros() override;
  void Executar() override;
  void DocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;
  void AbrirBowser(const std::string& endereco, bool abrir = true);

  void SetDadosEventos(TnDadosEventosPortal* dados) { dadosEventos_ = dados; }
  void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
  int CodigoEmpresa() const { return codigoEmpresa_; }
  bool FinalizouImportacao() const { return finalizouImportacao_; }
  void SetEnderecos(TnEnderecosPortaleSocial enderecos) { enderecos_ = std::move(enderecos); }
  const std::string& Acoes() const { return acoes_; }

 private:
  std::string MontarFilaCPF();
  void ProximaAcao();
  void PerfilProcurador();
  void VerificarPaginaConsulta();
  void ColetarLinks();
  void ProximoCPF();
  void ProximoLink();
  void VoltarGestaoEmpregados();
  void LinhaDeDados(const std::string& referencia, std::vector<std::string> campos);
  void ScriptAdmissao();
  void ScriptAlteracaoContratual();
  void ScriptAfastamento();
  void ScriptAlteracaoCadastral();

  struct TnRotaPagina;
  static const std::vector<TnRotaPagina>& Rotas();

  TnDadosEventosPortal* dadosEventos_ = nullptr;
  int codigoEmpresa_ = 0;
  bool finalizouImportacao_ = false;
  std::string acoes_;
  std::string filaCPF_;
  std::string links_;
  std::string complementoTransacao_;
  bool jahFiltrouCPF_ = false;
  TnEnderecosPortaleSocial enderecos_ = TnEnderecosPortaleSocial::DaInstalacao();
};

}  // namespace corvane

namespace nRuvDPConsultaReciboPortaleSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaReciboPortaleSocial_U
