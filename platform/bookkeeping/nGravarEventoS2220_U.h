#pragma once
// The medical-examination events, layout S-1.3, built from the examination
// row (FUNCEXAMEMED, key CODIGOFUNCCONTR, CODIGOEXAMEMED and DATAEXAME), its
// examination's type (EXAMEMEDICO.TIPOEXAMEMED), the contract's registration
// number and the person's CPF. Both writers register with
// TnRegistroEscritoresEvento when the library loads.
//
// S-2220 (evtMonit), the occupational health certificate of the types 1 to
// 5 and 8: tpExameOcup by the type (nExamesMedicosESocial_U.h), aso with
// dtAso (DATAEXAME), resAso (RESULTADOASO, when typed), one exame per row of
// FUNCEXAMEMEDCOMPLEM in sequence order (dtExm, procRealizado as four
// digits, obsProc, ordExame, indResult when typed) and the issuing doctor
// (CORPOCLINICO: nmMed, nrCRM and ufCRM of a CRM). respMonit, optional in the
// schema, is left out: no registry keeps the council state of the PCMSO
// responsible.
//
// S-2221 (evtToxic), the toxicological types 6, 7, 10 and 11: dtExame,
// cnpjLab (CNPJLAB in digits), codSeqExame (CODIGOEXAMETOXICOLOGICO, two
// letters and nine digits) and the doctor's name, CRM and state.
//
// A type that records the other event, or type 9, is refused naming the
// type: the examination module hands the layer the event of the type.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS2220(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2221(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
