#pragma once
// Field-expression functions on a company's eSocial layout, which the
// registries' expressions call through EXTERNO:
//   EHLEIAUTESIMPLIFICADOESOCIAL(company)              on the simplified layout (S-1.0 or later)
//   EHLEIAUTESIMPLIFICADOESOCIAL_01_02(company[, date]) on S-1.2 or later, and the date (default
//                                                       today) not before the company's valid
//                                                       competence for it (PegarDataCompetenciaValida)
//   TRANSACAOCONTRATOVAZIO(inserting, company, contract) ContratoSemAdmissaoESocial below, or
//                                                       true while inserting ("True"/"False")
//   HABILITAINDEXCAPURS1250(competence)                  the closing may exclude the S-1250
//                                                       determination (HabilitaIndExcApurS1250)
//   PEGAEXTERNALVAR(name)                                the global parameter of the user's context
//   CONFERIRVERSAOLEIAUTE(company, date | -1, version)  on that layout version or later (12: S-1.3),
//                                                       today (-1) or on the date
//   HRSTRABINTERREQUIRED(company)                        HorasTrabalhadasIntermitenteExigidas below
//   LEIAUTESIMPLIFICADONT062022(company[, date])         on the simplified layout of technical note
//                                                       06/2022; with a date, LeiauteSimplificadoNT062022NaData
// They are false for an empty company, the last one for arguments it cannot read. Units whose expressions use them
// call the registration at start-up (registering again replaces them).
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// The first day the layout S-1.2 was in force.
fw::TnData InicioLeiauteS0102();
// The first day the company is on S-1.2 or a later layout: that layout's
// start, or the configuration date that put the company on it when later;
// the zero date when the company's configuration in force is on an earlier
// layout (or it has none).
fw::TnData PegarDataCompetenciaValida(int codigoEmpresa);

void RegistrarFuncoesLeiauteESocial();

// The accident date from which the S-2210 layout of technical note 06/2022
// asks the last day worked and whether the worker left work (ultDiaTrab,
// houveAfast): 16/01/2023.
fw::TnData InicioRegrasNT062022();
// The company is on that layout and the date is on or after that day.
bool LeiauteSimplificadoNT062022NaData(int empresa, fw::TnData data);

// The tax classification whose intermittent workers' remuneration event
// carries the hours of each worked day (infoInterm/hrsTrab of S-1.3).
inline constexpr int kClassifTribHorasIntermitente = 22;
// Whether the company's eSocial configuration in force has that
// classification.
bool HorasTrabalhadasIntermitenteExigidas(int empresa);

// Whether the closing of the competence (its month) may exclude the S-1250
// determination: from the first competence of the S-1.2 layout on.
bool HabilitaIndExcApurS1250(fw::TnData compet);

// True when no eSocial transaction of the company outside the statuses 2, 5,
// 9 and 13 carries admission data (S-2200 or S-2300) of the contract: its
// eSocial registration number may still change.
bool ContratoSemAdmissaoESocial(int empresa, int contrato);

}  // namespace bookkeeping
