#include "nRuvDPRescisaoColetiva_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nSimulacaoRescisao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "corvane/terminations/nRuvDMRescisaoMovim_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {
namespace nRuvDPRescisaoColetiva_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using B = TnBotaoWizard;

// ---------------------------------------------------------------- rules without a database

// The batch rules by origin, state, termination type and run kind.
TEST(RescisaoColetivaRegras, LoteRecusadoPorOrigemEstadoTipoEExecucao) {
  struct Caso {
    int tipo, tipoRescisao, origem, estado;
    bool recusado;
  };
  const Caso casos[] = {
      // A notice batch feeds only a normal termination.
      {1, 1, 0, 0, false},
      {1, 2, 0, 0, true},
      {1, 5, 0, 0, true},
      // A termination batch only a complementary one after its normal one.
      {1, 1, 1, 1, true},
      {1, 2, 1, 1, false},
      {1, 4, 1, 1, false},
      {1, 2, 1, 2, true},
      {1, 3, 1, 3, true},
      // A simulation batch in state 1 any type; in state 0 only a normal one; above 1 none.
      {1, 1, -1, 1, false},
      {1, 3, -1, 1, false},
      {1, 1, -1, 0, false},
      {1, 2, -1, 0, true},
      {1, 1, -1, 2, true},
      {1, 2, -1, 3, true},
      // An edit run takes any batch.
      {2, 1, 0, 0, false},
      {2, 2, 1, 3, false},
      {2, 1, -1, 4, false},
      {2, 1, 1, 1, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LoteRecusadoRescisaoColetiva(c.tipo, c.tipoRescisao, c.origem, c.estado), c.recusado)
        << c.tipo << "/" << c.tipoRescisao << "/" << c.origem << "/" << c.estado;
}

// The common data: the table of the batch's origin, the termination type
// read, and the batch's rows only when one is chosen, every value bound.
TEST(RescisaoColetivaRegras, DadosComunsPorOrigem) {
  struct Caso {
    int tipo, tipoRescisao, origem;
    const char* tabela;
    const char* tipoLido;
    bool lote;
  };
  const Caso casos[] = {{1, 1, 0, " FROM FUNCAVISOPREVIO F ", "F.TIPORESCISAO = 0", true},
                        {1, 1, -1, " FROM RESCISAOSIMUL F ", "F.TIPORESCISAO = 1", true},
                        {1, 2, 1, " FROM RESCISAO F ", "F.TIPORESCISAO = 1", true},
                        {1, 2, kSemLote, " FROM RESCISAO F ", "F.TIPORESCISAO = 1", false},
                        {2, 1, 1, " FROM RESCISAO F ", "F.TIPORESCISAO = 1", true},
                        {2, 3, 1, " FROM RESCISAO F ", "F.TIPORESCISAO <> 1", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    const std::string sql = MontarSQLDadosLoteColetivo(c.tipo, c.tipoRescisao, c.origem);
    EXPECT_THAT(sql, ::testing::StartsWith("SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR, "));
    EXPECT_THAT(sql, HasSubstr(c.tabela));
    EXPECT_THAT(sql, HasSubstr(c.tipoLido));
    EXPECT_EQ(sql.find("L.LOTE = :LOTE") != std::string::npos, c.lote);
    // The key is read once: what follows is copied into the common data.
    EXPECT_EQ(sql.find("F.COMPLEMENTAR,"), sql.rfind("F.COMPLEMENTAR,"));
  }
  // A simulation row's dates are copied, and the batch is the one of those dates.
  const std::string simulacao = MontarSQLDadosLoteColetivo(1, 1, -1);
  EXPECT_THAT(simulacao, HasSubstr(", F.DATARESC"));
  EXPECT_THAT(simulacao, HasSubstr("L.DATARESC = F.DATARESC AND L.DATAPGTORESC = F.DATAPGTORESC"));
}

// The batch lookup: a new normal run is offered the notice batches too.
TEST(RescisaoColetivaRegras, CondicaoDoLookupDeLotes) {
  EXPECT_EQ(CondicaoLoteRescisaoColetiva(1, 1), " ((Estado = 1) or ((Origem = 0) and (Estado = 0))) ");
  EXPECT_EQ(CondicaoLoteRescisaoColetiva(1, 3), "((Estado = 1) and (Origem = 1))");
  EXPECT_EQ(CondicaoLoteRescisaoColetiva(2, 1), "(Origem = 1)");
}

// ---------------------------------------------------------------- the process on the demo

// The demo's collective notice batch 1: Carla (3) and Diego (4), notices of 01/12/2026.
constexpr int kLoteAvisoDemo = 1;

constexpr const char* kRescisoesDoLote =
    "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, AVISOPREVIO, CODIGOCAUSA, DATARESC FROM RESCISAO WHERE "
    "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) ORDER BY CODIGOFUNCCONTR, COMPLEMENTAR";
constexpr const char* kEventosDoLote =
    "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
    "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) ORDER BY CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO";

class RescisaoColetivaTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // The real run starts from the demo's notice batch alone: its simulation
    // (batch 2) goes, so that the run's new batch is 2.
    Conexao().Executar("DELETE FROM AVISOPREVRESCCOLETFUNC WHERE LOTEAVPREVRESCCOLET IN (SELECT "
                       "LOTEAVPREVRESCCOLET FROM AVISOPREVRESCCOLET WHERE ORIGEM = -1)");
    Conexao().Executar("DELETE FROM AVISOPREVRESCCOLET WHERE ORIGEM = -1");
    for (const char* tabela : TabelasSimulacaoRescisao()) Conexao().Executar(std::string("DELETE FROM ") + tabela);
  }
  TnRuvDPRescisaoColetiva& Abrir(const TnParesCampo& parametros) {
    auto& dm = TnTesteModulo::Abrir<TnRuvDPRescisaoColetiva>(kClasseRescisaoColetiva);
    for (const auto& [alias, texto] : parametros) dm.SetControlValues(alias, texto);
    return dm;
  }
  // A batch of the company with its contracts.
  void SemearLote(int lote, int origem, int estado, const char* resc, const char* pgto, std::vector<int> contratos) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                  {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data(resc)},
                                  {"ORIGEM", origem},
                                  {"ESTADO", estado},
                                  {"DATARESC", Data(resc)},
                                  {"DATAPGTORESC", Data(pgto)}});
    for (int contrato : contratos)
      Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", kEmpresaDemo},
                                        {"LOTEAVPREVRESCCOLET", lote},
                                        {"CODIGOFUNCCONTR", contrato},
                                        {"CALCULADO", "1"}});
  }
  // From the employee page to the execution page, the common data as it came.
  void SemearEventoFixo(int contrato, int evento, const char* valor) {
    InserirLinhaMinima(Conexao(), "EVENTOFIXO", {{"CODIGOEMPRESA", TnValor(1)},
                                                 {"CODIGOFUNCCONTR", TnValor(contrato)},
                                                 {"CODIGOEVENTO", TnValor(evento)},
                                                 {"VALOREVENTO", TnValor(Dec(valor))},
                                                 {"COMPETINICIAL", TnValor(Data("01/01/2026"))}});
  }
  // The whole run of the panel's choices: the wizard from its first page
  // to the execution page; the execution page's summary.
  std::vector<std::string> Rodar(const TnParesCampo& parametros, const TnParesCampo& dados = {}) {
    auto& dm = Abrir(parametros);
    Responder({"Não Alterar - A Data Está Correta"});
    EXPECT_EQ(Erro([&] { ExecutarProcesso(dm, {}); }), "");
    if (!dm.Wizard()) return {};
    AteAExecucao(dm, dados);
    std::vector<std::string> resumo = dm.Wizard()->VistaAtual().TextosResumo();
    dm.DestruirAssistente();
    Fechar(kClasseRescisaoColetiva);
    return resumo;
  }
  // The demo's notice batch terminated: the new termination batch is 2.
  void TerminarLoteDeAviso() {
    const std::vector<std::string> resumo =
        Rodar({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetLote, "1"}});
    ASSERT_FALSE(resumo.empty());
    ASSERT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  }
  std::string NomeDe(int contrato) {
    const std::string linha =
        Linhas("SELECT NOMEFUNC FROM FUNCIONARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
               std::to_string(contrato));
    return linha.empty() ? linha : linha.substr(0, linha.size() - 1);
  }
  // As Erro, a panel's refusal as "alias: message".
  template <class F>
  static std::string ErroPainel(F&& f) {
    return Erro([&] {
      try {
        f();
      } catch (const EnParam& e) {
        throw std::runtime_error(e.Alias() + ": " + e.what());
      }
    });
  }
  void Fechar(const char* classe) { InstanciasDM(Contexto()).DestruirDMDefinitivo(classe); }
  static void AteAExecucao(TnRuvDPRescisaoColetiva& dm, const TnParesCampo& dados = {}) {
    TnFrmWizard& w = *dm.Wizard();
    ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
    for (const auto& [campo, texto] : dados) DigitarCampo(*dm.ModuloRescisao(), campo, texto);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "") << i;
    ASSERT_EQ(w.VistaAtual().caption, "Execução");
  }
};

