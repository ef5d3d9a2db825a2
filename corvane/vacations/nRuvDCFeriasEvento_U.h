#pragma once
// The lookup of the receipts' calculated pay items: the ordinary pay items
// with a value of every receipt, with their earnings and deductions, sorted
// by receipt and pay item or by base ("Nome").
#include <string>

#include "nRuvDMFeriasEvento_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaFeriasEvento = "Eventos de Férias";
inline constexpr const char* kChaveConsultaFeriasEvento =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;CODIGOEVENTO";
inline constexpr const char* kSelecaoConsultaFeriasEvento =
    "CodigoEmpresa;CodigoFuncContr;DataInicialFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kIndiceNomeFeriasEvento = "Nome";

class TnRuvDCFeriasEvento : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveConsultaFeriasEvento; }
  std::string PegarVerificaSelecao() const override { return kSelecaoConsultaFeriasEvento; }
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetBeforePost() override;

 private:
  TnEventosDoRecibo eventos_;
};

}  // namespace corvane

namespace nRuvDCFeriasEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFeriasEvento_U
