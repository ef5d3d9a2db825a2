#pragma once
// The companion portal's staging of a worker's complementary personal data:
// rows kept in memory only, with the complementary data's fields and the
// worker's CPF, each posted row handed on to the complementary data
// (TnRuvDMFuncCompl), whose own checks run there, under the contract the
// staged code or CPF gives (PegarContratoPorCPF). Writes only through the
// complementary data.
#include <string>

#include "corvane/frame/nRuvDMBaseCadastroKiv_U.h"

namespace corvane {

class TnRuvDMFuncComplKiv : public TnRuvDMBaseCadastroKiv {
 public:
  // The staged rows are in memory: only the company selects them.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  std::string PegarNomeClasseDestino() const override { return "TnRuvDMFuncCompl"; }
};

}  // namespace corvane

namespace nRuvDMFuncComplKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncComplKiv_U
