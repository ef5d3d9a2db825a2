#pragma once
// The step data modules of the generation steps 2 to 6: each names its step
// code and its menu action ("00 Interno", rights not controlled, no menu
// item except the XML step's, which shows only with the host's diagnostic
// switch on); asked for every company (company 0), steps 3 to 6 run the
// base once per company of the step's list whose configuration is free
// (BLOQUEIOESOCIAL 1): eSocial when its initial events exist, EFD-Reinf
// when its initial events exist, never for step 4, and for step 5 only
// when the configuration admits EFD-Reinf scheduling. pTipoExecucao stays
// as given; the other parameters keep the last company run.
#include <string>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// ESOCIALCFG.AGENDARSOBDEMANDAREINF of the company's configuration in
// force: EFD-Reinf transactions are scheduled on demand (on when unset).
bool AdmiteAgendamentoReinf(fw::TnDMConexao& conexao, int codigoEmpresa);

// The generation steps' base: their menu actions are their facts alone
// (the step base's own action is not inherited).
class TnDPPassoGeracao : public TnDPUtilitarioPadraoMonitorTransmissaoEventos {
 public:
  static void GerarPrincAction(fw::TnActionList&, const fw::TnExecutarAction&, const fw::TnModulos&) = delete;
};

// The company loop the steps 3 to 6 share.
class TnDPPassoGeracaoPorEmpresa : public TnDPPassoGeracao {
 protected:
  void ExecutarPasso() override;
  // The step's company list (CODIGOEMPRESA, in order).
  virtual std::string SqlEmpresas() const = 0;
  virtual bool RodaReinf(int codigoEmpresa) const { (void)codigoEmpresa; return true; }

 private:
  void RodarEmpresa(int codigoEmpresa, int escrituracao, int ambiente);
};

class TnDPPreDadosSaneamento : public TnDPPassoGeracao {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados;
  }
};

class TnDPPreDadosGeracaoTransacao : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosPreDados;
  }

 protected:
  std::string SqlEmpresas() const override;
};

class TnDPGeracaoTransacaoAutomatica : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosAutomaticas;
  }

 protected:
  std::string SqlEmpresas() const override;
  bool RodaReinf(int) const override { return false; }
};

class TnDPAgendarTransacoesSobDemanda : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilAgendarTransacoesSobDemanda;
  }

 protected:
  std::string SqlEmpresas() const override;
  bool RodaReinf(int codigoEmpresa) const override;
};

class TnDPGeracaoXMLEvento : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilGeracaoXMLs;
  }
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

 protected:
  std::string SqlEmpresas() const override;
};

}  // namespace ostrel

namespace nDPPassosGeracao_U {
void Inicializar();
void Finalizar();
}  // namespace nDPPassosGeracao_U
