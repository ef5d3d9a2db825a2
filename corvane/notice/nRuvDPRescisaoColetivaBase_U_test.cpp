#include "nRuvDPRescisaoColetivaBase_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nScrollBoxGridNotif_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nChaveGerenteNotificacao_U.h"
#include "corvane/terminations/nRuvDMRescisaoMovim_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {
namespace nRuvDPRescisaoColetivaBase_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
namespace {

using B = TnBotaoWizard;

// A concrete wizard of the tests: the demo's open contracts through their
// current location and union, the batch's common data and balances from
// its terminations, and an execution step that only tells it ran.
class TnRescisaoColetivaTeste : public TnRuvDPRescisaoColetivaBase {
 public:
  void CriarParametros() override {
    TnRuvDPRescisaoColetivaBase::CriarParametros();
    Params().AddItem(kParamColetTipo, "Tipo", {TnTipoCampo::Integer}).SetValorPadrao("1");
    Params().AddItem(kParamColetTipoRescisao, "Tipo Rescisão", {TnTipoCampo::Integer}).SetValorPadrao("1");
    Params().AddItem(kParamColetLote, "Lote", {TnTipoCampo::String, 20});
    Params().AddItem(kParamColetEmpresa, "Empresa", {TnTipoCampo::Integer}).SetValorPadrao("1");
    Params().AddItem(kParamColetOpcaoFinalizar, "Opções", {TnTipoCampo::String, 20});
    for (const char* alias : {kParamColetEstab, kParamColetClassifOrgan, kParamColetSindicato, kParamColetContratos})
      Params().AddItem(alias, alias, {TnTipoCampo::String, 100});
  }
  void ValidarLote() override {}
  void AlterarParametro(const std::string& alias) override { alterados.push_back(alias); }
  std::string PegarSQLDadosLote() override {
    return "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.CODIGOCAUSA, R.AVISOPREVIO, R.DATAAVPREVIO, "
           "R.DATARESC, R.DATAPGTORESC, R.FGTSMESANT FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E AND "
           "R.CODIGOFUNCCONTR = :C";
  }
  bool SempreIncluirRescisao() override { return true; }
  std::string PegarFiltroLote() override { return "ORIGEM = 0"; }
  std::string PegarSufixoTitulo() override { return " Teste"; }
  std::string PegarDescricaoProcesso() override { return "Rescisão Coletiva"; }
  void CarregarDadosRescisaoMovimento(TnClientDataSet&) override { ++cargasMovimento; }
  // The real run's end: the transaction committed (or refused).
  void DepoisExecutar() override {
    if (!gravar) return;
    if (!falhaDepois.empty()) throw std::runtime_error(falhaDepois);
    Contexto().Conexao().Commit(1);
  }
  std::string PegarRelatorioTermo() override { return "nRuvRRTermoColetivo"; }
  std::string PegarRelatorioDemonstrativo(std::vector<std::pair<std::string, std::string>>& p) override {
    p = {{"pLote", std::to_string(FLote)}};
    return "nRuvRRDemonstrativoColetivo";
  }
  std::string PegarRelatorioTermoSimulado(std::vector<std::string>& lista) override {
    lista = {"CODIGOFUNCCONTR", "1;2"};
    return "nRuvRRTermoSimulado";
  }
  void PegarTituloRelatorio(std::string& titulo, std::string& hint) override {
    titulo = "Relatório de Termo Rescisório";
    hint = "Exibe o termo";
  }
  bool UsarTabelasSimulacao() override { return false; }
  std::string PegarSQLFuncionarios() override {
    return "select F.CodigoFuncContr, F.DataAdm, F.DataOpcaoFGTS from FuncContrato F "
           "join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr "
           "and FL.DataTransf = (select max(X.DataTransf) from FuncLocal X where X.CodigoEmpresa = F.CodigoEmpresa "
           "and X.CodigoFuncContr = F.CodigoFuncContr) "
           "left join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = "
           "F.CodigoFuncContr and FS.DataInicial = (select max(Y.DataInicial) from FuncSindicato Y where "
           "Y.CodigoEmpresa = F.CodigoEmpresa and Y.CodigoFuncContr = F.CodigoFuncContr) "
           "where F.CodigoEmpresa = :CODIGOEMPRESA";
  }
  std::string PegarSQLSaldosLote() override {
    return "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SALFINAL, R.SALDOFGTS FROM RESCISAO R JOIN "
           "AVISOPREVRESCCOLETFUNC A ON A.CODIGOEMPRESA = R.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
           "WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = :LOTE";
  }
  void ValidarFuncionariosSelecionados() override { ++validacoesSelecionados; }
  void ValidarFuncionarioIncluido() override {
    if (nClientDataSet().FieldByName("CodigoFuncContr").ComoInteger() == 51)
      throw std::runtime_error("Funcionário já demitido");
  }
  void ExecutarGravacaoECalculo() override {
    if (gravar) {
      TnRuvDPRescisaoColetivaBase::ExecutarGravacaoECalculo();
      return;
    }
    AdicionarResumo("Gravando " + FFuncs, TnCorResumo::Azul);
    if (notificar && Notificacoes())
      Notificacoes()->GerenteNotificacao()
          .AdicionarChecagem("Contratos sem escala", {{"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}}})
          .Adicionar({TnValor(1)});
    FFinalizou = !FExibirNotificacoes && !FExibirRelatorio && !FExibirDemonstRescisao;
  }

  std::vector<std::string> alterados;
  int cargasMovimento = 0, validacoesSelecionados = 0;
  bool notificar = false;
  // The base's own save and calculation instead of the stand-in.
  bool gravar = false;
  std::string falhaDepois;
};

constexpr const char* kClasseTeste = "TstRescisaoColetiva";

// The common data of a dismissal without just cause with the notice
// indemnified, at the end of the demo's calculated March.
const TnParesCampo kDadosComuns = {{"CODIGOCAUSA", "2"},
                                   {"AVISOPREVIO", "2"},
                                   {"DATAAVPREVIO", "31/03/2025"},
                                   {"DATARESC", "31/03/2025"}};

class RescisaoColetivaBaseTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    nRegisterClass(meta_);
    registrada_ = true;
    SelecionarDemo();
    // The demo's collective notice (Carla and Diego) is not what these cases
    // are about.
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET", "FUNCAVISOPREVIO"});
  }
  void TearDown() override {
    if (registrada_) nUnRegisterClass(meta_);
    TnTesteModulo::TearDown();
  }
  TnRescisaoColetivaTeste& Abrir(const TnParesCampo& parametros = {}) {
    auto& dm = TnTesteModulo::Abrir<TnRescisaoColetivaTeste>(kClasseTeste);
    for (const auto& [alias, texto] : parametros) dm.SetControlValues(alias, texto);
    return dm;
  }
  static std::vector<std::string> Contratos(TnRescisaoColetivaTeste& dm) {
    std::vector<std::string> r;
    TnClientDataSet& g = dm.nClientDataSet();
    g.First();
    while (!g.Eof()) {
      r.push_back(g.FieldByName("CodigoFuncContr").ComoString() + " " + g.FieldByName("Situacao").ComoString());
      g.Next();
    }
    g.First();
    return r;
  }
  static std::vector<std::string> Botoes(const TnVistaPaginaWizard& v) {
    std::vector<std::string> r;
    for (const auto& b : v.botoes)
      if (b.visivel) r.push_back(b.caption + (b.habilitado ? "" : " (desabilitado)"));
    return r;
  }
  // The wizard on its first page, running the base's own save and
  // calculation. The demo's leaves of Ana and Bruno stand in the way of an
  // indemnified termination; these cases are about the run.
  TnRescisaoColetivaTeste& AbrirParaGravar(const char* contratos) {
    Conexao().Executar(
        "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2) AND CODIGOSIT <> 7");
    auto& dm = Abrir({{kParamColetContratos, contratos}});
    dm.gravar = true;
    Responder({"Não Alterar - A Data Está Correta"});
    EXPECT_TRUE(ExecutarProcesso(dm, {}));
    return dm;
  }
  // From the employee page through the common data to the execution page.
  static void AteAExecucao(TnRescisaoColetivaTeste& dm, const TnParesCampo& dados = kDadosComuns) {
    TnFrmWizard& w = *dm.Wizard();
    ASSERT_TRUE(w.Pressionar(B::Next));
    for (const auto& [campo, texto] : dados) DigitarCampo(*dm.ModuloRescisao(), campo, texto);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(w.Pressionar(B::Next));
    ASSERT_EQ(w.VistaAtual().caption, "Execução");
  }
  // An open notice period of the contract.
  void SemearAviso(int contrato) {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", kEmpresaDemo},
                               {"CODIGOFUNCCONTR", contrato},
                               {"COMPLEMENTAR", 1},
                               {"SEQ", 1},
                               {"DATAAVPREVIO", Data("01/03/2025")}});
  }

  TnMetaClasseDe<TnRescisaoColetivaTeste> meta_{kClasseTeste};
  bool registrada_ = false;
};

// The base's own action sits in "00 Interno": the concrete processes replace it.
TEST(RescisaoColetivaBaseTextos, TiposConfirmacaoELote) {
  EXPECT_EQ(DescricaoTipoColetivo(1), "Cadastrar e Calcular Rescisão");
  EXPECT_EQ(DescricaoTipoColetivo(2), "Editar e Calcular Rescisão");
  EXPECT_EQ(DescricaoTipoColetivo(3), "");
  EXPECT_EQ(MensagemLoteNaoEncontrado("Rescisão Coletiva"), "Lote para Rescisão Coletiva não encontrado.");
  EXPECT_EQ(TextoConfirmacao("Simulação"),
            "Dados para gravação e cálculo da Simulação preparados com sucesso.\r\n\r\nClique em avançar para "
            "iniciar o processo de gravação e cálculo.");
}

// The two selections differ only by the notice condition, each a statement
// of its own with the company bound; the intervals become conditions on
// their columns, and a normal termination takes the open contracts only.
TEST(RescisaoColetivaBaseSelecao, ComESemAvisoSaoDuasSelecoes) {
  const std::string sem = MontarSelecaoFuncionarios("select 1 from FuncContrato F where F.CodigoEmpresa = :E", "1",
                                                    "01.02", "", "1-3", 1, false);
  const std::string com = MontarSelecaoFuncionarios("select 1 from FuncContrato F where F.CodigoEmpresa = :E", "1",
                                                    "01.02", "", "1-3", 1, true);
  EXPECT_THAT(sem, HasSubstr(" and not exists(select 1 from FuncAvisoPrevio FA"));
  EXPECT_THAT(com, HasSubstr(" and exists(select 1 from FuncAvisoPrevio FA"));
  EXPECT_THAT(com, ::testing::Not(HasSubstr("not exists")));
  for (const std::string& s : {sem, com}) {
    EXPECT_THAT(s, HasSubstr("FL.CodigoEstab"));
    EXPECT_THAT(s, HasSubstr("FL.ClassifOrgan"));
    EXPECT_THAT(s, ::testing::Not(HasSubstr("FS.CodigoSind")));
    EXPECT_THAT(s, HasSubstr(" and F.DataDem is null"));
  }
  EXPECT_THAT(MontarSelecaoFuncionarios("x", "", "", "", "", 2, false), ::testing::Not(HasSubstr("DataDem")));
  EXPECT_THROW(MontarSelecaoFuncionarios("x", "1'; drop table x", "", "", "", 1, false), std::invalid_argument);
}

// The pages in order with their titles and buttons; the run goes straight
// through as the command line drives it, the common data typed into the
// termination module's own form, up to the execution page.
TEST_P(RescisaoColetivaBaseTeste, PaginasEmOrdemAteAExecucao) {
  auto& dm = Abrir({{kParamColetContratos, "1;2"}, {kParamColetOpcaoFinalizar, "0;2;1"}});
  auto& roteiro = Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_TRUE(ExecutarProcesso(dm, {})) << roteiro.TextosProgresso().size();
  TnFrmWizard* w = dm.Wizard();
  ASSERT_NE(w, nullptr);
  EXPECT_THAT(w->CaptionsPaginas(), ElementsAre("Funcionários", "Funcionários", "Saldo FGTS", "Funcionários",
                                                "Confirmação", "Execução", "Notificações", "Relatório", "Relatório"));
  EXPECT_THAT(roteiro.TextosProgresso(),
              ::testing::IsSupersetOf({"Criando Rescisão Coletiva ...", "Buscando Funcionários ...",
                                       "Criando Página: Dados da Rescisão ...", "Criar Página Saldo FGTS ...",
                                       "Criar Página Eventos Rescisão ...", "Criando Página: Confirmação ...",
                                       "Criando Página: Execução ...", "Criando Página: Notificações ...",
                                       "Criando Página: Relatório ...", "Criando Página: Demonstrativo de Rescisão...",
                                       "Carregando Funcionários ...", "Exibindo ..."}));
  EXPECT_THAT(Contratos(dm), ElementsAre("1 Normal", "2 Normal"));
  EXPECT_EQ(dm.FComplementar, 1);

  TnVistaPaginaWizard v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Funcionários para Cadastrar e Calcular Rescisão Teste");
  EXPECT_EQ(v.subtitulo, "Funconários selecionados pelo lote.");
  EXPECT_THAT(Botoes(v), ElementsAre("Avançar"));
  ASSERT_TRUE(w->Pressionar(B::Next));
  EXPECT_EQ(dm.validacoesSelecionados, 1);

  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Preenchimento dos dados para Cadastrar e Calcular Rescisão Teste");
  EXPECT_EQ(v.subtitulo, "Os dados informados serão replicados para todos os funcionários selecionados");
  EXPECT_THAT(Botoes(v), ElementsAre("Voltar", "Avançar"));
  ASSERT_EQ(v.formulario, dm.ModuloRescisao());
  EXPECT_EQ(dm.ModuloRescisao()->Nome(), std::string("nRuvDMRescisao") + dm.Nome());
  TnClientDataSet& dados = dm.ModuloRescisao()->nClientDataSet();
  EXPECT_EQ(dados.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  EXPECT_EQ(dados.FieldByName("TIPORESCISAO").ComoInteger(), 1);
  for (const char* campo : {"CODIGOFUNCCONTR", "SALDOFGTS", "CODIGOSAQUE", "TIPOAFASTSEFIP", "TIPOAFASTRAIS",
                            "TIPOAFASTCAGED", "SALFINAL", "COMPLEMENTAR", "DATAPAGTOREVISADO"})
    if (const TnField* f = dados.FindField(campo)) {
      EXPECT_FALSE(f->Visible) << campo;
    }
  for (const auto& [campo, texto] : kDadosComuns) DigitarCampo(*dm.ModuloRescisao(), campo, texto);
  ASSERT_EQ(Erro([&] { w->Pressionar(B::Next); }), "");
  EXPECT_EQ(dm.FDataRescisao, Data("31/03/2025"));
  EXPECT_EQ(dm.FDataInicialCalc, Data("01/03/2025"));

  v = w->VistaAtual();
  EXPECT_EQ(v.caption, "Saldo FGTS");
  EXPECT_EQ(v.titulo, "Saldo do FGTS dos Funcionários Selecionados Teste");
  EXPECT_EQ(v.subtitulo, "Permitido alterar o saldo do FGTS");
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("SaldoFGTS").Visible);
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("Salario").EhNulo());
  ASSERT_TRUE(w->Pressionar(B::Next));

  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Eventos Movimento Rescisão Teste");
  EXPECT_EQ(v.subtitulo, "Insira os eventos do movimento");
  EXPECT_EQ(v.formulario, static_cast<TnDMClientDataSet*>(dm.ModuloMovimento()));
  EXPECT_EQ(dm.cargasMovimento, 1);
  // The pay items shown are those of the worker chosen in the employee grid.
  EXPECT_EQ(dm.ModuloMovimento()->nClientDataSet().Mestre(),
            &dm.nClientDataSet());
  ASSERT_TRUE(w->Pressionar(B::Next));

  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Confirmação Teste");
  EXPECT_EQ(v.subtitulo, "Confirmação para inicio do cadastro e gravação");
  EXPECT_EQ(v.texto.texto, TextoConfirmacao("Rescisão Coletiva"));
  EXPECT_EQ(v.texto.tamanho, 15);
  ASSERT_TRUE(w->Pressionar(B::Next));

  v = w->VistaAtual();
  EXPECT_EQ(v.caption, "Execução");
  EXPECT_EQ(v.titulo, "Cadastrar e Calcular Rescisão Teste");
  EXPECT_EQ(v.subtitulo, "Executando a gravação dos dados");
  EXPECT_THAT(Botoes(v), ElementsAre("Voltar", "Avançar"));
  ASSERT_FALSE(v.resumo.empty());
  EXPECT_EQ(v.resumo.back().texto, "Gravando 1;2");
  ASSERT_TRUE(w->Pressionar(B::Next));

  // Without notifications the page says so and hides its two buttons.
  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Notificações da Rescisão Coletiva Teste");
  EXPECT_EQ(v.texto.texto, "Nenhuma notificação encontrada.");
  EXPECT_THAT(Botoes(v), ElementsAre("Avançar"));
  EXPECT_FALSE(dm.FFinalizou);
  ASSERT_TRUE(w->Pressionar(B::Next));

  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Relatório de Termo Rescisório Teste");
  EXPECT_EQ(v.relatorio, "nRuvRRTermoColetivo");
  EXPECT_EQ(dm.RelatorioTermo().parametros.size(), 9u);
  EXPECT_EQ(dm.RelatorioTermo().parametros[1], (std::pair<std::string, std::string>{"pLote", "0"}));
  EXPECT_THAT(dm.RelatorioTermo().nomesParametros, ElementsAre("pLote"));
  ASSERT_TRUE(w->Pressionar(B::Next));

  v = w->VistaAtual();
  EXPECT_EQ(v.titulo, "Relatório de Demonstração das Rescisões Coletiva Teste");
  EXPECT_EQ(v.relatorio, "nRuvRRDemonstrativoColetivo");
  EXPECT_THAT(Botoes(v), ElementsAre("Finalizar"));
  EXPECT_TRUE(dm.FFinalizou);
  ASSERT_TRUE(w->Pressionar(B::Finish));
  EXPECT_EQ(dm.Wizard(), nullptr);
  EXPECT_EQ(dm.ModuloRescisao(), nullptr);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_THAT(roteiro.Perguntas()[0].texto, HasSubstr("Deseja Alterar a Data de Pagamento Sugerida?"));
}

