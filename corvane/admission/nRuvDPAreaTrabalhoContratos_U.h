#pragma once
// The Contracts work area: one screen from which a person starts a new
// admission in the wizard, opens the worker registries and histories,
// prints the admission documents and reports, imports the admissions of
// the document portal and runs the contract utilities, each menu item
// opening its class or report by name (TnMenusAreaTrabContratos). An item
// whose class this host does not have answers as the menu builder answers
// any unregistered class.
//
// In the cloud, a company not on the eSocial layout S-1.0 gets a warning
// above the menu, and the menu then offers no new admission; the portal
// import is offered only to a company on S-1.0, on every face.
#include <string>
#include <vector>

#include "nMenusAreaTrabAdmissaoEnum_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaTrabalhoContratos = "Contratos";
inline constexpr int kCorMenuAreaTrabalhoContratos = 11948632;  // red 88, green 82, blue 182
inline constexpr const char* kDescricaoAreaTrabalhoContratos =
    "Seja bem-vindo a Nova Área de Trabalho Contratos! \r\n\r\n"
    "Nela, o cadastro está dividido em quatro etapas: Dados Iniciais, Dados Obrigatórios, Dados Não Obrigatórios e "
    "Cadastros Complementares. Com possibilidade de salvar as informações em etapas, como rascunho, antes de "
    "concluir o processo de admissão. Além da emissão dos respectivos Relatórios e processo de Integração dos "
    "Cadastros do Kiv sem precisar sair da tela.";
inline constexpr const char* kAvisoLeiauteAreaContratos =
    "Para usar a área de trabalho de contratos a versão do layout do eSocial deve ser S-1.0";
// The help pages of the employee registry (settings): the web client's and
// the desktop's.
inline constexpr const char* kVariavelAjudaContratosWeb = "TAVIREL_AJUDA_AREA_CONTRATOS_WEB";
inline constexpr const char* kVariavelAjudaContratos = "TAVIREL_AJUDA_AREA_CONTRATOS";
inline constexpr const char* kAjudaContratosWebPadrao = "/ajuda/web/areas-de-trabalho/contratos.html";
inline constexpr const char* kAjudaContratosPadrao = "/ajuda/areas-de-trabalho/contratos.html";
// The captions of the cloud's two voucher histories, padded with blanks.
inline constexpr std::size_t kLarguraLegendaVale = 36;

class TnRuvDPAreaTrabalhoContratos : public report::TnDMPowerParamAreaTrabalho {
 public:
  void DataModuleCreate() override;
  std::string GetTituloArea() const override { return kTituloAreaTrabalhoContratos; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoContratos; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaTrabalhoContratos; }
  std::string GetEnderecoAjuda() const override;
  // Only in the cloud, for an active company not on S-1.0.
  bool GetMostrarAvisos() const override;
  void CarregarAvisos(std::vector<std::string>& avisos) override;
  void CreateMenuItems(report::TnMenu& menu) override;

  // The class or report the item opens.
  static std::string PegarNomeMenu(TnMenusAreaTrabContratos item);
  // The caption padded with blanks to `largura` characters.
  static std::string CompletarLegenda(std::string legenda, std::size_t largura);
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoContratos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoContratos_U
