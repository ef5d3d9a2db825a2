#pragma once
// The bases and withholdings of an outside contract of a person with
// multiple links per range of competences (MULTVINCFORATAVIRELBASE): INSS
// and IRRF bases and what was withheld, monthly, on vacations and on the
// 13th salary, and profit sharing. A detail of the outside contract
// (nRuvDMMultiploVinculoForaTavirel_U): its ranges lie within the
// contract's validity and do not overlap. COMPETINICIALOLD and
// COMPETFINALOLD hold the competences as last saved, so that an edited
// range is not compared with itself.
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kCaptionMultVincForaTavirelBase = "Múltiplos Vínculos Fora Tavirel Base";

class TnRuvDMMultVincForaTavirelBase : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  // The outside contract's end: the open contract's, else the stored one's
  // (zero when open-ended or missing).
  fw::TnData DataFinalDoContrato() const;
  void GuardarCompetenciasSalvas();

  bool repostando_ = false;
};

// Answers object type 1, as an editing module does.
class TnRuvDCMultVincForaTavirelBase : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return 1; }
  void DepoisConfigurar() override;
};

// COMPETINICIALOLD and COMPETFINALOLD are the module's own: no screen shows
// them.
void OcultarCompetenciasSalvas(fw::TnDMClientDataSet& dm);

}  // namespace corvane

namespace nRuvDMMultVincForaTavirelBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMultVincForaTavirelBase_U
