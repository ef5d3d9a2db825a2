#pragma once
// Step 4 of the monitor, eSocial only: for one company, the registry rows
// whose event falls due on a date get their eSocial flags, by four
// controllers run in order, each in its own transaction 1: the experience
// contracts whose extension (admission + experience days - 1, moved to its
// working day) has come, the notices that have started, the leaves that
// have ended, and the dependants whose income-tax dependency ended. Each
// row flagged also has its alteration (operation 2) recorded, in the same
// transaction, with the event the layer gives its table (none: nothing).
// Contracts and leaves are looked at within 15 days of the date; one due
// earlier and never flagged is passed over with a detail-log line naming
// it. Registered with the step factory for code 4; the four controllers
// are also processes by their names (pCodigoEmpresa) for the transaction
// registry's test utility.
#include <memory>
#include <string>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

class TneSocialControleContratoExperiencia {
 public:
  int FCodigoEmpresa = 0;
  void Processar();
  // The contracts flagged by the last run, each followed by ";".
  const std::string& Contratos() const { return FContratos; }

 private:
  std::unique_ptr<fw::TnClientDataSet> FCurDados;
  std::string FContratos;
};

class TneSocialControleAvisoPrevioFuturo {
 public:
  int FCodigoEmpresa = 0;
  void Processar();
};

class TneSocialControleAfastamento {
 public:
  int FCodigoEmpresa = 0;
  void Processar();
};

class TneSocialControleDependenteEhDependenteIR {
 public:
  int FCodigoEmpresa = 0;
  void Processar();

 private:
  std::unique_ptr<fw::TnClientDataSet> FCurDados;
};

class TnGeracaoTransacaoAutomatica : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnGeracaoTransacaoAutomatica();
  ~TnGeracaoTransacaoAutomatica() override;
  void Processar() override;

 private:
  std::unique_ptr<TneSocialControleContratoExperiencia> FControleContratoExperiencia;
  std::unique_ptr<TneSocialControleAvisoPrevioFuturo> FControleAvisoPrevioFuturo;
  std::unique_ptr<TneSocialControleAfastamento> FControleAfastamento;
  std::unique_ptr<TneSocialControleDependenteEhDependenteIR> FControleDependenteEhDependenteIR;
};

}  // namespace ostrel

namespace nGeracaoTransacaoAutomatica_U {
void Inicializar();
void Finalizar();
}  // namespace nGeracaoTransacaoAutomatica_U
