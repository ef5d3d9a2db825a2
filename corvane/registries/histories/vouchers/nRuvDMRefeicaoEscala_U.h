#pragma once
// The meal scales (REFEICAOESCALA): how many meals of which type and
// supplier a contract bound to the scale receives; their lines are the
// detail TnRuvDMRefeicaoEscalaDet, edited under the scale. Shown with the
// company's meal-voucher switch (gUtilRefeicao).
#include "nRuvDMConsultaVale_U.h"

namespace corvane {

inline constexpr const char* kClasseRefeicaoEscala = "TnRuvDMRefeicaoEscala";

class TnRuvDMRefeicaoEscala : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCRefeicaoEscala : public TnDMConsultaChave {};

}  // namespace corvane

namespace nRuvDMRefeicaoEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoEscala_U
