#pragma once
// What the termination's checks ask of the payroll before a termination is
// saved: whether the notice is worked, whether the notice falls inside a
// stability period of the contract, whether the dismissal falls in the 30
// days before the union's base date, the competence of a calculation period,
// the worker's eSocial category and the start of the eSocial simplified
// production environment. They read the current context's connection.
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// AVISOPREVIO: 1 "Trabalhado", 2 "Indenizado", 3 "Ausência/Dispensa",
// 4 "Trabalhado Parcial".
inline constexpr int kAvisoTrabalhado = 1;
inline constexpr int kAvisoIndenizado = 2;
inline constexpr int kAvisoAusenciaDispensa = 3;
inline constexpr int kAvisoTrabalhadoParcial = 4;

// A notice the worker works, whole or in part.
bool VerificarAvisoPrevioTrabalhado(int avisoPrevio);

// The contract codes of a list ("51,52" or "51;52"); blanks and anything
// that is no number are left out.
std::vector<int> ContratosDaLista(std::string_view contratos);

// Whether a stability period of one of the contracts (FUNCESTABIL, from
// DATAINICIAL to DATAFINAL) shares a day with the notice from `inicio` to
// `fim`, both counted. False without a notice start.
bool VerificarDataExistenteEmAfastamento(int empresa, std::string_view contratos, fw::TnData inicio, fw::TnData fim);

// The last day of the contract the dismissal counts by: the termination
// date (or, without it, the last worked day of the notice) plus the
// indemnified notice days, which count as service (CLT art. 487 §1).
fw::TnData DataProjetadaDesligamento(fw::TnData dataAviso, fw::TnData dataResc, int diasAvInden, int diasAvisoTrab);

// The union's base date that follows `fim`: the day and month of the
// effect start (SINDDISSIDIO.DATABASECALC) of its latest collective
// agreement started on or before `fim`, in the first year that puts it
// after `fim`. The zero date for a union without agreements.
fw::TnData ProximaDataBaseSindicato(int codigoSind, fw::TnData fim);

// Whether one of the contracts is dismissed in the 30 days before its
// union's base date (Lei 7.238/1984 art. 9): the projected end
// (DataProjetadaDesligamento) falls from 30 days to one day before the next
// base date of the union the contract belongs to at the termination date.
bool VerificarDataExistenteDissidioColetivo(int empresa, fw::TnData dataAviso, fw::TnData dataResc, int avisoPrevio,
                                            int diasAvInden, int diasAvisoTrab, std::string_view contratos);

// The competence (PERIODOCALCULO.COMPET) of a calculation period; the zero
// date when the period is not there.
fw::TnData PegarCompetPeriodoCalculo(int empresa, int codigoPerCalculo);

// The contract's eSocial category (FUNCCONTRATO.CATEGESOCIAL); 0 when the
// contract or its category is missing.
int PegarCategoriaeSocialFunc(int empresa, int contrato);

// The start of the eSocial simplified layout's production environment
// (S-1.0), from which the dismissal reasons it retired are no longer valid.
fw::TnData DataAmbienteProducaoSimplificado();

}  // namespace payroll