// The class, its menu item and its panel.
TEST_P(RescisaoColetivaTeste, ClassePainelEHabilitacoes) {
  TnActionList lista;
  nFindClass(kClasseRescisaoColetiva)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* acao = lista.FindAction("actTnRuvDPRescisaoColetiva");
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Categoria(), "02 Funcionários\\060 Rescisões");
  EXPECT_EQ(acao->Caption(), "Rescisão Coletiva");
  EXPECT_EQ(acao->Ordem(), 50);
  EXPECT_EQ(acao->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoRescisao");
  auto& dm = Abrir({{kParamColetTipo, "1"}});
  std::vector<std::string> captions;
  for (const TnpqParamItem* item : dm.Params().Itens())
    if (!item->EhSeparador()) captions.push_back(item->Caption());
  EXPECT_THAT(captions, ElementsAre("Executar", "Tipo Rescisão", "Lote", "Empresa", "Filial", "Organograma",
                                    "Contrato", "Sindicato", "Finalizar"));
  EXPECT_EQ(dm.Param(kParamColetTipo).Hint(),
            "Informe se deseja executar Rescisão Coletiva ou Editar a Rescisão Coletiva.");
  EXPECT_EQ(dm.Param(kParamColetEmpresa).AsInteger(), 1);
  EXPECT_TRUE(dm.Param(kParamColetTipoRescisao).Enabled());
  EXPECT_TRUE(dm.FNovoLote);
  dm.SetControlValues(kParamColetTipo, "2");
  EXPECT_FALSE(dm.Param(kParamColetTipoRescisao).Enabled());
  EXPECT_FALSE(dm.FNovoLote);
  EXPECT_TRUE(dm.Param(kParamColetEstab).Enabled());
  dm.SetControlValues(kParamColetLote, "1");
  EXPECT_TRUE(dm.FImportar);
  for (const char* alias :
       {kParamColetEmpresa, kParamColetEstab, kParamColetClassifOrgan, kParamColetContratos, kParamColetSindicato})
    EXPECT_FALSE(dm.Param(alias).Enabled()) << alias;
  EXPECT_TRUE(dm.Param(kParamColetOpcaoFinalizar).Enabled());
  dm.SetControlValues(kParamColetLote, "");
  EXPECT_TRUE(dm.Param(kParamColetContratos).Enabled());
}

// The contract lookup keeps to one establishment's contracts when the panel
// names just one; the reports the run offers.
TEST_P(RescisaoColetivaTeste, LookupDeContratosPorFilialERelatorios) {
  auto& dm = Abrir({{kParamColetTipo, "1"}});
  EXPECT_EQ(dm.FiltroLookupContrato("CODIGOEMPRESA = 1"), "CODIGOEMPRESA = 1");
  dm.SetControlValues(kParamColetEstab, "1");
  // Establishment 1 holds the demo's contracts 1 to 4, 50, 51, the
  // imported admissions 52 to 54 and the wizard's admission 5.
  EXPECT_EQ(dm.FiltroLookupContrato(""), "(CodigoFuncContr BETWEEN 1 AND 5 OR CodigoFuncContr BETWEEN 50 AND 54)");
  dm.SetControlValues(kParamColetEstab, "1;2");
  EXPECT_EQ(dm.FiltroLookupContrato("X = 1"), "X = 1");
  dm.SetControlValues(kParamColetEstab, "9");
  EXPECT_EQ(dm.FiltroLookupContrato("X = 1"), "X = 1 AND (CodigoFuncContr < 0)");

  dm.FCodigoEmpresa = 1;
  dm.FLote = 4;
  dm.FComplementar = 2;
  std::vector<std::pair<std::string, std::string>> parametros;
  EXPECT_EQ(dm.PegarRelatorioDemonstrativo(parametros), "nruvRRDemonstRescisao");
  EXPECT_EQ(parametros, (std::vector<std::pair<std::string, std::string>>{{"pEmpresaAtiva", "1"},
                                                                          {"pLote", "4"},
                                                                          {"pComplementarCheck", "2"},
                                                                          {"pDemonstMed", "1"},
                                                                          {"pTipoEvento", "4;5;6"},
                                                                          {"pCopias", "1"},
                                                                          {"oStep_1", "0"}}));
  EXPECT_EQ(dm.PegarRelatorioTermo(), "nruvRRTermoRescisaoCtroTrab");
  std::vector<std::string> lista = {"x"};
  EXPECT_EQ(dm.PegarRelatorioTermoSimulado(lista), "");
  EXPECT_TRUE(lista.empty());
}

