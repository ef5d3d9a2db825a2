#include "nRuvDMPeriodoCalculo_U.h"

#include "nExclusaoPeriodoCalculo_U.h"
#include "nGravacaoPeriodoCalculo_U.h"
#include "nPeriodoCalculoWeb_U.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nRuvDMSelecaoFiltro_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "nRuvCursorTabelasSemFeriados_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/rules/nRuvUtilPeriodoCalculoParcelamento_U.h"
#include "platform/payroll/rules/nSelecaoPeriodo_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nCursorPeriodoCalculo_U.h"
#include "platform/payroll/rules/nRuvOPrazoPgtoMensal_U.h"
#include "platform/payroll/rules/nSingletonCursorPeriodoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosPeriodoCalculo{.categoria = menu::kCalculoFolha,
                                             .caption = "Período de Cálculo",
                                             .ordem = 5,
                                             .imageIndex = 76,
                                             .tabela = "PERIODOCALCULO",
                                             .sql = "SELECT T.* FROM PERIODOCALCULO T ORDER BY T.CODIGOEMPRESA, "
                                                    "T.CODIGOPERCALCULO",
                                             .shortCut = "Ctrl+Shift+P"};
constexpr TnFatosClasse kFatosConsultaPeriodoCalculo = ConsultaDe(kFatosPeriodoCalculo);

constexpr const char* kTextoPeriodoCalculo06 =
    "SELECT DISTINCT P.CODIGOPERCALCCOMPL AS CODIGOPERCALCULO FROM PERIODOCALCULO P "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPERCALCCOMPL IS NOT NULL ORDER BY 1";

// The grouping period's payment dates and complementary kinds.
constexpr const char* kTextoPeriodoAgrupador =
    "select CodigoPerCalculo , CodigoTipoCalc, DataPgto, DataPgtoDiret, TIPODCTOCOMPL, TIPOINTEGRACAO from "
    "PeriodoCalculo where CodigoEmpresa    = :CodigoEmpresa and CodigoPerCalculo = :CodigoPerCalculo order by 1";

constexpr int kMaiorCodigoPeriodo = 9999;
constexpr int kEstabMatriz = 1;
constexpr int kDezembro = 12;
constexpr int kTipoDctoDiferencaFolha = 1;
constexpr int kTipoDctoAdiantamento = 2;
constexpr int kTipoDctoReclamatoriaPeriodoCalculo = 3;
constexpr int kTipoIntegracaoNormal = 1;

// The period's detail modules, opened by class name when installed.
constexpr const char* kClasseOutrasInformacoes = "TnRuvDMPeriodoCalculoOutInf";
constexpr const char* kClasseParcelamento = "TnRuvDMPeriodoCalculoParc";
constexpr const char* kCamposLigacao = "CODIGOEMPRESA;CODIGOPERCALCULO";

// The links and complementary kinds a type other than 7, 9 and 15 leaves empty.
constexpr const char* kCamposComplementar[] = {"CODIGOEMPRESACOMPL",        "CODIGOPERCALCCOMPL",
                                               "CODIGOEMPRESAAGRUPADOR",    "CODIGOPERCALCULOAGRUPADOR",
                                               "TIPODCTOCOMPL",             "TIPOINTEGRACAO",
                                               "TIPOAPURACAOANTERIOR"};


bool EhUm(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

bool EhCampo(const TnField& campo, const char* nome) { return IguaisSemCaixa(campo.Nome(), nome); }

}  // namespace

std::string NomeTipoCalculoPeriodo(int tipo) {
  switch (tipo) {
    case kTipoCalcMensal: return "mensal";
    case kTipoCalcDifSalariais:
    case kTipoCalcComplementar: return "complementar";
    case kTipoCalcAdiantamento: return "adiantamento";
    case kTipoCalcAdiantamento13: return "adiantamento 13º";
    case kTipoCalc13Integral: return "13º integral";
    case kTipoCalc13ForaDeDezembro: return "13º integral (diferente de mês 12)";
    default: return {};
  }
}

std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao) {
  return "Já existe um período " + NomeTipoCalculoPeriodo(tipo) + " com competência " + std::string(modo) +
         "! Não é possível " + std::string(operacao);
}

// The company and establishment configurations, read once, and the
// reference cursors of the company being proposed for.
struct TnRuvDMPeriodoCalculo::TnCache {
  std::unique_ptr<TnClientDataSet> cfgEmpresa, cfgEstab;
  std::unique_ptr<TnClientDataSet> referencia, complementados;
};

// What the validation keeps for the save (the holiday check and the backup
// it read) and the screen's backup list.
// ==== Saving the period: what one apply carries from a hook to the next.
struct TnRuvDMPeriodoCalculo::TnEstadoGravacao {
  std::optional<TnUpdateKind> tipo;  // of the row being applied
  bool postado = false;              // a row was posted since the last apply
  // The typed row left unwritten (the active company is not in the group):
  // its company and code.
  std::optional<std::pair<TnValor, TnValor>> naoGravada;
  // The row written, for the steps after the apply.
  struct TnGravado {
    int empresa = 0, periodo = 0, tipo = 1;
    TnData compet;
  };
  std::optional<TnGravado> gravado;
};

struct TnRuvDMPeriodoCalculo::TnEstadoValidacao {
  TnChecagemFeriadosPeriodo feriados;
  std::unique_ptr<TnClientDataSet> backup, listaBackup;
  // Set while the module lives: the instalment configuration's list may
  // outlive it, and its notification then does nothing.
  std::shared_ptr<bool> vivo = std::make_shared<bool>(true);
};

TnRuvDMPeriodoCalculo::TnRuvDMPeriodoCalculo() : cache_(std::make_unique<TnCache>()) {}
TnRuvDMPeriodoCalculo::~TnRuvDMPeriodoCalculo() {
  if (validacao_) *validacao_->vivo = false;
}

int TnRuvDMPeriodoCalculo::TipoDaLinha() const { return InteiroOuZero(nClientDataSet().FieldByName("CODIGOTIPOCALC")); }

// The selection's company; the row's when nothing is selected (the command
// line without a selection).
int TnRuvDMPeriodoCalculo::EmpresaAtiva() const {
  const int ativa = InteiroDeTextoOuZero(ApararEspacos(Contexto().PegarValorExternalVar("gCodigoEmpresaAtiva")));
  if (ativa > 0) return ativa;
  const TnClientDataSet& ds = nClientDataSet();
  return ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
}

void TnRuvDMPeriodoCalculo::DefinirSeDiferente(std::string_view campo, int valor) {
  TnField& f = nClientDataSet().FieldByName(campo);
  if (f.EhNulo() || f.ComoInteger() != valor) f.DefinirValor(valor);
}

// ---------------------------------------------------------------- configuration

void TnRuvDMPeriodoCalculo::Refresh() {
  TnDMClientDataSet::Refresh();
  ChecarConfigurarCampo(nClientDataSet().FieldByName("CODIGOPERCALCULO"));
}

// ==== The web executable (nPeriodoCalculoWeb_U).
void TnRuvDMPeriodoCalculo::AfterConstruction() {
  TnDMClientDataSet::AfterConstruction();
  if (EhHttpExe()) InstalarDeclaracoesWeb(*this);
}

// Once the module was configured (its field definitions exist), a form
// configured again gets the expressions again.
void TnRuvDMPeriodoCalculo::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  if (EhHttpExe() && TemDefinicao("COMPET")) InstalarDeclaracoesWeb(*this);
}
// ==== end of the web executable's hooks.

void TnRuvDMPeriodoCalculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // ==== The web executable: the instalment switch is not shown in the
  // cloud, and the button that creates the period for a group opens the
  // web process when it is installed.
  if (EhCloud() || Cloud()) {
    GetDefinicao("POSSUIPARCELAMENTO").SetVisible(false);
    EdVisibleField("POSSUIPARCELAMENTO", false);
  }
  if (EhHttpExe() && nFindClass(kClasseCriarPeriodoCalculoCloud))
    CriarActAbrirProcesso(*this, {.nome = kNomeActAbrirProcessoPeriodo,
                                  .caption = kCaptionCriarPeriodoPorGrupo,
                                  .classeProcesso = kClasseCriarPeriodoCalculoCloud,
                                  .camposOrigem = "",
                                  .parametrosDestino = ""});
  // ==== end of the web executable's steps.
  const std::pair<const char*, const char*> detalhes[] = {{kClasseOutrasInformacoes, "Outras Informações"},
                                                           {kClasseParcelamento, "Parcelamento"}};
  for (const auto& [classe, titulo] : detalhes)
    if (nFindClass(classe))
      AddInfoDetalhe({.classe = classe, .camposMestre = kCamposLigacao, .camposDetalhe = kCamposLigacao, .nome = "",
                      .titulo = titulo});
  CriarToolButton(ActionsDataSet(), kBotaoCadastroRetroativo, kCaptionCadastroRetroativo,
                  {.imageIndex = 211, .shortCut = "F6", .alternavel = true,
                   .onExecute = [this](TnAction&) { AlternarCadastroRetroativo(); }});
  CriarToolButton(ActionsDataSet(), kBotaoSelecionarPeriodo, kCaptionSelecionarPeriodo,
                  {.imageIndex = 39, .shortCut = "Ctrl+Enter",
                   .onExecute = [this](TnAction&) { SelecionarPeriodoDaLinha(); }});
  PosicionarNaSelecao();
  if (!Importacao()) DeclararExtrasFormulario();
  AvaliarControlesGrupo();
  ObservarParcelamento();
  MostrarStatus();
}

void TnRuvDMPeriodoCalculo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo) ConfigurarEdicao();
}

// What only a new row may type; then the type's own states, which keep the
// final date of a stored period whose assessment is closed. (A row merely
// browsed is not typed: its assessment is read when its edit starts.)
void TnRuvDMPeriodoCalculo::ConfigurarEdicao() {
  if (Importacao()) return;
  const bool inserindo = nClientDataSet().State() == TnDataSetState::dsInsert;
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "TIPODCTOCOMPL", "TIPOINTEGRACAO", "COMPET",
                           "DATAINICIALFOLHA", "TIPOREGRATRIBCOMPL"})
    EdEnabledField(nome, inserindo);
  AtualizarEstadoCampos();
  MostrarStatus();
}

void TnRuvDMPeriodoCalculo::AtualizarEstadoCampos() {
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : TipoDaLinha();
  if (ds.EmEdicao()) {
    // A stored period whose assessment is closed keeps its final date.
    const bool finalLivre = ds.State() == TnDataSetState::dsInsert || PeriodoAbertoParaCalculo();
    EdEnabledField("COMPET", true);
    EdEnabledField("DATAINICIALFOLHA", true);
    EdEnabledField("DATAFINALFOLHA", finalLivre);
    if (tipo == kTipoCalcMensal && !ds.FieldByName("COMPET").EhNulo()) {
      EdEnabledField("COMPET", false);
      EdEnabledField("DATAINICIALFOLHA", false);
    }
    if (EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro})) {
      EdEnabledField("DATAINICIALFOLHA", false);
      EdEnabledField("DATAFINALFOLHA", false);
    }
    EdEnabledField("CODIGOPERCALCCOMPL", tipo == kTipoCalcComplementar);
    if (tipo == kTipoCalcComplementar) {
      const bool semAgrupador = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
      for (const char* nome : {"COMPET", "DATAINICIALFOLHA", "DATAFINALFOLHA"}) EdEnabledField(nome, false);
      EdEnabledField("TIPODCTOCOMPL", semAgrupador);
      EdEnabledField("TIPOREGRATRIBCOMPL", semAgrupador);
    } else {
      EdEnabledField("TIPODCTOCOMPL", false);
      EdEnabledField("TIPOREGRATRIBCOMPL", false);
    }
    if (tipo == kTipoCalcAgrupador || tipo == kTipoCalcAbono) {
      DefinirSeDiferente("TIPODCTOCOMPL", tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoriaPeriodoCalculo : kTipoDctoAdiantamento);
      EdEnabledField("COMPET", true);
      for (const char* nome : {"TIPODCTOCOMPL", "CODIGOPERCALCCOMPL", "DATAINICIALFOLHA", "DATAFINALFOLHA"})
        EdEnabledField(nome, false);
    }
    EdEnabledField("TIPOINTEGRACAO", tipo == kTipoCalcAgrupador);
    if (tipo == kTipoCalcAgrupador) EdEnabledField("TIPOREGRATRIBCOMPL", true);
  }
  EdEnabledField("POSSUIPARCELAMENTO", tipo == kTipoCalcMensal);
  const bool apuracaoAnterior =
      tipo == kTipoCalcAgrupador ||
      (tipo == kTipoCalcComplementar && InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")) == kTipoDctoReclamatoriaPeriodoCalculo);
  EdEnabledField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
  EdRequiredField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
  AvaliarControlesGrupo();
}

// ---------------------------------------------------------------- new row

void TnRuvDMPeriodoCalculo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  if (!ds.FieldByName("DATAPGTO").EhNulo()) ds.FieldByName("DATAPGTODIRET").DefinirValor(ds.FieldByName("DATAPGTO").Valor());
  if (!ds.FieldByName("TIPOINTEGRACAO").EhNulo()) DefinirSeDiferente("TIPOINTEGRACAO", kTipoIntegracaoNormal);
  // A period entered before the earliest one goes before it in the order.
  TnField& seq = ds.FieldByName("SEQ");
  if (InteiroOuZero(seq) == 0 && !Importacao() && FlagCadastroRetroativo() == -1) {
    const TnValor menor = PegarValorCampo(Contexto().Conexao(), "PERIODOCALCULO", "MIN(SEQ)",
                                          "CODIGOEMPRESA = :E AND SEQ <= 0",
                                          {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))}});
    seq.DefinirValor((menor.EhNulo() ? 0 : menor.ComoInteger()) - 1);
  }
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  const std::pair<const char*, TnValor> padroes[] = {{"SEQ", TnValor(0)},
                                                      {"TIPOINTEGRACAO", TnValor(kTipoIntegracaoNormal)},
                                                      {"POSSUIPARCELAMENTO", TnValor("0")},
                                                      {"FECHADO", TnValor("0")}};
  for (const auto& [nome, valor] : padroes)
    if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(valor);
  ConfigurarEdicao();
}

// An import orders its periods by their codes.
void TnRuvDMPeriodoCalculo::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  if (Importacao() && ds.State() == TnDataSetState::dsInsert)
    ds.FieldByName("SEQ").DefinirValor(ds.FieldByName("CODIGOPERCALCULO").Valor());
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterEdit() {
  TnDMClientDataSet::nClientDataSetAfterEdit();
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  if (!Importacao()) {
    LimparGrupo();
    painelBackupVisivel_ = false;
  }
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfigurarEdicao();
  // What follows the post (the copies' errors, the active period, the group
  // inputs cleared) waits for the apply that writes the row and its copies.
  // A save that failed earlier left nothing for this one.
  Gravacao() = TnEstadoGravacao{};
  Gravacao().postado = !Importacao();
}

// The code proposed on the new row is the company's next free one when the
// row was opened; another person may have saved a period under it since.
// The row is then written under the next code still free. Imported periods
// keep the codes they came with.
void TnRuvDMPeriodoCalculo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  ChecarAntesDaEscrita(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ExcluirNaTransacao(delta);
  if (kind != TnUpdateKind::ukInsert || aplicado || Importacao()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const TnParametros empresa{{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")}};
  GravarInsercaoComCodigoLivre(
      nProvider(), delta, conexao, "CODIGOPERCALCULO",
      [&] {
        return PegarProximoCodigo(conexao, "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                  empresa, 1, kMaiorCodigoPeriodo);
      },
      kMsgSemCodigoPeriodoCalculo);
  aplicado = true;
}

// ---------------------------------------------------------------- fields

void TnRuvDMPeriodoCalculo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if ((EhCampo(campo, "COMPET") || EhCampo(campo, "CODIGOTIPOCALC")) && nClientDataSet().EmEdicao())
    AtualizarListaBackup();
  for (const char* nome : {"COMPET", "CODIGOTIPOCALC", "POSSUIPARCELAMENTO"})
    if (EhCampo(campo, nome)) MostrarStatus();
  if (EhCampo(campo, "COMPET")) {
    MudarCompetencia();
    return;
  }
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "CODIGOPERCALCULOAGRUPADOR", "TIPODCTOCOMPL"})
    if (EhCampo(campo, nome)) {
      AtualizarEstadoCampos();
      return;
    }
}

void TnRuvDMPeriodoCalculo::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (EhCampo(campo, "CODIGOTIPOCALC")) {
    SairTipoCalculo();
  } else if (EhCampo(campo, "CODIGOPERCALCCOMPL")) {
    SairPeriodoComplementado();
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "CODIGOPERCALCULOAGRUPADOR")) {
    SairPeriodoAgrupador();
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "TIPODCTOCOMPL")) {
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "DATAPGTO")) {
    if (TipoDaLinha() != kTipoCalcMensal) CalcularDataPagamento();
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMPeriodoCalculo::SairTipoCalculo() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = TipoDaLinha();
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  switch (tipo) {
    case kTipoCalcComplementar:
      ds.FieldByName("CODIGOEMPRESAAGRUPADOR").DefinirValor(empresa);
      DefinirSeDiferente("TIPODCTOCOMPL", kTipoDctoDiferencaFolha);
      break;
    case kTipoCalcAgrupador:
    case kTipoCalcAbono:
      ds.FieldByName("CODIGOEMPRESACOMPL").DefinirValor(empresa);
      DefinirSeDiferente("TIPODCTOCOMPL", tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoriaPeriodoCalculo : kTipoDctoAdiantamento);
      break;
    default:
      for (const char* nome : kCamposComplementar)
        if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
      break;
  }
  if (EhUm(tipo, {kTipoCalcComplementar, kTipoCalcAgrupador, kTipoCalcAbono}))
    DefinirSeDiferente("TIPOINTEGRACAO", kTipoIntegracaoNormal);
  AtualizarEstadoCampos();
  perguntarForcar_ = true;
  SugerirDatasPeriodo(EmpresaAtiva(), tipo, ds.FieldByName("COMPET").ComoData(),
                      ds.FieldByName("DATAINICIALFOLHA").ComoData(), false);
  if (ds.State() == TnDataSetState::dsInsert && tipo == kTipoCalcMensal) CalcularDataPagamento();
}

