#pragma once
// The calculation types offered for intermittent calculations (the monthly
// payroll and the complementary one, 1 and 7) and for automated runs (the
// monthly payroll, the salary advance and the two 13th-salary payments: 1,
// 8, 20 and 21). Which screens offer them is the data dictionary's and the
// host's business.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionTipoCalculoIntermitente = "Tipo de Cálculo Intermitente";
inline constexpr const char* kCaptionTipoCalculoAutomatizado = "Tipo de Cálculo";
inline constexpr const char* kLegendaDescrTipoCalculo = "Descrição Tipo Cálculo";
inline constexpr const char* kOrdemDescricaoTipoCalculo = "Descrição";
// The data dictionary's entry of their code.
inline constexpr const char* kEntradaCodigoTipoCalcIntermitente = "CODIGOTIPOCALCINTERMITENTE";

class TnRuvDCTipoCalculoIntermitente : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDCTipoCalculoAutomatizado : public TnRuvDCTipoCalculoIntermitente {};

}  // namespace corvane

namespace nRuvDCTipoCalculoIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCTipoCalculoIntermitente_U
