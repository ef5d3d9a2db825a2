/*
 * Shows the domestic eSocial executions in a grid with status cards and runs the actions on them:
 * sending, fetching results, rescheduling and handing over for closing by hand. Tools and row
 * actions reach ExecutarAcao by name. Those that work on ticked rows pass through NosSelecionados,
 * which narrows the grid to them and reloads it afterwards. Each reload goes through
 * AtualizarDados, which fills the grid and then the cards from the same filter object. That object
 * is made in ConfigurarCxGrid, so the grid must be configured before the first load.
 */
#include "nRuvDPControleTransmissaoESocialDomesticas_U.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvCursoresDomesticas_U.h"
#include "nRuvRepositorioExecEsocialDom_U.h"
#include "nRuvServicoFilaDomesticas_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosControleTransmissaoDomesticas{
    .categoria = menu::kAreaESocialDomesticas,
    .caption = "Controle Transmissão eSocial Domésticas",
    .areaTrabalho = "TnRuvDPAreaTrabalhoESocialDomestico"};

constexpr const char* kNenhumSelecionadoDomesticas = "Nenhum Registro Selecionado";
constexpr const char* kClasseConclusaoDomesticas = "TnRuvDPDomesticasConcluidaIntervencao";

// The statuses of the status cards (CartoesStatusConsulta), in their order.
constexpr TnStatusDomesticas kStatusCartoesDomesticas[] = {TnStatusDomesticas::sAgendado,
                                                           TnStatusDomesticas::sProcessando,
                                                           TnStatusDomesticas::sVerificar,
                                                           TnStatusDomesticas::sConcluido};

// The badge colours of the statuses (BGR): grey, gold, red, green, green.
const std::map<std::string, int> kCoresStatusDomesticas = {
    {"0", 0x808080}, {"1", 250338}, {"2", 0x0000C0}, {"3", 0x008000}, {"4", 0x008000}};

// The cloud's ways: the host's web front end, told by the screen's own context.
bool ModoNuvemDomesticas(const TnDM& tela) {
  // The screen's own flags decide first and need no context. Without a context the host modes
  // cannot be asked, and the answer is no. Plain http counts as the cloud's way too.
  if (tela.Cloud() || tela.Web()) return true;
  if (!tela.TemContexto()) return false;
  const TnModosHost& m = ModosHost(tela.Contexto());
  return m.cloud || m.web || m.http;
}

// A null status becomes -1, which equals neither Agendado (0) nor Verificar (2), so the actions
// that compare against those pass the row over.
int StatusDaLinhaDomesticas(const TnClientDataSet& ds) {
  const TnField& f = ds.FieldByName("STATUS");
  return f.EhNulo() ? -1 : f.ComoInteger();
}

}  // namespace

void TnRuvDPControleTransmissaoESocialDomesticas::DataModuleCreate() {
  std::vector<TnCartao> cartoes = CartoesStatusConsulta();
  // Position 2 is the Verificar card, by the order in kStatusCartoesDomesticas. The new text goes
  // into this local copy before the cards are handed over, so a change in the card order must be
  // followed here.
  cartoes[2].texto = "Verificar Inconsistências da Consulta";
  for (TnCartao& c : cartoes) cartoes_.AdicionarCartao(std::move(c));
  std::map<std::string, std::string> nomes;
  // Stops before sTodos, which is a choice of the filter and not the status of a row.
  for (int v = 0; v < ValorStatusDomesticas(TnStatusDomesticas::sTodos); ++v)
    nomes[std::to_string(v)] = TnStatusDomesticasEnum::GetName(static_cast<TnStatusDomesticas>(v));
  cartoes_.AdicionarColunaBadge(
      {.campo = "STATUS", .cores = kCoresStatusDomesticas, .textos = nomes, .entrada = "STATUSLISTAGUIAAUTOM"});
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPControleTransmissaoESocialDomesticas::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params().AddSeparador("Importar dados portal eSocial");
  Params().AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA");
  Params().AddItemEntrada("pCompetInicial", "Competência Inicial", "DICDATAMESANO");
  Params().AddItemEntrada("pCompetFinal", "Competência Final", "DICDATAMESANO");
  // The numbers are the status values that FiltrarPorCartao writes into this same parameter. The
  // default, 4, shows every status.
  Params()
      .AddItem("pStatus", "Status", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Agendado=0;Processando=1;Verificar=2;Concluído=3;Todos=4;")
      .SetValorPadrao("4")
      .SetRequired(true);
}

void TnRuvDPControleTransmissaoESocialDomesticas::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // The grid lives in memory: its columns are declared here and its rows are copied in by
  // AtualizarDados. All columns have to be declared before CreateDataSet.
  TnClientDataSet& ds = AddTab(kGrade, "Controle Transmissão eSocial Domésticas");
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) {
    ds.AdicionarCampo(nome, tipo).DisplayLabel = legenda;
  };
  campo("SELECIONADO", {TnTipoCampo::SmallInt}, " ");
  campo("STATUS", {TnTipoCampo::SmallInt}, "Status");
  campo("CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Código Empresa");
  campo("NOMEEMPRESA", {TnTipoCampo::String, 100}, "Razão Social");
  campo("EVENTOESOCIAL", {TnTipoCampo::String, 20}, "Evento");
  campo("CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "ID Funcionário");
  campo("NOMEFUNC", {TnTipoCampo::String, 70}, "Nome do Funcionário");
  campo("COMPETENCIA", {TnTipoCampo::TimeStamp}, "Competência");
  campo("DTHROBSERVACAO", {TnTipoCampo::TimeStamp}, "Data/Hr Observação");
  campo("OBSERVACAO", {TnTipoCampo::String, 500}, "Observação");
  campo("CODEXECESOCIALDOM", {TnTipoCampo::Integer}, "ID");
  campo("CODIGOAPI", {TnTipoCampo::Integer}, " ");
  ds.FieldByName("COMPETENCIA").DisplayFormat = "mm/yyyy";
  ds.CreateDataSet();
  // Ticks and reloaded rows are working state of the screen. The actions write through the
  // repository and the service, not through this dataset's changes.
  ds.SetnLogChanges(false);
}

void TnRuvDPControleTransmissaoESocialDomesticas::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  // AtualizarDados uses this object without testing it, and DepoisConfigurar makes the first load,
  // so it has to exist by then.
  filtro_ = domesticas::TnRuvFiltroController::New(Params());
  ConfigurarSelecionador(kGrade, "SELECIONADO");
  // The tick is the one thing a person may change in the grid, since the actions take their keys
  // from the other columns.
  SomenteLeituraExceto(kGrade, {"SELECIONADO"});
  // Hidden from view but still needed: sending, rescheduling and closing read the execution's code
  // from this column.
  DefinirVisivel(kGrade, "CODEXECESOCIALDOM", false);
  DefinirVisivel(kGrade, "CODIGOAPI", false);
  Coluna(kGrade, "COMPETENCIA").formato = "mm/yyyy";
}

void TnRuvDPControleTransmissaoESocialDomesticas::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  const bool cloud = ModoNuvemDomesticas(*this);
  struct TnDefAcaoDomesticas {
    const char* nome;
    const char* caption;
    bool mostrar;
    bool oculta;
  };
  // Reprocessing and closing come in two variants, and the mode enables one of each. The cloud
  // variants are also hidden as tools, because AcoesDaLinha offers them beside the rows. The card
  // filters and the quick search are hidden but enabled, so they can still be run by name.
  const TnDefAcaoDomesticas acoes[] = {
      {"ActEnviarRegistroAPI", "Enviar Registros", true, false},
      {"ActAtualizarRegistroAPI", "Atualizar Registros", true, false},
      {"ActReprocessarConsulta", "Reprocessar Consulta", !cloud, false},
      {"ActReprocessarConsultaCloud", "Reprocessar Consulta", cloud, true},
      {"ActConcluirComIntervencao", "Transferir para Concluídos com Intervenção", !cloud, false},
      {"TnActConcluiIntervCloud", "Transferir para Concluídos com Intervenção Cloud", cloud, true},
      {"ActFiltroAgendados", "Agendados", true, true},
      {"ActFiltroProcessando", "Processando", true, true},
      {"ActFiltroVerificar", "Verificar", true, true},
      {"ActFiltroSucesso", "Concluído", true, true},
      {"ActBuscaRapida", "Busca Rápida", true, true},
  };
  for (const TnDefAcaoDomesticas& a : acoes) {
    // The name is copied into the callback, which outlives this table. It must match a branch of
    // ExecutarAcao or the action of a card, otherwise running the tool throws.
    AddFerramenta({.nome = a.nome, .caption = a.caption, .oculta = a.oculta},
                  [this, nome = std::string(a.nome)] { ExecutarAcao(nome); });
    SetFerramentaHabilitada(a.nome, a.mostrar);
  }
  AtualizarDados();
}

// The cloud's actions beside each row: the manual conclusion on a scheduled
// or inconsistent row, reprocessing on an inconsistent one.
std::vector<std::string> TnRuvDPControleTransmissaoESocialDomesticas::AcoesDaLinha(std::string_view grade, int linha) {
  if (!ModoNuvemDomesticas(*this) || !IguaisSemCaixa(grade, kGrade)) return {};
  const TnClientDataSet& ds = Grade();
  if (linha < 0 || linha >= ds.RecordCount()) return {};
  // Reads the row by its index and leaves the grid's current row where it is. Status 0 gets the
  // closing alone, status 2 gets the closing and the reprocessing, and 1, 3 or null get nothing.
  const TnValor valor = ds.Valor(linha, ds.FieldByName("STATUS").Indice());
  const int status = valor.EhNulo() ? -1 : valor.ComoInteger();
  using S = TnStatusDomesticas;
  std::vector<std::string> acoes;
  if (status == ValorStatusDomesticas(S::sAgendado) || status == ValorStatusDomesticas(S::sVerificar))
    acoes.push_back("TnActConcluiIntervCloud");
  if (status == ValorStatusDomesticas(S::sVerificar)) acoes.push_back("ActReprocessarConsultaCloud");
  return acoes;
}

void TnRuvDPControleTransmissaoESocialDomesticas::Executar() {
  TnDMPowerParamcxGrid::Executar();
  AtualizarDados();
}

void TnRuvDPControleTransmissaoESocialDomesticas::ExecutarAcao(std::string_view acao) {
  if (acao == "ActEnviarRegistroAPI") return NosSelecionados([this] { EnviarRegistrosAPI(); });
  // Not wrapped in the selection, because it reads its own rows from the database and ticks play
  // no part.
  if (acao == "ActAtualizarRegistroAPI") return BuscaRetornoAPI();
  if (acao == "ActReprocessarConsulta" || acao == "ActReprocessarConsultaCloud")
    return NosSelecionados([this] {
      // The selection filter is on at this point, so a count of 0 means that nothing is ticked.
      if (Grade().RecordCount() == 0) return nShowMessage(kNenhumSelecionadoDomesticas);
      ReprocessarConsulta();
    });
  if (acao == "ActConcluirComIntervencao" || acao == "TnActConcluiIntervCloud") {
    // The flag comes from the action's name and not from the screen's mode, so the cloud's status
    // rule goes with the cloud's action.
    const bool cloud = acao == "TnActConcluiIntervCloud";
    return NosSelecionados([this, cloud] { ConcluirComIntervencao(cloud); });
  }
  const std::vector<TnCartao> cartoes = CartoesStatusConsulta();
  // A card is tied to its status by position alone: the card at index 2 filters by Verificar. The
  // two lists must keep the same order and length.
  for (std::size_t i = 0; i < cartoes.size(); ++i)
    if (acao == cartoes[i].acao) return FiltrarPorCartao(kStatusCartoesDomesticas[i]);
  if (acao == "ActBuscaRapida") return AtualizarDados();
  throw std::out_of_range("Ação inexistente: " + std::string(acao));
}

void TnRuvDPControleTransmissaoESocialDomesticas::FiltrarPorCartao(TnStatusDomesticas status) {
  // The choice is stored in the parameter, so later reloads keep the card's status until the
  // parameter changes.
  SetControlValues("pStatus", std::to_string(ValorStatusDomesticas(status)));
  AtualizarDados();
}

void TnRuvDPControleTransmissaoESocialDomesticas::AtualizarDados() {
  TnClientDataSet& ds = Grade();
  // A selection filter still on would hide rows of the new load, so it is taken off first.
  ds.SetFiltered(false);
  ds.DisableControls();
  // Gives the controls back when the function is left, also when a query throws. Without it a
  // failed load would leave the grid cut off from the screen.
  struct TnReabilitarDomesticas {
    TnClientDataSet& ds;
    ~TnReabilitarDomesticas() { ds.EnableControls(); }
  } reabilitar{ds};
  // The grid's condition is asked for with true and the cards' with false, so the two queries need
  // not cover the same rows.
  TnRuvCursorControleDomesticas::New(filtro_->Filtrar(true))->CopyDataSet(ds);
  AtualizarCards();
}

void TnRuvDPControleTransmissaoESocialDomesticas::AtualizarCards() {
  // The counts come back by status, and one without a line in the result would otherwise keep its
  // old number.
  cartoes_.ZerarValores();
  const auto cursor = TnRuvCursorContarCardsDomesticas::New(filtro_->Filtrar(false));
  for (TMapCardsDomesticas& linha : *cursor) {
    if (linha.STATUS->EhNulo()) continue;
    // The trimmed status text is the card's key, so padding in the column cannot make it miss.
    cartoes_.DefinirValor(ApararEspacos(linha.STATUS->ComoString()), std::to_string(linha.QTD->ComoInteger()));
  }
}

// Answers the front end with one JSON object of card names and values, after counting anew.
// Outside the cloud it is "{}" and no query runs. A failure does not leave as an exception: it
// replaces whatever was gathered with a single "Erro" entry. The argument is not used.
std::string TnRuvDPControleTransmissaoESocialDomesticas::ContarCards(const std::string&) {
  if (!ModoNuvemDomesticas(*this)) return "{}";
  nlohmann::json documento = nlohmann::json::object();
  try {
    AtualizarCards();
    for (const TnCartao& c : cartoes_.Cartoes()) documento[c.nome] = c.valor;
  } catch (const std::exception& e) {
    documento = {{"Erro", e.what()}};
  }
  return documento.dump();
}

// Runs an action while the grid shows just the ticked rows, so the action can walk the grid from
// First to Eof without testing the tick. The guard exists before the filter is set, and so clears
// it and reloads however the action ends. Its destructor swallows its own errors because an
// exception leaving a destructor would end the program.
template <class F>
void TnRuvDPControleTransmissaoESocialDomesticas::NosSelecionados(F&& acao) {
  struct TnAoFimDomesticas {
    TnRuvDPControleTransmissaoESocialDomesticas& tela;
    ~TnAoFimDomesticas() {
      try {
        FiltrarGrade(tela.Grade(), "");
        tela.AtualizarDados();
      } catch (...) {  // the action's own failure is the one told
      }
    }
  } aoFim{*this};
  FiltrarGrade(Grade(), "SELECIONADO = 1");
  acao();
}

// Builds the condition that limits a request to its rows. The pairs (12, 1) and (15, 1) give
// "(EX.CODEXECESOCIALDOM = 12 AND EX.CODIGOEMPRESA = 1) OR (EX.CODEXECESOCIALDOM = 15 AND
// EX.CODIGOEMPRESA = 1)". No pairs give an empty text, which the sending avoids because a group is
// created together with its first row.
std::string TnRuvDPControleTransmissaoESocialDomesticas::TextoSelecao(const std::vector<std::pair<int, int>>& linhas) {
  std::string texto;
  for (const auto& [codigo, empresa] : linhas)
    texto += (texto.empty() ? "" : " OR ") + std::string("(EX.CODEXECESOCIALDOM = ") + std::to_string(codigo) +
             " AND EX.CODIGOEMPRESA = " + std::to_string(empresa) + ")";
  return texto;
}

// One request per competence and company of the ticked rows, each with its
// employer's login and only its rows. A group that cannot go is told and
// the next one is sent.
void TnRuvDPControleTransmissaoESocialDomesticas::EnviarRegistrosAPI() {
  TnClientDataSet& ds = Grade();
  // Keeps the groups in the order in which the grid first shows them. The map alone would sort
  // them by competence.
  std::vector<std::pair<std::int64_t, int>> ordem;
  std::map<std::pair<std::int64_t, int>, std::vector<std::pair<int, int>>> grupos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
    // Year and month become one number, so March 2024 is 202403 whatever the day, and two dates in
    // that month for one company share a request.
    const std::pair<std::int64_t, int> chave{ds.FieldByName("COMPETENCIA").ComoDataHora().Data().Ano() * 100 +
                                                 ds.FieldByName("COMPETENCIA").ComoDataHora().Data().Mes(),
                                             empresa};
    if (!grupos.contains(chave)) ordem.push_back(chave);
    grupos[chave].emplace_back(ds.FieldByName("CODEXECESOCIALDOM").ComoInteger(), empresa);
  }
  if (ordem.empty()) return;
  // One service and one request object serve all the groups. Each turn therefore hands over its
  // own login and rows before Executar, in that order.
  const auto servico = TnRuvServicoFilaDomesticas::New();
  payroll::TnRuvRequisicaoApiEsocial requisicao(*servico, kConfigFilaDomesticas);
  for (const auto& chave : ordem) {
    // Takes the key apart again: 202403 % 100 is 3 and 202403 / 100 is 2024, which reads
    // "competência 3/2024".
    const std::string rotulo = "Empresa " + std::to_string(chave.second) + ", competência " +
                               std::to_string(chave.first % 100) + "/" + std::to_string(chave.first / 100) + ": ";
    // The handler for the missing queue configuration has to stay ahead of the general one, since
    // handlers are tried in order. Behind it, the same failure would be told once per group
    // instead of ending the sending.
    try {
      TnRuvCursorTrabalhadorDomesticaLogin login(chave.second);
      servico->EnviarDadosLogin(login);
      const auto selecionados = TnRuvCursorDomesticasSelecionado::New(TextoSelecao(grupos[chave]));
      servico->EnviarSelecionado(*selecionados);
      // Each group has its own transaction, so a failure in one does not undo those sent before
      // it.
      bookkeeping::EmTransacao(TnContextoHost::Atual().Conexao(), [&] { requisicao.Executar(); });
      for (const std::string& m : servico->Mensagens()) MsgTree(TnTipoMensagem::Aviso, rotulo + m);
    } catch (const payroll::EnServicoFilaNaoConfigurado&) {
      throw;  // nothing can go: the first group tells it
    } catch (const std::exception& e) {
      MsgTree(TnTipoMensagem::Erro, rotulo + e.what());
    }
  }
}

// The queue's status of every row in processing, whatever the screen shows.
void TnRuvDPControleTransmissaoESocialDomesticas::BuscaRetornoAPI() {
  // Reloads the grid also when a request fails, so the statuses already fetched are shown. A
  // failure of the reload itself is dropped, as it must not leave a destructor.
  struct TnAoFimBusca {
    TnRuvDPControleTransmissaoESocialDomesticas& tela;
    ~TnAoFimBusca() {
      try {
        tela.AtualizarDados();
      } catch (...) {
      }
    }
  } aoFim{*this};
  const auto servico = TnRuvAtualizarFilaDomesticas::New();
  payroll::TnRuvRequisicaoApiEsocial requisicao(*servico, kConfigFilaDomesticas);
  // Status 1 is Processando. The condition is written out here and does not come from the screen's
  // filter, so companies or months filtered away are fetched as well.
  const auto linhas = TnRuvCursorControleDomesticas::New("EX.CODEXECESOCIALDOM IS NOT NULL AND EX.STATUS = 1");
  for (TMapControleDomesticas& linha : *linhas) {
    servico->EnviarDados(linha);
    // A transaction per row keeps the results already fetched when a later row fails. Unlike the
    // sending, nothing is caught here: the first failure ends the loop and reaches the caller.
    bookkeeping::EmTransacao(TnContextoHost::Atual().Conexao(), [&] { requisicao.Executar(); });
  }
}

// Only rows in Verificar go back to the schedule: a concluded row is never
// sent again.
void TnRuvDPControleTransmissaoESocialDomesticas::ReprocessarConsulta() {
  TnClientDataSet& ds = Grade();
  // One transaction covers all the rows, so they are rescheduled together or not at all, and no
  // row is left with its status changed and its observation not.
  bookkeeping::EmTransacao(TnContextoHost::Atual().Conexao(), [&] {
    const auto repositorio = TnRuvRepositorioExecEsocialDom::New();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // With rows in 0, 2 and 3 ticked, just the one in 2 goes back to 0. The others are passed
      // over without a message.
      if (StatusDaLinhaDomesticas(ds) != ValorStatusDomesticas(TnStatusDomesticas::sVerificar)) continue;
      const int codigo = ds.FieldByName("CODEXECESOCIALDOM").ComoInteger();
      repositorio->AtualizarReagendarDomesticas(codigo, ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                                ValorStatusDomesticas(TnStatusDomesticas::sAgendado));
      repositorio->AtualizaObservacao(codigo);
    }
  });
}

// The ticked rows handed to the closing process, where the person types the
// note and runs it (the face opens it with the rows filled); in the cloud
// only rows in Agendado or Verificar.
void TnRuvDPControleTransmissaoESocialDomesticas::ConcluirComIntervencao(bool cloud) {
  TnClientDataSet& ds = Grade();
  // Two lists that run in step: the company at a position belongs to the execution at the same
  // position. Rows (1, 12) and (1, 15) give "1;1" and "12;15", so a repeated company must not be
  // dropped.
  std::string empresas, codigos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int status = StatusDaLinhaDomesticas(ds);
    // Outside the cloud, ticked rows of any status go along, null included.
    if (cloud && status != ValorStatusDomesticas(TnStatusDomesticas::sAgendado) &&
        status != ValorStatusDomesticas(TnStatusDomesticas::sVerificar))
      continue;
    empresas += (empresas.empty() ? "" : ";") + ds.FieldByName("CODIGOEMPRESA").ComoString();
    codigos += (codigos.empty() ? "" : ";") + ds.FieldByName("CODEXECESOCIALDOM").ComoString();
  }
  // Covers both an empty selection and one whose rows were all passed over by the status rule.
  if (codigos.empty()) return nShowMessage(kNenhumSelecionadoDomesticas);
  // Nothing is written here. The lists travel as parameters of the closing process, and any change
  // to the rows is left to it.
  PedirAberturaProcesso(*this, kClasseConclusaoDomesticas, "Domésticas Concluído com Intervenção",
                        {{"PEMPRESAORIGEM", empresas}, {"PCODEXECESOCIALDOM", codigos}});
}

namespace {

constexpr const char* kClasseControleDomesticas = "TnRuvDPControleTransmissaoESocialDomesticas";

// The cloud front end reads the cards by name.
void AoIniciarControleDomesticas() {
  // Declared as a reading method, in keeping with ContarCards, which queries and refills the cards
  // but changes no execution.
  RegistrarMetodoCloud(kClasseControleDomesticas, "ContarCards", fw::TnEfeitoMetodo::Le,
                       [](TnDM& dm, std::string_view argumentos) {
                         // The cast to a reference throws if the module is of another class, so a
                         // wrong registration shows itself at the first call.
                         return dynamic_cast<TnRuvDPControleTransmissaoESocialDomesticas&>(dm).ContarCards(
                             std::string(argumentos));
                       });
}

// Takes away the registration made at the start, under the same class and method names, so the two
// must change together.
void AoFinalizarControleDomesticas() { DesregistrarMetodoCloud(kClasseControleDomesticas, "ContarCards"); }

}  // namespace

}  // namespace corvane

namespace nRuvDPControleTransmissaoESocialDomesticas_U {
namespace {
// Ties the cloud method to the unit's life: it is registered when the unit starts and removed when
// it ends, along with the class.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciarControleDomesticas,
                                    .aoFinalizar = corvane::AoFinalizarControleDomesticas},
                                   fw::Classe<corvane::TnRuvDPControleTransmissaoESocialDomesticas>(
                                       corvane::kFatosControleTransmissaoDomesticas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPControleTransmissaoESocialDomesticas_U
