#pragma once
// The steps an automated payroll run went through per configuration and
// company (CALCAUTOETAPAEMP), each with its status, as the runs' step control
// writes them (platform/payroll/debts/nCalcAutoEtapaEmp_U.h). A read-only
// grid: rows are never typed, changed or deleted here. "Mensagem" opens the
// messages of the current step (TnRuvDMCalcAutoEtapaEmpMensagem) as its
// detail. Its field facts are the CALCAUTOETAPAEMP entries of
// schema/calcautoexec.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kActAbrirMensagem = "nActAbrirMensagem";
inline constexpr const char* kCaptionAbrirMensagem = "Mensagem";
inline constexpr const char* kHintAbrirMensagem = "Abrir mensagens";
inline constexpr const char* kClasseMensagensEtapa = "TnRuvDMCalcAutoEtapaEmpMensagem";
// A step and its messages are linked by the step's key.
inline constexpr const char* kLigacaoEtapaMensagem = "CODIGOCONFIG;CODIGOEMPRESA;SEQ";

class TnRuvDMCalcAutoEtapaEmp : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  // The messages of the current step, opened as its detail.
  fw::TnDMClientDataSet& AbrirMensagens();
};

}  // namespace corvane

namespace nRuvDMCalcAutoEtapaEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalcAutoEtapaEmp_U
