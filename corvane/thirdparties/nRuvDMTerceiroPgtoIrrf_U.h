#pragma once
// The IRRF rows of a payment to a third party (TERCEIROPGTOIRRF): one amount
// per eSocial grouping of the payment (indicator of income received in
// arrears, CPF, payment date and eSocial IRRF incidence). The services'
// recalculation writes them (platform/payroll/rules/nTerceiroPgtoServico_U.h);
// the module and its twin list and maintain them. The key of a stored row is
// fixed, the sequence is the next free one of the payment, and the amount is
// kept in cents. Its field facts are the TERCEIROPGTOIRRF entries of
// schema/terceiropgto.tbl.
#include <string_view>

#include "corvane/calculation/nFatosIrrf_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionTerceiroPgtoIrrf = "Terceiro Pgto Irrf";

class TnRuvDMTerceiroPgtoIrrf : public fw::TnDMClientDataSet {
 public:
  // An amount typed with more places is taken rounded to the cent.
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nClientDataSetBeforePost() override;
};

class TnRuvDCTerceiroPgtoIrrf : public TnRuvDCIrrf {};

}  // namespace corvane

namespace nRuvDMTerceiroPgtoIrrf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroPgtoIrrf_U
