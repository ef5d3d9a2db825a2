#pragma once
// The facts a fixed-term contract may end on (or be extended by): a code and
// its description. Code 0 is the system's own row: it can be read, never
// changed nor deleted.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgRegistroNaoPodeSerAlterado = "Este Registro não pode ser Alterado.";
inline constexpr const char* kMsgRegistroNaoPodeSerExcluido = "Este Registro não pode ser Excluído";
inline constexpr int kCodigoTipoFatoReservado = 0;

class TnRuvDMTipoFatoPrazoDeterminado : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDCTipoFatoPrazoDeterminado : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTipoFatoPrazoDeterminado_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoFatoPrazoDeterminado_U
