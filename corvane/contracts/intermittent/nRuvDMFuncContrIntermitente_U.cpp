/*
 * Keeps the convocations of intermittent contracts and the rules for saving and deleting them. A
 * changed field refreshes the status list or fills an empty time; saving runs the checks started
 * by ValidarDado, the first one that fails throwing; the provider then writes the eSocial
 * alteration type into the delta. The row holds only the convocation's code, so the checks read
 * its period from CONVOCACAOINTERMITENTE and the admission and category from FUNCCONTRATO. Screen
 * and consultation share one check on deletion, and the unit also registers an expression function
 * while it is active.
 */
#include "nRuvDMFuncContrIntermitente_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "nRuvDMReciboIntermitente_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosFuncContrIntermitente{
    .categoria = menu::kIntermitenteConvocacao,
    .caption = "Convocação",
    .tabela = "FUNCCONTRINTERMITENTE",
    .sql = "SELECT T.* FROM FUNCCONTRINTERMITENTE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
           "T.CODIGOCONVOCACAO"};
// The consultation lists its columns one by one, starting with the three of the key; the query's
// order and the index name the same three in the same sequence and should change together.
constexpr TnFatosClasse kFatosConsultaFuncContrIntermitente = ConsultaDe(
    kFatosFuncContrIntermitente,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Consulta do Contrato de Intermitente",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.DATACONVOCACAO, T.HORACONVOCACAO, "
            "T.DATAPAGAMENTO, T.SITUACAO, T.DATASITUACAO, T.HORASITUACAO, T.STATUS, T.INDICATIVOLOCAL, "
            "T.CODIGOTIPOLOGRAD, T.LOGRADOURO, T.NUMERO, T.COMPLEMENTO, T.BAIRRO, T.CEP, T.SIGLAESTADO, "
            "T.CODIGOMUNIC, T.TIPOALTERACAOESOCIAL FROM FUNCCONTRINTERMITENTE T ORDER BY T.CODIGOEMPRESA, "
            "T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO",
     .indice = "CodigoEmpresa;CodigoFuncContr;CodigoConvocacao"});

// The eSocial category a contract must have for ValidarDado to accept its convocation. A contract
// that is not found, or has no category, counts as 0 and is refused as well.
constexpr int kCategoriaIntermitente = 111;

constexpr const char* kCamposEnderecoLocal[] = {"CODIGOTIPOLOGRAD", "LOGRADOURO", "NUMERO", "COMPLEMENTO",
                                                "BAIRRO",           "CEP",        "SIGLAESTADO", "CODIGOMUNIC"};

// A null becomes the zero date, so the checks below test EhZero alone and skip a comparison whose
// date is missing.
TnData DataOuZeroConvocacao(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

// The start of the company's period of that code; the zero date without one.
TnData InicioDoPeriodoConvocacao(int empresa, int convocacao) {
  return DataOuZeroConvocacao(PegarValorCampo("CONVOCACAOINTERMITENTE", "DATAINICIAL",
                                              "CODIGOEMPRESA = :E AND CODIGOCONVOCACAO = :C",
                                              {{"E", empresa}, {"C", convocacao}}));
}

// PEGADATAINICIALCONVOCACAO(convocation, 1 | 2): with 1 the start of the
// period of that code of the row's company; with 2 no value, so that the
// time keeps what the date's change put there.
TnValor PegaDataInicialConvocacao(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (!ArgTemValor(args, 0) || ArgInteiro(args, 1) != 1) return TnValor();
  const TnValor empresa = linha.ValorCampo("CODIGOEMPRESA");
  // A convocation's code is looked up within a company, so without the row's company there is
  // nothing to search for.
  if (empresa.EhNulo()) return TnValor();
  const TnData inicio = InicioDoPeriodoConvocacao(empresa.ComoInteger(), static_cast<int>(ArgInteiro(args, 0)));
  // An unknown code, or a period without a start, gives no value instead of a zero date.
  return inicio.EhZero() ? TnValor() : TnValor(inicio);
}

void RegistrarFuncoesConvocacao() {
  // The name must be the same as in RemoverFuncoesConvocacao, or the function would stay
  // registered after the unit is finalized.
  FieldExpressionFunctions().RegisterFunction("PEGADATAINICIALCONVOCACAO", PegaDataInicialConvocacao);
}

void RemoverFuncoesConvocacao() { FieldExpressionFunctions().UnregisterFunction("PEGADATAINICIALCONVOCACAO"); }

}  // namespace

