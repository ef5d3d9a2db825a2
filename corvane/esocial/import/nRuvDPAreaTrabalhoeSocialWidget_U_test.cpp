#include "nRuvDPAreaTrabalhoeSocialWidget_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoeSocialWidget_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

constexpr const char* kClasseArea = "TnRuvDPAreaTrabalhoeSocialWidget";

TEST(AreaTrabalhoeSocialAcao, CategoriaOrdemDireitoEFlags) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass(kClasseArea);
  ASSERT_NE(meta, nullptr);
  struct Caso {
    bool cloud;
    TnModulos rodando;
    bool existe;
    int ordem;
  };
  const Caso casos[] = {
      {false, {kModuloFolha}, true, 4},
      {true, {kModuloFolha}, true, 1},
      {false, {kModuloFiscal}, false, 0},  // a host without the payroll has no area
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    TnContextoHost contexto;
    TnEscopoContexto escopo(contexto);
    ModosHost(contexto).cloud = c.cloud;
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, c.rodando);
    const TnAction* a = lista.FindAction("actTnRuvDPAreaTrabalhoeSocialWidget");
    ASSERT_EQ(a != nullptr, c.existe);
    if (!a) continue;
    EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho\\03 eSocial");
    EXPECT_EQ(a->Caption(), "Áreas de Trabalho - Nova");
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ImageIndex(), 284);
    EXPECT_TRUE(a->CriarHTTP());
    EXPECT_TRUE(a->ControlaDireito());
    EXPECT_EQ(a->DireitoPadrao(), "56");
    EXPECT_TRUE(a->AjusteBooleano());
    EXPECT_FALSE(a->SemMenu());
  }
}

TEST(AreaTrabalhoeSocialEmpresa, CodigoQueNaoEhNumeroEhZero) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  struct Caso {
    const char* texto;
    int empresa;
  };
  for (const Caso& c : {Caso{"1", 1}, Caso{"27", 27}, Caso{" 3 ", 3}, Caso{"", 0}, Caso{"x", 0}, Caso{"12x", 0}}) {
    contexto.SetarValorExternalVar("gCodigoEmpresa", c.texto);
    EXPECT_EQ(TnRuvDPAreaTrabalhoeSocialWidget::EmpresaAtiva(), c.empresa) << "'" << c.texto << "'";
  }
}

// The whole menu on the desktop with every conditional entry that may show
// together (hidden tools on, an exempt company without the employer
// calculation).
constexpr const char* kMenuDesktopCompleto =
    "Eventos -> TnRuvDPeSocialGerarEventosCargaInicial\n"
    "Demonstrativos\n"
    "  DCTFWeb Empregador - Totalizador da Contribuição Previdenciária -> TnruvDPConsultaDCTFWeb\n"
    "  DCTFWeb Trabalhador - Totalizador da Contribuição Previdenciária -> TnruvDPConsultaDCTFWebTrabalhador\n"
    "  Comparativo Impostos - Tavirel X eSocial -> nRuvRRRelatorioComparativoImpostosESocial\n"
    "  Conferência DIRF eSocial/EFD-Reinf -> nRuvRRConsultaIRRFTrabalhador\n"
    "  Consulta IRRF por Trabalhador -> TnRuvDPConsultaIRRFTrabalhador\n"
    "  Consulta FGTS Por Trabalhador -> TnRuvDPConsultaFGTSTrabalhador\n"
    "Facilitadores\n"
    "  Adequações eSocial\n"
    "    Relacionamento Eventos X Incidências eSocial -> TnRuvDPRelacEventoIncid\n"
    "    Relacionamento Eventos x Rubricas eSocial -> TnRuvDPEventoRelaceSocial\n"
    "  Portabilidade - Transferência de Escritório\n"
    "    Cadastro individual IdeDmDev S-1210 sistema anterior -> TnRuvDMeSocialIdeDmDevS1210\n"
    "    Cadastro em lote IdeDmDev S-1210 sistema anterior -> TnRuvDPGerareSocialIdeDmDevS1210\n"
    "    Cadastro S-2200 e S-2300 sistema anterior -> TnRuvDMeSocialPortabilidade\n"
    "    Gerar/Atualizar S-2200 e S-2300 sistema anterior -> TnRuvDPeSocialPortabilidade\n"
    "  Gerar Nova Validade Eventos S-1000, S-1005, S-1010 e S-1020 -> TnRuvDPeSocialGerarNovaValidadeEventoTabela\n"
    "  Gerar Fechamentos - Períodos Sem Movimento -> TnruvDPFecharPeriodicoSemMovimento\n"
    "  Gerar Eventos Periódicos da Competência -> TnRuvDPeSocialGerarEventosIniciaisPeriodicos\n"
    "  Gerar Transação - Data de Término do Afastamento -> TnRuvDPTransFeriasDataFim\n"
    "  Reabrir/Fechar Eventos Periódicos - Múltiplas Competências -> TnRuvDPeSocialGerarEventosAberturaFechamento\n"
    "  Retificação de Eventos Periódicos -> TnRuvDPRetificacaoeSocialTransacaoPeriodicos\n"
    "  Definição de Eventos por Competência - Filiais Separadas -> TnRuvDMFilProcAmbienteDistinto\n"
    "  Duplicar Configurações Iniciais -> TnRuvDPDuplicarConfiguracoesESocial\n"
    "  Auditorias\n"
    "    Auditoria Incidências IRRF X DIRF -> TnRuvDMAudIncidIRRF\n"
    "Configurações\n"
    "  Configurações Iniciais (Opção eSocial) -> TnRuvDMeSocialCFG\n"
    "  Cadastro da Isenção Empresas/Entidades com Isenção/Filantropia -> TnRuvDMeSocialIsentas\n"
    "  Código Acesso Doméstico -> TnRuvDMEsocialCfgSite\n"
    "  Lotações Tributárias -> TnRuvDMLotacao\n"
    "  Gerenciador de Tempo -> TnRuvDMEscritDigitalTempo\n"
    "  Processos Judiciais/Administrativos\n"
    "    Processos Judiciais/Administrativos -> TnRuvDMProcessoJudAdm\n"
    "    Vincular Serviços/Verbas de Terceiros com Processo -> TnRuvDMServicoProcesso\n"
    "    Vincular Eventos/Verbas com processos -> TnRuvDMEventoProcesso\n"
    "  Consultas\n"
    "    Consulta Relação de Empresas Bloqueadas -> TnRuvDPeSocialEmpresaBloqueadaConsulta\n"
    "Processo Trabalhista\n"
    "  Cadastro de Processos -> TnRuvDMeSocialProcTrab\n"
    "  Informações de Tributos -> TnRuvDMFuncProcessoTrabTrib\n"
    "  Informações de IRRF -> TnRuvDMFuncProcessoTrabInfoCrIRRF\n";

// Stand-ins for the transaction work area of the bookkeeping library, which
// this program does not load: one that opens and one that fails to.
int tentativasTransacao = 0;
class TnTransacaoQueAbre : public TnDM {
 public:
  void DataModuleCreate() override {
    TnDM::DataModuleCreate();
    ++tentativasTransacao;
  }
};
class TnTransacaoQueFalha : public TnDM {
 public:
  void DataModuleCreate() override {
    TnDM::DataModuleCreate();
    ++tentativasTransacao;
    throw std::runtime_error("sem conexão com a escrituração");
  }
};

class AreaTrabalhoeSocialTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    tentativasTransacao = 0;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  void TearDown() override {
    if (standIn_) {
      // The area and its detail go while the stand-in is still registered.
      if (TnDM* area = FindGlobalDataModule("nRuvDPAreaTrabalhoeSocialWidget"))
        InstanciasDM(Contexto()).DestruirDM(area);
      nUnRegisterClass(*standIn_);
    }
    TnTesteModulo::TearDown();
  }
  template <class T>
  void RegistrarTransacao() {
    standIn_ = std::make_unique<TnMetaClasseDe<T>>(kClasseTransacaoAreaTrabalho);
    nRegisterClass(*standIn_);
  }
  TnRuvDPAreaTrabalhoeSocialWidget& AbrirArea() { return Abrir<TnRuvDPAreaTrabalhoeSocialWidget>(kClasseArea); }
  // The company's eSocial classification, in every row of its configuration.
  void ClassificarEmpresa(int classif) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = :C WHERE CODIGOEMPRESA = 1", TnParametros{{"C", classif}});
  }
  // The company's employer-calculation option from January 2020.
  void OptarCalculoPatronal() {
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET COMPETCALCPATRONAL = :D WHERE CODIGOEMPRESA = 1",
                      TnParametros{{"D", TnData::DeAnoMesDia(2020, 1, 1)}});
  }
  // The header as the faces show it (the screen's cards) and as the form holds it.
  static std::string Cabecalho(const TnRuvDPAreaTrabalhoeSocialWidget& area) {
    const TnCartoesTela* cartoes = CartoesDaTela(dynamic_cast<const void*>(&area));
    const auto& w = area.nWidgetContainer().Widgets();
    if (!cartoes || w.empty()) return "(vazio)";
    std::string linhas;
    for (const std::string& l : DescreverCartoes(*cartoes)) linhas += l + ";";
    return linhas + std::to_string(w.front().cor);
  }

  std::unique_ptr<TnMetaClasse> standIn_;
};

TEST_P(AreaTrabalhoeSocialTeste, RespostasFixasEMenuCompletoNoDesktop) {
  ModosHost(Contexto()).opcoes.usoInterno = true;  // the hidden eSocial tools
  ClassificarEmpresa(80);
  auto& area = AbrirArea();
  EXPECT_EQ(area.GetTituloArea(), "eSocial");
  EXPECT_EQ(area.GetMenuColor(), 182 << 16 | 82 << 8 | 88);
  EXPECT_EQ(area.GetDescricaoArea(), "");
  EXPECT_EQ(area.GetEnderecoAjuda(), "");
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
  EXPECT_EQ(area.Menu().EmTexto(), kMenuDesktopCompleto);
}

// The four conditions, each read when the menu is built: the installation
// (cloud), the hidden tools, the company's eSocial classification and its
// employer-contribution calculation, for the company gCodigoEmpresa names.
TEST_P(AreaTrabalhoeSocialTeste, MenuPelasCondicoesLidasACadaMontagem) {
  struct Caso {
    bool cloud, ocultos;
    int classif;
    bool patronal;
    const char* empresa;
    // expected
    bool adequacoes, afastamento;
    const char* lote;
    bool isencao, domestico;
    const char* lotacao;
  };
  constexpr const char* kLote = "TnRuvDPGerareSocialIdeDmDevS1210";
  constexpr const char* kLoteCloud = "TnRuvDPGerareSocialIdeDmDevS1210Cloud";
  constexpr const char* kLotacao = "Lotações Tributárias";
  constexpr const char* kLotacaoPatronal = "Lotações Tributárias - Cálculo Patronal";
  const Caso casos[] = {
      {false, true, 80, false, "1", true, true, kLote, true, true, kLotacao},
      {true, true, 80, false, "1", false, false, kLoteCloud, true, true, kLotacao},
      {false, false, 80, false, "1", false, true, kLote, true, false, kLotacao},
      {true, false, 1, false, "1", false, false, kLoteCloud, false, false, kLotacao},
      {false, true, 99, true, "1", true, true, kLote, false, true, kLotacaoPatronal},
      {true, false, 80, true, "1", false, false, kLoteCloud, true, false, kLotacaoPatronal},
      // a company code that is no number is company 0: no configuration of its own
      {false, true, 80, true, "x", true, true, kLote, false, true, kLotacao},
  };
  OptarCalculoPatronal();
  auto& area = AbrirArea();
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "cloud " << c.cloud << " ocultos " << c.ocultos << " classif " << c.classif
                                      << " patronal " << c.patronal << " empresa " << c.empresa);
    TnModosHost& modos = ModosHost(Contexto());
    modos.cloud = c.cloud;
    modos.opcoes.usoInterno = c.ocultos;
    modos.opcoes.usarCalculoPatronaleSocial = c.patronal;
    ClassificarEmpresa(c.classif);
    Contexto().SetarValorExternalVar("gCodigoEmpresa", c.empresa);
    area.ReconstruirMenu();
    const TnMenu& m = area.Menu();

    EXPECT_EQ(m.Encontrar({"Facilitadores", "Adequações eSocial"}) != nullptr, c.adequacoes);
    EXPECT_EQ(m.Encontrar({"Facilitadores", "Gerar Transação - Data de Término do Afastamento"}) != nullptr,
              c.afastamento);
    const auto* lote = m.Encontrar({"Facilitadores", "Portabilidade - Transferência de Escritório",
                                    "Cadastro em lote IdeDmDev S-1210 sistema anterior"});
    ASSERT_NE(lote, nullptr);
    EXPECT_EQ(lote->classe, c.lote);
    EXPECT_EQ(m.Encontrar({"Configurações", "Cadastro da Isenção Empresas/Entidades com Isenção/Filantropia"}) !=
                  nullptr,
              c.isencao);
    EXPECT_EQ(m.Encontrar({"Configurações", "Código Acesso Doméstico"}) != nullptr, c.domestico);
    const auto* configuracoes = m.Encontrar({"Configurações"});
    ASSERT_NE(configuracoes, nullptr);
    std::vector<std::string> lotacoes;
    for (const auto& i : configuracoes->filhos)
      if (i.caption.starts_with("Lotações Tributárias")) lotacoes.push_back(i.caption);
    EXPECT_EQ(lotacoes, std::vector<std::string>{c.lotacao}) << "exactly one of the two";
    // what never depends on a condition
    EXPECT_NE(m.Encontrar({"Processo Trabalhista", "Informações de IRRF"}), nullptr);
    EXPECT_NE(m.Encontrar({"Eventos"}), nullptr);
  }
}

