#pragma once
// "Processar Empresa Manualmente": the work areas' run of the transmission
// for the selected company and bookkeeping. With the monitor in use
// (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO) it is a manual run of the
// monitor; without it, unless a critical process (kinds 1 to 5) holds the
// company, the per-company processor runs the company's steps in the manual
// order (7, 8, 3, 4, 5, 6) through the step objects, without the monitor's
// rows, while it marks its critical process (1 eSocial, 2 EFD-Reinf).
// pExecucaoComSucesso tells "1" when the run went ahead, "0" when another
// process held the company.
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kMsgEmpresaEmExecucao =
    "A empresa já está sendo executada pelo aplicativo Mervik.exe ou por outro usuário. Aguarde o fim do "
    "processamento para executar novamente a operação. Conforme o volume de dados isso pode levar alguns minutos.";
inline constexpr const char* kMsgProcessamentoEmpresaConcluido =
    "Processamento da empresa para o eSocial concluído com sucesso.";

class TnRuvDPProcessarEmpresaESocial : public report::TnDMPowerParam {
 public:
  TnRuvDPProcessarEmpresaESocial();
  void CriarParametros() override;
  void Executar() override;

  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

 private:
  void ExecutarSemMonitor(int codigoEmpresa, int escrituracao);
};

// The per-company processor of a bookkeeping: the company's steps in the
// manual order through the step objects.
void ProcessarEmpresaSemMonitor(int codigoEmpresa, int escrituracao);

}  // namespace ostrel

namespace nRuvDPProcessarEmpresaESocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPProcessarEmpresaESocial_U
