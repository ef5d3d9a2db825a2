#pragma once
// The judicial and administrative processes a contract is bound to
// (FUNCPROCESSO): each binding names a process of the company, the scope of
// its decision and the period it covers, which must be the process's own
// validity when the process has one.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncProcesso = "TnRuvDMFuncProcesso";

inline constexpr const char* kMsgDataInicialValidadeProcesso =
    "A data inicial deve ser igual a data inicial de validade do processo informado.";
inline constexpr const char* kMsgDataFinalValidadeProcesso =
    "A data final deve ser igual a data final de validade do processo informado.";
inline constexpr const char* kMsgAbrangenciaLeiauteSimplificado =
    "As Abrangências de Decisão válidas para o eSocial são os códigos 1 e 2 . Revise!";

// Under the simplified eSocial layout a decision binds only the income tax
// (1) and the worker's social contributions (2): any other scope is refused.
void ChecarAbrangenciaDecisaoLeiaute(const fw::TnField& abrangencia);

class TnRuvDMFuncProcesso : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;

 private:
  void ChecarValidadeProcesso();
};

class TnRuvDCFuncProcesso : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMFuncProcesso_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcesso_U