// The 13th salary's months, and the payroll dates of the whole month.
void TnRuvDMPeriodoCalculo::MudarCompetencia() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = TipoDaLinha();
  const TnField& compet = ds.FieldByName("COMPET");
  if (!ds.EmEdicao() || compet.EhNulo() || compet.ComoData().EhZero() ||
      !EhUm(tipo, {kTipoCalcMensal, kTipoCalcAgrupador, kTipoCalcDistribLucros, kTipoCalcAbono,
                   kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}))
    return;
  const TnData mes = compet.ComoData().InicioDoMes();
  if (tipo == kTipoCalc13Integral && mes.Mes() != kDezembro) throw EnField("COMPET", kMsg13SoEmDezembro);
  if (tipo == kTipoCalc13ForaDeDezembro && (mes.Mes() == 1 || mes.Mes() == kDezembro))
    throw EnField("COMPET", kMsg13EntreFevereiroENovembro);
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(mes);
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(mes.FimDoMes());
}

// A complementary period takes the competence and payroll dates of the
// period it complements.
void TnRuvDMPeriodoCalculo::SairPeriodoComplementado() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& complementado = ds.FieldByName("CODIGOPERCALCCOMPL");
  if (complementado.EhNulo()) return;
  auto periodo = ExecutarSQL(Contexto().Conexao(), kSQLPeriodoCalculo03,
                             {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CODIGOPERCALCULO", complementado.Valor()}});
  if (periodo->IsEmpty()) return;
  ds.FieldByName("COMPET").DefinirValor(periodo->FieldByName("Compet").Valor());
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(periodo->FieldByName("DataInicialFolha").Valor());
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(periodo->FieldByName("DataFinalFolha").Valor());
}

// A period grouped under another is paid with it.
void TnRuvDMPeriodoCalculo::SairPeriodoAgrupador() {
  TravarCamposAgrupador();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& agrupador = ds.FieldByName("CODIGOPERCALCULOAGRUPADOR");
  if (agrupador.EhNulo()) return;
  auto periodo = ExecutarSQL(Contexto().Conexao(), kTextoPeriodoAgrupador,
                             {{"CodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CodigoPerCalculo", agrupador.Valor()}});
  if (periodo->IsEmpty()) return;
  for (const char* nome : {"DATAPGTO", "DATAPGTODIRET", "TIPODCTOCOMPL", "TIPOINTEGRACAO"})
    ds.FieldByName(nome).DefinirValor(periodo->FieldByName(nome).Valor());
}

void TnRuvDMPeriodoCalculo::TravarCamposAgrupador() {
  const bool livre = InteiroOuZero(nClientDataSet().FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
  EdEnabledField("DATAPGTO", livre);
  EdEnabledField("DATAPGTODIRET", livre);
}

// ---------------------------------------------------------------- proposals

void TnRuvDMPeriodoCalculo::CalcularDataPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  if (!cache_->cfgEmpresa) cache_->cfgEmpresa = ExecutarSQL(conexao, "SELECT * FROM CFGEMPRESARUV ORDER BY CODIGOEMPRESA");
  if (!cache_->cfgEstab)
    cache_->cfgEstab = ExecutarSQL(conexao, "SELECT * FROM CFGESTABRUV ORDER BY CODIGOEMPRESA, CODIGOESTAB");
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // A company or head office without configuration counts as zeros.
  const TnValores cfg =
      cache_->cfgEmpresa->Lookup("CODIGOEMPRESA", {TnValor(empresa)}, "PRAZOPGTOMENSAL;PGTOFOLHAMENSALADTO");
  const TnValores estab = cache_->cfgEstab->Lookup("CODIGOEMPRESA;CODIGOESTAB", {TnValor(empresa), TnValor(kEstabMatriz)},
                                                   "CODIGOTABFERESCALA");
  const int prazo = cfg.empty() || cfg[0].EhNulo() ? 0 : cfg[0].ComoInteger();

  TnRuvOPrazoPgtoMensal prazoPgto;
  prazoPgto.CodigoEmpresa = empresa;
  prazoPgto.Mensal = TipoDaLinha() == kTipoCalcMensal;
  prazoPgto.TabelaFeriado = estab.empty() || estab[0].EhNulo() ? 0 : estab[0].ComoInteger();
  prazoPgto.Compet = ds.FieldByName("COMPET").ComoData();
  prazoPgto.DataPgto = ds.FieldByName("DATAPGTO").ComoData();
  prazoPgto.PrazoPgto = static_cast<std::uint8_t>(std::clamp(prazo, 0, 255));
  prazoPgto.PgtoDentroDoMes = !cfg.empty() && cfg.size() > 1 && cfg[1].ComoString() == "1";
  const TnData data = prazoPgto.Executar();
  if (data.EhZero()) return;
  ds.FieldByName("DATAPGTO").DefinirValor(data);
  ds.FieldByName("DATAPGTODIRET").DefinirValor(data);
}

void TnRuvDMPeriodoCalculo::SetCodigoEmpresaPeriodo(int empresa) {
  codigoEmpresaPeriodo_ = empresa;
  TnClientDataSet& ds = nClientDataSet();
  const int codigo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  TnDMConexao& conexao = Contexto().Conexao();
  cache_->referencia = MontarCursor(conexao, empresa, codigo);
  cache_->complementados = ExecutarSQL(conexao, kSQLPeriodoCalculo06, {{"CODIGOEMPRESA", empresa}});
}

TnClientDataSet& TnRuvDMPeriodoCalculo::CursorReferencia() {
  if (!cache_->referencia) SetCodigoEmpresaPeriodo(codigoEmpresaPeriodo_ > 0 ? codigoEmpresaPeriodo_ : EmpresaAtiva());
  return *cache_->referencia;
}

bool TnRuvDMPeriodoCalculo::LocalizarReferencia(int tipo, int direcao) {
  return CursorReferencia().Locate("CODIGOTIPOCALC;DIRECAO", {TnValor(tipo), TnValor(direcao)});
}

void TnRuvDMPeriodoCalculo::SugerirDatasPeriodo(int empresa, int tipo, TnData compet, TnData dataFolha, bool copia) {
  TnClientDataSet& ds = nClientDataSet();
  SetCodigoEmpresaPeriodo(empresa);
  const bool editando = ds.EmEdicao();
  if (!copia && editando) {
    ds.FieldByName("DATAINICIALFOLHA").Clear();
    ds.FieldByName("DATAFINALFOLHA").Clear();
  }
  const int direcao = FlagCadastroRetroativo();
  int passo = direcao;
  int referencia = 0;
  if (tipo == kTipoCalcMensal && LocalizarReferencia(kTipoCalcMensal, direcao)) referencia = kTipoCalcMensal;
  if (tipo == kTipoCalc13Integral && LocalizarReferencia(kTipoCalc13Integral, direcao)) {
    referencia = kTipoCalc13Integral;
    passo = 12 * direcao;
  }
  const bool semReferencia = referencia == 0;
  if (!copia && ds.State() == TnDataSetState::dsInsert) {
    const bool competFixa = EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar});
    const bool datasFixas = EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar, kTipoCalcAdiantamento13,
                                        kTipoCalc13Integral, kTipoCalc13ForaDeDezembro});
    EdEnabledField("COMPET", EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}) ||
                                 (semReferencia && !competFixa));
    EdEnabledField("DATAINICIALFOLHA", (semReferencia || direcao == -1) && !datasFixas);
    EdEnabledField("DATAFINALFOLHA", (semReferencia || direcao == 1) && !datasFixas);
  }
  if (semReferencia) return;

  TnClientDataSet& cursor = CursorReferencia();
  const TnData novaCompet = cursor.FieldByName("COMPET").ComoData().SomarMeses(passo);
  TnData novaData = cursor.FieldByName("DATAFOLHA").ComoData().SomarDias(direcao);
  if (tipo == kTipoCalc13Integral) novaData = novaData.SomarMeses(11);
  if (copia) {
    if (novaData != dataFolha || novaCompet != compet) throw std::runtime_error(kMsgDuplicarIncompativel);
  } else if (editando) {
    ds.FieldByName("COMPET").DefinirValor(novaCompet);
    if (referencia == kTipoCalcMensal) ds.FieldByName(direcao == 1 ? "DATAINICIALFOLHA" : "DATAFINALFOLHA").DefinirValor(novaData);
  }
  VerificarConflitoPeriodo(empresa, novaCompet, tipo);
}

// ---------------------------------------------------------------- conflicts

void TnRuvDMPeriodoCalculo::VerificarConflitoPeriodo(int empresa, TnData compet, int tipo) {
  SetCodigoEmpresaPeriodo(empresa);
  if (tipo == kTipoCalcMensal) ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  if (tipo == kTipoCalcAdiantamento) {
    ExistePeriodoConflitante(kTipoCalcAdiantamento, compet, kModoMaior, true);
    ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  }
  const TnClientDataSet& ds = nClientDataSet();
  if (EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) || ds.EmEdicao() || ds.IsEmpty()) return;
  const TnValor codigo = ds.FieldByName("CODIGOPERCALCULO").Valor();
  if (!codigo.EhNulo() && cache_->complementados->Locate("CODIGOPERCALCULO", {codigo}))
    throw std::runtime_error(kMsgPeriodoTemComplementar);
}

std::string TnRuvDMPeriodoCalculo::OperacaoPendente() const {
  // While a row is applied the dataset is back in browse: its update kind says.
  if (gravacao_ && gravacao_->tipo) {
    if (*gravacao_->tipo == TnUpdateKind::ukInsert) return "inserir";
    if (*gravacao_->tipo == TnUpdateKind::ukModify) return "editar";
  }
  switch (nClientDataSet().State()) {
    case TnDataSetState::dsInsert: return "inserir";
    case TnDataSetState::dsEdit: return "editar";
    default: return "deletar";
  }
}

bool TnRuvDMPeriodoCalculo::ExistePeriodoConflitante(int tipo, TnData compet, std::string_view modo, bool levantar) {
  const int direcao = FlagCadastroRetroativo();
  if (!LocalizarReferencia(tipo, direcao)) return false;
  const TnData referencia = CursorReferencia().FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData dada = compet.InicioDoMes();
  bool conflito = false;
  if (modo == kModoIgual) conflito = referencia == dada;
  if (modo == kModoMaior) conflito = referencia != dada && (direcao == 1 ? referencia > dada : referencia < dada);
  if (conflito && levantar) throw std::runtime_error(MensagemPeriodoConflitante(tipo, modo, OperacaoPendente()));
  return conflito;
}

bool TnRuvDMPeriodoCalculo::PeriodoAbertoParaCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return true;
  const int tipo = TipoDaLinha();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  TnDMConexao& conexao = Contexto().Conexao();
  if (tipo == kTipoCalc13Integral)
    return TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, compet, kIndApuracaoAnual, true);
  return EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) ||
         TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, compet, kIndApuracaoMensal, true);
}

// ================================================================ the row's validation

namespace {

constexpr int kTipoCalcDissidio = 6;
constexpr int kTipoCalcInternoPermitido = 80;
constexpr int kTipoCalcReservado = 22;
constexpr int kTipoIntegracaoComplUnificada = 4;
constexpr int kTipoIntegracaoComplSeparada = 5;

constexpr const char* kTextoPeriodos13Integral =
    "SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND CODIGOTIPOCALC = 21 AND "
    "EXTRACT(YEAR FROM DATAPGTO) = :pANO";
constexpr const char* kTextoBackupEventoVariavel =
    "SELECT CODIGOEMPRESA, SEQ, CodigoFuncContr, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO, CODIGOOUTEMP, "
    "CODIGOCENTROCUSTO, REFEREVENTO FROM EVENTOVARIAVELSALVO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND COMPET = "
    ":pCOMPET AND CODIGOTIPOCALC = :pCODIGOTIPOCALC ";
constexpr const char* kTextoListaBackup =
    "SELECT DISTINCT EVENTOVARIAVELSALVO.CODIGOTIPOCALC, EVENTOVARIAVELSALVO.COMPET, EVENTOVARIAVELSALVO.DATAPGTO "
    "FROM EVENTOVARIAVELSALVO WHERE EVENTOVARIAVELSALVO.CODIGOEMPRESA = :pCODIGOEMPRESA AND "
    "EVENTOVARIAVELSALVO.CODIGOTIPOCALC = :pCODIGOTIPOCALC AND EVENTOVARIAVELSALVO.COMPET = :pCOMPET";

// The monthly period's payment months: the competence's, or the next.
bool NoMes(TnData data, TnData mes) { return data.InicioDoMes() == mes.InicioDoMes(); }

// A question answered "Não" is the typed value refused.
void ConfirmarOuRecusar(const char* pergunta, const char* campo) {
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw EnField(campo, kMsgLancamentoCancelado);
}

// Opens the cursor on first use and runs it again with new values later.
TnClientDataSet& AbrirOuReexecutar(std::unique_ptr<TnClientDataSet>& cursor, TnDMConexao& conexao,
                                   const char* texto, const TnParametros& valores) {
  if (cursor)
    RefreshSQL(*cursor, valores);
  else
    cursor = ExecutarSQL(conexao, texto, valores);
  return *cursor;
}

// Sets the flag for its scope.
class TnEscopoFlag {
 public:
  explicit TnEscopoFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~TnEscopoFlag() { flag_ = false; }
  TnEscopoFlag(const TnEscopoFlag&) = delete;
  TnEscopoFlag& operator=(const TnEscopoFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// The company pays its monthly payroll within the competence month.
bool TnRuvDMPeriodoCalculo::PagaNoMes() {
  if (!cache_->cfgEmpresa)
    cache_->cfgEmpresa = ExecutarSQL(Contexto().Conexao(), "SELECT * FROM CFGEMPRESARUV ORDER BY CODIGOEMPRESA");
  const int empresa = InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA"));
  const TnValores cfg = cache_->cfgEmpresa->Lookup("CODIGOEMPRESA", {TnValor(empresa)}, "PGTOFOLHAMENSALADTO");
  return !cfg.empty() && !cfg[0].EhNulo() && ApararEspacos(cfg[0].ComoString()) == "1";
}

void TnRuvDMPeriodoCalculo::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& integracao = ds.FieldByName("TIPOINTEGRACAO");
  if (!integracao.EhNulo() && integracao.ComoInteger() == 0) integracao.Clear();
  {
    // The lookups are checked against every period: the row's own checks
    // below name what a complemented period must be.
    TnEscopoFlag validando(validando_);
    TnDMClientDataSet::ValidarDado();
  }
  TnDMConexao& conexao = Contexto().Conexao();
  const bool importando = Importacao();
  const int tipo = TipoDaLinha();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const bool pagaNoMes = PagaNoMes();
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  const TnData dataPgto = ds.FieldByName("DATAPGTO").ComoData();

  if (tipo == kTipoCalcAgrupador &&
      EhUm(InteiroOuZero(integracao), {kTipoIntegracaoComplUnificada, kTipoIntegracaoComplSeparada})) {
    if (pagaNoMes && compet != dataPgto.InicioDoMes()) throw EnField("DATAPGTO", kMsgPgtoNoMesUseComplementar);
    if (!pagaNoMes && !(dataPgto > ds.FieldByName("DATAFINALFOLHA").ComoData()))
      throw EnField("DATAPGTO", kMsgPgtoMesSeguinteUseComplementar);
  }

  if (!importando && FlagCadastroRetroativo() != -1) {
    const TnField& diret = ds.FieldByName("DATAPGTODIRET");
    const TnData anterior = diret.EhNulo() ? dataPgto : std::min(dataPgto, diret.ComoData());
    if (!PodeInserirAlterarExcluirCalcular(conexao, empresa, InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")), tipo,
                                           InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")), compet, anterior,
                                           InteiroOuZero(ds.FieldByName("SEQ"))))
      throw EnField("DATAPGTO", kMsgDataPgtoMenorQueUltimoCalculado);
  }

  if (tipo == kTipoCalcMensal) ValidarDatasPagamentoMensal(pagaNoMes);

  if (tipo == kTipoCalcAdiantamento) {
    if (HttpExe() && codigoEmpresaPeriodo_ <= 0) SetCodigoEmpresaPeriodo(empresa);
    if (ds.FieldByName("DATAFINALFOLHA").ComoData() < compet)
      throw EnField("DATAFINALFOLHA", kMsgDataFinalMenorQueCompet);
    ExistePeriodoConflitante(kTipoCalcAdiantamento, compet, kModoMaior, true);
    ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoIgual, true);
    ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  }

  if (EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral})) {
    if (!importando) {
      auto integrais = ExecutarSQL(conexao, kTextoPeriodos13Integral,
                                   {{"pCODIGOEMPRESA", empresa}, {"pANO", dataPgto.Ano()}});
      if (tipo == kTipoCalcAdiantamento13 && FlagCadastroRetroativo() != -1)
        for (integrais->First(); !integrais->Eof(); integrais->Next())
          if (integrais->FieldByName("Compet").ComoData() >= compet)
            throw EnField("DATAPGTO", kMsgJaExiste13Integral);
    }
  } else if (!importando && tipo == kTipoCalc13ForaDeDezembro) {
    nMessageDlg(kMsgAviso13ForaDeDezembro, TnTipoDialogo::Informacao, {"ok"});
  }

  if (tipo == kTipoCalcReservado) throw EnField("CODIGOTIPOCALC", kMsgTipoCalculoInvalido);

  if (!importando) {
    if (tipo == kTipoCalcComplementar) ValidarComplementado();
    ChecarFeriados();
  }

  if (empresa < 1) throw std::runtime_error(kMsgCodigoEmpresaInvalido);
  if (tipo != kTipoCalcComplementar) {
    for (const char* nome : {"CODIGOEMPRESACOMPL", "CODIGOEMPRESAAGRUPADOR", "CODIGOPERCALCULOAGRUPADOR",
                             "CODIGOPERCALCCOMPL"})
      if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
  } else if (!importando) {
    if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESACOMPL")) < 1) throw std::runtime_error(kMsgCodigoEmpresaComplInvalido);
    if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCCOMPL")) < 1) throw std::runtime_error(kMsgCodigoPerCalcComplInvalido);
  }
  if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")) < 1) throw std::runtime_error(kMsgCodigoPerCalculoInvalido);
  if (tipo == kTipoCalcDissidio) throw std::runtime_error(kMsgTipoDissidioInterno);
  if (tipo != kTipoCalcInternoPermitido && ((tipo >= 2 && tipo <= 6) || tipo > 49))
    throw std::runtime_error(kMsgTipoInterno);

  ValidarDecimoTerceiro();
  if (ds.FieldByName("DATAPGTO").EhNulo() || dataPgto.EhZero()) throw std::runtime_error(kMsgDataPgtoVazia);

  if (EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar, kTipoCalcAgrupador, kTipoCalcAbono})) {
    if (!EhUm(InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")),
              {kTipoDctoDiferencaFolha, kTipoDctoAdiantamento, kTipoDctoReclamatoriaPeriodoCalculo}))
      throw std::runtime_error(kMsgTipoDctoComplInvalido);
  } else {
    for (const char* nome : {"TIPODCTOCOMPL", "TIPOINTEGRACAO", "TIPOAPURACAOANTERIOR"})
      if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
  }

  if (importando) ds.FieldByName("SEQ").DefinirValor(ds.FieldByName("CODIGOPERCALCULO").Valor());
  if (!importando) PerguntarBackup();

  if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0 &&
      !ds.FieldByName("CODIGOEMPRESAAGRUPADOR").EhNulo())
    ds.FieldByName("CODIGOEMPRESAAGRUPADOR").Clear();

  if (!EhUm(tipo, {kTipoCalcComplementar, kTipoCalcAgrupador}) &&
      TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(conexao, empresa, compet,
                                                    IndApuracaoPeriodo(tipo)))
    ds.FieldByName("FECHADO").DefinirValor("1");

  if (!importando && tipo == kTipoCalcComplementar &&
      InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")) == kTipoDctoAdiantamento &&
      nMessageDlg(kPergTributacaoAdiantamento, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

// Both payment dates in the competence's month or the next (year and month:
// the same month of the next year is not the next month); then, asked, the
// month the company's configuration expects.
bool PagoNoMesOuNoSeguinte(TnData pagamento, TnData compet) {
  const TnData mes = pagamento.InicioDoMes();
  return mes == compet.InicioDoMes() || mes == compet.InicioDoMes().SomarMeses(1);
}

void TnRuvDMPeriodoCalculo::ValidarDatasPagamentoMensal(bool pagaNoMes) {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData compet = ds.FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData seguinte = compet.SomarMeses(1);
  const TnData pgto = ds.FieldByName("DATAPGTO").ComoData();
  const TnData diret = ds.FieldByName("DATAPGTODIRET").ComoData();
  if (!PagoNoMesOuNoSeguinte(pgto, compet)) throw EnField("DATAPGTO", kMsgDataPgtoForaDoMes);
  if (!PagoNoMesOuNoSeguinte(diret, compet)) throw EnField("DATAPGTODIRET", kMsgDataPgtoDiretForaDoMes);
  if (Importacao()) return;
  const TnData esperado = pagaNoMes ? compet : seguinte;
  if (!NoMes(pgto, esperado))
    ConfirmarOuRecusar(pagaNoMes ? kPergDataPgtoMesmoMes : kPergDataPgtoMesSeguinte, "DATAPGTO");
  else if (!NoMes(diret, esperado))
    ConfirmarOuRecusar(pagaNoMes ? kPergDataPgtoDiretMesmoMes : kPergDataPgtoDiretMesSeguinte, "DATAPGTODIRET");
}

// The 13th salary's months, and its payroll dates the whole competence month.
void TnRuvDMPeriodoCalculo::ValidarDecimoTerceiro() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& campo = ds.FieldByName("COMPET");
  if (campo.EhNulo() || campo.ComoData().EhZero()) throw std::runtime_error(kMsgCompetenciaInvalida);
  const int tipo = TipoDaLinha();
  if (!EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro})) return;
  const TnData compet = campo.ComoData();
  if (tipo == kTipoCalc13Integral && compet.Mes() != kDezembro) throw std::runtime_error(kMsg13SoEmDezembro);
  if (tipo == kTipoCalc13ForaDeDezembro && (compet.Mes() == 1 || compet.Mes() == kDezembro))
    throw std::runtime_error(kMsg13EntreFevereiroENovembro);
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(compet);
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(compet.SomarMeses(1).SomarDias(-1));
}

// Only a monthly period of the company can be complemented.
void TnRuvDMPeriodoCalculo::ValidarComplementado() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor tipo =
      PegarValorCampo(Contexto().Conexao(), "PERIODOCALCULO", "CODIGOTIPOCALC",
                      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO",
                      {{"CODIGOEMPRESA", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                       {"CODIGOPERCALCULO", InteiroOuZero(ds.FieldByName("CODIGOPERCALCCOMPL"))}});
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoCalcMensal)
    throw EnField("CODIGOPERCALCCOMPL", kMsgComplementarSoDoMensal);
}

// The holiday tables of the period's companies (the row's, or the group's
// being created) without a holiday in the competence's year.
void TnRuvDMPeriodoCalculo::ChecarFeriados() {
  const TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  std::string empresas = std::to_string(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  const std::string digitadas(ApararEspacos(empresasGrupo_));
  if (!SemForm() && grupoProcessamento_ > 0)
    empresas = EmpresasGrupoCalculo(conexao, grupoProcessamento_, digitadas);
  else if (!SemForm() && !digitadas.empty())
    empresas = digitadas;
  ChecagemFeriados().Checar(empresas, ds.FieldByName("COMPET").ComoData());
}

// A backup of the company's variable entries of the competence and type
// (saved when such a period was deleted) is taken back or dropped.
void TnRuvDMPeriodoCalculo::PerguntarBackup() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!validacao_) validacao_ = std::make_unique<TnEstadoValidacao>();
  decisaoBackup_ = TnDecisaoBackup::Nenhuma;
  TnClientDataSet& backup = AbrirOuReexecutar(validacao_->backup, Contexto().Conexao(), kTextoBackupEventoVariavel,
                                              {{"pCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                               {"pCOMPET", ds.FieldByName("COMPET").Valor()},
                                               {"pCODIGOTIPOCALC", ds.FieldByName("CODIGOTIPOCALC").Valor()}});
  if (backup.IsEmpty()) return;
  switch (nMessageDlg(kPergImportarBackup, TnTipoDialogo::Confirmacao, {"Sim", "Não", "Cancelar"})) {
    case 0: decisaoBackup_ = TnDecisaoBackup::Importar; break;
    case 1: decisaoBackup_ = TnDecisaoBackup::Descartar; break;
    default: Abort();
  }
}

TnChecagemFeriadosPeriodo& TnRuvDMPeriodoCalculo::ChecagemFeriados() {
  if (!validacao_) validacao_ = std::make_unique<TnEstadoValidacao>();
  return validacao_->feriados;
}

TnClientDataSet* TnRuvDMPeriodoCalculo::CursorBackup() { return validacao_ ? validacao_->backup.get() : nullptr; }

// ================================================================ the screen's rules

void TnRuvDMPeriodoCalculo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (validando_) return;
  const bool vazio = ApararEspacos(filtro).empty();
  if (EhCampo(campo, "CODIGOPERCALCCOMPL"))
    filtro = vazio ? std::string(" (CODIGOTIPOCALC = 1)") : filtro + " and (CODIGOTIPOCALC = 1)";
  else if (EhCampo(campo, "CODIGOPERCALCULOAGRUPADOR"))
    filtro = vazio ? std::string("CODIGOTIPOCALC = 9") : filtro + " and CODIGOTIPOCALC = 9";
}

void TnRuvDMPeriodoCalculo::RestringirListaEmpresa(std::string& filtro) const {
  if (filtro.find("CodigoEmpresa") != std::string::npos) return;
  // No company selected: nothing to restrict to (the list would be empty).
  const int codigo = InteiroDeTextoOuZero(ApararEspacos(Contexto().PegarValorExternalVar("gCodigoempresa")));
  if (codigo == 0) return;
  const std::string empresa = std::to_string(codigo);
  if (ApararEspacos(filtro).empty())
    filtro = "CodigoEmpresa = " + empresa;
  else
    filtro += " and CodigoEmpresa = " + empresa;
}

bool TnRuvDMPeriodoCalculo::PosicionarNaSelecao() {
  const auto valor = [&](const char* nome) {
    return InteiroDeTextoOuZero(ApararEspacos(Contexto().PegarValorExternalVar(nome)));
  };
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) return false;
  return ds.Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(valor("gCodigoEmpresa")), TnValor(valor("gCodigoPerCalculo"))});
}

bool TnRuvDMPeriodoCalculo::OutrasInformacoesVisivel() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return false;
  return InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")) == kTipoDctoReclamatoriaPeriodoCalculo &&
         InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
}

bool TnRuvDMPeriodoCalculo::ParcelamentoVisivel() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return false;
  return InteiroDeTextoOuZero(ApararEspacos(ds.FieldByName("POSSUIPARCELAMENTO").ComoString())) == 1 &&
         TipoDaLinha() == kTipoCalcMensal;
}

bool TnRuvDMPeriodoCalculo::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseOutrasInformacoes)) return OutrasInformacoesVisivel();
  if (IguaisSemCaixa(info.classe, kClasseParcelamento)) return ParcelamentoVisivel();
  return TnDMClientDataSet::DetalheVisivel(info);
}

// ---------------------------------------------------------------- the active period

void TnRuvDMPeriodoCalculo::SelecionarPeriodo(int empresa, int periodo, bool soMarcar) {
  if (EhHttp() || EhHttpExe() || HttpExe()) return;
  TnContextoHost& contexto = Contexto();
  if (!soMarcar) {
    TnDMSelecao* selecao = SelecaoAtiva(contexto);
    if (auto* filtro = dynamic_cast<IPeriodoSelecaoFiltro*>(selecao)) filtro->DefinirPeriodoCalculo(periodo);
    if (selecao) selecao->SetarValor("CodigoPerCalculo", TnValor(periodo));
    // The open modules that select by the period read their rows again.
    for (TnDM* aberto : InstanciasDM(contexto).InstanciasAbertas()) {
      auto* dm = dynamic_cast<TnDMClientDataSet*>(aberto);
      if (!dm || dm == this || dm->nClientDataSet().EmEdicao()) continue;
      if (EmMaiusculas(dm->PegarVerificaSelecao()).find("CODIGOPERCALCULO") != std::string::npos) dm->Refresh();
    }
    const std::string texto = std::to_string(periodo);
    for (const char* nome : {"pCodigoPerCalculo", "CodigoPerCalculo", "gCodigoPerCalculo"})
      contexto.SetarValorExternalVar(nome, texto);
    contexto.SetarValorExternalVar("gPodeCalcular", PeriodoAbertoParaCalculo() ? "-1" : "0");
  }
  SelecionarPerCalculo(empresa, periodo);
}

void TnRuvDMPeriodoCalculo::SelecionarPeriodoDaLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() || ds.IsEmpty()) return;
  SelecionarPeriodo(EmpresaAtiva(), InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")), false);
}

void TnRuvDMPeriodoCalculo::AlternarCadastroRetroativo() {
  retroativo_ = !retroativo_;
  if (TnAction* botao = ActionsDataSet().FindAction(std::string("act") + kBotaoCadastroRetroativo))
    botao->SetChecked(retroativo_);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || ds.FieldByName("CODIGOTIPOCALC").EhNulo()) return;
  SugerirDatasPeriodo(EmpresaAtiva(), TipoDaLinha(), ds.FieldByName("COMPET").ComoData(), TnData(), false);
}

// ---------------------------------------------------------------- status texts

namespace {
}  // namespace

// The closing events of the row's competence, with their receipts.
std::vector<TnEventoFechamentoCompetencia> TnRuvDMPeriodoCalculo::EventosFechamentoDaLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  return TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
      Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), compet, compet,
      IndApuracaoPeriodo(TipoDaLinha()), "RECIBO");
}

const TnTextoStatus& TnRuvDMPeriodoCalculo::AtualizarStatusFechamento() {
  const TnClientDataSet& ds = nClientDataSet();
  if (SemForm() || (ds.IsEmpty() && !ds.EmEdicao())) return statusFechamento_;
  return StatusFechamentoDe(EventosFechamentoDaLinha());
}

const TnTextoStatus& TnRuvDMPeriodoCalculo::StatusFechamentoDe(const std::vector<TnEventoFechamentoCompetencia>& eventos) {
  if (eventos.empty()) {
    statusFechamento_ = {kStatusPeriodoAberto, TnCorStatus::Verde};
  } else {
    const TnValor& recibo = eventos.front().valor;
    const std::string texto = recibo.EhNulo() ? std::string() : std::string(ApararEspacos(recibo.ComoString()));
    statusFechamento_ = {std::string(kStatusPeriodoFechado) + (texto.empty() ? "" : kPrefixoRecibo + texto),
                         TnCorStatus::Vermelho};
  }
  return statusFechamento_;
}

const TnTextoStatus& TnRuvDMPeriodoCalculo::AtualizarStatusDCTFWeb() {
  const TnClientDataSet& ds = nClientDataSet();
  if (SemForm() || (ds.IsEmpty() && !ds.EmEdicao())) return statusDCTFWeb_;
  return StatusDCTFWebDe(EventosFechamentoDaLinha());
}

const TnTextoStatus& TnRuvDMPeriodoCalculo::StatusDCTFWebDe(const std::vector<TnEventoFechamentoCompetencia>& eventos) {
  statusDCTFWeb_ = {};
  if (!eventos.empty() && DCTFWebTransmitida(InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA")), eventos.front()))
    statusDCTFWeb_ = {kStatusDCTFWebTransmitida, TnCorStatus::Vermelho};
  return statusDCTFWeb_;
}

// Read with bound values (the closing event's key).
bool TnRuvDMPeriodoCalculo::DCTFWebTransmitida(int empresa, const TnEventoFechamentoCompetencia& evento) {
  const TnValor processou = PegarValorCampo(
      Contexto().Conexao(), "ESOCIALDADOSS1299", "PROCESSOUTRANSDCTFWEB",
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND COMPET = :COMPET "
      "AND INDAPURACAO = :INDAPURACAO",
      {{"CODIGOEMPRESA", empresa},
       {"CODIGOESOCIALTRANSACAO", evento.codigoESocialTransacao},
       {"COMPET", evento.compet},
       {"INDAPURACAO", evento.indApuracao}});
  return !processou.EhNulo() && InteiroDeTextoOuZero(ApararEspacos(processou.ComoString())) == 1;
}

const TnTextoStatus& TnRuvDMPeriodoCalculo::AtualizarStatusParcelamento() {
  const TnClientDataSet& ds = nClientDataSet();
  if (SemForm()) return statusParcelamento_;
  statusParcelamento_ = {{}, TnCorStatus::Verde};
  if (!ParcelamentoVisivel()) return statusParcelamento_;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int periodo = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  TnRuvUtilPeriodoCalculoParcelamento& parcelamento = RuvUtilPeriodoCalculoParcelamento();
  if (!parcelamento.PossuiParcelas(empresa, periodo)) {
    statusParcelamento_ = {kStatusParcelamentoSemParcelas, TnCorStatus::Vermelho};
    return statusParcelamento_;
  }
  const std::string falta = parcelamento.ValidarParcelamentoPeriodoCalculo(empresa, periodo);
  statusParcelamento_ = falta.empty() ? TnTextoStatus{kStatusParcelamentoCompleto, TnCorStatus::Verde}
                                      : TnTextoStatus{kStatusParcelamentoIncompleto + falta, TnCorStatus::Vermelho};
  return statusParcelamento_;
}

// A change of an instalment configuration redraws the row's status.
void TnRuvDMPeriodoCalculo::ObservarParcelamento() {
  if (SemForm()) return;
  if (!validacao_) validacao_ = std::make_unique<TnEstadoValidacao>();
  RuvUtilPeriodoCalculoParcelamento().Observadores().Attach(this, [this, vivo = validacao_->vivo] {
    if (*vivo && nClientDataSet().Active()) MostrarStatus();
  });
}

// ---------------------------------------------------------------- the backup list

void TnRuvDMPeriodoCalculo::AtualizarListaBackup() {
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = !ds.IsEmpty() || ds.EmEdicao();
  const auto valor = [&](const char* nome) { return temLinha ? ds.FieldByName(nome).Valor() : TnValor(); };
  if (!validacao_) validacao_ = std::make_unique<TnEstadoValidacao>();
  TnClientDataSet& lista = AbrirOuReexecutar(validacao_->listaBackup, Contexto().Conexao(), kTextoListaBackup,
                                             {{"pCODIGOEMPRESA", valor("CODIGOEMPRESA")},
                                              {"pCODIGOTIPOCALC", valor("CODIGOTIPOCALC")},
                                              {"pCOMPET", valor("COMPET")}});
  if (SemForm()) return;
  lista.First();
  const std::pair<const char*, const char*> legendas[] = {{"CODIGOTIPOCALC", kCaptionBackupTipoCalculo},
                                                          {"COMPET", kCaptionBackupCompetencia},
                                                          {"DATAPGTO", kCaptionBackupDataPgto}};
  for (const auto& [campo, legenda] : legendas)
    if (TnField* f = lista.FindField(campo)) f->DisplayLabel = legenda;
  painelBackupVisivel_ = !lista.IsEmpty();
}

TnClientDataSet* TnRuvDMPeriodoCalculo::ListaBackup() { return validacao_ ? validacao_->listaBackup.get() : nullptr; }

// ---------------------------------------------------------------- the group inputs

void TnRuvDMPeriodoCalculo::SetGrupoProcessamento(int grupo) {
  grupoProcessamento_ = grupo;
  empresasHabilitadas_ = grupo == 0;
  permiteErroHabilitado_ = grupo != 0;
  SincronizarEntradasGrupo();
}

void TnRuvDMPeriodoCalculo::SetEmpresasGrupo(std::string empresas) {
  empresasGrupo_ = std::move(empresas);
  permiteErroHabilitado_ = !ApararEspacos(empresasGrupo_).empty();
  SincronizarEntradasGrupo();
}

void TnRuvDMPeriodoCalculo::AvaliarControlesGrupo() {
  const bool inserindo = nClientDataSet().State() == TnDataSetState::dsInsert;
  grupoHabilitado_ = inserindo;
  empresasHabilitadas_ = inserindo;
  SincronizarEntradasGrupo();
}

void TnRuvDMPeriodoCalculo::SetPermiteErro(bool v) {
  permiteErro_ = v;
  SincronizarEntradasGrupo();
}

// ---------------------------------------------------------------- the form's extras

void TnRuvDMPeriodoCalculo::DeclararExtrasFormulario() {
  if (TemEntradaLivre(*this, kEntradaGrupoProcessamento)) return;
  DeclararEntradaLivre(*this, {.nome = kEntradaGrupoProcessamento,
                               .legenda = kCaptionGrupoProcessamento,
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .depoisDe = "DATAPGTODIRET",
                               .lookupClasse = "TnRuvDMGrupoProcessam",
                               .lookupChave = "CODIGOGRUPOPROC",
                               .lookupResultado = "DESCRGRUPOPROC",
                               .habilitada = false,
                               .aoMudar = [this](const std::string& v) {
                                 SetGrupoProcessamento(InteiroDeTextoOuZero(ApararEspacos(v)));
                               }});
  DeclararEntradaLivre(*this, {.nome = kEntradaEmpresasGrupo,
                               .legenda = kCaptionEmpresasGrupo,
                               .tipo = TnTipoEntradaLivre::Texto,
                               .depoisDe = kEntradaGrupoProcessamento,
                               .lookupClasse = "TnPellDMEmpresa",
                               .lookupChave = "CODIGOEMPRESA",
                               .lookupResultado = "NOMEEMPRESA",
                               .variosValores = true,
                               .habilitada = false,
                               .aoMudar = [this](const std::string& v) { SetEmpresasGrupo(v); }});
  DeclararEntradaLivre(*this, {.nome = kEntradaPermiteErro,
                               .legenda = kCaptionPermiteErro,
                               .tipo = TnTipoEntradaLivre::SimNao,
                               .hint = kHintPermiteErro,
                               .valorPadrao = "1",
                               .depoisDe = kEntradaEmpresasGrupo,
                               .habilitada = false,
                               .aoMudar = [this](const std::string& v) { SetPermiteErro(v == "1"); }});
  OferecerListaFormulario(*this, {.nome = kListaBackup,
                                  .legenda = "",
                                  .colunas = {{"CODIGOTIPOCALC", kCaptionBackupTipoCalculo},
                                              {"COMPET", kCaptionBackupCompetencia},
                                              {"DATAPGTO", kCaptionBackupDataPgto}},
                                  .dados = [this]() -> TnClientDataSet* {
                                    return painelBackupVisivel_ ? ListaBackup() : nullptr;
                                  }});
}

// The module's values are the inputs' model: the form shows what they hold.
void TnRuvDMPeriodoCalculo::SincronizarEntradasGrupo() {
  if (!TemEntradaLivre(*this, kEntradaGrupoProcessamento)) return;
  DefinirValorEntradaLivre(*this, kEntradaGrupoProcessamento,
                           grupoProcessamento_ ? std::to_string(grupoProcessamento_) : std::string());
  DefinirValorEntradaLivre(*this, kEntradaEmpresasGrupo, empresasGrupo_);
  DefinirValorEntradaLivre(*this, kEntradaPermiteErro, permiteErro_ ? "1" : "0");
  HabilitarEntradaLivre(*this, kEntradaGrupoProcessamento, grupoHabilitado_);
  HabilitarEntradaLivre(*this, kEntradaEmpresasGrupo, empresasHabilitadas_);
  HabilitarEntradaLivre(*this, kEntradaPermiteErro, permiteErroHabilitado_);
}

// The closing, DCTFWeb and partial-payment texts of the current row.
// Inside a save the texts wait for its commit: they read the eSocial
// closing, which a save being undone must not reach.
void TnRuvDMPeriodoCalculo::MostrarStatus() {
  if (Importacao() || !nClientDataSet().Active()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  if (conexao.InTransaction()) {
    if (!validacao_) validacao_ = std::make_unique<TnEstadoValidacao>();
    conexao.AoConfirmar([this, vivo = validacao_->vivo] {
      if (*vivo) MostrarStatus();
    });
    return;
  }
  const bool temLinha = !nClientDataSet().IsEmpty() || nClientDataSet().EmEdicao();
  const TnTextoStatus vazio{};
  // Both texts read the one list of the competence's closing events.
  const std::vector<TnEventoFechamentoCompetencia> eventos =
      temLinha && !SemForm() ? EventosFechamentoDaLinha() : std::vector<TnEventoFechamentoCompetencia>{};
  const TnTextoStatus& fechamento = temLinha && !SemForm() ? StatusFechamentoDe(eventos) : vazio;
  const TnTextoStatus& dctf = temLinha && !SemForm() ? StatusDCTFWebDe(eventos) : vazio;
  const TnTextoStatus& parcelamento = temLinha ? AtualizarStatusParcelamento() : vazio;
  DefinirTextoStatus(*this, kStatusTextoFechamento, "CODIGOPERCALCULO", fechamento.texto, fechamento.cor);
  DefinirTextoStatus(*this, kStatusTextoDCTFWeb, "CODIGOTIPOCALC", dctf.texto, dctf.cor);
  DefinirTextoStatus(*this, kStatusTextoParcelamento, "POSSUIPARCELAMENTO", parcelamento.texto, parcelamento.cor);
}

void TnRuvDMPeriodoCalculo::LimparGrupo() {
  grupoProcessamento_ = 0;
  empresasGrupo_.clear();
  permiteErroHabilitado_ = false;
  AvaliarControlesGrupo();
}

// ==== Saving the period: the hooks around the write (nGravacaoPeriodoCalculo_U).

TnRuvDMPeriodoCalculo::TnEstadoGravacao& TnRuvDMPeriodoCalculo::Gravacao() {
  if (!gravacao_) gravacao_ = std::make_unique<TnEstadoGravacao>();
  return *gravacao_;
}

void TnRuvDMPeriodoCalculo::ChecarAntesDaEscrita(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  Gravacao().tipo = kind;
  if (kind == TnUpdateKind::ukDelete) return;
  if (!Importacao()) {
    ChecarDatasPeriodo(PegarValorDelta(delta, "DATAINICIALFOLHA"), PegarValorDelta(delta, "DATAFINALFOLHA"),
                       PegarValorDelta(delta, "DATAPGTO"));
    if (kind == TnUpdateKind::ukInsert) {
      if (nClientDataSet().State() == TnDataSetState::dsInsert)
        VerificarConflitoPeriodo(EmpresaAtiva(), PegarValorDelta(delta, "COMPET").ComoData(),
                                 PegarValorDelta(delta, "CODIGOTIPOCALC").ComoInteger());
      CriarParaGrupo(delta, aplicado);
    } else {
      ChecarPagamentoPeriodoCalculado(Contexto().Conexao(), delta);
    }
  }
  if (kind == TnUpdateKind::ukModify) PropagarDataPagamento(delta);
}

// A new period for each company of the processing group and the typed list
// (copies through "PeriodoCalculoIns"); the typed row itself is written
// only when the active company is one of them.
void TnRuvDMPeriodoCalculo::CriarParaGrupo(TnDelta& delta, bool& aplicado) {
  const int empresaDaLinha = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const std::string lista = ListaEmpresasPeriodo(Contexto().Conexao(), !SemForm(), GrupoProcessamento(),
                                                 EmpresasGrupo(), empresaDaLinha);
  if (lista.empty()) return;
  const int ativa = EmpresaAtiva();
  if (CriarPeriodosGrupo(*this, delta, lista, ativa, PermiteErro(), MensagemErro)) return;
  aplicado = true;
  Gravacao().naoGravada.emplace(PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOPERCALCULO"));
}

// A changed payment date goes to the employees calculated in the period.
void TnRuvDMPeriodoCalculo::PropagarDataPagamento(const TnDelta& delta) {
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int periodo = PegarValorDelta(delta, "CODIGOPERCALCULO").ComoInteger();
  const TnValor tipo = PegarValorDelta(delta, "CODIGOTIPOCALC");
  const std::pair<const char*, int> datas[] = {{"DATAPGTO", 0}, {"DATAPGTODIRET", 1}};
  for (const auto& [campo, diretores] : datas) {
    const int i = delta.IndiceCampo(campo);
    if (i < 0) continue;
    const TnValor antes = delta.OldValue(i), depois = delta.NewValue(i);
    if (antes.EhNulo() || depois.EhNulo() || antes.ComoData() == depois.ComoData()) continue;
    AtualizarDataPagamentoFuncionarios(Contexto().Conexao(), empresa, periodo, tipo.EhNulo() ? 1 : tipo.ComoInteger(),
                                       diretores, depois.ComoData(), antes.ComoData());
  }
}

void TnRuvDMPeriodoCalculo::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) DepoisDeExcluirLinha(delta);
  DepoisDaEscrita(delta, kind);
}

void TnRuvDMPeriodoCalculo::DepoisDaEscrita(const TnDelta& delta, TnUpdateKind kind) {
  TnEstadoGravacao& estado = Gravacao();
  const bool naoGravada = kind == TnUpdateKind::ukInsert && estado.naoGravada.has_value();
  if (kind != TnUpdateKind::ukDelete && !naoGravada) {
    TnDMConexao& conexao = Contexto().Conexao();
    const auto inteiro = [&delta](const char* campo, int padrao) {
      const TnValor v = PegarValorDelta(delta, campo);
      return v.EhNulo() ? padrao : v.ComoInteger();
    };
    const int empresa = inteiro("CODIGOEMPRESA", 0), periodo = inteiro("CODIGOPERCALCULO", 0);
    const int tipo = inteiro("CODIGOTIPOCALC", 1), tipoDcto = inteiro("TIPODCTOCOMPL", 1);
    const TnValor compet = PegarValorDelta(delta, "COMPET"), pgto = PegarValorDelta(delta, "DATAPGTO");
    if (kind == TnUpdateKind::ukModify) {
      const int i = delta.IndiceCampo("POSSUIPARCELAMENTO");
      if (i >= 0 && delta.Alterado(i) && !delta.NewValue(i).EhNulo() && delta.NewValue(i).ComoString() == "0")
        ExcluirParcelamentoPeriodo(conexao, empresa, periodo);
    }
    if (kind == TnUpdateKind::ukInsert && EhComplementarReclamatoria(tipo, tipoDcto) && !pgto.EhNulo())
      ReabrirCompetenciaReclamatoria(
          conexao, empresa,
          CompetenciaESocialPeriodo(tipo, tipoDcto, compet.EhNulo() ? TnData() : compet.ComoData(), pgto.ComoData()),
          IndApuracaoPeriodo(tipo));
    estado.gravado = TnEstadoGravacao::TnGravado{
        .empresa = empresa, .periodo = periodo, .tipo = tipo, .compet = compet.EhNulo() ? TnData() : compet.ComoData()};
  }
  AtualizarDM(kClasseConsultaPeriodoCalculo2);
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  DepoisDeConfirmar();
  DepoisDeConfirmarExclusao();
}

void TnRuvDMPeriodoCalculo::DepoisDeConfirmar() {
  if (!gravacao_) return;
  TnEstadoGravacao estado = std::move(*gravacao_);
  *gravacao_ = TnEstadoGravacao{};
  LiberarCursorPeriodoCalculo();
  TnClientDataSet& ds = nClientDataSet();
  // The typed row of a group that left out the active company: only its
  // copies exist, and it leaves the grid.
  if (estado.naoGravada) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.UpdateStatus() == TnUpdateStatus::usInserted &&
          ds.FieldByName("CODIGOEMPRESA").Valor().ComoString() == estado.naoGravada->first.ComoString() &&
          ds.FieldByName("CODIGOPERCALCULO").Valor().ComoString() == estado.naoGravada->second.ComoString()) {
        ds.RevertRecord();
        break;
      }
  }
  const TnDecisaoBackup decisao = DecisaoBackup();
  LimparDecisaoBackup();
  if (estado.gravado)
    ImportarBackupDoPeriodo(decisao, estado.gravado->empresa, estado.gravado->periodo, estado.gravado->tipo,
                            estado.gravado->compet);
  // The holiday tables the check found cover the group's copies too.
  if (estado.gravado || estado.naoGravada)
    GerarFeriadosDoPeriodo();
  else if (validacao_)
    ChecagemFeriados().Limpar();
  if (!estado.postado) return;
  if (!MensagemErro.empty()) {
    const std::string texto = MensagemErrosDuplicacao(MensagemErro);
    MensagemErro.clear();
    nShowMessage(texto);
  }
  if (estado.gravado) SelecionarPeriodo(EmpresaAtiva(), estado.gravado->periodo, false);
  if (!SemForm()) {
    LimparGrupo();
    painelBackupVisivel_ = false;
  }
  MostrarStatus();
}

