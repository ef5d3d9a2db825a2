#pragma once
// The settings pages of the steps of an automated payroll run, one row per
// configuration in each step's table (CFGCALCAUTOCALCULO ... EXPORTSAL), all
// on one page protocol: a page shows the row of the configuration the
// context's run settings loaded (payroll::ControleCalcAutoUteis), inserting
// it when missing; it can be edited only when the configuration includes its
// step, and leaving it saves only such a step; the configuration code is
// never typed on a step page. The field facts are the entries of
// schema/calcauto.tbl; the GPS page warns of the bar-code model, which the
// runs cannot print, and still saves.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgGPSCodigoBarrasManual =
    "A Guia GPS com código de barras só é executada manualmente, em execuções automáticas programadas pelo VORN deve "
    "ser selecionado o modelo Gráfico, Pré-impresso ou Contínuo.";

inline constexpr const char* kMsgVantaSemConexao =
    "A conexão com o Vanta não pode ser realizada. Verifique o endereço e token através do gerenciador de empresas.";

// The web client's question of the bank-export page (GetEtapasNaoConfiguradasAjax,
// argument {"ACodigoConfig": n}): the ";"-joined steps of the configuration
// without their settings row, as a JSON text; "falhas" for a code that is not
// positive or cannot be loaded.
std::string EtapasNaoConfiguradasJSON(std::string_view argumentos);

class TnRuvDMCfgCalcAutoEtapa : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;

  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  // The step whose settings the page keeps.
  virtual payroll::TnPassoCalcAuto Passo() const = 0;
  // Whether the loaded configuration includes the page's step.
  bool AtendeEtapa() const;

 protected:
  // The member's own preparation, after the row is selected.
  virtual void PrepararPagina() {}
  // The portal's send types offered in TIPOENVIOVANTA: required when they
  // load; without them the two portal fields are closed, the type emptied
  // and the automatic sending off. A portal that fails is told when avisar.
  void PrepararVanta(bool avisar);
  bool UsaVanta() const { return usaVanta_; }

 private:
  void SelecionarLinhaDaConfig();
  void HabilitarPagina(bool habilitada);
  void Concluir();

  report::IWizardControl* wizard_ = nullptr;
  bool usaVanta_ = false;
};

class TnRuvDMCfgCalcAutoCalculo : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Calculo; }
};
class TnRuvDMCfgCalcAutoGPS : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GPS; }
  void ValidarDado() override;

 protected:
  void PrepararPagina() override { PrepararVanta(true); }
};
class TnRuvDMCfgCalcAutoGuiasFederais : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GuiasFederais; }

 protected:
  void PrepararPagina() override { PrepararVanta(false); }
};
class TnRuvDMCfgCalcAutoSindical : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Sindical; }
};
class TnRuvDMCfgCalcAutoSEFIP : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::SEFIP; }
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  // The file type decides the modality: Normal blank (0), 13th salary
  // declaration (1); a complementary file leaves it to the person.
  void ModalidadeDoTipoArquivo();
};
class TnRuvDMCfgCalcAutoGerContabeis : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GerContabeis; }
};
class TnRuvDMCfgCalcAutoHolerite : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Holerite; }
};
class TnRuvDMCfgCalcAutoExportSal : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::ExportSal; }
};

}  // namespace corvane

namespace nRuvDMCfgCalcAutoEtapa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgCalcAutoEtapa_U
