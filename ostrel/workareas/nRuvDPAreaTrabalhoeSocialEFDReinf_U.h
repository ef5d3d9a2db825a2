#pragma once
// "Área de Trabalho eSocial/EFD-Reinf" (TnRuvDPAreaTrabalhoeSocialEFDReinf):
// one screen that gathers the older work areas on the tabs of a page
// control: eSocial, EFD-Reinf, the domestic/MEI area, the DCTFWeb portal
// screen and the suite's FGTS area. A tab's module is made by class name the
// first time the person moves to the tab (TnRuvOAreaTrabalhoControlaTab) and
// lives until this screen goes, which releases every module it made.
//
// Which tabs there are follows the product module the screen was opened
// under (the payroll's menu entry or the fiscal module's): the eSocial and
// FGTS tabs only under the payroll; the domestic tab only while the
// company's domestic portal-site configuration is in use; the FGTS tab shown
// only on an internal-use installation. The faces reach the tabs as a
// navigation work area's tabs (fw::ITnAreaNavegacao), each with the module
// it shows; it reads the company selected (gCodigoEmpresa) and writes nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nRuvOAreaTrabalhoControlaTab_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kClasseAreaTrabalhoeSocialEFDReinf = "TnRuvDPAreaTrabalhoeSocialEFDReinf";
inline constexpr const char* kClasseAreaTrabalhoFGTS = "TnRuvDPAreaTrabalhoFGTS";

// The form: the page control and its five tab sheets, in the form's order.
class TnRuvFPAreaTrabalhoeSocialEFDReinf {
 public:
  TnRuvFPAreaTrabalhoeSocialEFDReinf();
  TnPageControl cxPageControlAreaTrabalho;
  TnTabSheet& cxTabeSocial;
  TnTabSheet& cxTabEFDReinf;
  TnTabSheet& cxTabDomesticoMei;
  TnTabSheet& cxTabDCTFWEB;
  TnTabSheet& cxTabFGTS;
  bool acoesHabilitadas = true;  // the inherited tool bar's actions
};

class TnRuvDPAreaTrabalhoeSocialEFDReinf : public report::TnDMPowerParam, public fw::ITnAreaNavegacao {
 public:
  TnRuvDPAreaTrabalhoeSocialEFDReinf();
  ~TnRuvDPAreaTrabalhoeSocialEFDReinf() override;

  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }

  void AfterConstruction() override;
  void DataModuleDestroy() override;

  TnRuvFPAreaTrabalhoeSocialEFDReinf& Form() { return *FForm; }
  TnRuvOAreaTrabalhoControlaTab& ControladorAbas() { return *FControladorAbas; }
  // The product module the screen runs under: that of the entry it was
  // opened by, else the payroll while the host runs it.
  int ModuloAtual() const;

  // fw::ITnAreaNavegacao: the shown tabs, none closable, a row of none;
  // no pages, no groups, no items.
  std::vector<fw::TnAbaArea> AbasArea() const override;
  std::string AbaAtual() const override;
  void SelecionarAba(std::string_view aba) override;
  void FecharAba(std::string_view aba) override;
  void VisualizarXmlAba(std::string_view aba) override;
  void SelecionarLinhaAba(std::string_view aba, int linha) override;
  void AbrirLinhaAba(std::string_view aba, int linha) override;
  std::vector<std::string> PaginasArea() const override { return {}; }
  std::string PaginaAtual() const override { return {}; }
  void SelecionarPagina(std::string_view pagina) override;
  std::vector<fw::TnGrupoNavegacao> GruposNavegacao() const override { return {}; }
  void ExecutarItemNavegacao(std::string_view item) override;

 private:
  void DepoisConfigurar();
  TnTabSheet& AbaMostrada(std::string_view aba) const;
  TnRuvOAreaTrabalhoControlaTab::TnMetodoConstrutor Construtor(std::string classe, bool recebeAba);

  std::unique_ptr<TnRuvFPAreaTrabalhoeSocialEFDReinf> FForm;
  std::unique_ptr<TnRuvOAreaTrabalhoControlaTab> FControladorAbas;
  std::vector<fw::TnDM*> FModulos;  // made by the builders, released on destruction
};

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U