// The variable entries backed up when a period of the company, competence
// and type was deleted go into the new period or are dropped, as the
// validation's question decided. Never asked (an import, or no backup when
// validated): the backup stays for a later save.
void TnRuvDMPeriodoCalculo::ImportarBackupDoPeriodo(TnDecisaoBackup decisao, int empresa, int periodo, int tipo,
                                                    TnData compet) {
  TnClientDataSet* backup = CursorBackup();
  if (backup) RefreshSQL(*backup);
  AtualizarListaBackup();
  TnClientDataSet* lista = ListaBackup();
  if (decisao == TnDecisaoBackup::Nenhuma || !backup || backup->IsEmpty() || !lista || lista->IsEmpty()) return;
  lista->First();
  ImportarDadosEventoVariavelSalvoparaEventoVariavel(Contexto().Conexao(), decisao == TnDecisaoBackup::Importar,
                                                     empresa, periodo, tipo, compet,
                                                     lista->FieldByName("DATAPGTO").ComoData());
}

// The holiday tables the validation found empty, when the person chose to
// generate them. A failure there is shown and leaves the period saved.
void TnRuvDMPeriodoCalculo::GerarFeriadosDoPeriodo() {
  if (!validacao_) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const bool emTransacao = conexao.InTransaction(1);
  constexpr const char* kPonto = "GERARFERIADOSPERIODO";
  if (emTransacao) conexao.CriarPontoSalvamento(kPonto);
  try {
    ChecagemFeriados().AposAplicar();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    if (emTransacao) conexao.DesfazerAtePonto(kPonto);
    nShowMessage(e.what());
    return;
  }
  if (emTransacao) conexao.LiberarPonto(kPonto);
}

void TnRuvDMPeriodoCalculo::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  if (validacao_) ChecagemFeriados().Limpar();
  gravacao_.reset();
  cursorRescisoes_.reset();
}
// ==== end of the save's hooks.

// ==== Deleting the period (nExclusaoPeriodoCalculo_U).

// The person confirms first (the module's own question, so the framework
// asks no other), then the checks and questions, which change nothing.
void TnRuvDMPeriodoCalculo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (Importacao()) return;
  const std::string pergunta = PerguntaExclusao(std::string(kFatosPeriodoCalculo.caption));
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao) != 0) Abort();
  ChecarExclusaoPeriodo(Contexto().Conexao(), TnPeriodoExcluido::DaLinha(nClientDataSet()), cursorRescisoes_);
}

// The clean-up and the eSocial marks run in the apply's transaction, just
// before the row's own delete: a refused delete leaves all of it as it was.
// The warning list is shown whether the clean-up stood or not.
void TnRuvDMPeriodoCalculo::ExcluirNaTransacao(const TnDelta& delta) {
  exclusaoAplicada_ = false;
  TnDMConexao& conexao = Contexto().Conexao();
  const TnPeriodoExcluido periodo = TnPeriodoExcluido::DoDelta(delta);
  TnAviso avisos;
  try {
    LimparPeriodoExcluido(conexao, periodo, avisos);
    DesmarcarEnvioESocialPeriodo(conexao, periodo);
  } catch (...) {
    avisos.Listar();
    throw;
  }
  avisos.Listar();
}

void TnRuvDMPeriodoCalculo::DepoisDeExcluirLinha(const TnDelta& delta) {
  ReabrirCompetenciaPeriodoExcluido(Contexto().Conexao(), TnPeriodoExcluido::DoDelta(delta));
  exclusaoAplicada_ = true;
}

// The row now current becomes the active period and the open modules that
// read it follow. The grid already shows the row gone (its change log is
// merged once the apply commits).
void TnRuvDMPeriodoCalculo::DepoisDeConfirmarExclusao() {
  if (!exclusaoAplicada_) return;
  exclusaoAplicada_ = false;
  if (Cloud() || EhCloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.IsEmpty() && !ds.EmEdicao())
    SelecionarPeriodo(EmpresaAtiva(), InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")), false);
  ReconfigurarDM("CODIGOPERCALCULO");
}
// ==== end of the deletion.

}  // namespace corvane

namespace nRuvDMPeriodoCalculo_U {
namespace {
void AoIniciar() {
  corvane::RegistrarFuncoesPeriodoCalculoWeb();
  corvane::RegistrarMetodosCloudPeriodoCalculo();
}
void AoFinalizar() {
  corvane::DesregistrarMetodosCloudPeriodoCalculo();
  corvane::DesregistrarFuncoesPeriodoCalculoWeb();
}
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLPeriodoCalculo06, corvane::kTextoPeriodoCalculo06},
              {corvane::kSQLPeriodoCalculoIns, corvane::kTextoPeriodoCalculoIns},
              {corvane::kSQLFuncPerCalculoUpd, corvane::kTextoFuncPerCalculoUpd}},
     .aoIniciar = AoIniciar,
     .aoFinalizar = AoFinalizar},
    fw::Classe<corvane::TnRuvDMPeriodoCalculo>(corvane::kFatosPeriodoCalculo),
    fw::Classe<corvane::TnRuvDCPeriodoCalculo>(corvane::kFatosConsultaPeriodoCalculo),
    fw::Classe<corvane::TnRuvDCPeriodoCalculo2>(corvane::kFatosConsultaPeriodoCalculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPeriodoCalculo_U
