#include "nRuvDMRescisao_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/bookkeeping/nChavesTransacao_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/payroll/nSingletonCursorTipoContrato_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

const char* const kTextoFuncAvisoPrevio =
    "select A.* from FUNCAVISOPREVIO A where A.CODIGOEMPRESA = :CodigoEmpresa and A.CODIGOFUNCCONTR = "
    ":CodigoFuncContr order by A.SEQ desc";

namespace {

constexpr TnFatosClasse kFatosRescisao{.categoria = menu::kRescisoes,
                                       .caption = kCaptionRescisao,
                                       .ordem = 40,
                                       .tabela = "RESCISAO",
                                       .sql = "SELECT T.* FROM RESCISAO T ORDER BY T.CODIGOEMPRESA, "
                                              "T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
                                       .indice = "CodigoEmpresa;CodigoFuncContr;Complementar",
                                       .shortCut = "Ctrl+Shift+R",
                                       .separador = true};

constexpr const char* kTextoExcluirAfastamentoRescisao =
    "delete from AFASTAMENTO where CODIGOEMPRESA = :CodigoEmpresa and CODIGOFUNCCONTR = :CodigoFuncContr "
    "and DATAAFAST = :DataAfast";
constexpr const char* kTextoExcluirSaqueRescisao =
    "delete from FGTSFUNCSAQUE where CODIGOEMPRESA = :CodigoEmpresa and CODIGOFUNCCONTR = :CodigoFuncContr "
    "and DATASAQUE = :DataSaque";
// TIPOCONTRATO.VINCULO: the eSocial kind of a contract type.
constexpr int kVinculoSemVinculo = 0;
constexpr int kVinculoComVinculo = 1;
constexpr const char* kEventoAdmissao = "S-2200";
constexpr const char* kEventoInicioTSV = "S-2300";
constexpr const char* kEventoTerminoTSV = "S-2399";

constexpr const char* kTextoCausaMotivo =
    "select C.CODIGOCAUSA from CAUSADEMISSAO C where C.CODIGOCAUSA = :CodigoCausa and C.CODIGOMOTIVODESLIG in (11, 99)";


}  // namespace

// Normal terminations by their date, complementary ones by their payment date.
std::optional<std::string> TnRuvDMRescisao::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) {
    const std::string a = alias.empty() ? std::string() : alias + ".";
    return "((" + a + "TIPORESCISAO <= 1 AND " + a + "DATARESC" + nome.operador + ":" + nome.nome + ") OR (" + a +
           "TIPORESCISAO > 1 AND " + a + "DATAPGTORESC" + nome.operador + ":" + nome.nome + "))";
  }
  return TnRuvDmRescisaoBase::CondicaoSelecao(nome, alias);
}

void TnRuvDMRescisao::DataModuleCreate() {
  TnRuvDmRescisaoBase::DataModuleCreate();
  FHeAvisoPrevio = false;
  CriarAcoes();
}

// The actions check the termination's own right on every call, whatever
// face runs them.
void TnRuvDMRescisao::ChecarDireito(const TnAction& acao) const {
  if (!PodeExecutar(acao)) throw EAction(std::string("Sem permissão: ") + kCaptionRescisao);
}