// The lookup of pLote shows a new normal run the demo's notice batch.
TEST_P(RescisaoColetivaTeste, LookupDeLotesOfereceOAvisoAUmaRescisaoNormal) {
  SemearLote(7, 1, 1, "28/02/2025", "10/03/2025", {51});
  SemearLote(8, -1, 1, "28/02/2025", "10/03/2025", {51});
  struct Caso {
    const char* tipo;
    const char* tipoRescisao;
    const char* oferecidos;
  };
  for (const Caso& c : {Caso{"1", "1", "1;7;8;"}, Caso{"1", "2", "7;"}, Caso{"2", "1", "7;"}}) {
    auto& p = Abrir({{kParamColetTipo, c.tipo}, {kParamColetTipoRescisao, c.tipoRescisao}});
    auto& consulta = TnTesteModulo::Abrir<TnDMClientDataSet>(kClasseConsultaAvisoPrevRescColet);
    consulta.nClientDataSet().SetFiltroModulo(p.FiltroLookupLote("CODIGOEMPRESA = 1"));
    std::string oferecidos;
    TnClientDataSet& ds = consulta.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      oferecidos += std::to_string(ds.FieldByName("LOTEAVPREVRESCCOLET").ComoInteger()) + ";";
    EXPECT_EQ(oferecidos, c.oferecidos) << c.tipo << "/" << c.tipoRescisao;
    Fechar(kClasseConsultaAvisoPrevRescColet);
    Fechar(kClasseRescisaoColetiva);
  }
}

// A batch the rules refuse stops the run on pLote with the panel shown.
TEST_P(RescisaoColetivaTeste, LoteRecusadoAntesDoAssistente) {
  SemearLote(7, 1, 2, "28/02/2025", "10/03/2025", {51});
  struct Caso {
    const char* tipoRescisao;
    const char* lote;
  };
  for (const Caso& c : {Caso{"2", "1"}, Caso{"1", "7"}, Caso{"3", "7"}}) {
    SCOPED_TRACE(std::string(c.tipoRescisao) + "/" + c.lote);
    auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, c.tipoRescisao}, {kParamColetLote, c.lote}});
    EXPECT_EQ(ErroPainel([&] { ExecutarProcesso(dm, {}); }),
              "pLote: Lote informado não permitido para calcular este Tipo de Rescisão");
    EXPECT_EQ(dm.Wizard(), nullptr);
    EXPECT_EQ(dm.TabAtiva(), "Parametros");
    Fechar(kClasseRescisaoColetiva);
  }
}

// A complementary run without a batch over contracts of two batches, or of
// a batch and none, is refused before the wizard; with a batch it is not checked.
TEST_P(RescisaoColetivaTeste, ContratosDeLotesDiferentesRecusados) {
  SemearLote(7, 1, 1, "28/02/2025", "10/03/2025", {51});
  struct Caso {
    const char* contratos;
    bool recusado;
  };
  for (const Caso& c : {Caso{"3;51", true}, Caso{"1;51", true}, Caso{"51", false}, Caso{"3;4", false}}) {
    SCOPED_TRACE(c.contratos);
    auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "2"}, {kParamColetContratos, c.contratos}});
    dm.LerFiltros();
    EXPECT_EQ(dm.HaLotesDiferentes(), c.recusado);
    if (c.recusado) {
      EXPECT_EQ(ErroPainel([&] { ExecutarProcesso(dm, {}); }),
                "pLote: Não é permitido processar funcionários de lotes diferentes.");
      EXPECT_EQ(dm.Wizard(), nullptr);
    }
    Fechar(kClasseRescisaoColetiva);
  }
  auto& normal = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetContratos, "3;51"}});
  normal.LerFiltros();
  EXPECT_FALSE(normal.HaLotesDiferentes());
  Fechar(kClasseRescisaoColetiva);
  auto& comLote = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "2"}, {kParamColetLote, "7"}});
  comLote.LerFiltros();
  EXPECT_FALSE(comLote.HaLotesDiferentes());
  Fechar(kClasseRescisaoColetiva);
  auto& errado = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "2"}, {kParamColetEstab, "1'; x"}});
  errado.LerFiltros();
  EXPECT_THAT(ErroPainel([&] { errado.HaLotesDiferentes(); }), ::testing::StartsWith("pCodigoEstab: "));
}

