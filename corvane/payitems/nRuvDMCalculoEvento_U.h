#pragma once
// The calculated pay items of a period (CALCULOEVENTO): per company, period,
// contract and pay item, the base, reference and value the calculation
// engine wrote, which a person may correct or add to and an import may
// write. A row saved here stops being the engine's: it becomes typed
// (origin 2), or imported (3) while the module imports, stamped with the
// user and the moment.
//
// It opens on its own from the utilities menu, and as the "Eventos" detail
// of the per-contract period record (instance suffix "_FichaFin"); either
// way under that record's right, which this class borrows by name. The
// cloud twin does the same for the cloud version of the record.
#include <cstdint>
#include <string>

#include "nRuvDMResultadoEventoBase_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoEvento = "Cálculo de Eventos";
inline constexpr const char* kCaptionConsultaCalculoEvento = "Eventos Referentes ao Cálculo da Folha";
// The twin's description column and its alternative order.
inline constexpr const char* kLegendaDescricaoEvento = "Descrição";
inline constexpr const char* kOrdemNome = "Nome";
// The per-contract period records whose actions' rights the two editing
// classes check ("act" + these).
inline constexpr const char* kClasseFuncPerCalculo = "TnRuvDMFuncPerCalculo";
inline constexpr const char* kClasseFuncPerCalculoCloud = "TnRuvDMFuncPerCalculoCloud";
// The instance suffix of the module as the record's detail, which the
// processes that recalculate refresh by class name.
inline constexpr const char* kSufixoFichaFinanceira = "_FichaFin";

class TnRuvDMCalculoEvento : public TnRuvDMResultadoEventoBase {};

// The same module for the cloud record.
class TnRuvDMCalculoEventoCloud : public TnRuvDMCalculoEvento {};

class TnRuvDCCalculoEvento : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCalculoEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoEvento_U
