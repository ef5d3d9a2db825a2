#pragma once
// The notes of a lawsuit contract (PROCTRABOBSERVACOES), the contract form's
// page "Observações"; the right is the lawsuit header's.
// The field rules are the PROCTRABOBSERVACOES entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

class TnRuvDMProcTrabObservacoes : public TnDMDetalheContratoProcTrab {
};

class TnRuvDCProcTrabObservacoes : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProcTrabObservacoes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabObservacoes_U