// With no closing option the execution page ends the wizard; with only the
// notifications, the notification page does.
TEST_P(RescisaoColetivaBaseTeste, OpcoesDeFechamentoDecidemAsUltimasPaginas) {
  struct Caso {
    const char* opcoes;
    std::vector<std::string> ultimas;
  };
  for (const Caso& c : std::vector<Caso>{{"", {"Confirmação", "Execução"}},
                                         {"0", {"Execução", "Notificações"}},
                                         {"3", {"Execução", "Relatório"}}}) {
    SCOPED_TRACE(c.opcoes);
    auto& dm = Abrir({{kParamColetContratos, "1"}, {kParamColetOpcaoFinalizar, c.opcoes}});
    ASSERT_TRUE(ExecutarProcesso(dm, {}));
    const auto captions = dm.Wizard()->CaptionsPaginas();
    ASSERT_GE(captions.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(captions.end() - 2, captions.end()), ElementsAreArray(c.ultimas));
    const TnPaginaWizard& execucao = dm.Wizard()->Pagina(5);
    EXPECT_EQ(execucao.Visivel(B::Finish), std::string(c.opcoes).empty());
    EXPECT_EQ(execucao.Visivel(B::Next), !std::string(c.opcoes).empty());
    if (std::string(c.opcoes) == "0") {
      const TnPaginaWizard& notif = dm.Wizard()->Pagina(6);
      EXPECT_EQ(notif.Caption(B::Start), "Salvar XML");
      EXPECT_EQ(notif.Caption(B::Last), "Relatório");
      EXPECT_TRUE(notif.Visivel(B::Finish));
    }
    dm.DestruirAssistente();
  }
}

// The contracts with a notice are left out and listed in red; when no other
// contract is left, the run is refused with the list. The simulation leaves
// them out without a word.
TEST_P(RescisaoColetivaBaseTeste, ContratosComAvisoPrevioFicamDeFora) {
  SemearAviso(2);
  {
    auto& dm = Abrir({{kParamColetContratos, "1;2"}});
    ASSERT_TRUE(ExecutarProcesso(dm, {}));
    EXPECT_THAT(Contratos(dm), ElementsAre("1 Normal"));
    const auto& linhas = dm.Wizard()->Pagina(5).Resumo().Linhas();
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].texto,
              "Há contratos na seleção que possuem Aviso Prévio cadastrado e não podem ser calculados:");
    EXPECT_TRUE(linhas[0].EhErro());
    EXPECT_TRUE(linhas[0].negrito);
    EXPECT_THAT(linhas[1].texto, ::testing::StartsWith("2 - "));
    EXPECT_EQ(linhas[2].texto, "");
    dm.DestruirAssistente();
  }
  {
    auto& dm = Abrir({{kParamColetContratos, "2"}});
    EXPECT_THAT(Erro([&] { ExecutarProcesso(dm, {}); }),
                ::testing::StartsWith("Há contratos na seleção que possuem Aviso Prévio cadastrado e não podem ser "
                                      "calculados.\r\n2 - "));
    EXPECT_EQ(dm.Wizard(), nullptr);
    EXPECT_EQ(dm.ModuloRescisao(), nullptr);
  }
  {
    auto& dm = Abrir({{kParamColetContratos, "2"}});
    dm.FEhResicaoColetivaSimulacao = true;
    ASSERT_TRUE(ExecutarProcesso(dm, {}));
    EXPECT_TRUE(Contratos(dm).empty());
    EXPECT_TRUE(dm.Wizard()->Pagina(5).Resumo().Linhas().empty());
    EXPECT_TRUE(dm.FFinalizou);
  }
}

// Rows typed into a new run's grid: a contract of no worker is refused, the
// concrete check speaks, a repeated one keeps the first row silently, a zero
// is dropped; a deletion asks first. Without a new batch nothing is inserted.
TEST_P(RescisaoColetivaBaseTeste, RegrasDaGradeDeFuncionarios) {
  auto& dm = Abrir({{kParamColetContratos, "1"}});
  dm.FNovoLote = true;
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  TnClientDataSet& g = dm.nClientDataSet();
  struct Caso {
    int contrato;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{{999, "Funcionário Inválido"},
                                         {51, "Funcionário já demitido"},
                                         {1, TnTesteModulo::kCancelado},
                                         {0, TnTesteModulo::kCancelado}}) {
    SCOPED_TRACE(c.contrato);
    EXPECT_EQ(Erro([&] {
                g.Append();
                g.FieldByName("CodigoFuncContr").DefinirValor(c.contrato);
                g.Post();
              }),
              c.erro);
    if (g.EmEdicao()) g.Cancel();
  }
  EXPECT_THAT(Contratos(dm), ElementsAre("1 Normal"));
  g.Append();
  g.FieldByName("CodigoFuncContr").DefinirValor(3);
  g.Post();
  EXPECT_EQ(g.FieldByName("DataAdm").ComoData(), Data("17/03/2025"));
  EXPECT_THAT(Contratos(dm), ElementsAre("1 Normal", "3 Normal"));
  EXPECT_THAT(dm.FListaFuncs, ElementsAre(1, 3));
  Responder({"Não", "Sim"});
  ASSERT_TRUE(g.Locate("CodigoFuncContr", {TnValor(3)}));
  EXPECT_EQ(Erro([&] { g.Delete(); }), TnTesteModulo::kCancelado);
  EXPECT_EQ(Erro([&] { g.Delete(); }), "");
  EXPECT_THAT(dm.FListaFuncs, ElementsAre(1));
  dm.DestruirAssistente();

  auto& semLote = Abrir({{kParamColetContratos, "1"}});
  semLote.FNovoLote = false;
  ASSERT_TRUE(ExecutarProcesso(semLote, {}));
  EXPECT_EQ(Erro([&] { semLote.nClientDataSet().Append(); }), TnTesteModulo::kCancelado);
}

// An empty grid is refused on Next; leaving the wizard before its end asks,
// and "Não" keeps it.
TEST_P(RescisaoColetivaBaseTeste, GradeVaziaEPerguntaAoSair) {
  auto& dm = Abrir({{kParamColetContratos, "1"}});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  dm.nClientDataSet().EmptyDataSet();
  EXPECT_EQ(Erro([&] { dm.Wizard()->Pressionar(B::Next); }), "Nenhum Funcionário Selecionado.");
  EXPECT_EQ(dm.Wizard()->VistaAtual().indice, 0);
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_FALSE(dm.SetTabAtiva("Parametros"));
  EXPECT_NE(dm.Wizard(), nullptr);
  EXPECT_TRUE(dm.SetTabAtiva("Parametros"));
  EXPECT_EQ(dm.Wizard(), nullptr);
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Esta ação irá descartar as alterações caso ainda não foram gravadas.\r\nEstá certo disso?");
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
}

// A batch's contracts come from the batch; its terminations give the common
// data and the balances, and COMPLEMENTAR of an edit is the highest one.
TEST_P(RescisaoColetivaBaseTeste, LoteTrazContratosDadosESaldos) {
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                {"LOTEAVPREVRESCCOLET", 7},
                                {"DATACADASTRO", Data("28/02/2025")},
                                {"ORIGEM", 1},
                                {"ESTADO", 1},
                                {"DATARESC", Data("28/02/2025")},
                                {"DATAPGTORESC", Data("10/03/2025")}});
  Semear("AVISOPREVRESCCOLETFUNC",
         {{"CODIGOEMPRESA", kEmpresaDemo}, {"LOTEAVPREVRESCCOLET", 7}, {"CODIGOFUNCCONTR", 51}, {"CALCULADO", "1"}});
  auto& dm = Abrir({{kParamColetTipo, "2"}, {kParamColetLote, "7"}});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  EXPECT_TRUE(dm.FImportar);
  EXPECT_EQ(dm.FLote, 7);
  EXPECT_EQ(dm.FComplementar, 1);
  TnClientDataSet& g = dm.nClientDataSet();
  ASSERT_EQ(g.RecordCount(), 1);
  EXPECT_EQ(g.FieldByName("CodigoFuncContr").ComoInteger(), 51);
  EXPECT_EQ(g.FieldByName("SaldoFGTS").ComoString(), "14000.00");
  EXPECT_EQ(g.FieldByName("Salario").ComoString(), "4500.00");
  EXPECT_THAT(g.FieldByName("Situacao").ComoString(), HasSubstr("Demitido em 28/02/2025"));
  EXPECT_TRUE(dm.Conferido());
}

// The balances: computed when the FGTS page is shown, kept while
// "Conferido" is checked (as a person corrected them), computed again when
// it is not. Showing the data page again does not seed its record again.
TEST_P(RescisaoColetivaBaseTeste, ConferidoGuardaOsSaldosDigitados) {
  auto& dm = Abrir({{kParamColetContratos, "1;2"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  for (const auto& [campo, texto] : kDadosComuns) DigitarCampo(*dm.ModuloRescisao(), campo, texto);
  ASSERT_EQ(Erro([&] { w.Pressionar(B::Next); }), "");
  EXPECT_FALSE(dm.Conferido());
  // The check box at the bottom of the FGTS page, as the faces show it.
  const TnVistaPaginaWizard fgts = w.VistaAtual();
  ASSERT_EQ(fgts.caption, "Saldo FGTS");
  ASSERT_EQ(fgts.caixas.size(), 1u);
  EXPECT_EQ(fgts.caixas[0].caption, "Conferido");
  EXPECT_FALSE(fgts.caixas[0].marcada);
  EXPECT_EQ(fgts.caixas[0].cor, "maroon");
  EXPECT_TRUE(fgts.caixas[0].negrito);
  TnClientDataSet& g = dm.nClientDataSet();
  g.First();
  const std::string calculado = g.FieldByName("SaldoFGTS").ComoString();
  g.Edit();
  g.FieldByName("SaldoFGTS").DefinirValor(TnValor(Dec("1234.56")));
  g.Post();
  struct Caso {
    bool conferido;
    std::string saldo;
  };
  for (const Caso& c : std::vector<Caso>{{true, "1234.56"}, {false, calculado}}) {
    SCOPED_TRACE(c.conferido);
    w.MarcarCaixa(fgts.indice, "Conferido", c.conferido);  // ticked on its page, as a person does
    EXPECT_EQ(dm.Conferido(), c.conferido);
    ASSERT_TRUE(w.Pressionar(B::Back));
    EXPECT_EQ(dm.ModuloRescisao()->nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(dm.ModuloRescisao()->nClientDataSet().FieldByName("DATARESC").ComoString(), "31/03/2025");
    ASSERT_TRUE(w.Pressionar(B::Next));
    g.First();
    EXPECT_EQ(g.FieldByName("SaldoFGTS").ComoString(), c.saldo);
  }
}

// COMPLEMENTAR of the run from the batch's first contract: a new run takes
// its next free number, an edit its highest; the common data of an edit
// comes from the batch's termination, and a batch without it is refused
// when the data page is shown.
TEST_P(RescisaoColetivaBaseTeste, ComplementarEDadosDoLote) {
  for (const auto& [lote, contrato] : {std::pair{7, 51}, std::pair{8, 3}}) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                  {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data("28/02/2025")},
                                  {"ORIGEM", 1},
                                  {"ESTADO", 1},
                                  {"DATARESC", Data("28/02/2025")},
                                  {"DATAPGTORESC", Data("10/03/2025")}});
    Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", kEmpresaDemo},
                                      {"LOTEAVPREVRESCCOLET", lote},
                                      {"CODIGOFUNCCONTR", contrato},
                                      {"CALCULADO", "1"}});
  }
  struct Caso {
    const char* tipo;
    const char* lote;
    int complementar;
  };
  for (const Caso& c : std::vector<Caso>{{"1", "7", 2}, {"2", "7", 1}, {"2", "8", 1}}) {
    SCOPED_TRACE(std::string(c.tipo) + "/" + c.lote);
    auto& dm = Abrir({{kParamColetTipo, c.tipo}, {kParamColetLote, c.lote}});
    ASSERT_TRUE(ExecutarProcesso(dm, {}));
    EXPECT_EQ(dm.FComplementar, c.complementar);
    dm.DestruirAssistente();
  }
  auto& dm = Abrir({{kParamColetTipo, "2"}, {kParamColetLote, "8"}});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  EXPECT_EQ(Erro([&] { dm.Wizard()->Pressionar(B::Next); }), "Lote para Rescisão Coletiva não encontrado.");
  EXPECT_EQ(dm.Wizard()->VistaAtual().indice, 1);
  EXPECT_TRUE(dm.Wizard()->Habilitado(B::Back));
  dm.DestruirAssistente();

  auto& edicao = Abrir({{kParamColetTipo, "2"}, {kParamColetLote, "7"}});
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_TRUE(ExecutarProcesso(edicao, {}));
  ASSERT_EQ(Erro([&] { edicao.Wizard()->Pressionar(B::Next); }), "");
  const TnClientDataSet& dados = edicao.ModuloRescisao()->nClientDataSet();
  EXPECT_EQ(dados.FieldByName("CODIGOCAUSA").ComoInteger(), 2);
  EXPECT_EQ(dados.FieldByName("DATARESC").ComoString(), "28/02/2025");
  EXPECT_EQ(dados.FieldByName("FGTSMESANT").ComoInteger(), 1);
  EXPECT_EQ(edicao.FDataRescOrig, Data("28/02/2025"));
  EXPECT_EQ(edicao.FDataPgtoRescOrig, Data("10/03/2025"));
}

