#pragma once
// The receipt-linking form (TnFrmVincularRecibosTransacoes): the screen the
// linking process of the payroll library names. Three grids on one page:
// the receipts without a transaction on the left ("DadosEsquerda"), the
// registry rows on the right ("DadosDireita"), the linked pairs across the
// bottom ("dataset", whose rows the person may delete before saving). Of the
// receipts only the company, reference, receipt, description and event are
// typed; the registry rows are read only; "Selecionado" is a check box.
#include <string>

#include "platform/report/nDMPowerParamcxGrid_U.h"
#include "platform/report/nFormularioProcesso_U.h"
#include "platform/report/nRuvVincularRecibosTransacoesInterface_U.h"

namespace ostrel {

inline constexpr const char* kGradeVinculadosForm = "dataset";
inline constexpr const char* kGradeEsquerda = "DadosEsquerda";
inline constexpr const char* kGradeDireita = "DadosDireita";

class TnFrmVincularRecibosTransacoes : public report::ITnFormularioProcesso,
                                       public report::IVincularRecibosTransacoesInterface {
 public:
  void Configurar(report::TnDMPowerParamcxGrid& processo) override;
  void SincronizarRegistrosFocados() override;

 private:
  void Dispor();
  void Vincular();
  void ConfigurarColunas();

  report::TnDMPowerParamcxGrid* processo_ = nullptr;
  fw::TnClientDataSet* esquerda_ = nullptr;
  fw::TnClientDataSet* direita_ = nullptr;
};

}  // namespace ostrel

namespace nFrmVincularRecibosTransacoes_U {
void Inicializar();
void Finalizar();
}  // namespace nFrmVincularRecibosTransacoes_U