// A contract typed into a new run's grid with a notice or a termination is refused.
TEST_P(RescisaoColetivaTeste, ContratoDigitadoComAvisoOuRescisao) {
  auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetContratos, "1"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_EQ(Erro([&] { ExecutarProcesso(dm, {}); }), "");
  TnClientDataSet& g = dm.nClientDataSet();
  struct Caso {
    int contrato;
    const char* erro;
  };
  for (const Caso& c : {Caso{3, kMsgFuncionarioComAvisoPrevio}, Caso{51, kMsgFuncionarioComRescisao}, Caso{2, ""}}) {
    SCOPED_TRACE(c.contrato);
    EXPECT_EQ(Erro([&] {
                g.Append();
                g.FieldByName("CodigoFuncContr").DefinirValor(c.contrato);
                g.Post();
              }),
              c.erro);
    if (g.EmEdicao()) g.Cancel();
  }
}

// The demo's notice batch, terminated for real: both workers' terminations
// saved and calculated with the figures a single termination gives, their
// fixed and variable items carried once into the pay-item page, and a new
// termination batch (origin 1, state 1) beside the notice batch.
TEST_P(RescisaoColetivaTeste, RescisaoNormalDoLoteDeAviso) {
  SemearEventoFixo(3, 100, "300.00");
  auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetLote, "1"}});
  auto& roteiro = Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_EQ(Erro([&] { ExecutarProcesso(dm, {}); }), "");
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  const TnClientDataSet& dados = dm.ModuloRescisao()->nClientDataSet();
  EXPECT_EQ(dados.FieldByName("AVISOPREVIO").ComoInteger(), 1);
  EXPECT_EQ(dados.FieldByName("DATAAVPREVIO").ComoString(), "01/12/2026");
  EXPECT_EQ(dados.FieldByName("TIPORESCISAO").ComoInteger(), 1);
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  ASSERT_EQ(w.VistaAtual().caption, "Funcionários");
  TnClientDataSet& movim = dm.ModuloMovimento()->nClientDataSet();
  const auto itens = [&] {
    std::string r;
    TnClientDataSet& g = dm.nClientDataSet();
    for (g.First(); !g.Eof(); g.Next()) {
      r += g.FieldByName("CodigoFuncContr").ComoString() + ":";
      for (movim.First(); !movim.Eof(); movim.Next())
        r += movim.FieldByName("CODIGOEVENTO").ComoString() + "/" + movim.FieldByName("SEQ").ComoString() + ",";
      r += ";";
    }
    g.First();
    return r;
  };
  const std::string carregados = itens();
  EXPECT_EQ(carregados, "3:100/1,;4:;");
  // Showing the page again brings nothing twice.
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Back); }), "");
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  EXPECT_EQ(itens(), carregados);
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  const std::vector<std::string> resumo = w.VistaAtual().TextosResumo();
  ASSERT_FALSE(resumo.empty());
  EXPECT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_THAT(resumo, ::testing::IsSupersetOf({"Gerando lote rescisão coletiva...",
                                               "Lote rescisão coletiva gerado com sucesso"}));
  EXPECT_FALSE(Conexao().InTransaction(1));
  EXPECT_THAT(Linhas(kRescisoesDoLote), ::testing::MatchesRegex("3,1,1,1,2,[^;]*;4,1,1,1,2,[^;]*;"));
  EXPECT_EQ(Linhas("SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1 ORDER BY "
                   "LOTEAVPREVRESCCOLET"),
            "0,0;1,1;");
  EXPECT_EQ(Linhas("SELECT F.CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC F JOIN AVISOPREVRESCCOLET A ON "
                   "A.CODIGOEMPRESA = F.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = F.LOTEAVPREVRESCCOLET WHERE "
                   "A.ORIGEM = 1 ORDER BY 1"),
            "3;4;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO FROM RESCISAOMOVIM WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)"),
            "3,100,300.00,1;");
  const std::string coletivo = Linhas(kEventosDoLote);
  ASSERT_NE(coletivo, "");
  Conexao().StartTransaction(1);
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)");
  for (int contrato : {3, 4}) {
    payroll::TDadosRescisao sozinha;
    sozinha.Configurar(1, contrato, 1, 0, 1, dados.FieldByName("DATARESC").ComoData(), false);
    ASSERT_TRUE(sozinha.CriarCalculo());
    TnAviso avisos;
    ASSERT_TRUE(sozinha.CalcularRescisao(&avisos)) << avisos.ObterMensagensEmString();
  }
  EXPECT_EQ(Linhas(kEventosDoLote), coletivo);
  Conexao().RollBack(1);
  (void)roteiro;
}

// A worker failing the termination's checks: the other is "ok", the failure
// is listed with its cause, the run is aborted and nothing is left.
TEST_P(RescisaoColetivaTeste, FuncionarioRecusadoNadaFica) {
  auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetLote, "1"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_EQ(Erro([&] { ExecutarProcesso(dm, {}); }), "");
  // Diego already has the normal termination.
  InserirLinhaMinima(Conexao(), "RESCISAO", {{"CODIGOEMPRESA", TnValor(1)},
                                             {"CODIGOFUNCCONTR", TnValor(4)},
                                             {"COMPLEMENTAR", TnValor(1)},
                                             {"TIPORESCISAO", TnValor(1)},
                                             {"DATARESC", TnValor(Data("31/12/2026"))},
                                             {"DATAPGTORESC", TnValor(Data("31/12/2026"))}});
  const std::string antes = Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1");
  AteAExecucao(dm);
  const std::vector<std::string> resumo = dm.Wizard()->VistaAtual().TextosResumo();
  TnClientDataSet& g = dm.nClientDataSet();
  ASSERT_TRUE(g.Locate("CodigoFuncContr", {TnValor(3)}));
  const std::string carla = "3 " + g.FieldByName("NomeFunc").ComoString();
  ASSERT_TRUE(g.Locate("CodigoFuncContr", {TnValor(4)}));
  const std::string diego = "4 " + g.FieldByName("NomeFunc").ComoString();
  EXPECT_THAT(resumo, Contains("ok - " + carla)) << ::testing::PrintToString(resumo);
  const auto erro = std::find(resumo.begin(), resumo.end(), "Erro - Funcionário " + diego);
  ASSERT_NE(erro, resumo.end()) << ::testing::PrintToString(resumo);
  ASSERT_NE(erro + 1, resumo.end());
  EXPECT_THAT(*(erro + 1), ::testing::StartsWith("* Causa: "));
  ASSERT_GE(resumo.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(resumo.end() - 3, resumo.end()),
              ElementsAre("Rescisão Coletiva Abortada! Verifique.", "Motivo:", "Gravação com Erros."));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1"), antes);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1"), "1;");
  EXPECT_FALSE(Conexao().InTransaction(1));
}

// An edit run of the termination batch edits its terminations in place and
// updates the batch's state and dates; no batch is added.
TEST_P(RescisaoColetivaTeste, EdicaoDoLoteAtualizaOLote) {
  TerminarLoteDeAviso();
  Conexao().Executar("UPDATE AVISOPREVRESCCOLET SET DATAPGTORESC = :D WHERE CODIGOEMPRESA = 1 AND "
                     "LOTEAVPREVRESCCOLET = 2",
                     {{"D", Data("01/01/2000")}});
  const std::vector<std::string> resumo =
      Rodar({{kParamColetTipoRescisao, "1"}, {kParamColetTipo, "2"}, {kParamColetLote, "2"}});
  ASSERT_FALSE(resumo.empty());
  EXPECT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_THAT(resumo, ::testing::IsSupersetOf({"Atualizando Rescisão Coletiva (Total 2 Registros)",
                                               "Atualizando lote rescisão coletiva...",
                                               "Lote rescisão coletiva atualizado com sucesso"}));
  EXPECT_THAT(resumo, Not(Contains("Gerando lote rescisão coletiva...")));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1"), "2;");
  EXPECT_EQ(Linhas("SELECT A.ESTADO FROM AVISOPREVRESCCOLET A JOIN RESCISAO R ON R.CODIGOEMPRESA = A.CODIGOEMPRESA "
                   "AND R.DATARESC = A.DATARESC AND R.DATAPGTORESC = A.DATAPGTORESC WHERE A.LOTEAVPREVRESCCOLET = 2 "
                   "AND R.CODIGOFUNCCONTR = 3"),
            "1;");
}

