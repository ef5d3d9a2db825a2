#include "nRuvDPAreaTrabalhoFerias_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nMenusAreaTrabFeriasEnum_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

using M = TnMenusAreaTrabFerias;

// The 36 members, their stored values (the ordinals) and what each opens.
TEST(MenusAreaTrabFerias, ValoresENomesPeloOrdinal) {
  ASSERT_EQ(TnMenusAreaTrabFeriasEnum::Quantidade(), 36u);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(TnMenusAreaTrabFeriasEnum::EnumToValue(static_cast<M>(i)), i);
  struct Caso {
    M item;
    int tipo;
    const char* nome;
  };
  const Caso casos[] = {
      {M::tmfProgramacaoProgFerias, TINAME, "TnRuvDMProgFerias"},
      {M::tmfFeriasnruvRRSimulaFerias, TINAME, "nruvRRSimulaFerias"},
      {M::tmfFeriasCalcFerColet, TINAME, "TnruvDPCalcFerColet"},
      {M::tmfRelatoriosPeriodoAquisReciboFeriasGraf, TINAME, "nRuvRRPeriodoAquisReciboFeriasGraf"},
      {M::tmfRelatoriosSequenciasFerias, TINAME, "TnRuvDPRelatorioSeqFerias"},
      {M::tmfConfiguracaoFeriasProgramadas, TINAME, "TnRuvDMCfgAutomCalcProgFerias"},
      {M::tmfFeriasnruvRRSimulaFerias, TIIDENTIFICADOR, "tmfFeriasnruvRRSimulaFerias"},
      {M::tmfConfiguracaoFeriasProgramadas, TIIDENTIFICADOR, "tmfConfiguracaoFeriasProgramadas"},
      {M::tmfFeriasnruvRRSimulaFerias, TIVALUE, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TnMenusAreaTrabFeriasEnum::GetName(c.item, c.tipo), c.nome) << static_cast<int>(c.item);
  EXPECT_EQ(TnRuvDPAreaTrabalhoFerias::PegarNomeMenu(M::tmfConsultasPeriodoAquis), "TnRuvDMPeriodoAquis");
}

TEST(AreaTrabalhoFeriasMenu, AcaoNasAreasDeTrabalho) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass("TnRuvDPAreaTrabalhoFerias");
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPAreaTrabalhoFerias");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho");
  EXPECT_EQ(a->Caption(), "Férias");
  EXPECT_EQ(a->Ordem(), 4);
  EXPECT_TRUE(a->ControlaDireito());
  EXPECT_EQ(a->DireitoPadrao(), "56");
  EXPECT_FALSE(a->SemMenu());
}

