/*
 * Checks the Contracts work area from its name table up to the opened screen. The plain tests look
 * at the enum, the generated action and the caption padding without opening an area. The
 * parameterised ones go through a fixture that sets the host modes and the active company, opens a
 * new area and reads its menu, warnings and detail. The modes live in the shared test context, so
 * they have to be set before the area is opened and put back afterwards.
 */
#include "nRuvDPAreaTrabalhoContratos_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nMenusAreaTrabAdmissaoEnum_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoContratos_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

using M = TnMenusAreaTrabContratos;

// The 69 members, their stored values (the ordinals) and what some open.
TEST(MenusAreaTrabContratos, ValoresENomesPeloOrdinal) {
  // An assertion and not an expectation, because the loop below casts 0 to 68 to the enum and
  // makes sense only if there are exactly that many members. Adding a member means changing both
  // numbers.
  ASSERT_EQ(TnMenusAreaTrabContratosEnum::Quantidade(), 69u);
  for (int i = 0; i < 69; ++i) EXPECT_EQ(TnMenusAreaTrabContratosEnum::EnumToValue(static_cast<M>(i)), i);
  struct Caso {
    M item;
    int tipo;
    const char* nome;
  };
  // The rows favour names that cannot be guessed from the member, such as reports starting with
  // "nruv" in lower case next to others starting with "nRuv". The comparison is exact, so the case
  // counts here. The last two rows ask for the identifier instead of the name and get the member's
  // own spelling back.
  const Caso casos[] = {
      {M::tMenuNovosCadastros, TINAME, "TnRuvDPWizardAdmissao"},
      {M::tMenuDMFuncLocalCTB, TINAME, "TnRuvDMFuncLocalCTB"},
      {M::tMenuRelAcordoCompHoraColetGra, TINAME, "nRuvRRAcordoCompHoraColetGraf"},
      {M::tMenuRelContradoTrabalhoEmpregad, TINAME, "nRuvRRContradoTrabalhoEmpregado"},
      {M::tMenuRelTermoAutodeclaracaoEtnicoRacial, TINAME, "nRuvRRAutodeclaracaoEtnicoRacial"},
      {M::tMenuIntegracaoKIV, TINAME, "TnRuvDPImportacaoCadastroKivAdmissao"},
      {M::nRuvDPExcluirFunc, TINAME, "TnRuvDPExcluirFunc"},
      {M::tMenuRelDeclTermCompVT, TINAME, "nruvRRDeclTermCompVT"},
      {M::tMenuRelFichaRegistroTransferencia, TINAME, "nRuvRRFichaRegistroTransferencia"},
      {M::tMenuRelRRLGPDRecursosHumanos, TINAME, "nruvRRLGPDRecursosHumanos"},
      {M::tMenuTnRuvDMFuncAnotacaoCTPSDigital, TINAME, "TnRuvDMFuncAnotacaoCTPSDigital"},
      {M::tMenuTnRuvDMFuncEscalaValeRefeicao, TIIDENTIFICADOR, "tMenuTnRuvDMFuncEscalaValeRefeicao"},
      {M::nRuvDPTrocarFunc, TIIDENTIFICADOR, "nRuvDPTrocarFunc"},
  };
  // The ordinal is printed on failure, since the loop would otherwise not show which row broke.
  for (const Caso& c : casos)
    EXPECT_EQ(TnMenusAreaTrabContratosEnum::GetName(c.item, c.tipo), c.nome) << static_cast<int>(c.item);
  // Ties the area's helper to the same table: it must ask for the class name, not the identifier.
  EXPECT_EQ(TnRuvDPAreaTrabalhoContratos::PegarNomeMenu(M::tMenuDMFuncSalario), "TnRuvDMFuncSalario");
}

