#pragma once
// The price of one meal of a type at a supplier from a date on
// (REFEICAOVALOROUTEMP); the meal quantities take the price in force on the
// day. Shown with the company's meal-voucher switch (gUtilRefeicao).
#include "nRuvDMConsultaVale_U.h"

namespace corvane {

// Its supplier, type and price rules are the REFEICAOVALOROUTEMP entries of
// schema/vouchers.tbl.
class TnRuvDMRefeicaoValorOutEmp : public fw::TnDMClientDataSet {};

class TnRuvDCRefeicaoValorOutEmp : public TnDMConsultaChave {};

}  // namespace corvane

namespace nRuvDMRefeicaoValorOutEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoValorOutEmp_U
