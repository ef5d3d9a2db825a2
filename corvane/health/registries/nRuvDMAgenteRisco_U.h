#pragma once
// The company-independent reference registries of risk agents (AGENTERISCO:
// code 1 to 9999, kind of agent and of risk, detail), work activities
// (ATIVTRABALHO: code 1 to 999999999, its detail; who typed it and when),
// units of measure of an agent's intensity (DOSEUNIDMEDIDAAGENTE, the
// official values of the S-2240 layout) and diseases (CID, the user's own
// codes). Their value lists, ranges and messages are the entries of
// corvane/health/schema/cadastros.tbl; no stored key can be changed.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMAgenteRisco : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDCAgenteRisco : public fw::TnDMConsulta {};

class TnRuvDMAtivTrabalho : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  // A new or changed row: the user and the time; always typed (2).
  void ConfigurarAutoValor(fw::TnField* campo) override;
};
class TnRuvDCAtivTrabalho : public fw::TnDMConsulta {};

class TnRuvDMDOSEUNIDMEDIDAAGENTE : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDCDOSEUNIDMEDIDAAGENTE : public fw::TnDMConsulta {};

class TnRuvDMCID : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDCCID : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAgenteRisco_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAgenteRisco_U