// An edit run whose worker has no termination to edit names him, and the
// run leaves everything as it was.
TEST_P(RescisaoColetivaTeste, EdicaoSemARescisaoDoFuncionario) {
  TerminarLoteDeAviso();
  for (const char* tabela : {"RESCISAOEVENTO", "RESCISAOMOVIM", "RESCISAORATEIO", "RESCISAO"})
    Conexao().Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  const std::string antes = Linhas(kRescisoesDoLote);
  const std::vector<std::string> resumo =
      Rodar({{kParamColetTipoRescisao, "1"}, {kParamColetTipo, "2"}, {kParamColetLote, "2"}});
  const std::string diego = "4 " + NomeDe(4);
  const auto erro = std::find(resumo.begin(), resumo.end(), "Erro - Funcionário " + diego);
  ASSERT_NE(erro, resumo.end()) << ::testing::PrintToString(resumo);
  ASSERT_NE(erro + 1, resumo.end());
  EXPECT_EQ(*(erro + 1), "* Causa: " + TextoFuncionarioNaoEncontradoRescisao(4, NomeDe(4)));
  ASSERT_GE(resumo.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(resumo.end() - 3, resumo.end()),
              ElementsAre("Rescisão Coletiva Abortada! Verifique.", "Motivo:", "Gravação com Erros."));
  EXPECT_EQ(Linhas(kRescisoesDoLote), antes);
}

// A complementary run from the termination batch: refused while the
// termination month has no calculation period, then recorded as a batch of
// its own with state = its type.
TEST_P(RescisaoColetivaTeste, ComplementarDoLoteDeRescisao) {
  TerminarLoteDeAviso();
  // December's complementary period, and December's period moved away for a while.
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(95)},
                            {"CODIGOTIPOCALC", TnValor(7)}, {"COMPET", TnValor(Data("01/12/2026"))},
                            {"DATAPGTO", TnValor(Data("08/01/2027"))}});
  const auto moverDezembro = [&](const char* inicio) {
    Conexao().Executar("UPDATE PERIODOCALCULO SET DATAINICIALFOLHA = :D WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOPERCALCULO = 5",
                       {{"D", Data(inicio)}});
  };
  const TnParesCampo complementar = {{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "3"}, {kParamColetLote, "2"}};
  const TnParesCampo periodo = {{"CODIGOPERCALCULO", "95"}};
  moverDezembro("02/12/2026");
  std::vector<std::string> resumo = Rodar(complementar, periodo);
  ASSERT_GE(resumo.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(resumo.end() - 3, resumo.end()),
              ElementsAre("Rescisão Coletiva Abortada! Verifique.", "Motivo:",
                          "Não é possível calcular a Rescisão Complementar até que o cálculo do período da Rescisão "
                          "Normal seja efetuado."));
  constexpr const char* kComplementares =
      "SELECT CODIGOFUNCCONTR, TIPORESCISAO FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND COMPLEMENTAR = 2 AND "
      "CODIGOFUNCCONTR IN (3, 4) ORDER BY 1";
  EXPECT_EQ(Linhas(kComplementares), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1"), "2;");

  moverDezembro("01/12/2026");
  resumo = Rodar(complementar, periodo);
  ASSERT_FALSE(resumo.empty());
  EXPECT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_EQ(Linhas(kComplementares), "3,3;4,3;");
  EXPECT_EQ(Linhas("SELECT A.ORIGEM, A.ESTADO, F.CODIGOFUNCCONTR FROM AVISOPREVRESCCOLET A JOIN AVISOPREVRESCCOLETFUNC "
                   "F ON F.CODIGOEMPRESA = A.CODIGOEMPRESA AND F.LOTEAVPREVRESCCOLET = A.LOTEAVPREVRESCCOLET WHERE "
                   "A.LOTEAVPREVRESCCOLET = 3 ORDER BY 3"),
            "1,3,3;1,3,4;");
}

