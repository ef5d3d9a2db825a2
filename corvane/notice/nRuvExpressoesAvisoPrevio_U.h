#pragma once
// The functions the notice's field definitions call by name (EXTERNO("NAME",
// [fields])), with the field values as texts. Each answers what the
// termination and notice base derives for the same row as it is typed
// (corvane/terminations/nRuvDmRescisaoBase_U, nRuvSControleAvisoPrevio_U): the same
// rule, read from the arguments instead of the module's cursors. Integer
// arguments read 0 when empty or not numeric, dates no date; "no value"
// (null) leaves the field as it is.
//
// Every build (enablings and visibility):
//   VERIFICATIPODEMISSAO(cause, kind)       the cause's kind of dismissal is not `kind`
//       (0 by the employer, 1 the worker's resignation or the agreement, 2
//       other): DISPENSAAVPREVIO opens with kind 0, NOVOEMPREGOAVPREVIO with 1;
//       an empty or unknown cause is kind 2 (both open)
//   HABILITADIASAVISOINDENIZADO(company, contract, DATARESC, cause, 0, 1,
//       AVISOPREVIO, DISPENSAAVPREVIO, NOVOEMPREGOAVPREVIO)
//                                            the indemnified days can be typed; false
//       without contract or cause
//   HABILITADIASAVISOREAVIDO(company, contract, DATARESC, cause, 2, 3, AVISOPREVIO)
//                                            the "reavido" days can be typed; false
//       without contract or cause
//   HABILITACAMPOSAVISOPREVIO(company, contract, DATARESC, cause, up to a year,
//       more than a year)                    the cause's yes/no column of the pair
//       (kColunasCausaAvisoPrevio: 4/5 stability, 6/7 salary balance, 8/9
//       bonus) for the service at DATARESC is 1; false without cause
//   CONTROLEHOMOLOGACAO(company, contract, DATARESC, DIASAVINDEN)
//                                            the homologation can be typed: the
//       union convention's limit of months is reached; true (the definition
//       stands) without contract, date, union or limit
//   HABILITADIASAVISOPREVIOPROPORCIONAL(cause)
//                                            the cause pays the proportional notice
//       apart (AVISOPREVIOPROP 1); false without cause
//   HABILITAPENSAOALIMENTICIA(company, contract)
//                                            the contract pays a judicial alimony
//       (PENSAOJUD): only then is its percentage typed; false without contract
//   HABILITAPROCESSOTRABALHISTA(cause)       the cause names a labour lawsuit
//       (contractual grouping); false without cause
//   EHLEIAUTESIMPLIFICADOESOCIAL_01_01(company)
//                                            the company is on the simplified eSocial
//       layout S-1.1; false without company
//   AVISOPREVIOESOCIALENVIADO(DATAAVPREVIO, INICIOCONTAGEM)
//                                            ENVIOUAVISOPREVIOESOCIAL: "1" once the
//       notice's counting has started (AvisoPrevioEnviadoESocial), else "0"
//
// Web build (values; no value when a needed argument is empty):
//   PEGARVALORCAUSADEMISSAO(cause, "FLD_COLUMN")  the cause's column (CAUSADEMISSAO)
//   FAVPEGARVALORTIPOAFASTSEFIP(cause, 11, TIPORESCISAO)
//                                            the cause's SEFIP code, "V3" for kind 4
//   FAVPEGARVALORDATARESC(AVISOPREVIO, DIASAVISOTRAB, INICIOCONTAGEM, DATAAVPREVIO)
//                                            the termination date the notice gives
//   FAVPEGARVALORDIASAVISOTRAB, FAVPEGARVALORDIASAVINDEN, FAVPEGARVALORDIASAVREAV
//       with the fourteen notice arguments (company, contract, DISPENSAAVPREVIO,
//       cause, NOVOEMPREGOAVPREVIO, DIASAVISOTRAB, DIASAVINDEN, DIASAVREAV,
//       TIPORESCISAO, INICIOCONTAGEM, AVISOPREVIO, DATAAVPREVIO, reference date,
//       TIPOAFASTSEFIP; the definitions pass 0 for the two typed day counts and
//       DATAAVPREVIO as the reference date)
//                                            the suggested days split by notice kind;
//       no value without contract, cause or notice date, or for a
//       complementary kind (TIPORESCISAO above 1)
//   FAVPEGARVALORDATAFINALAV(DIASAVINDEN, DIASAVISOTRAB, DIASAVREAV, INICIOCONTAGEM,
//       DATAAVPREVIO)                        the notice's last day
//   PEGARDATAPGTORESC(company, contract, AVISOPREVIO, TIPORESCISAO,
//       CODIGOPERCALCULO, DATARESC)          the suggested payment date
//   PEGARFGTSMESANT(company, contract, AVISOPREVIO, TIPORESCISAO, cause, DATARESC)
//                                            how a notice collects the previous
//       month's FGTS: 1, the monthly collection
//   PEGARSALARIOFINAL(company, contract, DATARESC)  the contractual salary at the date
//   PEGARDIASTRAB(company, contract, AVISOPREVIO, TIPORESCISAO, cause, DATARESC,
//       CUMPRIUJORNADAINTEGRALSEMAFAST, JORNADATRABSABCOMPENSEMAFAST)
//                                            the worked days of the month
//   PEGARSALDOFGTS(company, contract, TIPORESCISAO, cause, DATARESC)
//                                            the FGTS balance of a cause issuing
//       the GRFC; no value otherwise
//   PEGARVALORFUNCCONTRATO(company, contract, "FLD_COLUMN")  the contract's column
//
// Web build, the termination's fields:
//   PEGARDATAAVISO(DATAAVPREVIO, days, DIASAVISOTRAB, INICIOCONTAGEM)
//                                            the end date of that part of the
//       notice as the screen shows it (TextoDataFinalAviso); no value below a day
//   HABILITADIASESTABIL(company, contract, cause, DATARESC)
//                                            the cause pays the stability for the
//       service at DATARESC; false without contract or cause
//   PEGARESTABILIDADE(company, contract, TIPORESCISAO, cause, DATARESC)
//                                            the stability days up to the end of the
//       worker's stability (DiasEstabilidadeRescisao), 0 when the cause pays
//       none; no value for a complementary kind or a missing argument
// FUNCTIMESTAMPADD (platform/payroll/nFuncoesFerias_U) adds the year.
//
// Registered at the library's start-up, removed at its shut-down.
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDmRescisaoBase;