// Notifications of the run: "Salvar XML" and "Relatório" offered; the button
// toggles between the grids and the notification report, built once with
// the manager, the competence and the company.
TEST_P(RescisaoColetivaBaseTeste, NotificacoesAlternamGradesERelatorio) {
  auto& dm = Abrir({{kParamColetContratos, "1"}, {kParamColetOpcaoFinalizar, "0"}});
  dm.notificar = true;
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  AteAExecucao(dm);
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  TnVistaPaginaWizard v = w.VistaAtual();
  EXPECT_THAT(Botoes(v), ElementsAre("Salvar XML", "Relatório", "Finalizar"));
  EXPECT_EQ(v.conteudo, TnConteudoPagina::Grade);
  EXPECT_TRUE(dm.FFinalizou);
  EXPECT_FALSE(w.Pressionar(B::Last));
  v = w.VistaAtual();
  EXPECT_EQ(v.conteudo, TnConteudoPagina::Relatorio);
  EXPECT_EQ(v.relatorio, "nPellRRNotificacao");
  EXPECT_THAT(Botoes(v), ElementsAre("Salvar XML", "Tabelas", "Finalizar"));
  const TnRelatorioColetivo& r = dm.RelatorioNotificacao();
  ASSERT_EQ(r.parametros.size(), 3u);
  EXPECT_EQ(r.parametros[0].first, "pGerente");
  EXPECT_EQ(&payroll::GerenteNotificacaoDaChave(dm.Contexto(), r.parametros[0].second),
            &dm.Notificacoes()->GerenteNotificacao());
  EXPECT_EQ(r.parametros[1], (std::pair<std::string, std::string>{"pCompet", "31/03/2025"}));
  EXPECT_EQ(r.parametros[2], (std::pair<std::string, std::string>{"pCodigoEmpresa", "1"}));
  EXPECT_FALSE(w.Pressionar(B::Last));
  EXPECT_EQ(w.VistaAtual().conteudo, TnConteudoPagina::Grade);
  EXPECT_EQ(dm.RelatorioNotificacao().execucoes, 1);
  EXPECT_FALSE(w.Pressionar(B::Start));
  EXPECT_EQ(w.VistaAtual().caption, "Notificações");
}

// Reading the panel: the common data is imported unless a new normal run
// without a batch; a simulation batch gives the termination type of its
// state; the closing options are read from the check list; a changed item
// reaches the concrete process.
TEST_P(RescisaoColetivaBaseTeste, LerParametrosPorTipoLoteEOrigem) {
  for (const auto& [lote, origem] : {std::pair{5, -1}, std::pair{6, 1}})
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                  {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data("28/02/2025")},
                                  {"ORIGEM", origem},
                                  {"ESTADO", 3},
                                  {"DATARESC", Data("28/02/2025")},
                                  {"DATAPGTORESC", Data("10/03/2025")}});
  struct Caso {
    const char* tipo;
    const char* lote;
    const char* tipoRescisao;
    bool novoLote;
    bool importar;
    int loteLido;
    int tipoRescisaoLido;
  };
  for (const Caso& c : std::vector<Caso>{{"1", "", "1", true, false, 0, 1},
                                         {"2", "", "1", false, true, 0, 1},
                                         {"1", "", "2", false, true, 0, 2},
                                         {"1", " 5 ", "1", false, true, 5, 3},
                                         {"1", "6", "1", false, true, 6, 1},
                                         {"1", "x", "1", false, true, 0, 1},
                                         {"1", "5x", "1", false, true, 0, 1}}) {
    SCOPED_TRACE(std::string(c.tipo) + "/" + c.lote + "/" + c.tipoRescisao);
    auto& dm = Abrir({{kParamColetTipo, c.tipo},
                      {kParamColetLote, c.lote},
                      {kParamColetTipoRescisao, c.tipoRescisao},
                      {kParamColetOpcaoFinalizar, "2;3"}});
    dm.FNovoLote = c.novoLote;
    dm.LerParametros();
    EXPECT_EQ(dm.FImportar, c.importar);
    EXPECT_EQ(dm.FLote, c.loteLido);
    EXPECT_EQ(dm.FTipoRescisao, c.tipoRescisaoLido);
    EXPECT_TRUE(dm.FExibirRelatorio && dm.FExibirTermoRescisorioSimulacao);
    EXPECT_FALSE(dm.FExibirNotificacoes || dm.FExibirDemonstRescisao);
    EXPECT_THAT(dm.alterados, ::testing::Contains(kParamColetLote));
  }
}