// The whole menu on the desktop, and what the cloud changes.
constexpr const char* kMenuDesktop =
    "Programação\n"
    "  Programação -> TnRuvDMProgFerias\n"
    "  Cálculo de Férias Programadas -> TnRuvDPCalculoProgFerias\n"
    "  Configuração Automatização Cálculo Férias Programadas -> TnRuvDMCfgAutomCalcProgFerias\n"
    "Consultas\n"
    "  Integração Férias / Cálculo -> TnRuvDMFeriasEvDcto\n"
    "  Períodos Aquisitivos -> TnRuvDMPeriodoAquis\n"
    "  Recibo Rescisão -> TnRuvDMReciboFeriasResc\n"
    "Férias\n"
    "  Adiantamento -> TnRuvDMAdtoFerias\n"
    "  Cálculo Normal -> TnRuvDMReciboFerias\n"
    "  Coletivas/Múltiplos Cálculos -> TnruvDPCalcFerColet\n"
    "Simulação -> nruvRRSimulaFerias\n"
    "Cálculo 1/3 Férias -> TnruvDPCalculoUmTercoFeriasNormal\n"
    "Arquivos\n"
    "  Exportação Bancária de Salários -> TnruvDPExportSal\n"
    "Relatórios\n"
    "  Aviso de Férias -> nruvRRAvisoFeriasCRecGraf\n"
    "  Aviso de Férias (Manual) -> nruvRRAvisoFeriasSRecGraf\n"
    "  Coletivas\n"
    "    Aviso Férias Coletivas Funcionários -> nruvRRFeriasColetFuncGraf\n"
    "    Aviso Férias Coletivas MTE -> nruvRRFeriasColetMTEGraf\n"
    "    Aviso Férias Coletivas Sindicato -> nruvRRFeriasColetSindGraf\n"
    "  Líquidos de Férias -> nruvRRLiquidoFeriasGraf\n"
    "  Médias Férias -> nruvRRMediaFerias\n"
    "  Períodos Aquisitivos Abertos Férias -> nruvRRPeriodoAquisGraf\n"
    "  Períodos Aquisitivos X Recibos Férias -> nRuvRRPeriodoAquisReciboFeriasGraf\n"
    "  Perda Período Aquisitivo por Faltas -> nruvRRCominicacaoPerdaFerias\n"
    "  Programação\n"
    "    Agendar Férias -> nruvRRAgendarFeriasGraf\n"
    "    Aviso de Férias com Programação -> nruvRRAvisoFeriasProgGraf\n"
    "    Férias Programadas -> nruvRRProgFeriasGraf\n"
    "    Solicitação Abono Férias com Programação -> nruvRRSolicAbonoProgGraf\n"
    "  Prêmio Férias -> nruvRRPremioFerias\n"
    "  Recibo de Férias -> nruvRRReciboFeriasGraf\n"
    "  Resumo e Desconto de Férias -> nRuvRRResumoDescontoFeriasGraf\n"
    "  Solicitação Abono Férias -> nruvRRSolicAbonoCRecGraf\n"
    "  Solicitação Abono Férias (Manual) -> nruvRRSolicAbonoSRecGraf\n"
    "  Solicitação Adiantamento 13º Salário -> nruvRRSolicAdto13SalModGraf\n"
    "Sequências - Relatórios Férias -> TnRuvDPRelatorioSeqFerias\n";

class AreaTrabalhoFeriasTeste : public TnTesteModulo {
 protected:
  TnRuvDPAreaTrabalhoFerias& AbrirArea(bool cloud, bool telaFerias) {
    if (auto* aberta = FindGlobalDataModule("nRuvDPAreaTrabalhoFerias"))
      InstanciasDM(Contexto()).DestruirDM(aberta);
    TnModosHost& modos = ModosHost(Contexto());
    modos.cloud = cloud;
    modos.opcoes.habilitaTelaFerias = telaFerias;
    return Abrir<TnRuvDPAreaTrabalhoFerias>("TnRuvDPAreaTrabalhoFerias");
  }
  static std::string Captions(const TnMenu::TnItemMenu* grupo) {
    std::string r;
    if (grupo)
      for (const auto& i : grupo->filhos) r += i.caption + ";";
    return r;
  }
};

TEST_P(AreaTrabalhoFeriasTeste, MenuDoDesktopETituloCorEDescricao) {
  for (bool telaFerias : {false, true}) {
    SCOPED_TRACE(telaFerias);
    auto& area = AbrirArea(false, telaFerias);
    EXPECT_EQ(area.Menu().EmTexto(), kMenuDesktop);  // the setting leaves the desktop alone
  }
  auto& area = AbrirArea(false, false);
  EXPECT_EQ(area.GetTituloArea(), "Férias");
  EXPECT_EQ(area.GetMenuColor(), 0xB65258);
  EXPECT_EQ(area.GetDescricaoArea(),
            "Aqui você encontra todos os processos pertinentes a rotina de Férias, Programação, Adiantamentos, "
            "Cálculo de Férias Normais e Coletivas e seus respectivos relatórios.");
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
  EXPECT_EQ(area.GetEnderecoAjuda(), kAjudaFeriasPadrao);
}

