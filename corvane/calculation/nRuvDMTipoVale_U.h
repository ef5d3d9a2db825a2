#pragma once
// The advance types (TIPOVALE): which pay items discount an advance's
// instalments in payroll and in a vacation receipt, how a termination
// discounts what is left, whether the advance bears income tax, and whether
// the type is a payroll loan of the worker-credit programme (eConsignado,
// TPDESC 1). Types 98 and 99 are the vacation-related ones.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// TPDESC: the discount kinds.
inline constexpr int kTpDescOutrosDescontos = 0;
inline constexpr int kTpDescEConsignado = 1;
// The eSocial rubric nature of payroll-loan discounts (eConsignado).
inline constexpr int kNaturezaRubricaEConsignado = 9253;

inline constexpr const char* kMsgEventoNaoEConsignado =
    "Para utilizar o Tipo de Desconto eConsignado os eventos informados devem estar com o \"Código Natureza da "
    "Rubrica\" 9253-Empréstimos eConsignado - Desconto.";

// The termination discount and the income-tax switch follow the discount
// kind: an eConsignado type discounts up to 35% of a termination (5) and has
// no income tax (0), both closed; back to another kind they are emptied for
// the person to choose (only when leaving eConsignado: what was typed
// before the kind stays).
inline constexpr const char* kCamposSeguemTpDesc[] = {"DESCONTARESCISAO", "POSSUIIRRF"};

class TnRuvDMTipoVale : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;

 private:
  bool EhEConsignado() const;
  void SeguirTipoDesconto();
  void LimparAoSairDoEConsignado();
  void ChecarEventosEConsignado();

  bool eraEConsignado_ = false;  // the kind before the change being handled
};

}  // namespace corvane

namespace nRuvDMTipoVale_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoVale_U
