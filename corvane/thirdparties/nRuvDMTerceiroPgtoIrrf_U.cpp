/*
 * Keeps the amount of a third party's IRRF row in whole cents by rounding at two points: when text
 * is typed into VALOR, and again just before the row is posted, which also covers values set by
 * code. The rest is left to the base module and to the facts tied to the classes at the end.
 */
#include "nRuvDMTerceiroPgtoIrrf_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTerceiroPgtoIrrf =
    FatosIrrf("TERCEIROPGTOIRRF", kCaptionTerceiroPgtoIrrf,
              "SELECT T.* FROM TERCEIROPGTOIRRF T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, T.INDRRA, "
              "T.CPF, T.DATAPGTO, T.INCIDESOCIALIRRF");
constexpr TnFatosClasse kFatosConsultaTerceiroPgtoIrrf = ConsultaIrrf(kFatosTerceiroPgtoIrrf);
}  // namespace

// ---------------------------------------------------------------- typing

bool TnRuvDMTerceiroPgtoIrrf::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // The base goes first, and a text it has already handled is not converted again.
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  // An empty or blank text is not turned into a number here: false hands it back to the caller, as
  // for any other field.
  if (!IguaisSemCaixa(campo.Nome(), "VALOR") || ApararEspacos(texto).empty()) return false;
  // The text uses the decimal comma: 1234,565 becomes 1234.57 and 10,004 becomes 10.00.
  campo.DefinirValor(payroll::ArredondarCentavos(TnDecimal::DeDigitado(texto)));
  return true;
}

// ---------------------------------------------------------------- saving

// The amount is money: a value typed or written with more places is kept
// rounded to the cent, as every other IRRF amount.
void TnRuvDMTerceiroPgtoIrrf::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnField& valor = nClientDataSet().FieldByName("VALOR");
  // An amount left null stays null instead of becoming zero.
  if (valor.EhNulo()) return;
  const TnDecimal arredondado = payroll::ArredondarCentavos(valor.ComoDecimal());
  // The field is written only when rounding changes it, so an amount already in cents, such as
  // 10.00, is not set again.
  if (arredondado != valor.ComoDecimal()) valor.DefinirValor(arredondado);
}

}  // namespace corvane

namespace nRuvDMTerceiroPgtoIrrf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMTerceiroPgtoIrrf>(corvane::kFatosTerceiroPgtoIrrf),
                                   fw::Classe<corvane::TnRuvDCTerceiroPgtoIrrf>(
                                       corvane::kFatosConsultaTerceiroPgtoIrrf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroPgtoIrrf_U
