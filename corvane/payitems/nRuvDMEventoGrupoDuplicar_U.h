#pragma once
// The groups of pay items to be duplicated (EVENTOGRUPODUPLICAR) and their
// pay items (EVENTOGRUPODUPLICARDET, a detail of the group), each recording
// the pay item it was duplicated from. The duplication itself fills
// CODIGOEVENTOORIGEM; here it is only shown. A group's deletion takes its
// pay items with it, whether or not a screen of them is open.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoGrupoDuplicarDet = "TnRuvDMEventoGrupoDuplicarDet";
inline constexpr const char* kTituloEventosGrupoDuplicar = "Eventos do Grupo de Eventos a Duplicar";

class TnRuvDMEventoGrupoDuplicar : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void CarimbarUsuarioEHora();
};

class TnRuvDCEventoGrupoDuplicar : public fw::TnDMConsulta {};

// The group's pay items; the master gives CODIGOEVENTOGRUPO.
class TnRuvDMEventoGrupoDuplicarDet : public fw::TnDMClientDataSet {
 public:
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDCEventoGrupoDuplicarDet : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEventoGrupoDuplicar_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoGrupoDuplicar_U
