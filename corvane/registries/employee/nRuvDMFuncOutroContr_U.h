#pragma once
// A worker's other employment contracts (FUNCOUTROCONTR), whose INSS (and
// IRRF) bases count with this contract's: another contract of this system,
// in any company, calculated in its order among the companies, or one
// outside it, of which the employer's name, inscription and the worker's
// eSocial category are kept. Each takes the next SEQ of its contract; no
// two share a calculation order.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

// TIPOOUTRO.
inline constexpr int kOutroContratoForaTavirel = 2;
// TIPOINSCR of a contract outside this system.
inline constexpr int kInscricaoOutroCPF = 1;
inline constexpr int kInscricaoOutroCNPJ = 2;

class TnRuvDMFuncOutroContr : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ValidarDado() override;
  void DepoisConfigurar() override;

 private:
  void ChecarProprioContrato();
  void ChecarInscricao();
  void ChecarOrdemCalculo();
};

// The other contracts with the names of both contracts' workers.
class TnRuvDCFuncOutroContr : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncOutroContr_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncOutroContr_U
