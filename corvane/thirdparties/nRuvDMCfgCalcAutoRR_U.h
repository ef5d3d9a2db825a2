#pragma once
// The report settings of the steps of an automated payroll run: how each
// report a step prints is printed and whether it is published on the
// document portal, one row per configuration in each step's report table
// (CFGCALCAUTORRCALCULO ... RRHOLERITE). A step page opens its report
// settings on the configuration's row, which is prepared when missing: rows
// are neither inserted nor deleted by the person. Shown, a module reads the
// reports ticked in its step's row (payroll::TnRuvCalcAutoUteis::
// GetRRSelecionado) and requires the parameters of those reports only; it
// can be edited only while the configuration of the row it stands on runs
// its step. Without the portal's send types the send type is emptied and
// closed and the automatic sending off. The field facts are the
// CFGCALCAUTORR... entries of schema/calcauto.tbl.
#include <string>
#include <string_view>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {

// The menu facts of a settings screen of the automated runs ("01 Cadastros").
constexpr fw::TnFatosClasse FatosCfgCalcAuto(std::string_view caption, int ordem, std::string_view tabela,
                                             std::string_view sql,
                                             fw::TnDireitoClasse direito = fw::TnDireitoClasse::NaoControlado) {
  return {.categoria = menu::kCadastros, .caption = caption, .ordem = ordem, .direito = direito, .tabela = tabela, .sql = sql};
}

// Fields a step's ticked reports require: any of the reports numbered (none
// numbered: any report at all) in the step's report column.
struct TnRequeridosRelatorioCalcAuto {
  std::string coluna;
  std::vector<int> relatorios;
  std::vector<std::string> campos;
};

class TnRuvDMCfgCalcAutoRR : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The module's form is shown: the loaded configuration's row prepared,
  // the portal rule applied and the row's rules with it.
  void Show();

  // The step whose reports the module sets.
  virtual payroll::TnPassoCalcAuto Passo() const = 0;
  // Whether the configuration of the row the module stands on runs the step.
  bool AtendeEtapa() const;
  // Whether the portal's send types loaded into the send-type field.
  bool UsaVanta() const { return usaVanta_; }

 protected:
  // The step's settings table, which holds its report columns.
  virtual const char* TabelaEtapa() const = 0;
  // The fields the ticked reports require, none by default.
  virtual const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const;
  virtual std::string_view CampoTipoEnvio() const { return "PTIPOENVIOVANTA"; }
  virtual std::string_view CampoEnvioAuto() const { return "PENVIOAUTOVANTA"; }
  // The web executable's field expressions stand for the portal rule.
  virtual bool ExpressoesCloud() const { return false; }
  // Without the portal the two fields stay open, only emptied and off.
  virtual bool SoLimpaSemVanta() const { return false; }
  // The member's field rules, for the whole record (campo null) or for the
  // field named, while the page is editable.
  virtual void RegrasDaPagina(const fw::TnField* campo, bool editavel) {
    (void)campo;
    (void)editavel;
  }
  std::string TextoCampo(std::string_view campo) const;

 private:
  void AplicarRegrasDaLinha();
  void RegraVanta();
  void AplicarRequeridos();
  void ConfigurarExpressoesCloud();
  int CodigoDaLinha() const;

  bool usaVanta_ = false;
  bool aplicando_ = false;
};

class TnRuvDMCfgCalcAutoRRCalculo : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Calculo; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOCALCULO"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
};
class TnRuvDMCfgCalcAutoRRGPS : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GPS; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOGPS"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
};
// The IRRF relations of the federal guides step.
class TnRuvDMCfgCalcAutoRRGuiasFederais : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GuiasFederais; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOGUIASFEDERAIS"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
};
// The union contribution relation: its breaks and order always required.
class TnRuvDMCfgCalcAutoRRSindical : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Sindical; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOSINDICAL"; }
  bool ExpressoesCloud() const override { return true; }
  bool SoLimpaSemVanta() const override { return true; }
};
class TnRuvDMCfgCalcAutoRRSEFIP : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::SEFIP; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOSEFIP"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
  bool ExpressoesCloud() const override { return true; }
};
// The accounting and provisions relations.
class TnRuvDMCfgCalcAutoRRGerContabeis : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GerContabeis; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOGERCONTABEIS"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
};
// The pay statements: the apportionment order only when breaking by
// apportionment, the teachers' reference only when their items are detailed.
class TnRuvDMCfgCalcAutoRRHolerite : public TnRuvDMCfgCalcAutoRR {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Holerite; }

 protected:
  const char* TabelaEtapa() const override { return "CFGCALCAUTOHOLERITE"; }
  const std::vector<TnRequeridosRelatorioCalcAuto>& Requeridos() const override;
  std::string_view CampoTipoEnvio() const override { return "TIPOENVIOVANTA"; }
  std::string_view CampoEnvioAuto() const override { return "ENVIOAUTOVANTA"; }
  void RegrasDaPagina(const fw::TnField* campo, bool editavel) override;
};

// The report settings class of a step; empty for the bank export, which
// prints none.
std::string_view ClasseRelatoriosDaEtapa(payroll::TnPassoCalcAuto passo);

}  // namespace corvane

namespace nRuvDMCfgCalcAutoRR_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgCalcAutoRR_U
