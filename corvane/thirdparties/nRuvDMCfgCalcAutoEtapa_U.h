#pragma once
// The settings pages of the steps of an automated payroll run, one row per
// configuration in each step's table (CFGCALCAUTOCALCULO ... EXPORTSAL), all
// on one page protocol: a page shows the row of the configuration the
// context's run settings loaded (payroll::ControleCalcAutoUteis), inserting
// it when missing; it can be edited only when the configuration includes its
// step, and leaving it saves only such a step; the configuration code is
// never typed on a step page. The field facts are the entries of
// schema/calcauto.tbl; the GPS page warns of the bar-code model, which the
// runs cannot print, and still saves. A step that prints reports opens their
// settings ("PARAMETRIZAR RELATÓRIOS") on the configuration's row.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgGPSCodigoBarrasManual =
    "A Guia GPS com código de barras só é executada manualmente, em execuções automáticas programadas pelo VORN deve "
    "ser selecionado o modelo Gráfico, Pré-impresso ou Contínuo.";

// The installation switch that unlocks the editing of the legal INSS tables
// also offers the bar-code GPS model.
inline constexpr const char* kChaveTabelasLegaisINSS = "TAVIREL_EDITAR_TABELAS_LEGAIS_INSS";

inline constexpr const char* kMsgVantaSemConexao =
    "A conexão com o Vanta não pode ser realizada. Verifique o endereço e token através do gerenciador de empresas.";

// The bank-export page's completion, for a configuration with steps still
// without their settings row; the ";"-joined step keys follow.
inline constexpr const char* kMsgEtapasSemConfiguracao = "Etapas da configuração ainda sem parâmetros: ";

// The web client's question of the bank-export page (GetEtapasNaoConfiguradasAjax,
// argument {"ACodigoConfig": n}): the ";"-joined steps of the configuration
// without their settings row, as a JSON text; "falhas" for a code that is not
// positive or cannot be loaded.
std::string EtapasNaoConfiguradasJSON(std::string_view argumentos);

// The web client's questions of the pay-statement page. CarregarTiposEnvio
// (argument {"APlataformaVanta": code}): the portal's send types
// ("caption=value" lines) as a JSON array, none when the portal cannot be
// reached. ExecutarAjaxCarregarTiposEnvio (argument {"AParams": text of a
// JSON object}): {"VALORESPOSSIVEIS": the send types of its PLATAFORMAVANTA
// (Vanta when absent), "VALORSELECIONADO": its TIPOENVIOVANTA (empty when
// absent)}.
std::string TiposEnvioJSON(std::string_view argumentos);
std::string TiposEnvioAjaxJSON(std::string_view argumentos);

inline constexpr const char* kCaptionParamRelat = "PARAMETRIZAR RELATÓRIOS";

class TnRuvDMCfgCalcAutoEtapa : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;

  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  // The step whose settings the page keeps.
  virtual payroll::TnPassoCalcAuto Passo() const = 0;
  // Whether the loaded configuration includes the page's step.
  bool AtendeEtapa() const;
  // The report settings of the row's configuration, its row prepared, asked
  // of the face that ran the button (the web client opens them, the command
  // line prints the command that shows them).
  void ParametrizarRelatorios();

 protected:
  // The member's own preparation, after the row is selected.
  virtual void PrepararPagina() {}
  // The member's field rules, for the whole record (campo null) or for the
  // field named; applied after the framework's configuration and again once
  // the page is enabled.
  virtual void RegrasDaPagina(const fw::TnField* campo) { (void)campo; }
  // Whether the rule applies to the configuration of campo (null: all).
  static bool Configura(const fw::TnField* campo, std::initializer_list<std::string_view> nomes);
  // The field's text, empty when null.
  std::string TextoCampo(std::string_view campo) const;
  // Writes the text (empty: null) only when the field holds another, so
  // that a rule run by a field's change does not feed itself.
  void TrocarTexto(std::string_view campo, const std::string& valor);
  // The tax control over the page's tax code and variation fields, its
  // lookup restricted to the tax group.
  std::unique_ptr<payroll::TnControleImposto> ControleImpostoDaEtapa(std::string_view codigo, std::string_view variacao,
                                                                     const char* grupo);
  // The portal's send types offered in TIPOENVIOVANTA: required when they
  // load; without them the two portal fields are closed, the type emptied
  // and the automatic sending off. A portal that fails is told when avisar,
  // and logged when logar.
  void PrepararVanta(bool avisar, bool logar = false);
  bool UsaVanta() const { return usaVanta_; }
  // After the completion action saved the row.
  virtual void AoConcluir() {}
  // Whether the page is served to the web client, where the wizard hands it
  // its values and saves it: the cloud mode for most pages.
  virtual bool PaginaNaWeb() const;
  // Whether Show enables the page by step in the cloud mode too.
  virtual bool HabilitaNaWeb() const { return true; }

 private:
  void SelecionarLinhaDaConfig();
  void HabilitarPagina(bool habilitada);
  void Concluir();

  report::IWizardControl* wizard_ = nullptr;
  bool usaVanta_ = false;
};

// The calculation step: the eSocial events a run sends by profile (none
// under the profiles 3 and 5, no S-1210 under 4) and its second report
// (not under profile 3).
class TnRuvDMCfgCalcAutoCalculo : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Calculo; }

 protected:
  void RegrasDaPagina(const fw::TnField* campo) override;
};
class TnRuvDMCfgCalcAutoGPS : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GPS; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;

 protected:
  void PrepararPagina() override { PrepararVanta(true); }
};
// The federal guides step: the PIS tax looked up among the PIS group's
// taxes; a Pró-Labore run always collects the default PIS tax and prints no
// PIS report, put back each time the page is shown.
class TnRuvDMCfgCalcAutoGuiasFederais : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GuiasFederais; }
  void DepoisConfigurar() override;
  void ValidarDado() override;

 protected:
  void PrepararPagina() override;
  void RegrasDaPagina(const fw::TnField* campo) override;

 private:
  std::unique_ptr<payroll::TnControleImposto> controleImposto_;
};
// The union guides step: the portal's send types loaded without a word to
// the person; a portal that fails is logged.
class TnRuvDMCfgCalcAutoSindical : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Sindical; }

 protected:
  void PrepararPagina() override { PrepararVanta(false, true); }
  bool HabilitaNaWeb() const override { return false; }
};
class TnRuvDMCfgCalcAutoSEFIP : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::SEFIP; }
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void DepoisConfigurar() override;

 protected:
  // The full monthly payroll sends the modality its file type gives.
  void RegrasDaPagina(const fw::TnField* campo) override;

 private:
  std::unique_ptr<payroll::TnControleImposto> controleImposto_;
  // The file type decides the modality: Normal blank (0), 13th salary
  // declaration (1); a complementary file leaves it to the person.
  void ModalidadeDoTipoArquivo();
};
// The accounting step: the provisions offered by the loaded profile (none
// under Pró-Labore), the accounting group switched by UTILIZACONTABILIZACAO,
// the file layout only for an export to a file and the posting day only for
// the rule "Personalizado".
class TnRuvDMCfgCalcAutoGerContabeis : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::GerContabeis; }
  void nClientDataSetChange(fw::TnField& campo) override;
  void DepoisConfigurar() override;

 protected:
  void PrepararPagina() override;
  void RegrasDaPagina(const fw::TnField* campo) override;
  bool HabilitaNaWeb() const override { return false; }

 private:
  void RegrasDaContabilizacao();
  void RelatoriosDoProLabore();
  void ProvisoesDoPerfil(std::string_view lista);
};

inline constexpr const char* kPlataformaVanta = "V";
inline constexpr const char* kPlataformaTressa = "T";

// The pay-statement step: published on one of two platforms (Vanta the
// default); a platform change empties the chosen send type; a row saved
// without a report prints report 2.
class TnRuvDMCfgCalcAutoHolerite : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::Holerite; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 protected:
  void PrepararPagina() override { PrepararVanta(false); }
  bool HabilitaNaWeb() const override { return false; }

 private:
  void RelatorioPadrao();
};

// The bank number of a bank file layout code: the layouts of one bank differ
// by a multiple of 10000 (1020999 is bank 999).
int BancoDoLeiaute(std::int64_t leiaute);

// The bank-export step, the wizard's last page: the operation type only for
// bank 409, the two pay-statement layouts of bank 033 always exporting pay
// statements without judicial pensions, the excluded bank only for "Todos",
// the pay-statement options only while pay statements are exported. Its
// completion checks the whole configuration.
class TnRuvDMCfgCalcAutoExportSal : public TnRuvDMCfgCalcAutoEtapa {
 public:
  payroll::TnPassoCalcAuto Passo() const override { return payroll::TnPassoCalcAuto::ExportSal; }
  void nClientDataSetChange(fw::TnField& campo) override;
  // The check of the whole configuration that ends the wizard.
  void AoConcluir() override;

 protected:
  void RegrasDaPagina(const fw::TnField* campo) override;
  // The wizard's last page is the web executable's.
  bool PaginaNaWeb() const override;

 private:
  void RegrasDoBanco();
  void RegrasDaEscolhaDoBanco();
  void RegrasDoHolerite();
};

}  // namespace corvane

namespace nRuvDMCfgCalcAutoEtapa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgCalcAutoEtapa_U
