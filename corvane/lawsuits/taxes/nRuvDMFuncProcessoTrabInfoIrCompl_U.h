#pragma once
// The date of a serious illness attested by a medical report, of a worker
// of a lawsuit payment (FUNCPROCESSOTRABINFOIRCOMPL); the right is the
// payment module's. The checks, after the framework's, in order: the
// payment's month must come from the first valid competence of the
// company's configured layout on; the company must be configured on S-1.2
// or later; the date from 01/01/1900 on (an empty date is before); from
// layout version 12 its month not after the payment's.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgPagamentoAposLeiaute = "Data de pagamento deve ser maior que 12/2023";
inline constexpr const char* kMsgSoLeiaute12 = "Alteração se aplica apenas ao leiaute 1.2 do eSocial";
inline constexpr const char* kMsgLaudoAntes1900 = "Não é permitido data inferior a 01/01/1900.";
inline constexpr const char* kMsgLaudoAposPagamento = "Não é permitido data superior a Competência do Pagamento.";

class TnRuvDMFuncProcessoTrabInfoIrCompl : public TnDMTributoProcTrab {
 public:
  void ValidarDado() override;
};

class TnRuvDCFuncProcessoTrabInfoIrCompl : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoIrCompl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabInfoIrCompl_U
