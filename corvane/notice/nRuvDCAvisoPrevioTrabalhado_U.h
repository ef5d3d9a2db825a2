#pragma once
// "Aviso Prévio Trabalhado": the company's worked notices (kinds 1
// "Trabalhado" and 4 "Trabalhado Parcial") with the batch of the contract,
// listed once per batch the contract belongs to (notice, termination or
// simulation batch alike) and once with an empty batch when it is in none.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseConsultaAvisoPrevioTrabalhado = "TnRuvDCAvisoPrevioTrabalhado";
inline constexpr const char* kCaptionConsultaAvisoPrevioTrabalhado = "Aviso Prévio Trabalhado";
inline constexpr const char* kSelecaoAvisoPrevioTrabalhado = "CodigoEmpresa";

class TnRuvDCAvisoPrevioTrabalhado : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoAvisoPrevioTrabalhado; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCAvisoPrevioTrabalhado_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCAvisoPrevioTrabalhado_U
