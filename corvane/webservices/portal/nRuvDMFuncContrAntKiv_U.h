#pragma once
// The companion portal's staging of a worker's previous contracts: rows kept
// in memory only, with the start and end dates, the former employer's name,
// activity, regime, harmful agent and months to disregard, and the worker's
// CPF, each posted row handed on to the previous contracts
// (TnRuvDMFuncContrAnt), whose own checks and defaults run there, under the
// staged contract or, without one, the company's active contract of that
// CPF with the highest code (0 when none). Writes only through the previous
// contracts.
#include <string>

#include "corvane/frame/nRuvDMBaseCadastroKiv_U.h"

namespace corvane {

class TnRuvDMFuncContrAntKiv : public TnRuvDMBaseCadastroKiv {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL"; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  std::string PegarNomeClasseDestino() const override { return "TnRuvDMFuncContrAnt"; }
};

}  // namespace corvane

namespace nRuvDMFuncContrAntKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrAntKiv_U
