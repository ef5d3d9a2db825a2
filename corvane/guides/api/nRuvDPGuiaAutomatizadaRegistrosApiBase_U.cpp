/*
 * Carries the run that the send, poll and portal-update processes share: when to start, which rows
 * to load, how to filter them per route and which strategy a route gets. Executar checks the
 * dataset and starts ExecutaIntegracaoAPI at once or after the process's transaction. The derived
 * class then loads one status with CarregarDataSetAux and goes through its routes on the same
 * working dataset, whose filter changes from route to route. The free functions build the filter
 * texts and choose the strategy.
 */
#include "nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/guides/api/nRuvIntegraContador_U.h"
#include "corvane/guides/api/nRuvTipoIntegracaoDCTFWeb_U.h"
#include "corvane/guides/api/nRuvTipoIntegracaoFGTSDigital_U.h"
#include "corvane/webservices/rest/nRuvTokenGuiaAutomatizada_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosGuiaAutomatizadaRegistrosApiBase{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                                               .caption = kCaptionGuiasAutomatizadas};

std::string TextoFiltroGuia(const char* texto) { return ValorParaFiltro(TnValor(std::string(texto))); }

}  // namespace

// The brackets keep the alternatives together when callers tie on more conditions with AND. Route
// 2 gives "(TIPOENVIOAPI IS NULL OR TIPOENVIOAPI = 2 OR TIPOENVIOAPI = 0)".
std::string FiltroRotaOuNenhumaGuia(int rota) {
  return "(TIPOENVIOAPI IS NULL OR TIPOENVIOAPI = " + std::to_string(rota) + " OR TIPOENVIOAPI = 0)";
}

// A company that does not process EFD-Reinf here has no closing and passes.
std::string FiltroFechamentoReinfGuia() {
  // Only the two named texts hold a row back; an empty field or another value, such as "Sim",
  // passes.
  return "(ENVIOU2099 IS NULL OR (ENVIOU2099 <> " + TextoFiltroGuia("Não") + " AND ENVIOU2099 <> " +
         TextoFiltroGuia("Pendente") + "))";
}

// The day goes in as ISO text: sending by route 3 on 10 April 2025 gives "DIAINICIOCONSULTA <=
// '2025-04-10' AND TIPOAPURACAO IN (42, 43)".
std::string FiltroRotaGuia(TnProcessoApiGuia processo, int rota, const TnData& hoje) {
  const std::string liberada = "DIAINICIOCONSULTA <= " + ValorParaFiltro(TnValor(hoje.ParaTextoISO()));
  const std::string fgts = "TIPOAPURACAO IN (42, 43)";
  switch (processo) {
    case TnProcessoApiGuia::Envio:
      if (rota == kTipoEnvioApiAutomatizacoes) return liberada + " AND " + fgts;
      if (rota == kTipoEnvioApiGuias || rota == kTipoEnvioApiIntegraContador) {
        std::string f = "ENVIOU1299 = " + TextoFiltroGuia("Sim") + " AND " + FiltroFechamentoReinfGuia();
        if (rota == kTipoEnvioApiGuias) f += " AND TRANSDCTFWEB = " + TextoFiltroGuia("Sim");
        f += " AND " + liberada + " AND TIPOAPURACAO IN (40, 41) AND " + FiltroRotaOuNenhumaGuia(rota);
        // The clause is appended with no AND in between, so ClausulaRotaGuia has to bring its own.
        return f + ClausulaRotaGuia(rota, TValidaUsaIntegraContador("CODIGOEMPRESA", 0));
      }
      break;
    case TnProcessoApiGuia::Consulta:
      return FiltroRotaOuNenhumaGuia(rota) + ClausulaRotaGuia(rota, TValidaUsaIntegraContador("CODIGOEMPRESA", 0));
    case TnProcessoApiGuia::AtualizacaoKiv:
      if (rota == kTipoEnvioApiIntegraContador)
        return "TIPOENVIOAPI = 2 AND OBSERVACAO LIKE " + TextoFiltroGuia("%EnviandoParaKiv%") +
               ClausulaRotaGuia(rota, TValidaUsaIntegraContador("CODIGOEMPRESA", 0));
      // Unlike route 2 above, this one goes by observation and apuração and does not look at
      // TIPOENVIOAPI.
      if (rota == kTipoEnvioApiAutomatizacoes)
        return "OBSERVACAO LIKE " + TextoFiltroGuia("%Enviando para o Kiv%") + " AND " + fgts;
      break;
  }
  // The breaks above end here, as with AtualizacaoKiv for route 1. Throwing keeps such a route
  // from running on unfiltered rows.
  throw std::invalid_argument("Rota de transmissão sem filtro: " + std::to_string(rota));
}

TnIntegracaoGuia EstrategiaDaRotaGuia(int rota) {
  switch (rota) {
    case kTipoEnvioApiIntegraContador:
      return TnIntegracaoIntegraContador::New();
    case kTipoEnvioApiGuias:
      return TnRuvTipoIntegracaoGuiaAutomatizada::New<TnRuvTipoIntegracaoDCTFWeb>();
    case kTipoEnvioApiAutomatizacoes:
      return TnRuvTipoIntegracaoGuiaAutomatizada::New<TnRuvTipoIntegracaoFGTSDigital>();
    default:
      // An unknown route gives null just as route 2 may, so callers test the result before they
      // use it.
      return nullptr;
  }
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::DataModuleCreate() {
  // nClientDataSet() dereferences this pointer, so the dataset is made before anything else in the
  // life of the process.
  FClientDataSet = CriarDataSetListaGuia();
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(EhExecutorVorn());
}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::DataModuleDestroy() {
  TnRuvSingletonTokenGuiaAutomatizada::Release();
  FClientDataSetAux.reset();
  TnDMPowerParam::DataModuleDestroy();
}

TnRuvDPGuiaAutomatizadaRegistrosApiBase& TnRuvDPGuiaAutomatizadaRegistrosApiBase::ConfigurarDataset(
    const TnClientDataSet& ADataSet) {
  ConfigurarDataSetBase(ADataSet);
  return *this;
}

// Takes over only the field definitions, not the rows. A field gets the dictionary's label when
// there is an entry for it with one.
void TnRuvDPGuiaAutomatizadaRegistrosApiBase::ConfigurarDataSetBase(const TnClientDataSet& ADataSet) {
  auto ds = std::make_unique<TnClientDataSet>();
  const auto dicionario = TnDicionario::Instancia();
  for (const TnCampoDef& def : ADataSet.DefinicoesCampos()) {
    TnField& campo = ds->AdicionarCampo(def.nome, def.tipo, def.kind);
    if (const TnEntradaDef* entrada = dicionario ? dicionario->EncontrarEntrada(def.nome) : nullptr)
      if (!entrada->label.empty()) campo.DisplayLabel = entrada->label;
  }
  // With no fields there is nothing to create, and Executar later refuses the run because
  // FieldCount is 0.
  if (ds->FieldCount() > 0) ds->CreateDataSet();
  FClientDataSet = std::move(ds);
  // The working dataset still has the old fields; dropping it makes ClientDataSetAux build a new
  // one. References taken from it earlier end here.
  FClientDataSetAux.reset();
}

TnClientDataSet& TnRuvDPGuiaAutomatizadaRegistrosApiBase::ClientDataSetAux() {
  if (!FClientDataSetAux) {
    FClientDataSetAux = std::make_unique<TnClientDataSet>();
    for (const TnCampoDef& def : FClientDataSet->DefinicoesCampos())
      FClientDataSetAux->AdicionarCampo(def.nome, def.tipo, def.kind);
    FClientDataSetAux->CreateDataSet();
  }
  return *FClientDataSetAux;
}

// ---------------------------------------------------------------- run

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::Executar() {
  TnDMPowerParam::Executar();
  // Checked ahead of the transaction test, so a dataset without fields fails in Executar itself
  // and not after the transaction has ended.
  if (FClientDataSet->FieldCount() == 0) throw std::runtime_error(kMsgAtribuaDatasetGuias);
  // Inside the process's transaction the rows' own transactions would join
  // it: the work waits for its end.
  if (Contexto().Conexao().InTransaction(1)) {
    FIntegracaoPendente = true;
    return;
  }
  ExecutarIntegracao();
}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!FIntegracaoPendente) return;
  // Reset first, so that a failing integration is not started again by the next call.
  FIntegracaoPendente = false;
  ExecutarIntegracao();
}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::ExecutarIntegracao() {
  // The scope object is released when this method ends, also when the work throws.
  TnEscopoControleMensagem escopo(Mensagens());
  ExecutaIntegracaoAPI();
}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::ExecutaIntegracaoAPI() {
  throw std::runtime_error(
      "As guias automatizadas são enviadas, consultadas e atualizadas pelos seus próprios processos: "
      "TnRuvDPGuiaAutomatizadaEnviarRegistrosApi, TnRuvDPGuiaAutomatizadaBuscarRetornoApi e "
      "TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi.");
}

// Does nothing, so a derived class that uses ExecutarPorRota must override it, or each route would
// get all the rows of the status.
void TnRuvDPGuiaAutomatizadaRegistrosApiBase::FiltrarRegistrosAPI(int) {}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::FiltrarRota(TnProcessoApiGuia processo, int rota) {
  TnClientDataSet& aux = ClientDataSetAux();
  // The filter is off while its text changes, and the new text replaces the old one, so each route
  // starts from all the loaded rows.
  aux.SetFiltered(false);
  aux.SetFilter(FiltroRotaGuia(processo, rota, TnData::Hoje()));
  aux.SetFiltered(true);
  aux.First();
}

int TnRuvDPGuiaAutomatizadaRegistrosApiBase::CarregarDataSetAux(TnStatusGuiaAutomatizada AStatus) {
  TnClientDataSet& aux = ClientDataSetAux();
  // A filter left by an earlier route would otherwise still be in force while the new rows are
  // loaded and counted.
  aux.SetFiltered(false);
  TnDM& dm = CriarDM("TnRuvDPControllerControleTransmissao");
  // Destroys the loader on each way out, including the throw just below and a failing load.
  struct TnLiberar {
    TnDM* dm;
    ~TnLiberar() { DestruirDM(dm); }
  } liberar{&dm};
  auto* carregador = dynamic_cast<TnRuvDPControllerControleTransmissao*>(&dm);
  if (!carregador) throw std::logic_error("TnRuvDPControllerControleTransmissao não é o carregador da lista de guias.");
  carregador->SetDataSet(&aux);
  carregador->SetControlValues("pStatus", std::to_string(TnStatusGuiaAutomatizadaEnum::EnumToValue(AStatus)));
  carregador->Executar();
  // The dataset belongs to this process and outlives the loader, which lets go of it before it is
  // destroyed.
  carregador->SetDataSet(nullptr);
  return aux.RecordCount();
}

void TnRuvDPGuiaAutomatizadaRegistrosApiBase::ExecutarPorRota(
    TnStatusGuiaAutomatizada status, std::initializer_list<int> rotas,
    const std::function<void(int, TnClientDataSet&)>& operacao) {
  if (CarregarDataSetAux(status) <= 0) return;
  for (int rota : rotas) {
    FiltrarRegistrosAPI(rota);
    TnClientDataSet& aux = ClientDataSetAux();
    // IsEmpty speaks of the filtered view here: with five rows loaded and none for this route, the
    // route is skipped and the loop goes on.
    if (aux.IsEmpty()) continue;
    aux.First();
    operacao(rota, aux);
  }
}

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGuiaAutomatizadaRegistrosApiBase>(
                                           corvane::kFatosGuiaAutomatizadaRegistrosApiBase));
}  // namespace
// Supplies the Inicializar and Finalizar that the header declares for this unit.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U