// Back from the data page cancels the new common record, and the page seeds
// a new one when shown again; Back after it was posted keeps it.
TEST_P(RescisaoColetivaBaseTeste, VoltarDaPaginaDeDados) {
  auto& dm = Abrir({{kParamColetContratos, "2;3"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  TnClientDataSet& dados = dm.ModuloRescisao()->nClientDataSet();
  DigitarCampo(*dm.ModuloRescisao(), "CODIGOCAUSA", "2");
  ASSERT_TRUE(w.Pressionar(B::Back));
  EXPECT_FALSE(dados.EmEdicao());
  ASSERT_TRUE(w.Pressionar(B::Next));
  ASSERT_EQ(dados.State(), TnDataSetState::dsInsert);
  EXPECT_EQ(dados.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 2);
  EXPECT_EQ(dm.FFuncs, "2;3");
}

// The common data passes the termination module's checks on Next: a
// refusal keeps the wizard on the data page with the record in edit.
TEST_P(RescisaoColetivaBaseTeste, DadosRecusadosFicamNaPagina) {
  auto& dm = Abrir({{kParamColetContratos, "1;2"}});
  Responder({"Não Alterar - A Data Está Correta"});
  ASSERT_TRUE(ExecutarProcesso(dm, {}));
  TnFrmWizard& w = *dm.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  for (const auto& [campo, texto] : kDadosComuns)
    if (std::string(campo) != "CODIGOCAUSA") DigitarCampo(*dm.ModuloRescisao(), campo, texto);
  EXPECT_THAT(Erro([&] { w.Pressionar(B::Next); }), ::testing::StartsWith("CODIGOCAUSA: "));
  EXPECT_EQ(w.VistaAtual().indice, 1);
  EXPECT_TRUE(dm.ModuloRescisao()->nClientDataSet().EmEdicao());
}

// ---------------------------------------------------------------- the save and calculation

constexpr const char* kRescisoesGravadas =
    "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, CODIGOCAUSA, DATARESC, DIASAVINDEN, DIASTRAB, SALFINAL, "
    "SALDOFGTS FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2) ORDER BY CODIGOFUNCCONTR";
constexpr const char* kEventosCalculados =
    "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
    "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2) ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO";

// The grid's worker of the contract, as the summary names him.
std::string Quem(TnRescisaoColetivaTeste& dm, int contrato) {
  TnClientDataSet& g = dm.nClientDataSet();
  for (g.First(); !g.Eof(); g.Next())
    if (g.FieldByName("CodigoFuncContr").ComoInteger() == contrato)
      return std::to_string(contrato) + " " + g.FieldByName("NomeFunc").ComoString();
  return {};
}

// Two workers saved and calculated in one run: each termination holds the
// common data with his own notice days, final salary and balance, and the
// figures each single calculation of it gives; the page then ends forward only.
TEST_P(RescisaoColetivaBaseTeste, GravaECalculaCadaRescisaoComoAIndividual) {
  auto& dm = AbrirParaGravar("1;2");
  const std::string um = Quem(dm, 1), dois = Quem(dm, 2);
  AteAExecucao(dm);
  const TnVistaPaginaWizard v = dm.Wizard()->VistaAtual();
  const std::vector<std::string> resumo = v.TextosResumo();
  EXPECT_THAT(resumo, ::testing::IsSupersetOf({std::string("Gerando Rescisão para..."),
                                               std::string("Inserindo Rescisão Coletiva (Total 2 Registros)"),
                                               "ok - " + um, "ok - " + dois,
                                               std::string("Rescisão Coletiva Gravada com sucesso"),
                                               std::string("Calculando Rescisão...")}))
      << ::testing::PrintToString(resumo);
  ASSERT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  // March is not the company's latest normal payroll: it is left as it is.
  EXPECT_THAT(resumo, ::testing::Not(::testing::Contains("Iniciando Cálculo Normal")));
  EXPECT_THAT(Botoes(v), ElementsAre("Voltar (desabilitado)", "Finalizar"));
  EXPECT_TRUE(dm.FFinalizou);

  const std::string gravadas = Linhas(kRescisoesGravadas);
  EXPECT_THAT(gravadas, HasSubstr("1,1,2,2,"));
  EXPECT_THAT(gravadas, HasSubstr(";2,1,2,2,"));
  // Final salary and balance come from the FGTS page's grid.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO R WHERE R.CODIGOEMPRESA = 1 AND R.CODIGOFUNCCONTR IN (1, 2) AND "
                   "R.SALFINAL IS NOT NULL AND R.DIASAVINDEN IS NOT NULL"),
            "2;");
  const std::string coletivo = Linhas(kEventosCalculados);
  ASSERT_NE(coletivo, "") << "the run calculated nothing";
  Conexao().StartTransaction(1);
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2)");
  for (int contrato : {1, 2}) {
    payroll::TDadosRescisao sozinha;
    sozinha.Configurar(1, contrato, 2, 0, 1, Data("31/03/2025"), false);
    ASSERT_TRUE(sozinha.CriarCalculo());
    TnAviso avisos;
    ASSERT_TRUE(sozinha.CalcularRescisao(&avisos)) << avisos.ObterMensagensEmString();
  }
  EXPECT_EQ(Linhas(kEventosCalculados), coletivo);
  Conexao().RollBack(1);
}

