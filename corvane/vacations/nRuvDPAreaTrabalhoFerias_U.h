#pragma once
// The vacation work area: one screen that gathers the vacation routines of
// the module (scheduling and its calculation, the lookups, receipts and
// their calculation, advances, the bank export and the vacation reports),
// each menu item opening its class or report by name (TnMenusAreaTrabFerias).
// An item whose class this host does not have answers as the menu builder
// answers any unregistered class.
#include <string>

#include "nMenusAreaTrabFeriasEnum_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaTrabalhoFerias = "Férias";
inline constexpr int kCorMenuAreaTrabalhoFerias = 11948632;  // red 0x58, green 0x52, blue 0xB6
inline constexpr const char* kDescricaoAreaTrabalhoFerias =
    "Aqui você encontra todos os processos pertinentes a rotina de Férias, Programação, Adiantamentos, Cálculo "
    "de Férias Normais e Coletivas e seus respectivos relatórios.";
// The help pages (settings): the web client's and the desktop's.
inline constexpr const char* kVariavelAjudaFeriasWeb = "TAVIREL_AJUDA_AREA_FERIAS_WEB";
inline constexpr const char* kVariavelAjudaFerias = "TAVIREL_AJUDA_AREA_FERIAS";
inline constexpr const char* kAjudaFeriasWebPadrao = "/ajuda/web/areas-de-trabalho/ferias.html";
inline constexpr const char* kAjudaFeriasPadrao = "/ajuda/areas-de-trabalho/ferias.html";

class TnRuvDPAreaTrabalhoFerias : public report::TnDMPowerParamAreaTrabalho {
 public:
  void DataModuleCreate() override;
  std::string GetTituloArea() const override { return kTituloAreaTrabalhoFerias; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoFerias; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaTrabalhoFerias; }
  std::string GetEnderecoAjuda() const override;
  void CreateMenuItems(report::TnMenu& menu) override;

  // The class or report the item opens.
  static std::string PegarNomeMenu(TnMenusAreaTrabFerias item);
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoFerias_U
