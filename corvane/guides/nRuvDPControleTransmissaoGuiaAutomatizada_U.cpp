/*
 * Runs a screen over a grid of guide rows. A refresh has a loader created by class name fill the
 * grid from the search values, recounts the status cards and enables the actions that suit the
 * status asked for. Row actions arrive by name, narrow the grid with a filter, hand the remaining
 * rows to a process, a route strategy or an SQL statement, and end in another refresh. The grid
 * dataset is the shared state: filter, current record and tick column carry the selection from
 * step to step, so each step sets the filter it needs. Card totals come back through the observer
 * call AtualizarCards, which needs the cards added beforehand.
 */
#include "nRuvDPControleTransmissaoGuiaAutomatizada_U.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaConcluidaIntervencao_U.h"
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"
#include "corvane/guides/api/nRuvIntegraContador_U.h"
#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "corvane/webservices/rest/nRuvTokenGuiaAutomatizada_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nFrmDlgScrollBox_U.h"

namespace corvane {

using namespace fw;
using namespace report;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- class facts

constexpr const char* kClasseControle = "TnRuvDPControleTransmissaoGuiaAutomatizada";
constexpr TnFatosClasse kFatosControleTransmissao{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                                  .caption = kCaptionGuiasAutomatizadas,
                                                  .tipoObjeto = kTipoClasseFormulario,
                                                  .areaTrabalho = "TnRuvDPAreaTrabalhoGuiasAutomatizadas"};

// The carrier, the closing process and the requests screen are named by text, so the dynamic_cast
// checks after creation are what catch a wrong registration of the first two.
constexpr const char* kClasseCarregador = "TnRuvDPControllerControleTransmissao";
constexpr const char* kClasseConcluidaIntervencao = "TnRuvDPGuiaAutomatizadaConcluidaIntervencao";
constexpr const char* kClasseSolicitacoesNaoGerados = "TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio";
constexpr const char* kCaptionSolicitacoesNaoGerados = "Solicitações não Gerados do FGTS Rescisório";
constexpr const char* kWidgetBuscaRapida = "BuscaRapida";

// The status the cards and the filter name, as stored.
int ValorStatus(TnStatusGuiaAutomatizada s) { return TnStatusGuiaAutomatizadaEnum::EnumToValue(s); }

// The statuses of the status cards (CartoesStatusConsulta), in their order:
// the fourth counts Concluído com Intervenção too.
constexpr TnStatusGuiaAutomatizada kStatusCartoes[] = {
    TnStatusGuiaAutomatizada::sAgendado, TnStatusGuiaAutomatizada::sProcessando,
    TnStatusGuiaAutomatizada::sVerificar, TnStatusGuiaAutomatizada::sConcluido};

// The badge colours of the statuses (BGR): grey, gold, red, green, green.
const std::map<std::string, int> kCoresStatus = {{"0", 0x808080}, {"1", 250338}, {"2", 0x0000C0}, {"3", 0x008000},
                                                 {"4", 0x008000}};

// The grid's columns, in order: the tick, the list's shown fields with their
// captions and formats, then its hidden fields.
struct TnColunaControle {
  // Also the field's name in the dataset of CriarDataSetListaGuia, from which AntesConfigurar
  // takes its type; both must know the name.
  const char* nome;
  const char* legenda;  // nullptr: hidden
  // Copied to DisplayFormat; it is empty except for the three money columns.
  const char* formato = "";
};
// The columns without a caption are still needed: ReprocessarConsulta reads CODIGOAPI and
// TIPOENVIOAPI, and BuscaRapidaSetTexto reads CODIGOFUNCCONTR and DESCRICAOFUNCRESCISORIO.
// Dropping one from here removes it from the grid dataset and breaks those reads.
constexpr TnColunaControle kColunas[] = {
    {"STATUS", "Status"},
    {"CODIGOEMPRESA", "Código Empresa"},
    {"NOMEESTAB", "Razão Social"},
    {"COMPET", "Competência"},
    {"TIPOGUIA", "Tipo Guia"},
    {"TIPOAPURACAO", "Tipo Apuração"},
    {"ENVIOU1299", "Enviou S-1299"},
    {"ENVIOU2099", "Enviou R-2099"},
    {"ENVIOU4099", "Enviou R-4099"},
    {"TRANSDCTFWEB", "Processou TransDCTFWeb"},
    {"DIAINICIOCONSULTA", "Dia Início Consulta"},
    {"VALORAPURACAOTAVIREL", "Valor Apuração Tavirel", "#0.00"},
    {"VALORGUIA", "Valor Guia", "#0.00"},
    {"DIFERENCAAPURACAO", "Diferença Apuração", "#0.00"},
    {"DATAHORAOBSERVACAO", "Data/Hora Observação"},
    {"OBSERVACAO", "Observação"},
    {"PROCESSAREINF", nullptr},
    {"ARREDONDAMENTO", nullptr},
    {"ENVIOAUTOVANTA", nullptr},
    {"TIPOENVIOVANTA", nullptr},
    {"CODIGOCONFIGORIGEM", nullptr},
    {"CODIGOAPI", nullptr},
    {"PROCURADORPESSOAJURIDICA", nullptr},
    {"INSCRICAOFEDERALCERTIFICADO", nullptr},
    {"TIPOENVIOAPI", nullptr},
    {"CODIGOFUNCCONTR", nullptr},
    {"SEQRESCISAO", nullptr},
    {"DESCRICAOFUNCRESCISORIO", nullptr},
    {"CPFFUNC", nullptr},
    {"COMPETENCIACOMPLETA", nullptr},
    {"ETAPAENVIO", nullptr},
    {"CODIGOAPICONSULTA", nullptr},
    {"TIPOINSCR", nullptr},
};

// Pairs of caption and stored code, parsed in AntesConfigurar. The same codes steer the routes: 40
// and 41 go through the DCTFWeb filters, 42 and 43 through the FGTS Digital pass.
constexpr const char* kTiposApuracao =
    "DCTFWeb - Mensal=40;DCTFWeb - Anual (13º  Salário)=41;FGTS Digital - Mensal=42;FGTS Digital - Rescisório=43";

// The status actions and the statuses that show them.
struct TnVisibilidadeAcao {
  const char* acao;
  // The list's backing array lives as long as kVisibilidade itself, because the table is
  // brace-initialized at namespace scope.
  std::initializer_list<int> status;
};
// An action absent from this table is left alone by AtualizarVisibilidadeAcoes, whatever the
// status; that holds for sending and updating records and for the cloud close.
const TnVisibilidadeAcao kVisibilidade[] = {
    {"ActAgilizarEnvio", {0}},
    {"ActReprocessarConsulta", {2, 3}},
    {"ActBaixarGuia", {2, 3}},
    {"ActConcluirComIntervencao", {0, 2}},
    {"ActEnviarDadosKIV", {2}},
};

struct TnDefAcao {
  const char* nome;
  const char* caption;
  bool oculta;
};
// DepoisConfigurar binds each name to ExecutarAcao, which throws out_of_range for a name it does
// not know, so a new entry here needs a branch there. The hidden entries are also left out of the
// row actions in AcoesDaLinha.
constexpr TnDefAcao kAcoes[] = {
    {"ActEnviarRegistroAPI", "Enviar Registros", false},
    {"ActAtualizarRegistroAPI", "Atualizar Registros", false},
    {"ActEnviarDadosKIV", "Atualizar Dados KIV", false},
    {"ActAgilizarEnvio", "Agilizar Envio", false},
    {"ActReprocessarConsulta", "Reprocessar Consulta", false},
    {"ActBaixarGuia", "Baixar Guias", false},
    {"ActConcluirComIntervencao", "Transferir para Concluídos com Intervenção", false},
    {"ActConcluirComIntervencaoCloud", "Transferir para Concluídos com Intervenção Cloud", false},
    {"nActSolicitacoesNaoGeradosFGTSRescisorio", kCaptionSolicitacoesNaoGerados, false},
    {"ActFiltroAgendados", "Agendados", true},
    {"ActFiltroProcessando", "Processando", true},
    {"ActFiltroVerificar", "Verificar", true},
    {"ActFiltroSucesso", "Concluído", true},
    {"ActBuscaRapida", "Busca Rápida", true},
};

std::string Literal(const char* texto) { return ValorParaFiltro(TnValor(std::string(texto))); }

// A DCTFWeb row ready to go: the S-1299 sent and the R-2099 closing neither
// missing nor pending. The two DCTFWeb routes take DCTFWeb apurações only.
std::string FiltroDCTFWebPronta() {
  // Starts with " AND " because FiltrarSelecionados appends the text directly to "SELECIONADO =
  // 1".
  return " AND ENVIOU1299 = " + Literal("Sim") + " AND " + FiltroFechamentoReinfGuia() +
         " AND TIPOAPURACAO IN (40, 41)";
}


}  // namespace

std::string MsgLimiteGuiasDownload() {
  return "O limite máximo de seleção é de " + std::to_string(kMaximoGuiasDownload) + " guias para download.";
}

// For 5 March 2024, 14:07:09.045 and the number 812 the result is "20240305140709045_812". The
// milliseconds are the remainder of the day's milliseconds by 1000, padded to three digits so that
// the names sort by time.
std::string NomePastaTrabalhoGuias(const TnDataHora& agora, int aleatorio) {
  const TnData d = agora.Data();
  // A four-digit year gives 17 characters and the terminator, well inside the buffer.
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d%02d%02d%02d%03d", d.Ano(), d.Mes(), d.Dia(), agora.Hora(),
                agora.Minuto(), agora.Segundo(), agora.MilissegundosDoDia() % 1000);
  return std::string(texto) + "_" + std::to_string(aleatorio);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPControleTransmissaoGuiaAutomatizada::DataModuleCreate() {
  // The cards and the alert come first: AtualizarCards and BuscaRapidaSetTexto only set values by
  // name on entries that were added here.
  for (TnCartao& c : CartoesStatusConsulta()) cartoes_.AdicionarCartao(std::move(c));
  cartoes_.AdicionarAlerta({.nome = kWidgetBuscaRapida, .texto = "", .titulo = "Alterações no Sistema"});
  cartoes_.DefinirTextoAlerta(kWidgetBuscaRapida, "", false);
  std::map<std::string, std::string> nomes;
  const auto valores = TnStatusGuiaAutomatizadaEnum::ListaValores();
  const auto textos = TnStatusGuiaAutomatizadaEnum::ListaNomes();
  // Pairs the two lists by position, so they must run in the same order. The keys are the stored
  // numbers as text, the same form of key that kCoresStatus uses.
  for (std::size_t i = 0; i < valores.size(); ++i) nomes[std::to_string(valores[i])] = textos[i];
  cartoes_.AdicionarColunaBadge(
      {.campo = "STATUS", .cores = kCoresStatus, .textos = nomes, .entrada = "STATUSLISTAGUIAAUTOM"});
  cartoes_.ZerarValores();
  // Atualizar and ContarCards dereference this pointer without a check, so it must be set before
  // either of them runs and stay set until DataModuleDestroy.
  FControllerCards = std::make_unique<TnRuvControllerCards>();
  // The controller goes with the screen: the observer is not owned.
  FControllerCards->AdicionarObserver(std::shared_ptr<IObserver>(std::shared_ptr<void>(), this));
  FControllerCards->Executar();
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

// The controller holds a plain, non-owning pointer to this screen, so it is dropped while the
// screen is still whole, before the base class tears down its part.
void TnRuvDPControleTransmissaoGuiaAutomatizada::DataModuleDestroy() {
  TnRuvSingletonTokenGuiaAutomatizada::Release();
  FControllerCards.reset();
  TnDMPowerParamcxGrid::DataModuleDestroy();
}

// The quick search ("Busca Rápida Guias Automatizadas").
void TnRuvDPControleTransmissaoGuiaAutomatizada::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Busca Rápida Guias Automatizadas");
  p.AddItem("CodigoEmpresa", "Empresa", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos das Empresas");
  p.AddItem("pCompetInicial", "Competência Inicial", {TnTipoCampo::Date}, TnControleParam::MesAno);
  p.AddItem("pCompetFinal", "Competência Final", {TnTipoCampo::Date}, TnControleParam::MesAno);
  p.AddItem("pCodigoConfigOrigem", "Configuração", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  // The values are the stored statuses except 5, which stands for no single status. The default of
  // 0 matches what DepoisConfigurar sets before the first refresh.
  p.AddItem("pStatus", "Status", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Agendado=0;Processando=1;Verificar=2;Concluído=3;Todos=5")
      .SetValorPadrao("0");
  p.AddItemEntrada("CodigoFuncContr", "Contrato", "CODIGOFUNCCONTR");
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGrade, "Controle Transmissão Guia Automatizada");
  ds.AdicionarCampo("SELECIONADO", {TnTipoCampo::SmallInt}).DisplayLabel = " ";
  // This dataset serves only as a model: each grid column copies the type of its namesake, so the
  // grid's types follow the list's definition instead of being repeated in kColunas.
  const auto lista = CriarDataSetListaGuia();
  for (const TnColunaControle& c : kColunas) {
    const TnField& origem = lista->FieldByName(c.nome);
    TnField& campo = ds.AdicionarCampo(c.nome, origem.Tipo());
    if (c.legenda) campo.DisplayLabel = c.legenda;
    campo.DisplayFormat = c.formato;
  }
  const TnNomesValores apuracoes = TnNomesValores::Ler(kTiposApuracao);
  // Changes the shown text only, so filters such as TIPOAPURACAO IN (40, 41) still compare the
  // code. A stored 42 reads "FGTS Digital - Mensal"; a code outside the table keeps the text it
  // came with, and a null is left alone. The parsed table is captured by value because the handler
  // outlives this method.
  ds.FieldByName("TIPOAPURACAO").OnGetText += [apuracoes](const TnField& f, std::string& texto, bool) {
    if (f.EhNulo()) return;
    for (const TnNomeValor& item : apuracoes.Itens())
      if (item.valor == f.ComoString()) texto = item.legenda;
  };
  // Comes after the columns and the text handler are in place, since the dataset is created from
  // the fields defined so far.
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  ConfigurarSelecionador(kGrade, "SELECIONADO");
  // The tick is the one cell a person may change; FiltrarSelecionados reads it back to find the
  // rows of an action.
  SomenteLeituraExceto(kGrade, {"SELECIONADO"});
  for (const TnColunaControle& c : kColunas)
    if (!c.legenda) DefinirVisivel(kGrade, c.nome, false);
  DefinirLargura(kGrade, "OBSERVACAO", 500);
  // Rows come from the loader alone, so the grid neither adds nor removes any by hand.
  PermitirIncluirLinhas(kGrade, false);
  PermitirExcluirLinhas(kGrade, false);
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  // The name is copied into a string held by the callback, which then reaches the same dispatcher
  // that any other caller of ExecutarAcao uses.
  for (const TnDefAcao& a : kAcoes)
    AddFerramenta({.nome = a.nome, .caption = a.caption, .oculta = a.oculta},
                  [this, nome = std::string(a.nome)] { ExecutarAcao(nome); });
  // The status table does not list this action, so a refresh does not turn it on again.
  if (!EhCloud()) SetFerramentaHabilitada("ActConcluirComIntervencaoCloud", false);
  AdicionarAcoesEhCloud();
  // Must precede Atualizar: the loader takes its status from this parameter, and
  // AtualizarVisibilidadeAcoes does nothing while it is empty.
  SetControlValues("pStatus", std::to_string(ValorStatus(TnStatusGuiaAutomatizada::sAgendado)));
  Atualizar();
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Atualizar();
  AdicionarAcoesEhCloud();
}

// ---------------------------------------------------------------- refresh

void TnRuvDPControleTransmissaoGuiaAutomatizada::Atualizar() {
  TnClientDataSet& ds = Grade();
  // An action may have left the grid narrowed to ticked rows; the loader has to work on the whole
  // dataset.
  ds.SetFiltered(false);
  // While this is false FocarLinha stops after the base call, so rows moving during the load
  // neither reposition the record nor rewrite the alert.
  rolagemLigada_ = false;
  // Restores the flag on every way out, exceptions included. Being declared before the loader's
  // guard it is destroyed after it, so the loader is already gone when row handling resumes.
  struct TnReligar {
    bool& ligada;
    ~TnReligar() { ligada = true; }
  } religar{rolagemLigada_};
  TnDM& dm = CriarDM(kClasseCarregador);
  struct TnLiberar {
    TnDM* dm;
    ~TnLiberar() { DestruirDM(dm); }
  } liberar{&dm};
  // The loader is created by name and arrives as the base type; a mismatch throws here, and both
  // guards still run.
  auto* carregador = dynamic_cast<TnRuvDPControllerControleTransmissao*>(&dm);
  if (!carregador) throw std::logic_error("TnRuvDPControllerControleTransmissao não é o carregador da lista de guias.");
  // The loader writes straight into the grid's dataset, so it needs it before Executar and gives
  // it up again right after.
  carregador->SetDataSet(&ds);
  // Widens a chosen month to whole-month bounds: with March 2024 in both fields the start becomes
  // 1 March and the end 31 March. An empty field gives empty text, so the loader receives no date
  // for that bound.
  const auto data = [this](const char* alias, bool fim) -> std::string {
    const TnpqParamItem& item = Param(alias);
    if (item.EhNulo()) return {};
    const TnData d = item.AsDate();
    return (fim ? d.FimDoMes() : d.InicioDoMes()).ParaTextoBR();
  };
  carregador->SetControlValues("pStatus", GetControlValues("pStatus"));
  // The two sides name this parameter differently: CodigoEmpresa on the screen, pCodigoEmpresa in
  // the loader.
  carregador->SetControlValues("pCodigoEmpresa", GetControlValues("CodigoEmpresa"));
  carregador->SetControlValues("pCompetInicial", data("pCompetInicial", false));
  carregador->SetControlValues("pCompetFinal", data("pCompetFinal", true));
  carregador->SetControlValues("pCodigoConfigOrigem", GetControlValues("pCodigoConfigOrigem"));
  carregador->SetControlValues("CodigoFuncContr", GetControlValues("CodigoFuncContr"));
  carregador->Executar();
  carregador->SetDataSet(nullptr);
  // Runs after the load, so a loader failure leaves the previous card totals and action states as
  // they were.
  FControllerCards->Executar();
  AtualizarVisibilidadeAcoes();
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::AtualizarVisibilidadeAcoes() {
  const std::string texto(ApararEspacos(GetControlValues("pStatus")));
  // Without a status there is nothing to decide by, so the actions keep their current state.
  if (texto.empty()) return;
  const int status = Param("pStatus").AsInteger();
  for (const TnVisibilidadeAcao& v : kVisibilidade) {
    bool visivel = false;
    // With status 2, Agilizar Envio is turned off and the other four table entries on; with 1 or 5
    // no list matches and all five are turned off.
    for (const int s : v.status) visivel = visivel || s == status;
    SetFerramentaHabilitada(v.acao, visivel);
  }
}

// The observer's end of FControllerCards->Executar. The names must equal those of the cards from
// CartoesStatusConsulta; the completed total goes to the card named "Sucesso".
void TnRuvDPControleTransmissaoGuiaAutomatizada::AtualizarCards(const TValueCards& valores) {
  cartoes_.DefinirValor("Agendados", std::to_string(valores.AAgendados));
  cartoes_.DefinirValor("Processando", std::to_string(valores.AProcessando));
  cartoes_.DefinirValor("Verificar", std::to_string(valores.AVerificar));
  cartoes_.DefinirValor("Sucesso", std::to_string(valores.AConcluido));
}

std::string TnRuvDPControleTransmissaoGuiaAutomatizada::ContarCards(const std::string&) {
  nlohmann::json documento = nlohmann::json::object();
  try {
    // The new totals reach cartoes_ through AtualizarCards during this call, which is why the loop
    // below can read them from the cards.
    FControllerCards->Executar();
    for (const TnCartao& c : cartoes_.Cartoes()) documento[c.nome] = c.valor;
  } catch (const std::exception& e) {
    // Replaces the whole object, so a caller gets either the card totals or the single key Erro,
    // and no mixture of the two.
    documento = {{"Erro", e.what()}};
  }
  return documento.dump();
}

// The base class hears of each focus change, also while a refresh has the row handler off and for
// other grids.
void TnRuvDPControleTransmissaoGuiaAutomatizada::FocarLinha(std::string_view grade, int linha) {
  TnDMPowerParamcxGrid::FocarLinha(grade, linha);
  if (!rolagemLigada_ || grade != kGrade) return;
  Grade().SetRecNo(linha + 1);
  BuscaRapidaSetTexto();
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::BuscaRapidaSetTexto() {
  if (EhHttpExe()) return;
  TnClientDataSet& ds = Grade();
  std::string texto;
  // Only a row tied to a contract, with CODIGOFUNCCONTR above zero, has a text to show; an empty
  // grid or any other row yields empty text, which switches the alert off below.
  if (!ds.IsEmpty() && !ds.Eof() && InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) > 0)
    texto = ds.FieldByName("DESCRICAOFUNCRESCISORIO").ComoString();
  // Stepping through rows with the same text leaves the alert untouched.
  for (const TnAlerta& a : cartoes_.Alertas())
    if (a.nome == kWidgetBuscaRapida && a.texto == texto) return;
  cartoes_.DefinirTextoAlerta(kWidgetBuscaRapida, texto, !texto.empty());
}

// ---------------------------------------------------------------- cloud

// The cloud offers the form's actions beside each row; the desktop's close
// gives way to its cloud twin, offered for a row in Agendado or Verificar.
void TnRuvDPControleTransmissaoGuiaAutomatizada::AdicionarAcoesEhCloud() {}

std::vector<std::string> TnRuvDPControleTransmissaoGuiaAutomatizada::AcoesDaLinha(std::string_view grade, int linha) {
  if (!EhCloud() || grade != kGrade) return {};
  const TnClientDataSet& ds = Grade();
  // The line comes from the caller and may refer to a longer, earlier list, so a line outside the
  // rows gets no actions.
  if (linha < 0 || linha >= ds.RecordCount()) return {};
  std::vector<std::string> acoes;
  const std::vector<TnDescricaoFerramenta> ferramentas = Ferramentas();
  for (const TnDescricaoFerramenta& f : ferramentas)
    if (!f.oculta && f.nome != "ActConcluirComIntervencao" && f.nome != "ActConcluirComIntervencaoCloud")
      acoes.push_back(f.nome);
  // Reads the cell by line and column, leaving the current record where it is.
  const TnValor valor = ds.Valor(linha, ds.FieldByName("STATUS").Indice());
  // A null status becomes -1, which equals neither status below, so such a row is not offered the
  // cloud close.
  const int status = valor.EhNulo() ? -1 : valor.ComoInteger();
  if (status == ValorStatus(TnStatusGuiaAutomatizada::sAgendado) ||
      status == ValorStatus(TnStatusGuiaAutomatizada::sVerificar))
    acoes.push_back("ActConcluirComIntervencaoCloud");
  return acoes;
}

// ---------------------------------------------------------------- actions

void TnRuvDPControleTransmissaoGuiaAutomatizada::ExecutarAcao(std::string_view acao) {
  if (acao == "ActEnviarRegistroAPI")
    return NosSelecionados([this] { ExecutarProcessoApi("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi"); });
  if (acao == "ActAtualizarRegistroAPI")
    return NosSelecionados([this] { ExecutarProcessoApi("TnRuvDPGuiaAutomatizadaBuscarRetornoApi"); });
  if (acao == "ActEnviarDadosKIV")
    return NosSelecionados([this] { ExecutarProcessoApi("TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi"); });
  if (acao == "ActAgilizarEnvio") return NosSelecionados([this] { AgilizarEnvio(); });
  if (acao == "ActReprocessarConsulta") return NosSelecionados([this] { ReprocessarConsulta(); });
  if (acao == "ActBaixarGuia") return NosSelecionados([this] { BaixarGuias(); });
  if (acao == "ActConcluirComIntervencao") return NosSelecionados([this] { ConcluirComIntervencao(); });
  if (acao == "ActConcluirComIntervencaoCloud") return NosSelecionados([this] { ConcluirComIntervencaoCloud(); });
  if (acao == "nActSolicitacoesNaoGeradosFGTSRescisorio") return AbrirSolicitacoesNaoGerados();
  // Cards and kStatusCartoes are matched by index, so both must keep the same order and length.
  // The fourth card, for example, filters by Concluído.
  const std::vector<TnCartao> cartoes = CartoesStatusConsulta();
  for (std::size_t i = 0; i < cartoes.size(); ++i)
    if (acao == cartoes[i].acao) return FiltrarPorCartao(ValorStatus(kStatusCartoes[i]));
  if (acao == "ActBuscaRapida") return Atualizar();
  throw std::out_of_range("Ação inexistente: " + std::string(acao));
}

// A card click goes through the search parameter, so the search field, the list and the enabled
// actions stay in agreement.
void TnRuvDPControleTransmissaoGuiaAutomatizada::FiltrarPorCartao(int status) {
  SetControlValues("pStatus", std::to_string(status));
  Atualizar();
}

template <class F>
void TnRuvDPControleTransmissaoGuiaAutomatizada::NosSelecionados(F&& acao) {
  // The clean-up sits in a destructor so that it runs on return and on exception alike. It clears
  // the filter, enables the controls and then reloads. Nothing may escape it: throwing while
  // another exception is unwinding would end the program.
  struct TnAoFim {
    TnRuvDPControleTransmissaoGuiaAutomatizada& tela;
    ~TnAoFim() {
      try {
        FiltrarGrade(tela.Grade(), "");
        tela.Grade().EnableControls();
        tela.Atualizar();
      } catch (...) {  // the action's own failure is the one told
      }
    }
  } aoFim{*this};
  // Pairs with EnableControls in the guard, and keeps the face from following the filter changes
  // and record moves of the action.
  Grade().DisableControls();
  acao();
}

bool TnRuvDPControleTransmissaoGuiaAutomatizada::FiltrarSelecionados(const std::string& condicao) {
  // Builds the filter afresh from the tick, so consecutive passes replace one another's condition
  // instead of adding to it. The condition must begin with " AND ".
  FiltrarGrade(Grade(), "SELECIONADO = 1" + condicao);
  // The filter can leave the current record anywhere, so the caller is handed the first remaining
  // row.
  Grade().First();
  return !Grade().IsEmpty();
}

// The three guide processes over this grid's fields: each loads the rows of
// its own status and routes them.
void TnRuvDPControleTransmissaoGuiaAutomatizada::ExecutarProcessoApi(const char* classe) {
  // The process is to pick its own rows, so it receives the grid unfiltered.
  FiltrarGrade(Grade(), "");
  TnSubProcesso processo(classe);
  auto* api = dynamic_cast<TnRuvDPGuiaAutomatizadaRegistrosApiBase*>(&*processo);
  if (!api) throw std::logic_error(std::string(classe) + " não é um processo das guias automatizadas.");
  // The process works over this grid's fields, so the dataset has to be configured before
  // Processar.
  api->ConfigurarDataset(Grade());
  api->Processar();
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::AgilizarEnvio() {
  // Clears the counts of the previous run; a pass that finds no rows then reports 0 in
  // LinhasAgilizadas.
  agilizadas_.assign(3, 0);
  const std::string condicao = TValidaUsaIntegraContador("CODIGOEMPRESA", 1);
  bool enviou = false;
  // Does nothing for an empty selection. The row count is taken before sending and means rows
  // picked, not rows accepted. The index is the pass's place in agilizadas_.
  const auto passar = [&](int indice, const std::string& filtro, int rota) {
    if (!FiltrarSelecionados(filtro)) return;
    agilizadas_[indice] = Grade().RecordCount();
    enviou = true;
    if (TnIntegracaoGuia estrategia = EstrategiaDaRotaGuia(rota)) estrategia->SetDataSet(&Grade()).EnviarRegistro();
  };
  passar(0,
         FiltroDCTFWebPronta() + " AND " + FiltroRotaOuNenhumaGuia(kTipoEnvioApiIntegraContador) +
             ClausulaRotaGuia(kTipoEnvioApiIntegraContador, condicao),
         kTipoEnvioApiIntegraContador);
  passar(1,
         FiltroDCTFWebPronta() + " AND TRANSDCTFWEB = " + Literal("Sim") + " AND " +
             FiltroRotaOuNenhumaGuia(kTipoEnvioApiGuias) + ClausulaRotaGuia(kTipoEnvioApiGuias, condicao),
         kTipoEnvioApiGuias);
  // FGTS Digital rows are chosen by apuração alone; the closing conditions of the two DCTFWeb
  // passes do not apply to them.
  passar(2, " AND TIPOAPURACAO IN (42, 43)", kTipoEnvioApiAutomatizacoes);
  // Shown only when all three filters came back empty.
  if (!enviou) nMessageDlg(kMsgNenhumRegistroEnviar, TnTipoDialogo::Informacao, {"OK"});
}

// Back to Agendado with the observation cleared: a row with a service id by
// it and its route (the id given for both of the statement's ids, so that
// only the addressed rows move), any other by its key.
void TnRuvDPControleTransmissaoGuiaAutomatizada::ReprocessarConsulta() {
  if (!FiltrarSelecionados()) {
    nMessageDlg(kMsgNenhumRegistroSelecionadoGuia, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  TnClientDataSet& ds = Grade();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int status = InteiroOuZero(ds.FieldByName("STATUS"));
    // A ticked row in Agendado or Processando is passed over without a message, while the rest of
    // the selection goes on.
    if (status != ValorStatus(TnStatusGuiaAutomatizada::sVerificar) &&
        status != ValorStatus(TnStatusGuiaAutomatizada::sConcluido) &&
        status != ValorStatus(TnStatusGuiaAutomatizada::sConcluidoIntervencao))
      continue;
    // Besides the status and the observation, the guide value returns to 0.00 and the observation
    // time is set to now, so nothing of the earlier result remains in these columns.
    TnParametros p{{"STATUS", ValorStatus(TnStatusGuiaAutomatizada::sAgendado)},
                   {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
                   {"OBSERVACAO", std::string()},
                   {"VALORGUIA", TnDecimal::DeUnidades(0, 2)}};
    const int codigoApi = InteiroOuZero(ds.FieldByName("CODIGOAPI"));
    // An empty id counts as 0 and takes this branch: the row is then found by company, period,
    // guide type and apuração. The period is turned from its shown text back into a value first.
    if (codigoApi <= 0) {
      p.Adicionar("CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor())
          .Adicionar("COMPET", TnValor(CompetenciaDoTextoGuia(ds.FieldByName("COMPET").ComoString())))
          .Adicionar("TIPOGUIA", ds.FieldByName("TIPOGUIA").Valor())
          .Adicionar("TIPOAPURACAO", ds.FieldByName("TIPOAPURACAO").Valor());
      ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuiaSemCodAPI(),
                               p);
    } else {
      p.Adicionar("ID1", codigoApi)
          .Adicionar("ID2", codigoApi)
          .Adicionar("TIPOENVIOAPI", InteiroOuZero(ds.FieldByName("TIPOENVIOAPI")));
      ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia(), p);
    }
  }
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::BaixarGuias() {
  // Emptied before any early return, so ArquivoBaixado does not point at an earlier download's
  // zip.
  arquivoBaixado_.clear();
  if (!FiltrarSelecionados()) {
    nMessageDlg(kMsgNenhumRegistroSelecionadoDownload, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Checked before a folder is made or a service called: 20 ticked rows pass, 21 stop here.
  if (Grade().RecordCount() > kMaximoGuiasDownload) {
    nMessageDlg(MsgLimiteGuiasDownload(), TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Under the HTTP executor the temporary folder is used even if a download folder was set;
  // elsewhere the chosen folder wins.
  const fs::path destino = EhHttpExe() || !pastaDownload_ ? PastaTemporariaAtual() : *pastaDownload_;
  if (destino.empty()) {
    nMessageDlg(kMsgDiretorioNaoInformado, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Together with the milliseconds in the name, the random number keeps two downloads into the
  // same target from sharing a work folder.
  std::random_device semente;
  std::uniform_int_distribution<int> sorteio(0, 2147483646);
  const fs::path trabalho = destino / NomePastaTrabalhoGuias(TnDataHora::Agora(), sorteio(semente));
  // Set up before the folder is created, so a partly made one is removed too. The error_code form
  // of remove_all reports failure without throwing, as a destructor must.
  struct TnApagar {
    fs::path pasta;
    ~TnApagar() {
      std::error_code erro;
      fs::remove_all(pasta, erro);
    }
  } apagar{trabalho};
  fs::create_directories(trabalho);
  std::vector<std::string> erros;
  // The strategies write their files into the one work folder and add row failures to the shared
  // list, so a failed row listed there does not keep the next route from running.
  const auto baixar = [&](const std::string& filtro, int rota) {
    if (!FiltrarSelecionados(filtro)) return;
    if (TnIntegracaoGuia estrategia = EstrategiaDaRotaGuia(rota))
      estrategia->SetDataSet(&Grade()).SetarListaErros(&erros).BaixarGuia(trabalho.string());
  };
  baixar(" AND " + FiltroRotaOuNenhumaGuia(kTipoEnvioApiIntegraContador), kTipoEnvioApiIntegraContador);
  baixar(" AND " + FiltroRotaOuNenhumaGuia(kTipoEnvioApiGuias), kTipoEnvioApiGuias);
  baixar(" AND TIPOAPURACAO IN (42, 43)", kTipoEnvioApiAutomatizacoes);
  std::vector<TnEntradaZip> entradas;
  for (const auto& item : fs::recursive_directory_iterator(trabalho)) {
    if (!item.is_regular_file()) continue;
    std::ifstream entrada(item.path(), std::ios::binary);
    // Paths inside the zip are relative to the work folder and use forward slashes on every
    // platform, so subfolders survive but the temporary folder's name does not appear.
    entradas.push_back({fs::relative(item.path(), trabalho).generic_string(),
                        std::string(std::istreambuf_iterator<char>(entrada), {})});
  }
  // When no guide was written there is no zip at all, and arquivoBaixado_ stays empty.
  if (!entradas.empty()) {
    const std::string zip = GravarArquivoZip(entradas);
    // The zip goes beside the work folder, not into it, because the guard deletes that folder on
    // return. An existing zip of the same name is overwritten.
    arquivoBaixado_ = destino / kArquivoGuiasBaixadas;
    std::ofstream(arquivoBaixado_, std::ios::binary | std::ios::trunc) << zip;
    OferecerArquivo(kArquivoGuiasBaixadas, zip, "application/zip");
  }
  // Drops messages left by the strategies, so the tree holds just the failures listed below.
  Mensagens().Limpar();
  if (erros.empty()) return;
  constexpr const char* kChaveFalha = "FalhaDownloadGuias";
  Mensagens().AddErro(kTituloFalhaDownloadGuias, {}, kChaveFalha);
  for (const std::string& erro : erros) {
    // An entry "12<|>Sem guia" has its marker at position 2: company "12", node key "Empresa_12",
    // and the text from position 5, "Sem guia". An entry without the marker goes directly under
    // the title.
    const std::size_t marca = erro.find(kMarcadorErroLinhaGuia);
    if (marca == std::string::npos) {
      Mensagens().AddErro(erro, kChaveFalha);
      continue;
    }
    const std::string empresa(ApararEspacos(erro.substr(0, marca)));
    const std::string chaveEmpresa = "Empresa_" + empresa;
    // The company's node is made at its first failure and reused afterwards, so several failures
    // of one company gather under it.
    if (!Mensagens().EncontrarNode(chaveEmpresa))
      Mensagens().AddAviso("Empresa " + empresa, kChaveFalha, chaveEmpresa);
    Mensagens().AddErro(erro.substr(marca + std::string_view(kMarcadorErroLinhaGuia).size()), chaveEmpresa);
  }
}

// The ticked rows handed to the closing process; the person types its
// observation in a modal dialog, and OK runs it.
void TnRuvDPControleTransmissaoGuiaAutomatizada::ConcluirComIntervencao() {
  if (!FiltrarSelecionados()) {
    nMessageDlg(kMsgNenhumRegistroSelecionadoGuia, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  TnSubProcesso processo(kClasseConcluidaIntervencao);
  auto* conclusao = dynamic_cast<TnRuvDPGuiaAutomatizadaConcluidaIntervencao*>(&*processo);
  if (!conclusao) throw std::logic_error("TnRuvDPGuiaAutomatizadaConcluidaIntervencao não é o processo de conclusão.");
  // The process gets the grid while it is still filtered to the ticked rows; NosSelecionados lifts
  // that filter only after Processar has returned.
  conclusao->SetDataSet(&Grade());
  TnFrmDlgScrollBox dialogo;
  dialogo.SetCaption(kCaptionGuiaConcluidaIntervencao);
  // The input is bound to the process's own parameter, so the typed text needs no copying, and it
  // may not be left blank.
  dialogo.CriarEntrada(conclusao->Param("POBSERVACAO")).obrigatoria = true;
  // Closing the dialog any other way ends the action with no row processed; the refresh still
  // follows.
  if (dialogo.ShowModal() != TnFrmDlgScrollBox::kMrOk) return;
  conclusao->Processar();
}

// The focused row's six master fields to the closing process, which the
// face opens for the person to type the observation.
void TnRuvDPControleTransmissaoGuiaAutomatizada::ConcluirComIntervencaoCloud() {
  // The focused line counts the rows of the full grid, so the filter must go before the line is
  // turned into a record number.
  FiltrarGrade(Grade(), "");
  TnClientDataSet& ds = Grade();
  const int linha = LinhaFocada(kGrade);
  if (linha >= 0 && linha < ds.RecordCount()) ds.SetRecNo(linha + 1);
  if (ds.IsEmpty() || ds.Eof()) {
    nMessageDlg(kMsgNenhumRegistroSelecionadoGuia, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Repeats the rule by which AcoesDaLinha offers this action, since it can also be called by name
  // for a row in another status; such a call ends without a message.
  const int status = InteiroOuZero(ds.FieldByName("STATUS"));
  if (status != ValorStatus(TnStatusGuiaAutomatizada::sAgendado) &&
      status != ValorStatus(TnStatusGuiaAutomatizada::sVerificar))
    return;
  // Only asks the face to open the process, with the row's key, service id and route filled in as
  // text; nothing is closed in this call.
  PedirAberturaProcesso(*this, kClasseConcluidaIntervencao, kCaptionGuiaConcluidaIntervencao,
                        {{"PEMPRESAORIGEM", ds.FieldByName("CODIGOEMPRESA").ComoString()},
                         {"PTIPOGUIA", ds.FieldByName("TIPOGUIA").ComoString()},
                         {"PTIPOAPURACAO", ds.FieldByName("TIPOAPURACAO").ComoString()},
                         {"PCOMPET", ds.FieldByName("COMPET").ComoString()},
                         {"PCODIGOAPI", ds.FieldByName("CODIGOAPI").ComoString()},
                         {"PTIPOENVIOAPI", ds.FieldByName("TIPOENVIOAPI").ComoString()}});
}

void TnRuvDPControleTransmissaoGuiaAutomatizada::AbrirSolicitacoesNaoGerados() {
  PedirAberturaClasse(*this, kClasseSolicitacoesNaoGerados, kCaptionSolicitacoesNaoGerados);
}

namespace {

// The cloud front end reads the cards by name.
void AoIniciarControleTransmissao() {
  // Registered as a reading method. The cast to a reference throws bad_cast if the module is of
  // another class, so a mismatch cannot go on with a null pointer.
  RegistrarMetodoCloud(kClasseControle, "ContarCards", TnEfeitoMetodo::Le, [](TnDM& dm, std::string_view argumentos) {
    return dynamic_cast<TnRuvDPControleTransmissaoGuiaAutomatizada&>(dm).ContarCards(std::string(argumentos));
  });
}

// Class and method names must be the ones used at registration, or the entry would stay behind.
void AoFinalizarControleTransmissao() { DesregistrarMetodoCloud(kClasseControle, "ContarCards"); }

}  // namespace

}  // namespace corvane

namespace nRuvDPControleTransmissaoGuiaAutomatizada_U {
namespace {
// Ties the screen's class and its facts to the start and finish routines, so the cloud method is
// registered and withdrawn together with this unit.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciarControleTransmissao,
                                    .aoFinalizar = corvane::AoFinalizarControleTransmissao},
                                   fw::Classe<corvane::TnRuvDPControleTransmissaoGuiaAutomatizada>(
                                       corvane::kFatosControleTransmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPControleTransmissaoGuiaAutomatizada_U