TEST(AreaTrabalhoContratosMenu, AcaoNasAreasDeTrabalho) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  // The package has to be started before nFindClass can be expected to find the class, and it
  // stays in scope until the end of the test because meta is used down to the last call.
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass("TnRuvDPAreaTrabalhoContratos");
  // Stops here on null, as the next steps call through the pointer; the same goes for the action
  // found below.
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPAreaTrabalhoContratos");
  ASSERT_NE(a, nullptr);
  // The action's category carries the prefix "00 " in front of the area name, so a comparison with
  // the bare caption would fail.
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho");
  EXPECT_EQ(a->Caption(), "Contratos");
  EXPECT_EQ(a->Ordem(), 0);
  EXPECT_TRUE(a->ControlaDireito());
  // The facts hold the number 56; the action gives it back as text.
  EXPECT_EQ(a->DireitoPadrao(), "56");
  TnActionList outra;
  // Same class and same call with an empty module list: the action must not be generated at all,
  // rather than be generated and disabled.
  meta->GerarPrincAction(outra, {}, {});  // a host without the payroll module
  EXPECT_EQ(outra.FindAction("actTnRuvDPAreaTrabalhoContratos"), nullptr);
}

// Covers both sides of the width. "Vale Refeição" grows from 13 to 36 characters, and "Já longa",
// with 8 characters against a width of 4, comes back unchanged.
TEST(AreaTrabalhoContratosMenu, LegendaCompletadaPorCaracteres) {
  const std::string vale = TnRuvDPAreaTrabalhoContratos::CompletarLegenda("Vale Refeição", 36);
  EXPECT_EQ(ContarCaracteresUTF8(vale), 36u);
  // Both size() and substr count bytes, so the cut falls right after the original 15 bytes and
  // does not split an accented letter.
  EXPECT_EQ(vale.substr(0, std::string("Vale Refeição").size()), "Vale Refeição");
  EXPECT_EQ(TnRuvDPAreaTrabalhoContratos::CompletarLegenda("Já longa", 4), "Já longa");
}

// The whole menu on the desktop for a company on S-1.0.
constexpr const char* kMenuDesktop =
    "Novos Cadastros -> TnRuvDPWizardAdmissao\n"
    "Cadastros\n"
    "  Contratos de Empregados -> TnRuvDMFuncContrato\n"
    "  Retificação Dados Cadastrais -> TnRuvDMFuncContratoRetificacao\n"
    "  Dependentes -> TnRuvDMDependente\n"
    "  Cadastro Geral -> TnRuvDMFuncPessoa\n"
    "  Contratos Anteriores -> TnRuvDMFuncContrAnt\n"
    "Históricos\n"
    "  Adicionais -> TnRuvDMFuncAdicional\n"
    "  Anuidades -> TnRuvDMFuncAnuidade\n"
    "  Cargos -> TnRuvDMFuncCargo\n"
    "  Carteira de Trabalho e Previdência Social (CTPS) -> TnRuvDMFuncCTPS\n"
    "  Escalas -> TnRuvDMFuncEscala\n"
    "  Locais/Filiais/Tomadores de Serviços -> TnRuvDMFuncLocalOutraEmp\n"
    "  Local Contábil -> TnRuvDMFuncLocalCTB\n"
    "  Salários -> TnRuvDMFuncSalario\n"
    "  Sindicatos -> TnRuvDMFuncSindicato\n"
    "Relatórios\n"
    "  Ficha Registro\n"
    "    Consulta Ficha Registro -> TnRuvDPFichaRegistro\n"
    "    Ficha Registro -> nRuvRRFichaRegistro\n"
    "    Ficha Registro Paisagem -> nRuvRRFichaRegistroPaisagem\n"
    "    Ficha Registro Transferência -> nRuvRRFichaRegistroTransferencia\n"
    "  Acordos\n"
    "    Acordo Prorrogação de Horas -> nRuvRRAcordoProrrogHoraGraf\n"
    "    Acordo para Compensação de Horas -> nRuvRRAcordoCompHoraGraf\n"
    "    Compensação Jornada de Trabalho -> nRuvRRAcordoCompHoraColetGraf\n"
    "    Acordo de Suspensão Temporária de Contrato de Trabalho -> nRuvRRSuspensaoTemporariaContratoF\n"
    "    Redução Proporcional de Jornada de Trabalho e de Salário -> nRuvRRAcordoReducaoPropJornTrabSal\n"
    "  Contratos\n"
    "    Avaliação Término Experiência -> nRuvRRAvalTermContrExpGraf\n"
    "    Avaliação Término Experiência Novo Cargo -> nRuvRRAvalTermExpNovoCargoGraf\n"
    "    Contrato Jornada Reduzida -> nRuvRRContratoTrabalhoJornRedGraf\n"
    "    Contrato Professor -> nRuvRRContratoExpProfGraf\n"
    "    Contrato da Safra -> nRuvRRContratoSafraGraf\n"
    "    Contrato de Experiência -> nRuvRRContratoExperiencia001Graf\n"
    "    Contrato de Trabalho Verde e Amarelo -> nRuvRRContratoTrabalhoVerdeAmarelo\n"
    "    Contrato de Experiência Personalizado -> nRuvRRContratoExperienciaPersonalizado\n"
    "    Contrato de Experiência Art 62 -> nRuvRRContratoArt62Sal\n"
    "    Contrato de Trabalho -> nRuvRRContratoTrabalhoGraf\n"
    "    Prorrogação do Contrato -> nRuvRRContratoProrrogGraf\n"
    "    Prorrogação do Contrato Verde Amarelo -> nRuvRRContratoVerdeAmareloProrrogGraf\n"
    "    Contrato de Trabalho - Home Office -> nRuvRRContratoTrabalhoHomeOffice\n"
    "  Documentos\n"
    "    Autorização de Descontos -> nRuvRRAutorizacaoDescontoGraf\n"
    "    Autorização de Contribuição Sindical -> nRuvRRAutorizaDescSindical\n"
    "    Declaração de Deslocamento -> nruvRRDeclDeslocamentoGraf\n"
    "    Declaração de Encargos IR -> nRuvRRDeclEncargoIRGraf\n"
    "    Declaração de Inexistência de Dependentes de IR -> nRuvRRDeclInexistDepIRGraf\n"
    "    Ficha Salário Família -> nRuvRRFichaSalFamGraf\n"
    "    Recibo de entrega de CTPS -> nRuvRRReciboEntregaCTPSGraf\n"
    "    Renúncia de Vale Transporte -> nruvRRRenunciaValeTransp\n"
    "    Termo de Responsabilidade Salário Família -> nRuvRRTermoResponsGraf\n"
    "    Termo Compromisso Vale Transporte -> nruvRRDeclTermCompVT\n"
    "  Etiquetas CTPS\n"
    "    Alteração de Cargo -> nRuvRRAlteracaoCargo\n"
    "    Alteração de Salário -> nRuvRRAlteracaoSalario\n"
    "    Contrato de Experiência e Prorrogação -> nRuvRRContratoExperienciaProrrogacao\n"
    "    Contrato de Trabalho Estagiário -> nRuvRRContratoTrabalhoEstagiario\n"
    "    Contrato de Trabalho Empregado -> nRuvRRContradoTrabalhoEmpregado\n"
    "  LGPD\n"
    "    Aditivo Contrato Segurança da Informação -> nruvRRLGPDSegurancaInformacao\n"
    "    Procedimento para Registro de Ponto -> nruvRRLGPDProcRegistroPonto\n"
    "    Termo de Autodeclaração Étnico-Racial -> nRuvRRAutodeclaracaoEtnicoRacial\n"
    "    Termo de Autorização para Coleta, Tratamento e Transmissão -> nruvRRLGPDAutColetaTrataTransmissao\n"
    "    Termo de Autorização para Uso da Imagem -> nruvRRLGPDAutorizacaoUsoImagem\n"
    "    Termo de Consentimento de Sigilo da Informação -> nruvRRLGPDTermoConsentimento\n"
    "    Termos de Uso Recursos Humanos -> nruvRRLGPDRecursosHumanos\n"
    "  Sequências - Relatórios Admissão -> TnRuvDPRelatorioSeqAdmissao\n"
    "Importação Cadastro KIV -> TnRuvDPImportacaoCadastroKivAdmissao\n"
    "Utilitários\n"
    "  Trocar Código -> TnRuvDPTrocarFunc\n"
    "  Trocar Matrícula -> TnRuvDPTrocaMatriculaFunc\n"
    "  Excluir -> TnRuvDPExcluirFunc\n";

// A company with no eSocial configuration is on no layout.
constexpr const char* kEmpresaSemLeiaute = "9876";

// Opens the area under a chosen face, company and card switch. The switches belong to the context
// and not to the area, so a test that changes them affects whatever is opened next until they are
// put back.
class AreaTrabalhoContratosTeste : public TnTesteModulo {
 protected:
  // Returns a reference to a newly opened area. The next call destroys that area, so a reference
  // from an earlier call must not be used after it. The default company "1" is one the tests
  // expect to be on S-1.0.
  TnRuvDPAreaTrabalhoContratos& AbrirArea(bool cloud, const char* empresaAtiva = "1", bool ctpsDigital = false) {
    // An area left open keeps the menu built for its old modes, so it is destroyed first. The
    // instance is looked up without the leading T of the class name, while Abrir below takes the
    // full class name.
    if (auto* aberta = FindGlobalDataModule("nRuvDPAreaTrabalhoContratos"))
      InstanciasDM(Contexto()).DestruirDM(aberta);
    TnModosHost& modos = ModosHost(Contexto());
    modos.cloud = cloud;
    modos.opcoes.habilitaCTPSDigital = ctpsDigital;
    // Modes and company are set before Abrir, because warnings and menu depend on them while the
    // area is being built.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", empresaAtiva);
    return Abrir<TnRuvDPAreaTrabalhoContratos>("TnRuvDPAreaTrabalhoContratos");
  }
  // Joins the captions of the direct children only, each followed by ";"; a submenu counts as one
  // caption and its own items are left out. A missing group gives an empty string, so the
  // comparison fails with a readable difference instead of following a null pointer.
  static std::string Captions(const TnMenu::TnItemMenu* grupo) {
    std::string r;
    if (grupo)
      for (const auto& i : grupo->filhos) r += i.caption + ";";
    return r;
  }
  // Puts back the two switches AbrirArea changes, before the base teardown, so the next test
  // starts on the desktop with the card switch off.
  void TearDown() override {
    ModosHost(Contexto()).cloud = false;
    ModosHost(Contexto()).opcoes.habilitaCTPSDigital = false;
    TnTesteModulo::TearDown();
  }
};

TEST_P(AreaTrabalhoContratosTeste, MenuDoDesktopETituloCorEDescricao) {
  auto& area = AbrirArea(false);
  // Compares the entire tree as text, so a moved, renamed or added entry fails here even if no
  // other test mentions it. Indentation in the expected text shows the nesting, and a line without
  // an arrow is a group.
  EXPECT_EQ(area.Menu().EmTexto(), kMenuDesktop);
  EXPECT_TRUE(area.Avisos().empty());
  EXPECT_EQ(area.GetTituloArea(), "Contratos");
  // The same value as the header's decimal 11948632: blue 182 is B6 in the high byte, green 82 is
  // 52, and red 88 is 58 in the low byte.
  EXPECT_EQ(area.GetMenuColor(), 0xB65258);
  EXPECT_EQ(area.GetDescricaoArea(),
            "Seja bem-vindo a Nova Área de Trabalho Contratos! \r\n\r\nNela, o cadastro está dividido em quatro "
            "etapas: Dados Iniciais, Dados Obrigatórios, Dados Não Obrigatórios e Cadastros Complementares. Com "
            "possibilidade de salvar as informações em etapas, como rascunho, antes de concluir o processo de "
            "admissão. Além da emissão dos respectivos Relatórios e processo de Integração dos Cadastros do Kiv sem "
            "precisar sair da tela.");
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
  EXPECT_EQ(area.GetEnderecoAjuda(), kAjudaContratosPadrao);
  // Switches the mode on the area already open, which shows that the address is chosen at the call
  // and not at creation.
  ModosHost(Contexto()).web = true;
  EXPECT_EQ(area.GetEnderecoAjuda(), kAjudaContratosWebPadrao);
  // TearDown does not touch this flag, so the test restores it itself.
  ModosHost(Contexto()).web = false;
}

// The warning and what it takes away: only in the cloud, only off S-1.0;
// the portal import asks for S-1.0 on every face.
TEST_P(AreaTrabalhoContratosTeste, AvisoDoLeiauteEOQueEleTira) {
  struct Caso {
    bool cloud;
    const char* empresa;
    bool aviso, novos, importacao;
  };
  // The four rows cross face and layout. The import column follows the layout alone: true for "1"
  // and false for the other company on both faces. The new admission column is the opposite of the
  // warning column, so it turns false only in the last row, cloud and off the layout.
  const Caso casos[] = {
      {false, "1", false, true, true},
      {false, kEmpresaSemLeiaute, false, true, false},
      {true, "1", false, true, true},
      {true, kEmpresaSemLeiaute, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cloud ? "cloud " : "desktop ") + c.empresa);
    auto& area = AbrirArea(c.cloud, c.empresa);
    // Compares the full list, so an extra warning fails as well as a missing one.
    EXPECT_EQ(area.AvisosMenu(), c.aviso ? std::vector<std::string>{kAvisoLeiauteAreaContratos}
                                         : std::vector<std::string>{});
    EXPECT_EQ(area.Menu().Encontrar({"Novos Cadastros"}) != nullptr, c.novos);
    EXPECT_EQ(area.Menu().Encontrar({"Importação Cadastro KIV"}) != nullptr, c.importacao);
    // An entry that depends on neither condition. It shows that the menu was really built in the
    // rows where the two lookups above are expected to find nothing.
    EXPECT_NE(area.Menu().Encontrar({"Utilitários", "Excluir"}), nullptr);
  }
  // The loop compares the warning with the constant itself and would pass with any wording; this
  // pins the text that the person reads.
  EXPECT_EQ(std::string(kAvisoLeiauteAreaContratos),
            "Para usar a área de trabalho de contratos a versão do layout do eSocial deve ser S-1.0");
}

// The histories and reports the cloud changes, and the digital work card's
// switch on either face.
TEST_P(AreaTrabalhoContratosTeste, DiferencasDaCloudEDaCTPSDigital) {
  // The padded captions come from the same function the menu uses, so this test checks where they
  // stand; the padding itself is checked by its own test above.
  const std::string vt = TnRuvDPAreaTrabalhoContratos::CompletarLegenda("Vale Transporte", 36);
  const std::string vr = TnRuvDPAreaTrabalhoContratos::CompletarLegenda("Vale Refeição", 36);
  struct Caso {
    bool cloud, ctps;
    std::string historicos, cadastros, acordos;
    bool sequencias, consultaFicha;
  };
  // Written in the format of Captions, with a ";" after the last caption too. Leaving it out would
  // make the comparisons fail.
  const std::string desktop =
      "Adicionais;Anuidades;Cargos;Carteira de Trabalho e Previdência Social (CTPS);Escalas;"
      "Locais/Filiais/Tomadores de Serviços;Local Contábil;Salários;Sindicatos;";
  const std::string cadastrosDesktop =
      "Contratos de Empregados;Retificação Dados Cadastrais;Dependentes;Cadastro Geral;Contratos Anteriores;";
  const std::string acordos3 =
      "Acordo Prorrogação de Horas;Acordo para Compensação de Horas;Compensação Jornada de Trabalho;";
  // The rows cross face and card switch. In the second, the desktop text is reused: its first 11
  // bytes, "Adicionais;", are cut off and written again with the card entry behind them, which
  // places that entry second. The card switch changes only the histories, so the other columns are
  // equal within a face.
  const std::vector<Caso> casos = {
      {false, false, desktop, cadastrosDesktop,
       acordos3 + "Acordo de Suspensão Temporária de Contrato de Trabalho;Redução Proporcional de Jornada de "
                  "Trabalho e de Salário;",
       true, true},
      {false, true, "Adicionais;Anotações CTPS Digital;" + desktop.substr(std::string("Adicionais;").size()),
       cadastrosDesktop,
       acordos3 + "Acordo de Suspensão Temporária de Contrato de Trabalho;Redução Proporcional de Jornada de "
                  "Trabalho e de Salário;",
       true, true},
      {true, false,
       "Adicionais;Beneficios;Cargos;Carteira de Trabalho e Previdência Social (CTPS);Escalas;" + vt + ";" + vr +
           ";Locais/Filiais/Tomadores de Serviços;Local Contábil;Salários;Sindicatos;",
       "Contratos de Empregados;Dependentes;Cadastro Geral;Contratos Anteriores;", acordos3, false, false},
      {true, true,
       "Adicionais;Anotações CTPS Digital;Beneficios;Cargos;Carteira de Trabalho e Previdência Social (CTPS);"
       "Escalas;" + vt + ";" + vr + ";Locais/Filiais/Tomadores de Serviços;Local Contábil;Salários;Sindicatos;",
       "Contratos de Empregados;Dependentes;Cadastro Geral;Contratos Anteriores;", acordos3, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cloud ? "cloud" : "desktop") + (c.ctps ? " ctps" : ""));
    // Keeping a reference to the menu is fine within one pass, because the area that owns it is
    // destroyed only by the next AbrirArea.
    const TnMenu& menu = AbrirArea(c.cloud, "1", c.ctps).Menu();
    EXPECT_EQ(Captions(menu.Encontrar({"Históricos"})), c.historicos);
    EXPECT_EQ(Captions(menu.Encontrar({"Cadastros"})), c.cadastros);
    // The path goes down by captions, one level per element, so the submenu is reached through its
    // group.
    EXPECT_EQ(Captions(menu.Encontrar({"Relatórios", "Acordos"})), c.acordos);
    EXPECT_EQ(menu.Encontrar({"Relatórios", "Sequências - Relatórios Admissão"}) != nullptr, c.sequencias);
    EXPECT_EQ(menu.Encontrar({"Relatórios", "Ficha Registro", "Consulta Ficha Registro"}) != nullptr,
              c.consultaFicha);
    // The caption is on both faces, so finding it proves nothing about the face; the class checked
    // below does. The assertion guards that access against null.
    const auto* locais = menu.Encontrar({"Históricos", "Locais/Filiais/Tomadores de Serviços"});
    ASSERT_NE(locais, nullptr);
    EXPECT_EQ(locais->classe, c.cloud ? "TnRuvDMFuncLocal" : "TnRuvDMFuncLocalOutraEmp");
  }
}

