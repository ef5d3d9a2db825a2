#pragma once
// A process whose results are shown in pages (TnDMPowerParamTab): named
// result tabs, each holding a dataset the process fills, and a flag that says
// whether the person changed anything in them since the last run. A run may
// build a wizard form in its second tab (TnFrmWizard, made with this process
// as its owner): while it lasts the faces reach it as ITnProcessoWizard.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nDMPowerParam_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace report {

class TnDMPowerParamTab : public TnDMPowerParam, public fw::ITnProcessoWizard {
 public:
  TnDMPowerParamTab();
  ~TnDMPowerParamTab() override;

  // A new result tab with its own empty dataset; a name already there (any
  // case) throws std::invalid_argument. The first tab becomes the active one.
  fw::TnClientDataSet& AddTab(std::string nome, std::string caption);
  // Throws std::out_of_range for a tab not there.
  fw::TnClientDataSet& Tab(std::string_view nome) const;
  bool TemTab(std::string_view nome) const { return Encontrar(nome) != nullptr; }
  const std::string& CaptionTab(std::string_view nome) const;
  std::vector<std::string> NomesTabs() const;  // in order of addition
  // Empties every tab's rows, keeping its fields.
  void LimparTabs();

  const std::string& TabAtiva() const { return ativa_; }
  // Changes the page when nPageControlOnChanging allows it; whether it changed.
  bool SetTabAtiva(std::string_view nome);
  // Asked before the page changes; the base allows it.
  virtual bool nPageControlOnChanging(const std::string& de, const std::string& para);

  bool TemAlteracoes() const { return temAlteracoes_; }
  void SetTemAlteracoes(bool v) { temAlteracoes_ = v; }

  // A new run starts from empty tabs and no changes.
  void Executar() override;

  // The wizard placed in the process (the form registers itself when made
  // with this owner and leaves when freed); nullptr for none.
  fw::ITnWizard* WizardAtivo() override { return wizard_; }
  void ColocarWizard(fw::ITnWizard* wizard) { wizard_ = wizard; }

 private:
  struct TnTab;
  TnTab* Encontrar(std::string_view nome) const;

  std::vector<std::unique_ptr<TnTab>> tabs_;
  std::string ativa_;
  bool temAlteracoes_ = false;
  fw::ITnWizard* wizard_ = nullptr;
};

}  // namespace report
