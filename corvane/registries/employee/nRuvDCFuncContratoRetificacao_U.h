#pragma once
// The lookup of the retification of registration data: every contract of
// the selected company, terminated ones too, by company and contract code,
// with its person's head fields (name, CPF, birth, PIS, social name,
// nickname), read only. Its menu item keeps a right of its own.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncContratoRetificacao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  // The retification's view declares no key.
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDCFuncContratoRetificacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncContratoRetificacao_U
