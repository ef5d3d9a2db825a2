#include "nRuvDMPeriodoCalculo_U.h"

#include "nEstadoCamposPeriodoCalculo_U.h"
#include "nPeriodoCalculoWeb_U.h"
#include "nRuvCursorTabelasSemFeriados_U.h"
#include "nSelecaoPeriodoCalculo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosPeriodoCalculo{.categoria = menu::kCalculoFolha,
                                             .caption = "Período de Cálculo",
                                             .ordem = 5,
                                             .imageIndex = 76,
                                             .tabela = "PERIODOCALCULO",
                                             .sql = "SELECT T.* FROM PERIODOCALCULO T ORDER BY T.CODIGOEMPRESA, "
                                                    "T.CODIGOPERCALCULO",
                                             .shortCut = "Ctrl+Shift+P"};
// The lookup adds the competence with the calculation type's description
// ("03/2025 - Folha Mensal"), the result other registries show.
constexpr TnFatosClasse kFatosConsultaPeriodoCalculo = ConsultaDe(
    kFatosPeriodoCalculo,
    {.sql = "SELECT T.*, LPAD(CAST(EXTRACT(MONTH FROM T.COMPET) AS VARCHAR(2)), 2, '0') || '/' || "
            "CAST(EXTRACT(YEAR FROM T.COMPET) AS VARCHAR(4)) || ' - ' || COALESCE(TC.DESCRTIPOCALC, '') AS "
            "COMPETDESCRTIPOCALC FROM PERIODOCALCULO T LEFT JOIN TIPOCALCULO TC ON TC.CODIGOTIPOCALC = "
            "T.CODIGOTIPOCALC ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO"});

// The period's detail modules, opened by class name when installed.
constexpr const char* kClasseOutrasInformacoes = "TnRuvDMPeriodoCalculoOutInf";
constexpr const char* kClasseParcelamento = "TnRuvDMPeriodoCalculoParc";
constexpr const char* kCamposLigacao = "CODIGOEMPRESA;CODIGOPERCALCULO";

bool EhCampoPeriodo(const TnField& campo, const char* nome) { return IguaisSemCaixa(campo.Nome(), nome); }

// Sets the flag for its scope.
class TnEscopoValidando {
 public:
  explicit TnEscopoValidando(bool& flag) : flag_(flag) { flag_ = true; }
  ~TnEscopoValidando() { flag_ = false; }
  TnEscopoValidando(const TnEscopoValidando&) = delete;
  TnEscopoValidando& operator=(const TnEscopoValidando&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TnRuvDMPeriodoCalculo::TnRuvDMPeriodoCalculo()
    : proposta_(*this),
      validacao_(*this),
      backup_(*this),
      grupo_(*this),
      status_(*this),
      gravacao_(*this),
      exclusao_(*this) {}
TnRuvDMPeriodoCalculo::~TnRuvDMPeriodoCalculo() = default;

int TnRuvDMPeriodoCalculo::TipoDaLinha() const { return InteiroOuZero(nClientDataSet().FieldByName("CODIGOTIPOCALC")); }

int TnRuvDMPeriodoCalculo::EmpresaAtiva() const {
  const int ativa = InteiroDeTextoOuZero(ApararEspacos(Contexto().PegarValorExternalVar("gCodigoEmpresaAtiva")));
  if (ativa > 0) return ativa;
  const TnClientDataSet& ds = nClientDataSet();
  return ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
}

std::string TnRuvDMPeriodoCalculo::OperacaoPendente() const {
  // While a row is applied the dataset is back in browse: its update kind says.
  if (const auto tipo = gravacao_.TipoEmAplicacao()) {
    if (*tipo == TnUpdateKind::ukInsert) return "inserir";
    if (*tipo == TnUpdateKind::ukModify) return "editar";
  }
  switch (nClientDataSet().State()) {
    case TnDataSetState::dsInsert: return "inserir";
    case TnDataSetState::dsEdit: return "editar";
    default: return "deletar";
  }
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
  return TipoPeriodoEhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) ||
         TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, compet, kIndApuracaoMensal, true);
}

// ---------------------------------------------------------------- configuration

void TnRuvDMPeriodoCalculo::Refresh() {
  TnDMClientDataSet::Refresh();
  ChecarConfigurarCampo(nClientDataSet().FieldByName("CODIGOPERCALCULO"));
}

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

void TnRuvDMPeriodoCalculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The web executable: the instalment switch is not shown in the cloud,
  // and the button that creates the period for a group opens the web
  // process when it is installed.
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
  selecaoperiodocalculo::PosicionarNaSelecao(*this);
  if (!Importacao()) DeclararExtrasFormulario();
  grupo_.AvaliarControles();
  status_.ObservarParcelamento();
  status_.Mostrar();
}

void TnRuvDMPeriodoCalculo::DeclararExtrasFormulario() {
  if (TemEntradaLivre(*this, kEntradaGrupoProcessamento)) return;
  grupo_.Declarar();
  backup_.DeclararLista();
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
  estadocamposperiodo::HabilitarCamposDeInsercao(*this);
  AtualizarEstadoCampos();
  status_.Mostrar();
}

void TnRuvDMPeriodoCalculo::AtualizarEstadoCampos() {
  if (Importacao()) return;
  estadocamposperiodo::AtualizarEstadoCampos(*this);
  grupo_.AvaliarControles();
}

// ---------------------------------------------------------------- new row

void TnRuvDMPeriodoCalculo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  if (!ds.FieldByName("DATAPGTO").EhNulo()) ds.FieldByName("DATAPGTODIRET").DefinirValor(ds.FieldByName("DATAPGTO").Valor());
  if (!ds.FieldByName("TIPOINTEGRACAO").EhNulo()) DefinirInteiroSeDiferente(ds, "TIPOINTEGRACAO", kTipoIntegracaoNormal);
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
    grupo_.Limpar();
    backup_.EsconderPainel();
  }
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfigurarEdicao();
  gravacao_.DepoisDePostar();
}

// ---------------------------------------------------------------- fields

void TnRuvDMPeriodoCalculo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if ((EhCampoPeriodo(campo, "COMPET") || EhCampoPeriodo(campo, "CODIGOTIPOCALC")) && nClientDataSet().EmEdicao())
    backup_.AtualizarLista();
  for (const char* nome : {"COMPET", "CODIGOTIPOCALC", "POSSUIPARCELAMENTO"})
    if (EhCampoPeriodo(campo, nome)) status_.Mostrar();
  if (EhCampoPeriodo(campo, "COMPET")) {
    proposta_.MudarCompetencia();
    return;
  }
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "CODIGOPERCALCULOAGRUPADOR", "TIPODCTOCOMPL"})
    if (EhCampoPeriodo(campo, nome)) {
      AtualizarEstadoCampos();
      return;
    }
}

void TnRuvDMPeriodoCalculo::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (EhCampoPeriodo(campo, "CODIGOTIPOCALC")) {
    proposta_.SairTipoCalculo();
  } else if (EhCampoPeriodo(campo, "CODIGOPERCALCCOMPL")) {
    proposta_.SairPeriodoComplementado();
    AtualizarEstadoCampos();
  } else if (EhCampoPeriodo(campo, "CODIGOPERCALCULOAGRUPADOR")) {
    proposta_.SairPeriodoAgrupador();
    AtualizarEstadoCampos();
  } else if (EhCampoPeriodo(campo, "TIPODCTOCOMPL")) {
    AtualizarEstadoCampos();
  } else if (EhCampoPeriodo(campo, "DATAPGTO")) {
    if (TipoDaLinha() != kTipoCalcMensal) proposta_.CalcularDataPagamento();
    ChecarConfigurarCampo(campo);
  }
}

// ---------------------------------------------------------------- the row's validation