void TnRuvDMRescisao::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  auto daForm = [](TnAction& a) -> TnAction& {
    a.SetCategoria(kCategoriaAcoesProcesso).SetCriarHTTP(true).SetSemMenu(true).SetControlaDireito(true);
    a.EmprestarDireitoDe(std::string("act") + kClasseRescisao);
    return a;
  };
  auto abrir = [this](const char* classe) {
    return [this, classe](TnAction& a) {
      ChecarDireito(a);
      if (!nFindClass(classe)) throw EAction(MensagemProcessoIndisponivel(classe));
      ShowForm(classe);
    };
  };
  // The termination's calculation arrives with its engine run: until then
  // both stay off.
  FActCalcular = &daForm(CriarToolButton(lista, kActCalcularRescisao, kCaptionCalcularRescisao,
                                         {.imageIndex = 48, .shortCut = "F9", .onExecute = [this](TnAction& a) {
                                            ChecarDireito(a);
                                          }}));
  FActReprocessar = &daForm(CriarToolButton(lista, kActReprocessarDebitoFGTS, kCaptionReprocessarDebitoFGTS,
                                            {.onExecute = [this](TnAction& a) { ChecarDireito(a); }}));
  FActRateio = &daForm(CriarToolButton(lista, kActRateioRescisao, kCaptionRateioRescisao,
                                       {.onExecute = abrir(kClasseRescisaoRateio)}));
  FActMovimento = &daForm(CriarToolButton(lista, kActMovimentoRescisao, kCaptionMovimentoRescisao,
                                          {.shortCut = "Ctrl+M", .onExecute = abrir(kClasseRescisaoMovim)}));
  FActCalcular->SetEnabled(false);
  FActReprocessar->SetEnabled(false);
}

void TnRuvDMRescisao::HabilitaAcao() {
  if (FActRateio) FActRateio->SetEnabled(true);
  if (FActMovimento) FActMovimento->SetEnabled(true);
  const bool calcula = FDadosRescisao.PodeCalcular();
  if (FActCalcular) FActCalcular->SetEnabled(calcula);
  if (FActReprocessar) FActReprocessar->SetEnabled(calcula);
}

void TnRuvDMRescisao::DesabilitaAcao() {
  for (TnAction* a : {FActCalcular, FActReprocessar, FActRateio, FActMovimento})
    if (a) a->SetEnabled(false);
}

// The screen opened from the web client's menu is the single-worker screen,
// with every check and question: questions wait on every face here.
void TnRuvDMRescisao::nClientDataSetBeforeOpen() { TnRuvDmRescisaoBase::nClientDataSetBeforeOpen(); }

void TnRuvDMRescisao::ValidarDado() {
  TnRuvDmRescisaoBase::ValidarDado();
}

void TnRuvDMRescisao::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDmRescisaoBase::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "COMPLEMENTAR")) {
    SequenciaSaida();
  } else if (IguaisSemCaixa(campo.Nome(), "DATAPGTORESC") && Editando()) {
    F("DATAPAGTOREVISADO").DefinirValor(
        TnValor(std::string(Data("DATAPGTORESC") != FDataPagtoRescSugerida ? "1" : "0")));
  } else if (IguaisSemCaixa(campo.Nome(), "DATARESC")) {
    ChecarDemissaoAntesAdmissao();
  }
}

void TnRuvDMRescisao::SequenciaSaida() {
  if (!Inserindo()) return;
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  if (Int("TIPORESCISAO") <= 1) {
    ImportarAvisoPrevio();
    if (Nulo("FGTSMESANT")) SetInt("FGTSMESANT", 1);
    return;
  }
  const int proximo = static_cast<int>(PegarProximoCodigo(
      "RESCISAO", "COMPLEMENTAR",
      "CodigoEmpresa = " + std::to_string(empresa) + " and CodigoFuncContr = " + std::to_string(contrato)));
  if (Int("COMPLEMENTAR") < 1 || proximo < Int("COMPLEMENTAR")) SetInt("COMPLEMENTAR", proximo);
  // A complementary termination starts from the normal one's notice and dates.
  if (auto normal = LerRescisaoPelaChave(empresa, contrato, 1); normal && !normal->IsEmpty())
    for (const char* c : {"CODIGOCAUSA", "AVISOPREVIO", "CODIGOMOTDEM", "DATAAVPREVIO", "DATARESC", "INICIOCONTAGEM"})
      if (F(c).EhNulo()) F(c).DefinirValor(normal->FieldByName(c).Valor());
}

void TnRuvDMRescisao::ImportarAvisoPrevio() {
  auto aviso = ExecutarSQL(kSQLFuncAvisoPrevio,
                           {{"CodigoEmpresa", Int("CODIGOEMPRESA")}, {"CodigoFuncContr", Int("CODIGOFUNCCONTR")}});
  if (aviso->IsEmpty()) return;
  if (nMessageDlg(kPerguntaImportarAviso, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  ConfigurarCampoAvisoPrevio();
  for (int i = 0; i < aviso->FieldCount(); ++i) {
    const TnField& origem = aviso->Fields(i);
    if (origem.EhNulo() || IguaisSemCaixa(origem.Nome(), "TIPORESCISAO")) continue;
    if (TnField* destino = nClientDataSet().FindField(origem.Nome())) destino->DefinirValor(origem.Valor());
  }
  AjustarDataPgtoResc();
  AjustarCamposAvisoPrevio(false);
}

bool TnRuvDMRescisao::CausaComMotivo11Ou99() {
  return !ExecutarSQL(kTextoCausaMotivo, {{"CodigoCausa", Int("CODIGOCAUSA")}})->IsEmpty();
}

// Every refusal comes first; the leave and the FGTS withdrawal of the
// termination are deleted inside the row's own apply, so a refused or
// failed deletion leaves them in place.
void TnRuvDMRescisao::nClientDataSetBeforeDelete() {
  TnRuvDmRescisaoBase::nClientDataSetBeforeDelete();
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR"), seq = Int("COMPLEMENTAR");
  excluirAfastamentoSaque_ = CausaComMotivo11Ou99();
  if (FindKeyClone(empresa, contrato, seq + 1)) throw EDatabaseError(kMsgExcluirSequenciaSuperior);
  if (!FindKeyClone(empresa, contrato, seq)) throw EDatabaseError(kMsgCursoresRescisao);
  const TnData p = Int("TIPORESCISAO") < 2 ? Data("DATARESC") : LinhaClone(empresa, contrato, seq)->dataPgtoResc;
  if (p.EhZero()) throw EDatabaseError(kMsgCancelarAlteracao);
  if (Int("CODIGOCAUSA") == 99)
    nMessageDlg("Tipo de rescisão é de transferência para outra empresa. Funcionário na empresa destino não foi "
                "excluído.",
                TnTipoDialogo::Informacao, {"Ok"});
}

void TnRuvDMRescisao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnRuvDmRescisaoBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete || !excluirAfastamentoSaque_) return;
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnData resc = PegarValorDelta(delta, "DATARESC").ComoData();
  TnDMConexao& con = Contexto().Conexao();
  ExecutarSQLDireto(con, kTextoExcluirAfastamentoRescisao,
                    {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"DataAfast", resc}});
  ExecutarSQLDireto(con, kTextoExcluirSaqueRescisao,
                    {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"DataSaque", resc.SomarDias(-1)}});
}

