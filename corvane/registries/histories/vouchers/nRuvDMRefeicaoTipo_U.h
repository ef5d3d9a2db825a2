#pragma once
// The meal types of the meal voucher (REFEICAOTIPO): lunch, dinner,
// breakfast... that the suppliers' prices and the meal scales name. Shown
// with the company's meal-voucher switch (gUtilRefeicao).
#include "nRuvDMConsultaVale_U.h"

namespace corvane {

// Its code and description rules are the REFEICAOTIPO entries of
// schema/vouchers.tbl.
class TnRuvDMRefeicaoTipo : public fw::TnDMClientDataSet {};

class TnRuvDCRefeicaoTipo : public TnDMConsultaChave {};

}  // namespace corvane

namespace nRuvDMRefeicaoTipo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoTipo_U
