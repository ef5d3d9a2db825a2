#pragma once
// A process that suspended or prevented the IRRF withholding of an IRRF row
// of a lawsuit payment (FUNCPROCESSOTRABINFOPROCRET), level 1 of the
// suspension chain; its detail is the values of the process
// (TnRuvDMFuncProcessoTrabInfoValores). Valid under revenue code 593656
// only; the right is the IRRF module's and it has no menu item. The checks,
// outside the import mode: the row's own IRRF row of code 593656 (on the
// row's sequence), the framework's, a number of 17, 20 or 21 characters,
// the process in the S-1070 registry (PROCESSOJUDADM) and, when given, its
// suspension indicator (PROCESSOJUDADMINDICSUSP).
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgDigitosProcessoRet = "Quantidade de digitos informado em número do processo inválido.";
inline constexpr const char* kMsgProcessoRetSemS1070 =
    "O número do processo deve corresponder a um registro já existente na tela Processos Judiciais/Administrativos, "
    "sendo essencial que o S-1070 tenha sido previamente enviado ao eSocial.";
inline constexpr const char* kMsgSuspensaoSemS1070 =
    "O código do indicativo da suspensão deve corresponder a um registro já existente na tela Processos "
    "Judiciais/Administrativos, sendo essencial que o S-1070 tenha sido previamente enviado ao eSocial.";

class TnRuvDMFuncProcessoTrabInfoProcRet : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;

 private:
  void ChecarNumeroProcesso();
  void ChecarRegistroS1070();
};

class TnRuvDCFuncProcessoTrabInfoProcRet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoProcRet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabInfoProcRet_U
