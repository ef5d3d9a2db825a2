#pragma once
// The functions the work-accident communication's field expressions call by
// name (EXTERNO("NAME", [fields])), answering from nRegrasCATSST_U.h:
//   BUSCASEQUENCIACATSST(company, contract, CAT date, order)  the accident's
//       highest SEQ + 1, 1 when none;
//   HABILITARHORAATEACIDTRABFUNCCATSST(company, type, accident type, date)
//       an initial CAT of a typical accident, or of a commuting accident on
//       or after 20/07/2022 (the S-2210 rule of hrsTrabAntesAcid);
//   LIMPARHORAATEACIDTRABFUNCCATSST(company, type, accident type, date)  a
//       disease (the layout asks no hours of it);
//   HABILITARESTABEMPCAT(contract, code[, company])  the contract's eSocial
//       category is a casual worker's (2xx): the layout asks the place's
//       establishment of them whatever the place (ideLocalAcid); the company
//       defaults to the active one;
//   SUGEREESTABACID(company, contract)  the establishment of the contract's
//       latest FUNCLOCAL row.
// LEIAUTESIMPLIFICADONT062022 is the eSocial layer's
// (platform/bookkeeping/nFuncoesLeiauteESocial_U.h), registered here too.
// Whole numbers that do not parse count as 0, dates are "dd/mm/yyyy".
// Registered when the library starts, forgotten when it stops.
#include <string_view>
#include <vector>

namespace corvane {

class TnRuvFieldExpressionsCATSST {
 public:
  static const std::vector<std::string_view>& Nomes();
  static void Registrar();
  static void DesRegistrar();
};

}  // namespace corvane

namespace nRuvFieldExpressionsCATSST_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvFieldExpressionsCATSST_U
