/*
 * Builds the Contracts work area on top of the generic work area class: its warnings, its help
 * address and above all its menu. CreateMenuItems writes the tree from top to bottom, and each
 * entry pairs a caption with a class or report name taken from the menu enum by PegarNomeMenu.
 * Three conditions shape the tree: cloud or desktop, the company's eSocial layout, and the digital
 * work card switch. The warnings must be loaded before the menu is built, because the entry for
 * new admissions is decided by reading them. The unit object at the end ties the class to its
 * action facts.
 */
#include "nRuvDPAreaTrabalhoContratos_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/employee/nRuvUtilAdmissao_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncAnotacaoCTPSDigital_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kDireitoPadraoAreaTrabalho = 56;
// The test package turns these facts into the area's action: order 0, and the right 56 handed back
// as the text "56". Designated initializers must keep the order in which TnFatosClasse declares
// its fields.
constexpr TnFatosClasse kFatosAreaTrabalhoContratos{.categoria = menu::kAreasTrabalho,
                                                    .caption = kTituloAreaTrabalhoContratos,
                                                    .ordem = 0,
                                                    .direitoPadrao = kDireitoPadraoAreaTrabalho};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoContratos::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  // Set after the base's own creation step, so nothing assigned there can overwrite the flag.
  SetCriadoComoAreaTrabalho(true);
}

// The host mode is read on each call and not stored, so an area that is already open answers with
// the other address once the mode changes.
std::string TnRuvDPAreaTrabalhoContratos::GetEnderecoAjuda() const {
  return EhWebOrHttp() ? EnderecoConfigurado(kVariavelAjudaContratosWeb, kAjudaContratosWebPadrao)
                       : EnderecoConfigurado(kVariavelAjudaContratos, kAjudaContratosPadrao);
}

// TINAME asks the enum for the class or report name, while TIIDENTIFICADOR would give the member's
// own identifier. It is static, so captions and names can be checked without opening an area.
std::string TnRuvDPAreaTrabalhoContratos::PegarNomeMenu(TnMenusAreaTrabContratos item) {
  return TnMenusAreaTrabContratosEnum::GetName(item, TINAME);
}

// Counts characters, not bytes. "Vale Refeição" has 13 characters in 15 bytes, so a width of 36
// adds 23 blanks; counting bytes would add 21 and leave it two columns short of "Vale Transporte"
// (15 characters plus 21 blanks).
std::string TnRuvDPAreaTrabalhoContratos::CompletarLegenda(std::string legenda, std::size_t largura) {
  const std::size_t tem = ContarCaracteresUTF8(legenda);
  // Both numbers are unsigned, so without this test a caption longer than the width would wrap the
  // subtraction to a huge count. Such a caption is returned whole, never cut.
  if (tem < largura) legenda.append(largura - tem, ' ');
  return legenda;
}

// ---------------------------------------------------------------- warnings

bool TnRuvDPAreaTrabalhoContratos::GetMostrarAvisos() const {
  // The cloud test is the same pair of calls that CreateMenuItems uses; change both together, or
  // the warning and the menu will disagree about the face. On the desktop the layout is not even
  // asked for.
  return (EhCloud() || Cloud()) && !TnRuvUtilAdmissao::LayouteSocialSimplificado();
}

void TnRuvDPAreaTrabalhoContratos::CarregarAvisos(std::vector<std::string>& avisos) {
  // The base's warnings stay first and this one follows. The method does not check
  // GetMostrarAvisos itself, so a call adds the line whatever the layout.
  TnDMPowerParamAreaTrabalho::CarregarAvisos(avisos);
  avisos.push_back(kAvisoLeiauteAreaContratos);
}

// ---------------------------------------------------------------- the menu