// A worker failing the termination's checks: the others are still tried,
// each failure listed with its cause, and the run leaves nothing behind.
TEST_P(RescisaoColetivaBaseTeste, FuncionarioRecusadoDesfazTudo) {
  auto& dm = AbrirParaGravar("1;2");
  const std::string um = Quem(dm, 1), dois = Quem(dm, 2);
  // Contract 2 already has the normal termination of the month.
  Semear("RESCISAO", {{"CODIGOEMPRESA", kEmpresaDemo},
                      {"CODIGOFUNCCONTR", 2},
                      {"COMPLEMENTAR", 1},
                      {"TIPORESCISAO", 1},
                      {"DATARESC", Data("31/03/2025")},
                      {"DATAPGTORESC", Data("31/03/2025")}});
  const std::string antes = Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1");
  AteAExecucao(dm);
  const TnVistaPaginaWizard v = dm.Wizard()->VistaAtual();
  const std::vector<std::string> resumo = v.TextosResumo();
  ASSERT_GE(resumo.size(), 6u);
  EXPECT_THAT(resumo, ::testing::Contains("ok - " + um)) << ::testing::PrintToString(resumo);
  const auto erro = std::find(resumo.begin(), resumo.end(), "Erro - Funcionário " + dois);
  ASSERT_NE(erro, resumo.end()) << ::testing::PrintToString(resumo);
  ASSERT_NE(erro + 1, resumo.end());
  EXPECT_THAT(*(erro + 1), ::testing::StartsWith("* Causa: "));
  EXPECT_GT(erro[1].size(), std::string("* Causa: ").size());
  EXPECT_THAT(std::vector<std::string>(resumo.end() - 3, resumo.end()),
              ElementsAre("Rescisão Coletiva Abortada! Verifique.", "Motivo:", "Gravação com Erros."));
  EXPECT_EQ(v.resumo[v.resumo.size() - 3].cor, TnCorResumo::Vermelho);
  EXPECT_TRUE(v.resumo[v.resumo.size() - 3].falha);
  EXPECT_THAT(Botoes(v), ElementsAre("Voltar", "Finalizar (desabilitado)"));
  EXPECT_FALSE(dm.FFinalizou);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1"), antes);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), "0;");
  EXPECT_FALSE(Conexao().InTransaction(1));
}

// A failure of the concrete process's end rolls back what the run saved and calculated.
TEST_P(RescisaoColetivaBaseTeste, FalhaDoFimDesfazAGravacaoEOCalculo) {
  auto& dm = AbrirParaGravar("1;2");
  dm.falhaDepois = "Lote não gravado";
  AteAExecucao(dm);
  const std::vector<std::string> resumo = dm.Wizard()->VistaAtual().TextosResumo();
  EXPECT_THAT(std::vector<std::string>(resumo.end() - 3, resumo.end()),
              ElementsAre("Rescisão Coletiva Abortada! Verifique.", "Motivo:", "Lote não gravado"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2)"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2)"),
            "0;");
}

// A termination in the month of the company's latest normal payroll: that
// payroll of the workers is calculated again inside the run, so that the
// month no longer pays what the termination pays.
TEST_P(RescisaoColetivaBaseTeste, RecalculaAFolhaNormalDoMes) {
  // Bruno's November, the company's latest normal payroll, calculated.
  payroll::TCalculoFolha::MontarCalculoNormal(1, 2, payroll::TnTipoCalculoFolha::tcMensal, Data("01/11/2026"))
      ->ExecutarCalculo(Conexao());
  constexpr const char* kFolhaNovembro =
      "SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3 AND "
      "CODIGOFUNCCONTR = 2 ORDER BY 1";
  const std::string folhaAntes = Linhas(kFolhaNovembro);
  ASSERT_NE(folhaAntes, "");
  auto& dm = AbrirParaGravar("2");
  AteAExecucao(dm,
               {{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "20/11/2026"}, {"DATARESC", "20/11/2026"}});
  const std::vector<std::string> resumo = dm.Wizard()->VistaAtual().TextosResumo();
  ASSERT_EQ(resumo.back(), "Rescisão Coletiva Calculada com sucesso") << ::testing::PrintToString(resumo);
  const auto titulo = std::find(resumo.begin(), resumo.end(), "Iniciando Cálculo Normal");
  ASSERT_NE(titulo, resumo.end()) << ::testing::PrintToString(resumo);
  EXPECT_LT(std::find(resumo.begin(), resumo.end(), "Calculando Rescisão..."), titulo);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), "1;");
  EXPECT_NE(Linhas(kFolhaNovembro), folhaAntes) << "November no longer pays what the termination pays";
}

// A worker admitted in the termination month works from his admission: on
// the 10th, terminated on the 25th, 16 days, whatever the common data says.
TEST_P(RescisaoColetivaBaseTeste, AdmitidoNoMesContaDiasDesdeAAdmissao) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATAADM = '2025-03-10' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  auto& dm = AbrirParaGravar("1;2");
  AteAExecucao(dm, {{"CODIGOCAUSA", "2"},
                    {"AVISOPREVIO", "2"},
                    {"DATAAVPREVIO", "25/03/2025"},
                    {"DATARESC", "25/03/2025"},
                    {"DIASTRAB", "25"}});
  const std::vector<std::string> resumo = dm.Wizard()->VistaAtual().TextosResumo();
  ASSERT_THAT(resumo, ::testing::Contains("ok - " + Quem(dm, 2))) << ::testing::PrintToString(resumo);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DIASTRAB FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN "
                   "(1, 2) ORDER BY 1"),
            "1,25;2,16;")
      << ::testing::PrintToString(resumo);
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RescisaoColetivaBaseTeste);

}  // namespace nRuvDPRescisaoColetivaBase_U_test
}  // namespace corvane
