#pragma once
// The settings of the scheduled-vacation automation (CFGAUTOMCALCPROGFERIAS):
// for one company or one processing group, how many days ahead the
// scheduled vacations are calculated, the folder the graphic receipts are
// printed into, whether they are delivered to the document portal and the
// receipt's parameter text (nParametrosReciboFeriasProg_U.h). A save writes
// the text's vacation range again from today; "PARAMETRIZAR RELATÓRIOS"
// edits the text in the receipt's parameter form
// (platform/report/nFormParametrosRelatorio_U.h). The portal's send types
// load once per screen when the installation publishes there
// (payroll::UsaVanta); without them the two delivery fields are closed, the
// type empty and the delivery off. The runner that reads these rows belongs
// to the automated runs. Its field facts are the CFGAUTOMCALCPROGFERIAS
// entries of schema/calcautoexec.tbl.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nFormParametrosRelatorio_U.h"

namespace corvane {

inline constexpr const char* kActParamRelat = "nActParamRelat";
inline constexpr const char* kCaptionSalvarParametros = "Salvar Parâmetros";
inline constexpr const char* kCaptionCancelarParametros = "Cancelar Parâmetros";
inline constexpr const char* kMsgGrupoProcessamentoInexistente =
    "O código do grupo de processamento informado não existe.";
inline constexpr const char* kMsgInformeParametrosReciboFerias =
    "Informe os parâmetros para geração do recibo de férias na opção 'Parametrizar Relatório' ";
// The folder the web executable stores: its receipts are kept by the cloud.
inline constexpr const char* kDiretorioNuvem = "EhCloud";

class TnRuvDMCFGAUTOMCALCPROGFERIAS : public fw::TnDMClientDataSet {
 public:
  TnRuvDMCFGAUTOMCALCPROGFERIAS();
  ~TnRuvDMCFGAUTOMCALCPROGFERIAS() override;

  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The receipt's parameter form on the row's text, shown modally.
  void ParametrizarRelatorio();
  // Whether the portal's send types loaded when the screen was configured.
  bool UsaVanta() const { return usaVanta_; }
  // The form while it is open (null otherwise).
  report::TnFormParametrosRelatorio* FormParametros() const { return formParams_.get(); }

 private:
  void CarregarTiposVanta();
  void HabilitarCamposVanta();
  void ChecarGrupoProcessamento();
  void ChecarParametros();
  void ReescreverPeriodoFerias();
  void SalvarParametros();
  void RestaurarParametros();

  bool usaVanta_ = false;
  std::string tiposEnvio_;
  std::unique_ptr<report::TnFormParametrosRelatorio> formParams_;
};

class TnRuvDCCFGAUTOMCALCPROGFERIAS : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U
