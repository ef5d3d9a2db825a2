#pragma once
// Writers of two events of an employee's bond, layout S-1.3:
//   S-2298 evtReintegr  key CODIGOFUNCCONTR: the contract's reinstatement
//                       (FUNCCONTRREINTEGRACAO): its kind (TIPOREINTEGRACAO),
//                       the court process of kind 1 (NUMEROPROCESSO, 20
//                       digits with the national check), the amnesty law of
//                       kind 2 (LEIANISTIA, 5 to 13 characters), the return
//                       (DATARETORNO: after the dismissal, not more than 30
//                       days after today) and the financial effects
//                       (DATAEFEITO: after the dismissal, not after the
//                       return). The dismissal is the contract's normal
//                       termination (RESCISAO, else the copy a standing
//                       reinstatement parked it in, RESCISAOREINT).
//   S-2231 evtCessao    the generic key rows (ESOCIALDADOS) CODIGOFUNCCONTR,
//                       DATAAFAST and SEQ of a leave (AFASTAMENTO) whose
//                       situation's eSocial motive is 14 (cessão): iniCessao
//                       with the cessionary's CNPJ (CNPJCESSAO, another than
//                       the employer's establishments') and respRemun "S"
//                       when the burden is the cedent's (ONUSCESSAO 1 or 3),
//                       or, once an S-2231 of the leave is processed, the
//                       end (fimCessao, DATATERMINO).
// A value the layout needs that the rows lack is an EnGeracaoXML naming
// company, event and table.column; a contract without the row has nothing to
// send (an empty event). They register with TnRegistroEscritoresEvento when
// the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

inline constexpr const char* kEventoReintegracao = "S-2298";
inline constexpr const char* kEventoCessao = "S-2231";

TnEventoGerado EscreverS2298(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2231(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
