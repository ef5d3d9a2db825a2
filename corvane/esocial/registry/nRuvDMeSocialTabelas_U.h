#pragma once
// The small eSocial reference tables, each an editing module and its lookup
// twin: termination and leave motives, the banks of the eSocial table, the
// descriptions of the XML's fields and values, the company-history kinds
// and the eSocial events they give, and the two tables of the phases (the
// initial events generated per company, and the calendar of the phases).
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

using namespace fw;

class TnRuvDMeSocialMotivoDeslig : public TnDMClientDataSet {};
class TnRuvDCeSocialMotivoDeslig : public TnDMConsulta {};
class TnRuvDMESOCIALMOTIVOAFASTAMENTO : public TnDMClientDataSet {};
class TnRuvDCESOCIALMOTIVOAFASTAMENTO : public TnDMConsulta {};
class TnRuvDMBANCOSESOCIAL : public TnDMClientDataSet {};
class TnRuvDCBANCOSESOCIAL : public TnDMConsulta {};
class TnRuvDMESocialCampoDescricao : public TnDMClientDataSet {};
class TnRuvDCESocialCampoDescricao : public TnDMConsulta {};
class TnRuvDMESocialValorDescricao : public TnDMClientDataSet {};
class TnRuvDCESocialValorDescricao : public TnDMConsulta {};
class TnRuvDMeSocialLTipoEventoHISTEMP : public TnDMClientDataSet {};
class TnRuvDCeSocialLTipoEventoHISTEMP : public TnDMConsulta {};
class TnRuvDMFaseamentoeSocial : public TnDMClientDataSet {};
// Read only as every twin, yet it answers as an editing module: the
// transaction registry opens it by kind to reset the initial events.
class TnRuvDCFaseamentoeSocial : public TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return kTipoClasseCadastro; }
};
class TnRuvDMeSocialFaseamento : public TnDMClientDataSet {};
class TnRuvDCeSocialFaseamento : public TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMeSocialTabelas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTabelas_U