// Cloud and desktop differ in a few histories and reports; the digital work
// card's notes follow the installation's switch.
void TnRuvDPAreaTrabalhoContratos::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  using M = TnMenusAreaTrabContratos;
  // Adds a leaf to whichever group or submenu is open at that moment, so the order of the calls
  // below is also the nesting of the menu.
  const auto item = [](TnMenu& m, const std::string& caption, M ordinal) -> TnMenu::TnItemMenu& {
    return m.AddItem(caption, PegarNomeMenu(ordinal));
  };
  const bool cloud = EhCloud() || Cloud();

  // Looks at the loaded warnings and not at the layout, so a warning from the base class would
  // hide this entry too. Add with a class name makes a top-level entry that opens directly;
  // without one it starts a group.
  if (Avisos().empty()) menu.Add("Novos Cadastros", PegarNomeMenu(M::tMenuNovosCadastros));

  menu.Add("Cadastros");
  item(menu, "Contratos de Empregados", M::tMenuDMFuncContrato);
  if (!cloud) item(menu, "Retificação Dados Cadastrais", M::tMenuDMFuncContratoRetificacao);
  item(menu, "Dependentes", M::tMenuDMDependente);
  item(menu, "Cadastro Geral", M::tMenuDMFuncPessoa);
  item(menu, "Contratos Anteriores", M::tMenuDMFuncContrAnt);

  menu.Add("Históricos");
  item(menu, "Adicionais", M::tMenuDMFuncAdicional);
  // Depends on the switch alone, so it can appear on either face.
  if (HabilitaCTPSDigital()) item(menu, "Anotações CTPS Digital", M::tMenuTnRuvDMFuncAnotacaoCTPSDigital);
  // This line and the next fill the same place: the cloud shows benefits there, the desktop
  // annuities.
  if (cloud) item(menu, "Beneficios", M::tMenuDMFuncBeneficio);
  if (!cloud) item(menu, "Anuidades", M::tMenuDMFuncAnuidade);
  item(menu, "Cargos", M::tMenuDMFuncCargo);
  item(menu, "Carteira de Trabalho e Previdência Social (CTPS)", M::tMenuDMFuncCTPS);
  item(menu, "Escalas", M::tMenuDMFuncEscala);
  // Both branches show the same caption for locations but open different classes, so a search by
  // caption finds the entry on either face and only the class tells them apart.
  if (cloud) {
    item(menu, CompletarLegenda("Vale Transporte", kLarguraLegendaVale), M::tMenuDMFuncEscalaValeTransp);
    item(menu, CompletarLegenda("Vale Refeição", kLarguraLegendaVale), M::tMenuTnRuvDMFuncEscalaValeRefeicao);
    item(menu, "Locais/Filiais/Tomadores de Serviços", M::tMenuDMFuncLocal);
  } else {
    item(menu, "Locais/Filiais/Tomadores de Serviços", M::tMenuDMFuncLocalOutraEmp);
  }
  item(menu, "Local Contábil", M::tMenuDMFuncLocalCTB);
  item(menu, "Salários", M::tMenuDMFuncSalario);
  item(menu, "Sindicatos", M::tMenuDMFuncSindicato);

  menu.Add("Relatórios");
  menu.AddSubitem("Ficha Registro");
  if (!cloud) item(menu, "Consulta Ficha Registro", M::tMenuDPFichaRegistro);
  item(menu, "Ficha Registro", M::tMenuRelFichaRegistro);
  item(menu, "Ficha Registro Paisagem", M::tMenuRelFichaRegistroPaisagem);
  item(menu, "Ficha Registro Transferência", M::tMenuRelFichaRegistroTransferencia);
  // Closes the submenu. Without it the next AddSubitem would not start from the level of
  // "Relatórios".
  menu.EndSubitem();
  menu.AddSubitem("Acordos");
  item(menu, "Acordo Prorrogação de Horas", M::tMenuRelAcordoProrrogHoraGraf);
  item(menu, "Acordo para Compensação de Horas", M::tMenuRelAcordoCompHoraGraf);
  item(menu, "Compensação Jornada de Trabalho", M::tMenuRelAcordoCompHoraColetGra);
  if (!cloud) {
    item(menu, "Acordo de Suspensão Temporária de Contrato de Trabalho", M::tMenuRelSuspensaoTemporariaContratoF);
    item(menu, "Redução Proporcional de Jornada de Trabalho e de Salário", M::tMenuRelAcordoReducaoPropJornTrabSal);
  }
  menu.EndSubitem();
  menu.AddSubitem("Contratos");
  item(menu, "Avaliação Término Experiência", M::tMenuRelAvalTermContrExpGraf);
  item(menu, "Avaliação Término Experiência Novo Cargo", M::tMenuRelAvalTermExpNovoCargoGraf);
  item(menu, "Contrato Jornada Reduzida", M::tMenuRelContratoTrabalhoJornRedGraf);
  item(menu, "Contrato Professor", M::tMenuRelContratoExpProfGraf);
  item(menu, "Contrato da Safra", M::tMenuRelContratoSafraGraf);
  item(menu, "Contrato de Experiência", M::tMenuRelContratoExperiencia001Graf);
  item(menu, "Contrato de Trabalho Verde e Amarelo", M::tMenuRelContratoTrabalhoVerdeAmarelo);
  item(menu, "Contrato de Experiência Personalizado", M::tMenuRelContratoExperienciaPersonalizado);
  item(menu, "Contrato de Experiência Art 62", M::tMenuRelContratoArt62Sal);
  item(menu, "Contrato de Trabalho", M::tMenuRelContratoTrabalhoGraf);
  item(menu, "Prorrogação do Contrato", M::tMenuRelContratoProrrogGraf);
  item(menu, "Prorrogação do Contrato Verde Amarelo", M::tMenuRelContratoVerdeAmareloProrrogGraf);
  item(menu, "Contrato de Trabalho - Home Office", M::tMenuRelContratoTrabalhoHomeOffice);
  menu.EndSubitem();
  menu.AddSubitem("Documentos");
  item(menu, "Autorização de Descontos", M::tMenuRelAutorizacaoDescontoGraf);
  item(menu, "Autorização de Contribuição Sindical", M::tMenuRelAutorizaDescSindical);
  item(menu, "Declaração de Deslocamento", M::tMenuRelDeclDeslocamentoGraf);
  item(menu, "Declaração de Encargos IR", M::tMenuRelDeclEncargoIRGraf);
  item(menu, "Declaração de Inexistência de Dependentes de IR", M::tMenuRelDeclInexistDepIRGraf);
  item(menu, "Ficha Salário Família", M::tMenuRelFichaSalFamGraf);
  item(menu, "Recibo de entrega de CTPS", M::tMenuRelReciboEntregaCTPSGraf);
  item(menu, "Renúncia de Vale Transporte", M::tMenuRelRenunciaValeTransp);
  item(menu, "Termo de Responsabilidade Salário Família", M::tMenuRelTermoResponsGraf);
  item(menu, "Termo Compromisso Vale Transporte", M::tMenuRelDeclTermCompVT);
  menu.EndSubitem();
  menu.AddSubitem("Etiquetas CTPS");
  item(menu, "Alteração de Cargo", M::tMenuRelAlteracaoCargo);
  item(menu, "Alteração de Salário", M::tMenuRelAlteracaoSalario);
  item(menu, "Contrato de Experiência e Prorrogação", M::tMenuRelContratoExperienciaProrrogacao);
  item(menu, "Contrato de Trabalho Estagiário", M::tMenuRelContratoTrabalhoEstagiario);
  item(menu, "Contrato de Trabalho Empregado", M::tMenuRelContradoTrabalhoEmpregad);
  menu.EndSubitem();
  menu.AddSubitem("LGPD");
  item(menu, "Aditivo Contrato Segurança da Informação", M::tMenuRelRRLGPDSegurancaInformacao);
  item(menu, "Procedimento para Registro de Ponto", M::tMenuRelRRLGPDProcRegistroPonto);
  // The name cannot be worked out from the member: this one opens
  // nRuvRRAutodeclaracaoEtnicoRacial, without "Termo". The enum's table is the only link.
  item(menu, "Termo de Autodeclaração Étnico-Racial", M::tMenuRelTermoAutodeclaracaoEtnicoRacial);
  item(menu, "Termo de Autorização para Coleta, Tratamento e Transmissão", M::tMenuRelRRLGPDAutColetaTrataTransmissao);
  item(menu, "Termo de Autorização para Uso da Imagem", M::tMenuRelRRLGPDAutorizacaoUsoImagem);
  item(menu, "Termo de Consentimento de Sigilo da Informação", M::tMenuRelRRLGPDTermoConsentimento);
  item(menu, "Termos de Uso Recursos Humanos", M::tMenuRelRRLGPDRecursosHumanos);
  menu.EndSubitem();
  // Comes after the last EndSubitem, so it sits directly under "Relatórios" and not inside "LGPD".
  if (!cloud) item(menu, "Sequências - Relatórios Admissão", M::tMenuRelSequenciasAdmissao);

  // Asks for the layout and not the face, so a desktop company off S-1.0 loses this entry while
  // keeping "Novos Cadastros".
  if (TnRuvUtilAdmissao::LayouteSocialSimplificado())
    menu.Add("Importação Cadastro KIV", PegarNomeMenu(M::tMenuIntegracaoKIV));

  menu.Add("Utilitários");
  item(menu, "Trocar Código", M::nRuvDPTrocarFunc);
  item(menu, "Trocar Matrícula", M::nRuvDPTrocaMatriculaFunc);
  item(menu, "Excluir", M::nRuvDPExcluirFunc);
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoContratos_U {
namespace {
// The facts are constexpr and so are ready before this object is built during static
// initialization, whatever order the units are built in.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPAreaTrabalhoContratos>(
                                       corvane::kFatosAreaTrabalhoContratos));
}  // namespace
// Used inside the unit's own namespace, where the header declares Inicializar and Finalizar.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoContratos_U
