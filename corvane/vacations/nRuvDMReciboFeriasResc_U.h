#pragma once
// The vacation receipts paid inside a termination (TIPORECIBO 3), which the
// termination writes: shown read only with their pay items below them. The
// one action calculates the overdue-vacation receipt of the selected row
// through the engine (kind '>'), from the start of the termination's
// monthly period to the end of that month.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kClasseReciboFeriasResc = "TnRuvDMReciboFeriasResc";
inline constexpr const char* kChaveReciboFeriasResc =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";
inline constexpr const char* kSelecaoReciboFeriasResc = "CodigoEmpresa;DataDem_MAIORIGUAL";

// The tool button.
inline constexpr const char* kActCalcularReciboFeriasResc = "CalcularReciboFeriasResc";
inline constexpr const char* kCaptionCalcularReciboFeriasResc = "Calcular Recibo Ferias";
inline constexpr const char* kHintCalcularReciboFeriasResc = "Calcular Recibo de Férias Vencidas";
inline constexpr const char* kDescricaoCalculoFeriasVencidas = "Recibo Férias Vencidas";

// Any change a person saves.
inline constexpr const char* kMsgNaoPermitidoAlterarResc = "Não é permitido alterar as informçaões.";

class TnRuvDMReciboFeriasResc : public fw::TnDMClientDataSetRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveReciboFeriasResc; }
  std::string PegarVerificaSelecao() const override { return kSelecaoReciboFeriasResc; }

  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void AtualizarAcoesModulo() override;

  void nClientDataSetBeforeOpen() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // "Calcular Recibo de Férias Vencidas" on the current row. A run the
  // engine could not make, or that calculated no receipt, fails with the
  // engine's warnings.
  void CalcularFeriasVencidasRescisao();

  // "True" once a row was deleted.
  const std::string& FeriasRescisao() const { return gFeriasRescisao; }

 private:
  void ExecutarCalculoFeriasVencidas();

  fw::TnAction* FActionCalculoReciboFerias = nullptr;
  std::string gFeriasRescisao;
};

class TnRuvDCReciboFeriasResc : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveReciboFeriasResc; }
  std::string PegarVerificaSelecao() const override { return kSelecaoReciboFeriasResc; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMReciboFeriasResc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFeriasResc_U
