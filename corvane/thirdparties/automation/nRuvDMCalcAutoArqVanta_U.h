#pragma once
// The documents an automated payroll run produced for delivery through the
// document portal (CALCAUTOARQVANTA), one per configuration, company,
// establishment, competence, step and report. The runs write them; the
// person may switch a document's automatic delivery (ENVIAAUT). Its field
// facts are the CALCAUTOARQVANTA entries of schema/calcautoexec.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCalcAutoArqVanta : public fw::TnDMClientDataSet {};

class TnRuvDCCalcAutoArqVanta : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCalcAutoArqVanta_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalcAutoArqVanta_U
