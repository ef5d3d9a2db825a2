#pragma once
// An intermittent receipt calculated from the command line (`tavirel calc
// --intermittent CONTRACT:CONVOCATION[:MM/AAAA]`): the receipt screen's
// "Calcular Intermitente" (F9) pressed on the company's receipt of that
// contract, convocation and competence (the convocation's one receipt when
// no competence is given; calculation type and sequence 1), then the items
// the calculation wrote (INTERMITENTEEVENTO, those with a value, the
// totalisers among them) shown as a vacation receipt's: the one contract's
// text, or its JSON object {"contract", "items", "warnings"}.
#include <iosfwd>

#include "nSaidaCalculo_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnChaveReciboIntermitente;

inline constexpr const char* kClasseReciboIntermitenteModulo = "TnRuvDMReciboIntermitente";
inline constexpr const char* kAcaoCalcularIntermitenteModulo = "CalcularIntermitente";

// The receipt's whole key: the competence given, or the convocation's one
// receipt. EnCalculoFolha naming the receipt when there is none, and the
// competences to choose from when the convocation has several.
TnChaveReciboIntermitente ChaveDoIntermitentePedido(fw::TnDMConexao& conexao, int empresa,
                                                    const TnIntermitentePedido& pedido);

// Presses the button on the receipt and prints its items to `saida`: 0
// done. The module's refusals and questions reach the caller as they reach
// the receipt's form.
int CalcularIntermitentePedido(fw::TnContextoHost& contexto, int empresa, const TnIntermitentePedido& pedido, bool json,
                               std::ostream& saida);

}  // namespace payroll
