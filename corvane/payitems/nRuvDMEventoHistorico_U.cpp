#include "nRuvDMEventoHistorico_U.h"

#include "platform/framework/modules/nInstanciasDM_U.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseEvento = "TnRuvDMEvento";

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosEventoHistorico{
    .categoria = menu::kEventos,
    .caption = "Evento - Histórico",
    .ordem = 20,
    .imageIndex = 351,
    .tabela = "EVENTOHISTORICO",
    .sql = "SELECT T.* FROM EVENTOHISTORICO T ORDER BY T.CODIGOEVENTO, T.DATAINICIAL DESC, T.SEQUENCIA DESC"};
constexpr TnFatosClasse kFatosConsultaEventoHistorico = ConsultaDe(
    kFatosEventoHistorico,
    {.categoria = menu::kConsultaEventos,
     .caption = "Eventos históricos",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .imageIndex = 351,
     .sql = "SELECT T.* FROM EVENTOHISTORICO T ORDER BY T.CODIGOEVENTO, T.DATAINICIAL, T.SEQUENCIA"});

constexpr const char* kCampoPisPasep = "CODINCPISPASEP";
constexpr TneSocialVersaoLeiaute kLeiautePisPasep = TneSocialVersaoLeiaute::nvlS01_03_00;

// The pay item takes its saved version's nature and incidences. The
// catalogue is every company's: on a layout without the PIS/PASEP incidence
// the version's forced "00" is not the pay item's to take.
constexpr const char* kTextoCopiarParaEventoSemPis =
    "UPDATE EVENTO SET CODIGOEVENTOESOCIAL = :CODIGOEVENTOESOCIAL, "
    "CODIGOEVENTOESOCIALDOMESTMEI = :CODIGOEVENTOESOCIALDOMESTMEI, INCIDESOCIALCONTRSIND = :INCIDESOCIALCONTRSIND, "
    "INCIDESOCIALCP = :INCIDESOCIALCP, INCIDESOCIALFGTS = :INCIDESOCIALFGTS, INCIDESOCIALIRRF = :INCIDESOCIALIRRF "
    "WHERE CODIGOEVENTO = :CODIGOEVENTO";
constexpr const char* kTextoCopiarParaEvento =
    "UPDATE EVENTO SET CODIGOEVENTOESOCIAL = :CODIGOEVENTOESOCIAL, "
    "CODIGOEVENTOESOCIALDOMESTMEI = :CODIGOEVENTOESOCIALDOMESTMEI, INCIDESOCIALCONTRSIND = :INCIDESOCIALCONTRSIND, "
    "INCIDESOCIALCP = :INCIDESOCIALCP, INCIDESOCIALFGTS = :INCIDESOCIALFGTS, INCIDESOCIALIRRF = :INCIDESOCIALIRRF, "
    "CODINCPISPASEP = :CODINCPISPASEP WHERE CODIGOEVENTO = :CODIGOEVENTO";
constexpr const char* kCamposCopiados[] = {"CODIGOEVENTOESOCIAL", "CODIGOEVENTOESOCIALDOMESTMEI", "INCIDESOCIALCONTRSIND",
                                           "INCIDESOCIALCP",      "INCIDESOCIALFGTS",             "INCIDESOCIALIRRF"};

// The fields whose values the pay item typed gives.
constexpr const char* kCamposDoEvento[] = {"SEQUENCIA", "DESCREVENTO", "TIPOEVENTO"};

TnDMConexao& ConexaoDa(const ITnLinhaExpressao& linha) {
  if (TnContextoHost* contexto = linha.ContextoHost()) return contexto->Conexao();
  return TnContextoHost::Atual().Conexao();
}

TnParametros ParametroEvento(std::int64_t codigoEvento) { return {{"CODIGOEVENTO", TnValor(codigoEvento)}}; }

// The latest validity start of the item's versions; null when it has none.
TnValor UltimaDataInicial(TnDMConexao& conexao, const TnValor& codigoEvento) {
  return PegarValorCampo(conexao, "EVENTOHISTORICO", "MAX(DATAINICIAL)", "CODIGOEVENTO = :CODIGOEVENTO",
                         {{"CODIGOEVENTO", codigoEvento}});
}

// ---------------------------------------------------------------- expression functions

TnValor BuscaSequenciaHistoricoEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (!ArgTemValor(args, 0)) return {};
  return TnValor(PegarProximoCodigo(ConexaoDa(linha), "EVENTOHISTORICO", "SEQUENCIA", "CODIGOEVENTO = :CODIGOEVENTO",
                                    ParametroEvento(ArgInteiro(args, 0)), 1, 32767));
}

TnValor CampoDoEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha, const char* campo) {
  if (!ArgTemValor(args, 0)) return {};
  return PegarValorCampo(ConexaoDa(linha), "EVENTO", campo, "CODIGOEVENTO = :CODIGOEVENTO",
                         ParametroEvento(ArgInteiro(args, 0)));
}

TnValor PegarDescrEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  return CampoDoEvento(args, linha, "DESCREVENTO");
}

TnValor PegarTipoEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  return CampoDoEvento(args, linha, "TIPOEVENTO");
}

TnValor ValidaUltimoEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (IguaisSemCaixa(ArgTexto(args, 2), "dsInsert") || !ArgTemValor(args, 0)) return TnValor(true);
  const TnValor ultima = UltimaDataInicial(ConexaoDa(linha), TnValor(ArgInteiro(args, 0)));
  if (ultima.EhNulo()) return TnValor(true);
  return TnValor(ArgTemValor(args, 1) && ArgData(args, 1) >= ultima.ComoData());
}

TnValor RetornaDataHoraLcto(const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(TnDataHora::Agora()); }

TnValor RetornaCodigoUsuario(const TnArgumentosExpressao&, ITnLinhaExpressao& linha) {
  const TnContextoHost* contexto = linha.ContextoHost();
  return TnValor(std::int16_t{static_cast<std::int16_t>(contexto ? contexto->CodigoUsuario() : PegarCodigoUsuario())});
}

const std::pair<const char*, TnValor (*)(const TnArgumentosExpressao&, ITnLinhaExpressao&)> kFuncoes[] = {
    {"BUSCASEQUENCIAHISTORICOEVENTO", BuscaSequenciaHistoricoEvento},
    {"PEGARDESCREVENTO", PegarDescrEvento},
    {"PEGARTIPOEVENTO", PegarTipoEvento},
    {"VALIDAULTIMOEVENTO", ValidaUltimoEvento},
    {"RETORNADATAHORALCTO", RetornaDataHoraLcto},
    {"RETORNACODIGOUSUARIO", RetornaCodigoUsuario}};

}  // namespace

void RegistrarFuncoesEventoHistorico() {
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().RegisterFunction(nome, funcao);
}

void DesregistrarFuncoesEventoHistorico() {
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().UnregisterFunction(nome);
}

// ---------------------------------------------------------------- shared rules

bool LeiauteComIncidenciaPisPasep() {
  return TneSocialUtil::ConferirVersaoLeiaute(PegarEmpresaAtiva(), kLeiautePisPasep);
}

// ---------------------------------------------------------------- life cycle

// What follows the pay item typed is read again when another one is typed.
// The stamps of a version are not an import's to give.
void TnRuvDMEventoHistorico::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  for (const char* campo : kCamposDoEvento) GetDefinicao(campo).SetForcarValor(true);
  GetDefinicao("DATAHORALCTO").SetNaoImportar(true);
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
  // A layout that does not report the PIS/PASEP incidence keeps it at "00".
  if (!LeiauteComIncidenciaPisPasep()) {
    TnFieldDefinicao& pis = GetDefinicao(kCampoPisPasep);
    pis.SetExpressao(TnSlotExpressao::Enabled, {});
    pis.SetExpressao(TnSlotExpressao::Valor, "'00'");
    pis.SetForcarValor(true);
    pis.SetEnabled(false);
    pis.SetVisible(false);
  }
}

// Versions are added and corrected, never deleted one by one.
void TnRuvDMEventoHistorico::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
}

void TnRuvDMEventoHistorico::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  if (Sincronizando()) return;
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("EVENTOMOTIVOALTERACAO").DefinirValor(TnValor(kMotivoAlteracaoLegal));
  ds.FieldByName("ALTERACAOESOCIAL").DefinirValor(TnValor(kAlteracaoESocialInclusao));
}

// A person correcting a version revises its rule and rectifies what was
// reported; the registry's routine sets its own marks afterwards.
void TnRuvDMEventoHistorico::nClientDataSetAfterEdit() {
  TnDMClientDataSet::nClientDataSetAfterEdit();
  if (Sincronizando()) return;
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("EVENTOMOTIVOALTERACAO").DefinirValor(TnValor(kMotivoRevisaoRegra));
  ds.FieldByName("ALTERACAOESOCIAL").DefinirValor(TnValor(kAlteracaoESocialRetificacao));
}

// ---------------------------------------------------------------- checks

bool TnRuvDMEventoHistorico::InsercaoDaPessoa() const {
  return !DirigidoPorProcesso() && nClientDataSet().State() == TnDataSetState::dsInsert;
}