// The transaction work area is absent here: the area opens without a
// detail, and every entry is listed whether its class is registered or not.
TEST_P(AreaTrabalhoeSocialTeste, AbreSemAAreaDeTransacoes) {
  ASSERT_EQ(nFindClass(kClasseTransacaoAreaTrabalho), nullptr);
  auto& area = AbrirArea();
  EXPECT_TRUE(area.DetalheCarregado());
  EXPECT_EQ(area.Detalhe(), nullptr);
  EXPECT_EQ(Cabecalho(area), "[eSocial] eSocial: ;11948632");
  const auto* portabilidade = area.Menu().Encontrar(
      {"Facilitadores", "Portabilidade - Transferência de Escritório", "Gerar/Atualizar S-2200 e S-2300 sistema anterior"});
  ASSERT_NE(portabilidade, nullptr);
  EXPECT_EQ(nFindClass(portabilidade->classe), nullptr) << "listed though this host lacks it";
  EXPECT_THROW(area.AbrirItem({"Facilitadores", "Portabilidade - Transferência de Escritório",
                               "Gerar/Atualizar S-2200 e S-2300 sistema anterior"}),
               ERegistroClasse);
  area.ActionHomeExecute();
  EXPECT_EQ(area.Detalhe(), nullptr);
}

// One that fails to open does not keep the area from opening either; the
// menu the base builds during creation leaves the detail alone, each rebuild
// afterwards tries it again.
TEST_P(AreaTrabalhoeSocialTeste, AbreQuandoAAreaDeTransacoesFalha) {
  RegistrarTransacao<TnTransacaoQueFalha>();
  auto& area = AbrirArea();
  EXPECT_EQ(tentativasTransacao, 1) << "only at the end of the set-up";
  EXPECT_EQ(area.Detalhe(), nullptr);
  EXPECT_EQ(Cabecalho(area), "[eSocial] eSocial: ;11948632");
  area.ReconstruirMenu();
  EXPECT_EQ(tentativasTransacao, 2);
  EXPECT_NE(area.Menu().Encontrar({"Configurações"}), nullptr) << "the menu is built all the same";
}

// After the set-up, the home action and each rebuild of the menu bring the
// transaction work area back into the detail panel and name it in the header.
TEST_P(AreaTrabalhoeSocialTeste, ReconstruirOMenuRecarregaOsDetalhes) {
  RegistrarTransacao<TnTransacaoQueAbre>();
  auto& area = AbrirArea();
  ASSERT_NE(area.Detalhe(), nullptr);
  EXPECT_EQ(area.Detalhe()->NomeClasse(), kClasseTransacaoAreaTrabalho);
  EXPECT_EQ(Cabecalho(area), std::string("[eSocial] eSocial: ") + kClasseTransacaoAreaTrabalho + ";11948632");
  EXPECT_EQ(tentativasTransacao, 1);

  struct Caso {
    const char* como;
    void (*voltar)(TnRuvDPAreaTrabalhoeSocialWidget&);
  };
  const Caso casos[] = {
      {"rebuild", [](TnRuvDPAreaTrabalhoeSocialWidget& a) { a.ReconstruirMenu(); }},
      {"home", [](TnRuvDPAreaTrabalhoeSocialWidget& a) { a.ActionHomeExecute(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    TnDM& fgts = area.AbrirItem({"Demonstrativos", "Consulta FGTS Por Trabalhador"});
    EXPECT_EQ(area.Detalhe(), &fgts);
    c.voltar(area);
    ASSERT_NE(area.Detalhe(), nullptr);
    EXPECT_EQ(area.Detalhe()->NomeClasse(), kClasseTransacaoAreaTrabalho);
    EXPECT_EQ(Cabecalho(area), std::string("[eSocial] eSocial: ") + kClasseTransacaoAreaTrabalho + ";11948632");
  }
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoeSocialTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoeSocialWidget_U_test
}  // namespace corvane
