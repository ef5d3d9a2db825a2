#pragma once
// The calculation types in which a pay item is considered (EVENTOTIPOCALC):
// a detail of the pay-item screen keyed by CODIGOEVENTO. The types come from
// the calculation-type lookup, without those no pay item is ever restricted
// to (22, 70 and 71); a pay item of the termination structure "01.01.16.05"
// is considered in the termination (60) only.
#include <string>

#include "nDMDetalheEvento_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoTipoCalculoInvalido = "Código do Tipo de Cálculo Inválido!";
inline constexpr const char* kMsgSomenteTipoCalculoRescisao =
    "De acordo com a estrutura utilizada somente é permitido informar o tipo de cálculo 60 - Rescisão.";
inline constexpr const char* kEstruturaSomenteRescisao = "01.01.16.05";
inline constexpr int kTipoCalculoRescisao = 60;
// What the calculation-type lookup of this module leaves out.
inline constexpr const char* kFiltroTiposCalculoExcluidos = "not CodigoTipoCalc in (70, 71, 22)";

class TnRuvDMEventoTipoCalc : public TnDMDetalheEvento {
 public:
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 private:
  void ChecarEstruturaRescisao();
};

class TnRuvDCEventoTipoCalc : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoTipoCalc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoTipoCalc_U
