#pragma once
// The two older pre-data processes: "Pré-Dados - Geração Transações" for a
// company (pCodigoEmpresa, a number, and pExecucaoAutomatica) and
// "Processar Pré-Dados" without parameters. Each runs the step object of
// its step (3, transactions from pre-data, for the company's eSocial in its
// configured environment; 2, the sanitation, for every company) through the
// step factory; a step whose object is not installed fails with the
// factory's message.
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

class TnDPPreDadosGeracaoTransacaoAntigo : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
  // Whether the run was asked as automatic (pExecucaoAutomatica 1).
  bool ExecucaoAutomatica() const { return execucaoAutomatica_; }

 private:
  bool execucaoAutomatica_ = false;
};

class TnDPPreDadosSaneamentoAntigo : public report::TnDMPowerParam {
 public:
  void Executar() override;
};

}  // namespace ostrel

namespace nDPPreDadosAntigos_U {
void Inicializar();
void Finalizar();
}  // namespace nDPPreDadosAntigos_U