// The notice has reached the eSocial (ENVIOUAVISOPREVIOESOCIAL "1"): its
// date is filled and its counting has started by `hoje`: on the notice's
// own day (INICIOCONTAGEM "1") or on the day after it ("2"). Any other
// counting start, or no date, is a notice yet to come.
bool AvisoPrevioEnviadoESocial(fw::TnData dataAviso, std::string_view inicioContagem, fw::TnData hoje);

// A value expression the web build gives a notice field; it reads the
// fields it needs and gives no value until they are filled.
struct TnExpressaoWebAvisoPrevio {
  const char* campo;
  const char* expressao;
  bool forcar;  // the value is the expression's alone (SALDOFGTS's only proposes it)
};
// The notice's last day, computed by the server as the clerk types (the
// desktop shows its own display beside DIASAVREAV).
inline constexpr const char* kExpressaoDataFinalAvisoWeb =
    "IF(NOT(VAZIO(DATAAVPREVIO)), EXTERNO(\"FAVPEGARVALORDATAFINALAV\", [DIASAVINDEN, DIASAVISOTRAB, DIASAVREAV, "
    "INICIOCONTAGEM, DATAAVPREVIO]), )";

// In the order they are given.
extern const TnExpressaoWebAvisoPrevio kExpressoesWebAvisoPrevio[13];

// The notice date's enabling: closed for a notice of absence or
// dispensation (kind 3). Given by the module, not by the table's entry:
// the lookups over FUNCAVISOPREVIO show the date without the notice kind.
extern const char* const kHabilitaDataAvisoPrevio;

// Called first in the notice module's DepoisConfigurar. In every build the
// notice date gets its enabling (kHabilitaDataAvisoPrevio) and the fields
// whose value is always their expression's (INICIOCONTAGEM forced to "2"
// for an indemnified notice, ENVIOUAVISOPREVIOESOCIAL) get it forced.
// In the web build the server also computes the notice's fields as they
// are typed (kExpressoesWebAvisoPrevio; the day fields keep the enablings
// of their definitions, the same rule as the other builds):
// the worked days and the counting start stay the clerk's to type,
// FGTSMESANT defaults to "1" and opens unless the instance is the
// collective template, SALFINAL is closed, and "Data Final do Aviso Prévio"
// (DATAFINALAVWEB) is shown and follows its expression.
void ConfigurarExpressoesWebAvisoPrevio(TnRuvDmRescisaoBase& dm);

}  // namespace corvane

namespace nRuvExpressoesAvisoPrevio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvExpressoesAvisoPrevio_U
