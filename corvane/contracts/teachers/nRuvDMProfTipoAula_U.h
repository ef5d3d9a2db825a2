#pragma once
// The company's class types (PROFTIPOAULA): the kinds of class a teacher is
// paid for, each with its description and whether it is unhealthy work. The
// teacher contract rows, class values and schedules name them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its labels and the automatic code are the PROFTIPOAULA entries of
// schema/professor.tbl.
class TnRuvDMProfTipoAula : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

class TnRuvDCProfTipoAula : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProfTipoAula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProfTipoAula_U
