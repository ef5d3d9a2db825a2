#pragma once
// The work-accident communication, layout S-1.3 (evtCAT), built from the
// CAT row (FUNCCATSST, key CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ and
// TIPOCAT), the contract's registration number and the person's CPF, the
// place's establishment (ESTAB) or other company (OUTRAEMPRESA), the street
// type's abbreviation, the municipality's IBGE code, the state's country and
// the issuing doctor (CORPOCLINICO). Registers with
// TnRegistroEscritoresEvento when the library loads.
//
// cat: dtAcid (a reopening's or a death communication's is the accident's
// initial CAT's, sequence 1), tpAcid, hrAcid and hrsTrabAntesAcid as HHMM
// (left out for a disease), tpCat, indCatObito and indComunPolicia as S/N,
// dtObito, codSitGeradora (the disease's or the accident's situation),
// iniciatCAT, obsCAT, ultDiaTrab and, for an accident on or after
// 16/01/2023, houveAfast. localAcidente: tpLocal, dscLocal, tpLograd, the
// street (required; nrLograd "S/N" without a number), complement, district,
// cep in digits and codMunic and uf but abroad (place 2: pais, the state's
// country in eSocial table 06, and codPostal); ideLocalAcid, with the
// inscription of the establishment (ESTABACID) or, for place 3, of the
// other company, when the employer is a CNPJ and the place 1 or 3, or the
// worker's category is a casual worker's (2xx) and the accident on or after
// 16/01/2023. parteAtingida, agenteCausador, atestado with its emitente
// (nmEmit, ideOC 1 CRM, 2 CRO, 3 RMS, nrOC, ufOC for CRM and CRO).
//
// catOrigem, for a reopening or a death communication (types 2 and 3): the
// receipt of the accident's latest processed S-2210 (STATUS 8 or 15) of a
// lower sequence. Without one the event is not generated: the CAT it
// reopens must be processed first.
#include <cstdint>
#include <string>

#include "nControleXMLeSocial_U.h"

namespace fw {
class TnDMConexao;
class TnData;
}  // namespace fw

namespace bookkeeping {

inline constexpr const char* kEventoCAT = "S-2210";
inline constexpr const char* kMsgCATAnteriorNaoProcessada =
    "A CAT anterior deste acidente ainda não foi processada pelo eSocial; envie-a antes desta";

// The receipt of the accident's latest processed S-2210 of a sequence below
// `seq` (the CAT a reopening or death communication refers to); empty when
// none was processed.
std::string ReciboCATAnterior(fw::TnDMConexao& conexao, int empresa, int contrato, const fw::TnData& dataCat,
                              int acidente, int seq);

TnEventoGerado EscreverS2210(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