// The worker's start event is recorded first when the contract has none,
// by the eSocial kind of its contract type (TIPOCONTRATO.VINCULO): S-2300
// for a worker without an employment contract, S-2200 for an employee. Then
// the termination's own event: S-2399 ends the former (S-2299 is the
// employee's and is refused for a worker who never had an S-2200), S-2299
// every other.
void TnRuvDMRescisao::GerarTransacaoeSocial(int codigoEmpresa) {
  TnOperacaoESocial rescisao = MontarOperacao(codigoEmpresa);
  const TnValor* contrato = ValorCampoOperacao(rescisao.campos, "CODIGOFUNCCONTR");
  const int codigoFuncContr = contrato && !contrato->EhNulo() ? contrato->ComoInteger() : 0;
  const TnValor tipo = PegarValorCampo(Contexto().Conexao(), "FUNCCONTRATO", "CODIGOTIPOCONTR",
                                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                       {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  const TnValor vinculo = PegarValorTipoContrato(tipo.EhNulo() ? 0 : tipo.ComoInteger(), "VINCULO");
  switch (vinculo.EhNulo() ? -1 : vinculo.ComoInteger()) {
    case kVinculoSemVinculo:
      GravarInicioSeFaltar(rescisao, codigoFuncContr, kEventoInicioTSV);
      rescisao.evento = kEventoTerminoTSV;
      CamadaESocial(Contexto()).GravarOperacao(Contexto().Conexao(), rescisao);
      return;
    case kVinculoComVinculo:
      GravarInicioSeFaltar(rescisao, codigoFuncContr, kEventoAdmissao);
      break;
    default:
      break;
  }
  TnRuvDmRescisaoBase::GerarTransacaoeSocial(codigoEmpresa);
}

// The start event as an inclusion of the contract, recorded the one way the
// layer records a saved row, in the save's transaction.
void TnRuvDMRescisao::GravarInicioSeFaltar(const TnOperacaoESocial& rescisao, int codigoFuncContr,
                                            const char* evento) {
  TnDMConexao& conexao = Contexto().Conexao();
  if (codigoFuncContr < 1 || TemTransacaoDoContrato(conexao, rescisao.codigoEmpresa, evento, codigoFuncContr)) return;
  TnOperacaoESocial inicio = rescisao;
  inicio.tabela = "FUNCCONTRATO";
  inicio.evento = evento;
  inicio.tipoOperacao = kOperacaoInclusao;
  inicio.chave = {{"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}};
  inicio.campos = {{"CODIGOEMPRESA", TnValor(rescisao.codigoEmpresa)}, {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}};
  CamadaESocial(Contexto()).GravarOperacao(conexao, inicio);
}

void TnRuvDMRescisao::DepoisConfigurar() {
  TnRuvDmRescisaoBase::DepoisConfigurar();
  CriarStatusESocial();
  ConfigurarAcaoeSocial();
}

// Follows the dataset's state: "eSocial: Inclusão" while a termination is
// typed, "eSocial: Alteração" while one is changed.
void TnRuvDMRescisao::CriarStatusESocial() {
  if (!FStatusEsocial) FStatusEsocial = std::make_unique<TneSocialLabelStatus>(*this, "TIPORESCISAO");
}

// The transaction of a row goes out only when its payment date is within the
// phase-in of the company's environment and group for the non-periodic
// events. Every face runs the action, so its state is kept on each.
void TnRuvDMRescisao::ConfigurarAcaoeSocial() {
  if (!FActGerarTransacao)
    FActGerarTransacao = &CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoRescisao, kCaptionGerarTransacaoRescisao,
                                          {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  const bool temLinha = TemLinha() && !Nulo("CODIGOEMPRESA") && !Nulo("DATAPGTORESC");
  const bool habilitada =
      temLinha && EmpresaAtendeFaseamento(Int("CODIGOEMPRESA"), Data("DATAPGTORESC"), kTipoEventoNaoPeriodico);
  SetAcaoGerarTransacaoHabilitada(habilitada);
  FActGerarTransacao->SetEnabled(habilitada);
}

void TnRuvDMRescisao::AtualizarAcoesModulo() {
  TnRuvDmRescisaoBase::AtualizarAcoesModulo();
  ConfigurarAcaoeSocial();
}

}  // namespace corvane

namespace nRuvDMRescisao_U {
namespace {
using namespace fw;
const TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLRescisaoBaseFuncionario, corvane::kTextoRescisaoBaseFuncionario},
                                         {corvane::kSQLRescisaoBaseSindicato, corvane::kTextoRescisaoBaseSindicato},
                                         {corvane::kSQLRescisaoBaseCausas, corvane::kTextoRescisaoBaseCausas},
                                         {corvane::kSQLRescisaoBaseChave, corvane::kTextoRescisaoBaseChave},
                                         {corvane::kSQLRescisaoBaseEstabilidade, corvane::kTextoRescisaoBaseEstabilidade},
                                         {corvane::kSQLFuncAvisoPrevio, corvane::kTextoFuncAvisoPrevio}}},
                               Classe<corvane::TnRuvDMRescisao>(corvane::kFatosRescisao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisao_U
