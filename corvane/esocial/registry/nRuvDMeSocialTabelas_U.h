#pragma once
// The small eSocial reference tables, each an editing module and its lookup
// twin: termination and leave motives, the banks of the eSocial table, the
// descriptions of the XML's fields and values, the company-history kinds
// and the eSocial events they give, and the two tables of the phases (the
// initial events generated per company, and the calendar of the phases).
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

class TnRuvDMeSocialMotivoDeslig : public fw::TnDMClientDataSet {};
class TnRuvDCeSocialMotivoDeslig : public fw::TnDMConsulta {};
class TnRuvDMESOCIALMOTIVOAFASTAMENTO : public fw::TnDMClientDataSet {};
class TnRuvDCESOCIALMOTIVOAFASTAMENTO : public fw::TnDMConsulta {};
class TnRuvDMBANCOSESOCIAL : public fw::TnDMClientDataSet {};
class TnRuvDCBANCOSESOCIAL : public fw::TnDMConsulta {};
class TnRuvDMESocialCampoDescricao : public fw::TnDMClientDataSet {};
class TnRuvDCESocialCampoDescricao : public fw::TnDMConsulta {};
class TnRuvDMESocialValorDescricao : public fw::TnDMClientDataSet {};
class TnRuvDCESocialValorDescricao : public fw::TnDMConsulta {};
class TnRuvDMeSocialLTipoEventoHISTEMP : public fw::TnDMClientDataSet {};
class TnRuvDCeSocialLTipoEventoHISTEMP : public fw::TnDMConsulta {};
class TnRuvDMFaseamentoeSocial : public fw::TnDMClientDataSet {};
// Read only as every twin, yet it answers as an editing module: the
// transaction registry opens it by kind to reset the initial events.
class TnRuvDCFaseamentoeSocial : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
};
class TnRuvDMeSocialFaseamento : public fw::TnDMClientDataSet {};
class TnRuvDCeSocialFaseamento : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMeSocialTabelas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTabelas_U