void TnRuvDMPeriodoCalculo::ValidarDado() {
  validacao_.LimparIntegracaoZero();
  {
    // The lookups are checked against every period: the row's own checks
    // below name what a complemented period must be.
    TnEscopoValidando validando(validando_);
    TnDMClientDataSet::ValidarDado();
  }
  validacao_.ChecarPagamentoDoAgrupador();
  validacao_.ChecarPagamentoAposCalculados();
  validacao_.ChecarPagamentoMensal();
  validacao_.ChecarAdiantamento();
  validacao_.ChecarDecimoTerceiroDoAno();
  validacao_.ChecarTipoReservado();
  validacao_.ChecarComplementado();
  validacao_.ChecarFeriados();
  validacao_.ChecarEmpresaECodigos();
  validacao_.ChecarTiposInternos();
  validacao_.ChecarDecimoTerceiro();
  validacao_.ChecarDataPagamentoInformada();
  validacao_.ChecarTipoDescontoComplementar();
  validacao_.OrdenarImportacao();
  validacao_.PerguntarBackup();
  validacao_.LimparEmpresaAgrupadorSemPeriodo();
  validacao_.MarcarFechado();
  validacao_.ConfirmarTributacaoAdiantamento();
}

// ---------------------------------------------------------------- the screen's rules

void TnRuvDMPeriodoCalculo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (validando_) return;
  const bool vazio = ApararEspacos(filtro).empty();
  if (EhCampoPeriodo(campo, "CODIGOPERCALCCOMPL"))
    filtro = vazio ? std::string(" (CODIGOTIPOCALC = 1)") : filtro + " and (CODIGOTIPOCALC = 1)";
  else if (EhCampoPeriodo(campo, "CODIGOPERCALCULOAGRUPADOR"))
    filtro = vazio ? std::string("CODIGOTIPOCALC = 9") : filtro + " and CODIGOTIPOCALC = 9";
}

void TnRuvDMPeriodoCalculo::DepoisCriarFiltroLista(std::string& filtro) const {
  selecaoperiodocalculo::RestringirListaEmpresa(*this, filtro);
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

// ---------------------------------------------------------------- the actions

void TnRuvDMPeriodoCalculo::SelecionarPeriodoDaLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() || ds.IsEmpty()) return;
  selecaoperiodocalculo::SelecionarPeriodo(*this, EmpresaAtiva(), InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")),
                                           false);
}

void TnRuvDMPeriodoCalculo::AlternarCadastroRetroativo() {
  retroativo_ = !retroativo_;
  if (TnAction* botao = ActionsDataSet().FindAction(std::string("act") + kBotaoCadastroRetroativo))
    botao->SetChecked(retroativo_);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || ds.FieldByName("CODIGOTIPOCALC").EhNulo()) return;
  proposta_.SugerirDatasPeriodo(EmpresaAtiva(), TipoDaLinha(), ds.FieldByName("COMPET").ComoData(), TnData(), false);
}

// ---------------------------------------------------------------- saving and deleting

void TnRuvDMPeriodoCalculo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  exclusao_.AntesDeExcluir(std::string(kFatosPeriodoCalculo.caption));
}

void TnRuvDMPeriodoCalculo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  gravacao_.AntesDaEscrita(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) exclusao_.ExcluirNaTransacao(delta);
  gravacao_.GravarComCodigoLivre(delta, kind, aplicado);
}

void TnRuvDMPeriodoCalculo::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) exclusao_.DepoisDeExcluirLinha(delta);
  gravacao_.DepoisDaEscrita(delta, kind);
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  gravacao_.DepoisDeConfirmar();
  exclusao_.DepoisDeConfirmar();
}

void TnRuvDMPeriodoCalculo::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  if (validacao_.TemChecagemFeriados()) validacao_.ChecagemFeriados().Limpar();
  gravacao_.Descartar();
  exclusao_.Descartar();
}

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
