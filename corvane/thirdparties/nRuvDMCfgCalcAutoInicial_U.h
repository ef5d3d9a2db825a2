#pragma once
// "Configurações Iniciais" (CFGCALCAUTOINICIAL): the configurations of the
// automated monthly payroll runs, the first page of their wizard. A
// configuration names its company or processing group, the folder below the
// installation's base where the runs write their files, its profile and the
// steps it runs. The profile decides which steps may be ticked and, when it
// changes, the step list; a description is unique among the configurations
// whatever its case and accents; the Pró-Labore profile never runs the union
// guides. Leaving the page saves the row and loads it into the context's run
// settings (payroll::ControleCalcAutoUteis), which the step pages read. The
// field facts are the CFGCALCAUTOINICIAL entries of schema/calcauto.tbl.
#include <string>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgDescricaoConfigExistente = "Já existe uma configuração com essa descrição";
inline constexpr const char* kMsgSindicalProLabore =
    "Não é Permitido selecionar a opção \"Sindical\", quando Perfil do cálculo corresponder ao \"Pró-Labore\"!";
// The wizard's shared value with the code of the configuration the pages edit.
inline constexpr const char* kChaveWizardCodigoCFG = "CodigoCFG";
// The instances of the configuration pages the wizard opens.
inline constexpr const char* kSufixoWizardCalcAuto = "WizardAreaTrabalho";
inline constexpr const char* kClasseDuplicarConfigCalcAuto = "TnruvDPDuplicarConfigCalcAuto";

// Whether a configuration other than the code (compared as text) has the
// description, both in upper case without accents, blanks kept.
bool DescricaoConfigCalcAutoEmUso(const std::string& descricao, const std::string& codigo);

// Refreshes every open wizard instance of the configuration pages.
void AtualizarPaginasCalcAuto();

class TnRuvDMCfgCalcAutoInicial : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  // Asks for the duplication process with the current row's values.
  void DuplicarConfig();

 private:
  int PerfilAtual() const;
  void AtualizarItensEtapas();
  void EscreverEtapasDoPerfil();
  void ChecarPastaArquivos() const;
  void ChecarDescricaoUnica() const;
  void ChecarSindicalProLabore() const;
  void GravarECarregar();

  report::IWizardControl* wizard_ = nullptr;
  fw::TnNomesValores itensEtapas_;  // every step the list may offer
};

}  // namespace corvane

namespace nRuvDMCfgCalcAutoInicial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgCalcAutoInicial_U
