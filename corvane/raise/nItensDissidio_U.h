#pragma once
// The items the raise's periods calculated, as one statement over the
// calculated items (CALCULOEVENTO), their apportionment (CALCULORATEIO) and
// the teachers' class types (CALCULOPROF), each item taken once at its most
// detailed (an apportioned item by its apportionment, a teacher's by class
// type), and, when asked, the entries users typed (EVENTOVARIAVEL,
// ORIGEMDADO 2) that were not calculated. Columns: CODIGOEMPRESA,
// CODIGOPERCALCULO, CODIGOFUNCCONTR, COMPLEMENTAR (null), CODIGOEVENTO,
// CODIGOOUTEMP, CODIGOCENTROCUSTO, CODIGOPROFTIPOAULA, BASEEVENTO,
// REFEREVENTO, VALOREVENTO, ORIGEMDADO, BUSCARULTVALORCALC ('0'),
// CODIGOTIPOCALC, CODIGOESTRUT; ordered by the first nine.
//
// Parameters: :pItensEmpresa, :pItensDissidio, :pItensTipo (the periods'
// calculation type; the typed entries come from any period of the raise)
// and :pItensLimite (items below it, and 5041, 5042 and 5043).
#include <string>

namespace corvane {

struct TnOpcoesItensDissidio {
  // The body of a correlated sub-select on the alias C restricting the contracts.
  std::string contratos;
  bool comDigitados = false;
  // Leaves out, per contract, the differences period of the month of its
  // complementary termination of the raise (the termination pays that month).
  bool semMesDaRescisao = false;
  // An extra condition on the pay item's structure code (alias E), " AND ..." or empty.
  std::string estrutura;
};

std::string SQLItensDissidio(const TnOpcoesItensDissidio& opcoes);

// The items of the raise's complementary terminations (RESCISAO with
// COMPLEMENTAR above 1), each joined to every differences period (type 5)
// of the company and raise; same columns, the period the joined one and
// COMPLEMENTAR the termination's; the items of structure codes 98.06.01 to
// 98.06.03 left out. Same parameters but :pItensTipo.
std::string SQLItensRescisoesDissidio(const std::string& contratos);

}  // namespace corvane