// A run from a simulation batch takes the simulated common data and the
// simulated pay items of the batch's dates.
TEST_P(RescisaoColetivaTeste, RescisaoDoLoteDeSimulacao) {
  Esvaziar({"FUNCAVISOPREVIO"});
  SemearLote(9, -1, 1, "30/11/2026", "10/12/2026", {3, 4});
  for (int contrato : {3, 4})
    InserirLinhaMinima(Conexao(), "RESCISAOSIMUL", {{"DATARESC", TnValor(Data("30/11/2026"))},
                                                    {"DATAPGTORESC", TnValor(Data("10/12/2026"))},
                                                    {"CODIGOEMPRESA", TnValor(1)},
                                                    {"CODIGOFUNCCONTR", TnValor(contrato)},
                                                    {"COMPLEMENTAR", TnValor(1)},
                                                    {"TIPORESCISAO", TnValor(1)},
                                                    {"AVISOPREVIO", TnValor(2)},
                                                    {"CODIGOCAUSA", TnValor(2)},
                                                    {"DATAAVPREVIO", TnValor(Data("30/11/2026"))},
                                                    {"ORIGEMDADO", TnValor(1)}});
  // Contract 3's simulated item of the batch's dates, and one of another simulation.
  for (const char* pgto : {"10/12/2026", "15/12/2026"})
    InserirLinhaMinima(Conexao(), "RESCISAOMOVIMSIMUL", {{"DATARESC", TnValor(Data("30/11/2026"))},
                                                         {"DATAPGTORESC", TnValor(Data(pgto))},
                                                         {"CODIGOEMPRESA", TnValor(1)},
                                                         {"CODIGOFUNCCONTR", TnValor(3)},
                                                         {"COMPLEMENTAR", TnValor(1)},
                                                         {"CODIGOEVENTO", TnValor(100)},
                                                         {"SEQ", TnValor(std::string(pgto) == "10/12/2026" ? 1 : 2)},
                                                         {"REFEREVENTO", TnValor(Dec("0.00"))},
                                                         {"VALOREVENTO", TnValor(Dec("123.45"))},
                                                         {"ORIGEMDADO", TnValor(2)}});
  auto& dm = Abrir({{kParamColetTipo, "1"}, {kParamColetTipoRescisao, "1"}, {kParamColetLote, "9"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_EQ(Erro([&] { ExecutarProcesso(dm, {}); }), "");
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  const TnClientDataSet& dados = dm.ModuloRescisao()->nClientDataSet();
  EXPECT_EQ(dados.FieldByName("AVISOPREVIO").ComoInteger(), 2);
  EXPECT_EQ(dados.FieldByName("DATARESC").ComoString(), "30/11/2026");
  EXPECT_EQ(dados.FieldByName("DATAPGTORESC").ComoString(), "10/12/2026");
  EXPECT_EQ(dados.FieldByName("COMPLEMENTAR").ComoInteger(), 1);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "") << i;
  TnClientDataSet& movim = dm.ModuloMovimento()->nClientDataSet();
  TnClientDataSet& g = dm.nClientDataSet();
  ASSERT_TRUE(g.Locate("CodigoFuncContr", {TnValor(3)}));
  ASSERT_EQ(movim.RecordCount(), 1);
  EXPECT_EQ(movim.FieldByName("CODIGOEVENTO").ComoInteger(), 100);
  EXPECT_EQ(movim.FieldByName("VALOREVENTO").ComoString(), "123.45");
  ASSERT_TRUE(g.Locate("CodigoFuncContr", {TnValor(4)}));
  EXPECT_TRUE(movim.IsEmpty());
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "") << i;
  const std::vector<std::string> resumo = w.VistaAtual().TextosResumo();
  ASSERT_FALSE(resumo.empty());
  EXPECT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, AVISOPREVIO FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN "
                   "(3, 4) ORDER BY 1"),
            "3,2;4,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR IN (3, 4)"),
            "3,100,123.45;");
  EXPECT_EQ(Linhas("SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1 AND LOTEAVPREVRESCCOLET > 9"),
            "1,1;");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RescisaoColetivaTeste);

}  // namespace nRuvDPRescisaoColetiva_U_test
}  // namespace corvane