// The cloud's lookups, its one-third item by the installation's setting and
// no report sequences; the rest as on the desktop.
TEST_P(AreaTrabalhoFeriasTeste, DiferencasDaCloud) {
  struct Caso {
    bool cloud, telaFerias;
    const char* consultas;
    bool umTerco, sequencias;
  };
  const Caso casos[] = {
      {false, false, "Integração Férias / Cálculo;Períodos Aquisitivos;Recibo Rescisão;", true, true},
      {true, false, "Períodos Aquisitivos;Integração Férias / Cálculo;", false, false},
      {true, true, "Períodos Aquisitivos;Integração Férias / Cálculo;", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cloud ? "cloud" : "desktop") + (c.telaFerias ? " com tela" : ""));
    auto& area = AbrirArea(c.cloud, c.telaFerias);
    const TnMenu& menu = area.Menu();
    EXPECT_EQ(Captions(menu.Encontrar({"Consultas"})), c.consultas);
    EXPECT_EQ(menu.Encontrar({"Cálculo 1/3 Férias"}) != nullptr, c.umTerco);
    EXPECT_EQ(menu.Encontrar({"Sequências - Relatórios Férias"}) != nullptr, c.sequencias);
    EXPECT_EQ(Captions(menu.Encontrar({"Relatórios", "Coletivas"})),
              "Aviso Férias Coletivas Funcionários;Aviso Férias Coletivas MTE;Aviso Férias Coletivas Sindicato;");
    ASSERT_NE(menu.Encontrar({"Simulação"}), nullptr);
    EXPECT_EQ(menu.Encontrar({"Simulação"})->classe, "nruvRRSimulaFerias");
    // The one-third receipts of a normal vacation, the collective receipts'
    // event lookup and the instalment receipts are never offered.
    for (const char* nunca : {"TnRuvDPConsultaEventoFerias", "nruvRRReciboFeriasGrafUmTerco",
                              "nruvRRReciboFeriasParceladoGraf"})
      EXPECT_EQ(menu.EmTexto().find(std::string("-> ") + nunca + "\n"), std::string::npos) << nunca;
  }
  // The web client's help page is its own.
  ModosHost(Contexto()).web = true;
  EXPECT_EQ(AbrirArea(true, false).GetEnderecoAjuda(), kAjudaFeriasWebPadrao);
  ModosHost(Contexto()).web = false;
}

// An item opens its class in the area's detail; one this host does not
// have answers as any unregistered class, and what was shown stays.
TEST_P(AreaTrabalhoFeriasTeste, ItensAbremSuaClassePorNome) {
  SelecionarDemo();
  auto& area = AbrirArea(false, false);
  TnDM& periodos = area.AbrirItem({"Consultas", "Períodos Aquisitivos"});
  EXPECT_EQ(periodos.NomeClasse(), "TnRuvDMPeriodoAquis");
  for (const std::vector<std::string>& ausente :
       {std::vector<std::string>{"Simulação"}, {"Arquivos", "Exportação Bancária de Salários"},
        {"Sequências - Relatórios Férias"}, {"Relatórios", "Coletivas", "Aviso Férias Coletivas MTE"}}) {
    SCOPED_TRACE(ausente.back());
    EXPECT_THROW(area.AbrirItem(ausente), ERegistroClasse);
    EXPECT_EQ(area.Detalhe(), &periodos);
  }
  EXPECT_EQ(area.AbrirItem({"Programação", "Configuração Automatização Cálculo Férias Programadas"}).NomeClasse(),
            "TnRuvDMCFGAUTOMCALCPROGFERIAS");
  EXPECT_EQ(area.AbrirItem({"Férias", "Cálculo Normal"}).NomeClasse(), "TnRuvDMReciboFerias");
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoFeriasTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoFerias_U_test
}  // namespace corvane