// An item opens its class in the area's detail; the accounting location's
// name matches its class without regard to case; a class or report this
// host does not have answers as any unregistered class, and what was shown
// stays.
TEST_P(AreaTrabalhoContratosTeste, ItensAbremSuaClassePorNome) {
  SelecionarDemo();
  auto& area = AbrirArea(false);
  // Kept by reference so that the loop can compare addresses and see whether the detail is still
  // this very module.
  TnDM& ctb = area.AbrirItem({"Históricos", "Local Contábil"});
  EXPECT_EQ(ctb.NomeClasse(), "TnRuvDMFuncLocalCtb");
  // Only the first entry names its vector type. The loop takes its element type from it, since the
  // plain braces of the others give the compiler nothing to deduce from.
  for (const std::vector<std::string>& ausente :
       {std::vector<std::string>{"Relatórios", "Ficha Registro", "Consulta Ficha Registro"},
        {"Relatórios", "Ficha Registro", "Ficha Registro"},
        {"Relatórios", "LGPD", "Termos de Uso Recursos Humanos"},
        {"Relatórios", "Sequências - Relatórios Admissão"},
        {"Utilitários", "Trocar Código"}, {"Utilitários", "Trocar Matrícula"}, {"Utilitários", "Excluir"}}) {
    SCOPED_TRACE(ausente.back());
    // The entry is in the menu and only opening it fails, which is why the lookup by caption
    // cannot stand in for this check.
    EXPECT_THROW(area.AbrirItem(ausente), ERegistroClasse);
    // Compares addresses, not class names: a failed open must leave the same instance in place and
    // not close it and open another of its class.
    EXPECT_EQ(area.Detalhe(), &ctb);
  }
  // From here on the opens succeed and put other modules in the detail, so ctb is not used again
  // after the loop.
  EXPECT_EQ(area.AbrirItem({"Cadastros", "Contratos de Empregados"}).NomeClasse(), "TnRuvDMFuncContrato");
  // Compared without regard to case, so the test does not depend on how the class spells its name
  // when it registers.
  EXPECT_TRUE(IguaisSemCaixa(
      area.AbrirItem({"Históricos", "Carteira de Trabalho e Previdência Social (CTPS)"}).NomeClasse(),
      "TnRuvDMFuncCTPS"));
  // A path with a single element, because this entry opens directly from the top level and belongs
  // to no group.
  EXPECT_EQ(area.AbrirItem({"Novos Cadastros"}).NomeClasse(), "TnRuvDPWizardAdmissao");
}

// Bodies written with TEST_P run only when their fixture is instantiated, and this line names the
// fixture for that. The plain TEST cases above do not depend on it.
TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoContratosTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoContratos_U_test
}  // namespace corvane