// Gives the statuses as name=value pairs, the form TnNomesValores::Ler reads in MontarListaStatus.
// Situation 1 offers 0 and 1; situations 0, 2 and 3 leave the single status 2; any other number
// gets 3 to 5. Only the choices change: a status already in the row is not touched.
std::string ListaStatusDaSituacao(int situacao) {
  switch (situacao) {
    case 0:
    case 2:
    case 3:
      return "Recebido=2";
    case 1:
      return "Novo=0;Enviado=1";
    default:
      return "Calculado Parcial=3;Calculado=4;Fechado=5";
  }
}

// One history row of the convocation, of whatever competence, is enough to stop the deletion. The
// exception is tied to no field, since a deletion has none to point at. It is a free function
// because the screen and the consultation both call it from their own BeforeDelete.
void ValidaExclusaoConvocacaoCalculada(int empresa, int contrato, int convocacao) {
  if (PegarTemRegistro("FUNCCONTRINTERMHSCALC", "CODIGOEMPRESA",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOCONVOCACAO = :C",
                       {{"E", empresa}, {"F", contrato}, {"C", convocacao}}))
    throw EDatabaseError(kMsgExclusaoComHistoricoCalculo);
}

// Defined here, where the header of TneSocialLabelStatus is included: destroying the label held by
// FStatusEsocial needs the complete type.
TnRuvDMFuncContrIntermitente::TnRuvDMFuncContrIntermitente() = default;
TnRuvDMFuncContrIntermitente::~TnRuvDMFuncContrIntermitente() = default;

std::string TnRuvDMFuncContrIntermitente::PegarSqlData() {
  return "select FC.DATAADM      , FC.DATADEM      , FC.CATEGESOCIAL   from FUNCCONTRATO FC  where FC.CODIGOEMPRESA "
         "= :pCodigoEmpresa    and FC.CODIGOFUNCCONTR = :pCodigoFuncContr";
}

// The values follow the order of the query's parameters, company and then contract. ValidarDado
// pairs them by position, so a change to one function must be made in the other.
TnValores TnRuvDMFuncContrIntermitente::PegarParamData(int empresa, int contrato) {
  return {TnValor(empresa), TnValor(contrato)};
}

void TnRuvDMFuncContrIntermitente::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  AoRecusarEvento = [] { throw EDatabaseError(kMsgS2260Simplificado); };
  // The history is tied by company, contract and convocation. Competence is left out of the link,
  // so a convocation calculated in January and in February shows both rows.
  AddInfoDetalhe({.classe = "TnRuvDMFuncContrIntermHSCalc",
                  .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO",
                  .nome = {},
                  .titulo = "Histórico Cálculo"});
  if (HttpExe()) CriarBotoesReciboWeb();
}

// The web server's toolbar opens the convocation's receipt; nothing while
// the receipt is not installed.
void TnRuvDMFuncContrIntermitente::CriarBotoesReciboWeb() {
  CriarToolButton(ActionsDataSet(), "AbrirProcessoInt", "Calculo Intermitente",
                  {.imageIndex = 388, .hint = "Recibo Intermitente", .onExecute = [this](TnAction&) { AbrirRecibo(); }})
      .SetCategoria(kCategoriaAcoesProcesso);
  CriarToolButton(ActionsDataSet(), "AbrirCadastroReciboInt", "Recibo Intermitente",
                  {.imageIndex = 25, .hint = "Cálculo Intermitente", .onExecute = [this](TnAction&) { AbrirRecibo(); }})
      .SetCategoria(kCategoriaAcoesProcesso);
}

void TnRuvDMFuncContrIntermitente::AbrirRecibo() {
  if (!TnRegistroClasse::Processo().Registrada(kClasseReciboIntermitente)) return;
  TnPedidoCadastro pedido{.classe = kClasseReciboIntermitente, .caption = "Recibo Intermitente", .chave = {}, .campoFoco = {}};
  // With no row the key stays empty and the receipt is requested without one. Otherwise the
  // current row's key goes along as text, for example 20, 2002 and 2.
  if (!nClientDataSet().IsEmpty())
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOCONVOCACAO"})
      pedido.chave.emplace_back(campo, nClientDataSet().FieldByName(campo).ComoString());
  PedirAberturaCadastro(*this, std::move(pedido));
}

void TnRuvDMFuncContrIntermitente::DataModuleDestroy() {
  // The label was built with a reference to this module, so it goes before the base takes the
  // module down.
  FStatusEsocial.reset();
  TnDMClientDataSeteSocial::DataModuleDestroy();
}

void TnRuvDMFuncContrIntermitente::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  // Built on the first pass only; a further configuration keeps the label that is there.
  if (!FStatusEsocial) FStatusEsocial = std::make_unique<TneSocialLabelStatus>(*this, "CODIGOCONVOCACAO");
  // Under a master the contract is the master's, so its column would only repeat the same code.
  if (DmMaster()) GetDefinicao("CODIGOFUNCCONTR").SetVisible(false);
  MontarListaStatus();
  if (HttpExe()) ConfigurarWeb();
}

// The web server's screen: the place's address is not shown there, and its
// convocations are added (the bulk convocation) and kept rather than
// inserted and deleted one by one.
void TnRuvDMFuncContrIntermitente::ConfigurarWeb() {
  for (const char* campo : kCamposEnderecoLocal) EdVisibleField(campo, false);
  // Only these two actions are turned off; saving and altering are left as they were.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
}

void TnRuvDMFuncContrIntermitente::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarCampo(campo);
  // Without a particular field the call concerns the row as a whole, so the list is rebuilt for
  // the row's situation. A change of SITUACAO itself is handled in nClientDataSetChange.
  if (!campo) MontarListaStatus();
}

void TnRuvDMFuncContrIntermitente::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  const TnClientDataSet& ds = nClientDataSet();
  // The audit stamp writes into the row, so it is kept to rows being inserted or edited; stamping
  // while browsing would touch a row nobody is changing.
  if (!campo && (ds.State() == TnDataSetState::dsInsert || ds.State() == TnDataSetState::dsEdit))
    CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncContrIntermitente::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  if (campo.Nome() == "SITUACAO") MontarListaStatus();
  else if (campo.Nome() == "DATACONVOCACAO") PreencherHoraAtual("HORACONVOCACAO");
  else if (campo.Nome() == "DATASITUACAO") PreencherHoraAtual("HORASITUACAO");
}

// The statuses the situation allows, as the combo offers them.
void TnRuvDMFuncContrIntermitente::MontarListaStatus() {
  const TnClientDataSet& ds = nClientDataSet();
  // Configuration can come before the dataset is open, when there is no situation to read.
  if (!ds.Active() || !ds.FindField("SITUACAO")) return;
  // Browsing an empty dataset offers no row, so situation 0 is assumed and the list holds just
  // "Recebido=2". While a first row is being inserted, its own situation is read.
  const int situacao = ds.IsEmpty() && ds.State() == TnDataSetState::dsBrowse ? 0 : Inteiro("SITUACAO");
  GetDefinicao("STATUS").SetNomesValores(TnNomesValores::Ler(ListaStatusDaSituacao(situacao)));
}

// The current minute of the day into an empty time when its date changes.
void TnRuvDMFuncContrIntermitente::PreencherHoraAtual(const char* campoHora) {
  TnField& hora = nClientDataSet().FieldByName(campoHora);
  // A time already there is kept, even when the date is changed again.
  if (!hora.EhNulo()) return;
  const TnDataHora agora = TnDataHora::Agora();
  // Times are kept as minutes since midnight: 14:35 is 14 * 60 + 35 = 875. Midnight is 0, which is
  // a value and not an empty time.
  hora.DefinirValor(TnValor(static_cast<std::int64_t>(agora.Hora() * 60 + agora.Minuto())));
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContrIntermitente::ValidarDado() {
  // The framework's checks come first. Those below stop at the first refusal, so the clerk gets
  // one message at a time, in this order: admission, payment, category, situation date,
  // overlapping period.
  TnDMClientDataSeteSocial::ValidarDado();
  const int empresa = Inteiro("CODIGOEMPRESA");
  const TnValores p = PegarParamData(empresa, Inteiro("CODIGOFUNCCONTR"));
  auto contrato = ExecutarSQL(PegarSqlData(), {{"pCodigoEmpresa", p[0]}, {"pCodigoFuncContr", p[1]}}, 1);
  const TnData admissao = contrato->IsEmpty() ? TnData() : DataOuZeroConvocacao(contrato->FieldByName("DATAADM").Valor());
  // A contract that is not found leaves the admission at zero, which ChecarAdmissao lets pass; it
  // is this category of 0 that gets it refused.
  const int categoria = contrato->IsEmpty() || contrato->FieldByName("CATEGESOCIAL").EhNulo()
                            ? 0
                            : contrato->FieldByName("CATEGESOCIAL").ComoInteger();
  // Read once and handed to the two checks that compare with it; zero when the company has no such
  // period.
  const TnData inicio = InicioDoPeriodoConvocacao(empresa, Inteiro("CODIGOCONVOCACAO"));
  ChecarAdmissao(admissao, inicio);
  ChecarPagamento(inicio);
  if (categoria != kCategoriaIntermitente) throw EDatabaseError(kMsgNaoIntermitente);
  ChecarDataSituacao();
  ChecarPeriodoConvocado();
}

void TnRuvDMFuncContrIntermitente::ChecarAdmissao(TnData admissao, TnData inicioConvocacao) {
  if (admissao.EhZero()) return;
  // A start on the day of admission is accepted: admitted on 10/02/2025, a period from 10/02
  // passes and one from 09/02 is refused. The period's start is no field of this row, so the
  // refusal is put on the convocation date.
  if (!inicioConvocacao.EhZero() && inicioConvocacao < admissao)
    throw EnField("DATACONVOCACAO", kMsgConvocacaoInicioAntesAdmissao);
  const TnData convocacao = Data("DATACONVOCACAO");
  if (!convocacao.EhZero() && convocacao < admissao) throw EnField("DATACONVOCACAO", kMsgDataConvocacaoAntesAdmissao);
}

void TnRuvDMFuncContrIntermitente::ChecarPagamento(TnData inicioConvocacao) {
  const TnData pagamento = Data("DATAPAGAMENTO");
  // Only a payment strictly before the start raises the question; one on the same day, or either
  // date missing, passes.
  if (inicioConvocacao.EhZero() || pagamento.EhZero() || !(pagamento < inicioConvocacao)) return;
  // The answer is the button's index, so 0 is "Sim" and lets the payment date stand. Any other
  // answer refuses the row.
  if (nMessageDlg(kPerguntaPagamentoAntesInicio, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw EnField("DATAPAGAMENTO", kMsgPagamentoAntesInicio);
}

void TnRuvDMFuncContrIntermitente::ChecarDataSituacao() {
  const int situacao = Inteiro("SITUACAO");
  // An empty situation is read as 0 and so needs the date too; situations 1 and 3 pass without it.
  if ((situacao == 0 || situacao == 2) && Data("DATASITUACAO").EhZero())
    throw EnField("DATASITUACAO", kMsgDataSituacaoVazia);
}

// Any other convocation of the contract whose period meets this one's: a
// worker is never convoked twice for the same day.
void TnRuvDMFuncContrIntermitente::ChecarPeriodoConvocado() {
  const int empresa = Inteiro("CODIGOEMPRESA");
  const int convocacao = Inteiro("CODIGOCONVOCACAO");
  auto periodo = ExecutarSQL("SELECT DATAINICIAL, DATAFINAL FROM CONVOCACAOINTERMITENTE WHERE CODIGOEMPRESA = :E AND "
                             "CODIGOCONVOCACAO = :C",
                             {{"E", empresa}, {"C", convocacao}}, 1);
  // Both ends are needed to compare periods, so an unknown or open one is not checked.
  if (periodo->IsEmpty() || periodo->Fields(0).EhNulo() || periodo->Fields(1).EhNulo()) return;
  // Two periods meet when each starts no later than the other ends, a shared day included. Against
  // 20/01 to 10/03, one from 10/03 to 15/03 is refused and one from 11/03 is not. Leaving out the
  // row's own code lets a saved convocation be edited without clashing with itself. The situation
  // of the other convocation plays no part.
  if (PegarTemRegistro("FUNCCONTRINTERMITENTE F JOIN CONVOCACAOINTERMITENTE C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA "
                       "AND C.CODIGOCONVOCACAO = F.CODIGOCONVOCACAO",
                       "F.CODIGOCONVOCACAO",
                       "F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :F AND F.CODIGOCONVOCACAO <> :C AND "
                       "C.DATAINICIAL <= :FIM AND C.DATAFINAL >= :INICIO",
                       {{"E", empresa},
                        {"F", Inteiro("CODIGOFUNCCONTR")},
                        {"C", convocacao},
                        {"INICIO", periodo->Fields(0).ComoData()},
                        {"FIM", periodo->Fields(1).ComoData()}}))
    throw EnField("CODIGOCONVOCACAO", kMsgConvocacaoContempla);
}

void TnRuvDMFuncContrIntermitente::nClientDataSetBeforeDelete() {
  TnDMClientDataSeteSocial::nClientDataSetBeforeDelete();
  // The key is read from the current row, still there at this point; the exception keeps the
  // deletion from going on.
  ValidaExclusaoConvocacaoCalculada(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOCONVOCACAO"));
}

// ---------------------------------------------------------------- eSocial

void TnRuvDMFuncContrIntermitente::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                      bool& aplicado) {
  TnDMClientDataSeteSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Written into the delta before the record is updated, so that the alteration type is saved with
  // the row. It runs whatever the kind of update.
  TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, NomeClasse());
}

// S-2260 is recorded only before the simplified layout.
bool TnRuvDMFuncContrIntermitente::EventoHabilitado(int codigoEmpresa) {
  // The base can still turn the event off for its own reasons; this class only adds a condition.
  return TnDMClientDataSeteSocial::EventoHabilitado(codigoEmpresa) &&
         !TneSocialUtil::EhLeiauteSimplicado01_00_00(codigoEmpresa);
}

int TnRuvDMFuncContrIntermitente::Inteiro(const char* nome) const {
  // An empty field reads as 0, so a caller cannot tell it from a typed 0.
  return InteiroOuZero(nClientDataSet().FieldByName(nome));
}

TnData TnRuvDMFuncContrIntermitente::Data(const char* nome) const {
  return DataOuZeroConvocacao(nClientDataSet().FieldByName(nome).Valor());
}

void TnRuvDCFuncContrIntermitente::nClientDataSetBeforeDelete() {
  TnDMConsulta::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  auto inteiro = [&](const char* nome) {
    return InteiroOuZero(ds.FieldByName(nome));
  };
  // The consultation has its own base class and does not inherit the screen's BeforeDelete, so the
  // check is called again here; without it a calculated convocation could be deleted from this
  // side.
  ValidaExclusaoConvocacaoCalculada(inteiro("CODIGOEMPRESA"), inteiro("CODIGOFUNCCONTR"), inteiro("CODIGOCONVOCACAO"));
}

}  // namespace corvane

namespace nRuvDMFuncContrIntermitente_U {
namespace {
// The expression function lives as long as the unit: registered when it starts, removed when it
// ends.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarFuncoesConvocacao, .aoFinalizar = corvane::RemoverFuncoesConvocacao},
    fw::Classe<corvane::TnRuvDMFuncContrIntermitente>(corvane::kFatosFuncContrIntermitente),
    fw::Classe<corvane::TnRuvDCFuncContrIntermitente>(corvane::kFatosConsultaFuncContrIntermitente));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrIntermitente_U