// Before the required fields are checked: without the pay item, the
// sequence, description and kind it gives are missing too.
void TnRuvDMEventoHistorico::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  if (InsercaoDaPessoa() && nClientDataSet().FieldByName("CODIGOEVENTO").EhNulo())
    throw std::runtime_error(kMsgCodigoEventoVazio);
}

void TnRuvDMEventoHistorico::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (InsercaoDaPessoa()) ChecarNovaVigencia();
  ChecarIncidenciaCP15e16();
}

// A person's new version starts after every version the item has.
void TnRuvDMEventoHistorico::ChecarNovaVigencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  const TnValor ultima = UltimaDataInicial(Contexto().Conexao(), ds.FieldByName("CODIGOEVENTO").Valor());
  if (!ultima.EhNulo() && ultima.ComoData() >= inicio.ComoData()) throw std::runtime_error(kMsgDataInicialNaoPosterior);
}

// The pay item's own rule, on the version's nature (none admits neither).
void TnRuvDMEventoHistorico::ChecarIncidenciaCP15e16() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& incidencia = ds.FieldByName("INCIDESOCIALCP");
  const TnField& natureza = ds.FieldByName("CODIGOEVENTOESOCIAL");
  if (incidencia.EhNulo()) return;
  payroll::ChecarIncidenciaCP15e16(incidencia.ComoInteger(), natureza.EhNulo() ? 0 : natureza.ComoInteger());
}

// ---------------------------------------------------------------- saving

// In the row's own write: a failed copy fails the version with it.
void TnRuvDMEventoHistorico::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete || DirigidoPorProcesso()) return;
  CopiarParaEvento(delta);
}

// Only the item's latest version speaks for it: correcting an older one
// leaves the pay item as it is.
void TnRuvDMEventoHistorico::CopiarParaEvento(const TnDelta& delta) {
  TnDMConexao& conexao = Contexto().Conexao();
  const TnValor evento = PegarValorDelta(delta, "CODIGOEVENTO");
  const TnValor inicio = PegarValorDelta(delta, "DATAINICIAL");
  const TnValor ultima = UltimaDataInicial(conexao, evento);
  if (ultima.EhNulo() || ultima.ComoData() != inicio.ComoData()) return;
  const TnValor maiorSequencia =
      PegarValorCampo(conexao, "EVENTOHISTORICO", "MAX(SEQUENCIA)", "CODIGOEVENTO = :CODIGOEVENTO AND DATAINICIAL = :D",
                      {{"CODIGOEVENTO", evento}, {"D", inicio}});
  if (maiorSequencia.ComoInteger() != PegarValorDelta(delta, "SEQUENCIA").ComoInteger()) return;

  TnParametros valores{{"CODIGOEVENTO", evento}};
  const auto copiar = [&](const char* campo) {
    const TnValor valor = PegarValorDelta(delta, campo);
    if (valor.EhNulo())
      valores.Nulo(campo, delta.DataSet().FieldByName(campo).DataType());
    else
      valores.Adicionar(campo, valor);
  };
  for (const char* campo : kCamposCopiados) copiar(campo);
  const bool comPis = LeiauteComIncidenciaPisPasep();
  if (comPis) copiar(kCampoPisPasep);
  if (ExecutarSQLDireto(conexao, comPis ? kTextoCopiarParaEvento : kTextoCopiarParaEventoSemPis, valores) != 1)
    throw std::runtime_error("Evento " + evento.ComoString() + " não encontrado para receber o histórico.");
  GravarVersaoEvento(conexao);
  // An open pay-item screen shows the copied values once they are saved.
  conexao.AoConfirmar([] { AtualizarDM(kClasseEvento); });
}

void TnRuvDCEventoHistorico::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  if (!LeiauteComIncidenciaPisPasep()) GetDefinicao(kCampoPisPasep).SetVisible(false);
  // The list reads the mark as whether the version changed eSocial data.
  TnFieldDefinicao& alteracao = GetDefinicao("ALTERACAOESOCIAL");
  alteracao.TrocarNomesValores("Sim=1;Não=0");
  alteracao.SetMensagemValorInvalido("Alteração eSocial inválido!");
}

}  // namespace corvane

namespace nRuvDMEventoHistorico_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarFuncoesEventoHistorico, .aoFinalizar = corvane::DesregistrarFuncoesEventoHistorico},
    fw::Classe<corvane::TnRuvDMEventoHistorico>(corvane::kFatosEventoHistorico),
    fw::Classe<corvane::TnRuvDCEventoHistorico>(corvane::kFatosConsultaEventoHistorico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoHistorico_U
