#include "nDPLogMonitorTransmissaoEvento_U.h"

#include <map>

#include "nUtilitariosTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kCaptionLog = "Visualizar Log do Monitor Transmissão Eventos";
constexpr const char* kCaptionLogFiscal = "Visualizar Log - Monitor Transmissão Eventos";

constexpr TnFatosClasse kFatosLogMonitor{.categoria = menu::kAreaTrabalhoESocial,
                                         .caption = kCaptionLog,
                                         .ordem = 5,
                                         .direito = TnDireitoClasse::NaoControlado,
                                         .modulo = 0,
                                         .disponivel = menu::NaFolhaOuFiscal};
constexpr TnFatosClasse kFatosLogMonitorFiscal{
    .categoria = menu::kImpostosEFDReinf, .caption = kCaptionLogFiscal, .ordem = 120, .modulo = kModuloFiscal};
constexpr TnFatosClasse kFatosLogMonitorAreaTrabalho{.categoria = menu::kAreaTrabalhoESocial,
                                                     .caption = kCaptionLog,
                                                     .ordem = 30,
                                                     .direitoDe = "TnDPLogMonitorTransmissaoEvento",
                                                     .modulo = kModuloFolha};
constexpr TnFatosClasse kFatosLogMonitorAreaTrabalhoFiscal{.categoria = menu::kServicoTransmissaoReinfFiscal,
                                                           .caption = kCaptionLogFiscal,
                                                           .ordem = 30,
                                                           .direitoDe = "TnDPLogMonitorTransmissaoEvento",
                                                           .modulo = kModuloFiscal};

// The cards by status code, in the header's order.
struct TnCartaoStatusLog {
  int status;
  const char* nome;
  const char* estilo;
  const char* acao;
};
constexpr TnCartaoStatusLog kCartoesLog[] = {
    {kStatusExecutando, "Executando", "blue", "ActionExecutando"},
    {kStatusSucesso, "Sucesso", "green", "ActionSucesso"},
    {kStatusErros, "Erros", "red", "ActionErros"},
    {kStatusAguardando, "Aguardando", "silver", "ActionAguardando"},
    {kStatusAviso, "Aviso", "yellow", "ActionAviso"},
};

constexpr const char* kTodosStatus = "-1";

// Whether the status selection is every status: empty or holding -1.
bool TodosStatus(const std::string& selecao) {
  for (const std::string& s : SepararLista(selecao))
    if (ApararEspacos(s) == kTodosStatus) return true;
  return ApararEspacos(selecao).empty();
}

}  // namespace

// ---------------------------------------------------------------- statement and filter

std::string TnSqlLogMonitorTransmissaoEventos::PegarSqlLogMonitor() {
  return "SELECT LOG.CODIGOEMPRESA, LOG.ESCRITURACAO, LOG.CODIGOUTILITARIO, UTI.NOMEUTILITARIO, LOG.STATUS, "
         "LOG.DATAHORA, LOG.MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO LOG "
         "JOIN UTILITARIOTRANSMISSAOEVENTO UTI ON UTI.CODIGOUTILITARIO = LOG.CODIGOUTILITARIO "
         "%s ORDER BY LOG.CODIGOEMPRESA, LOG.CODIGOUTILITARIO";
}

std::string FiltroLogMonitor(const TnpqPowerParam& params) {
  std::string filtro;
  const std::string status = params.GetControlValues("pStatus");
  if (!TodosStatus(status)) filtro += FilterInterval("LOG.STATUS", status);
  filtro += FilterInterval("LOG.CODIGOEMPRESA", params.GetControlValues("pCodigoEmpresa"));
  const std::string escrituracao(ApararEspacos(params.GetControlValues("pEscrituracao")));
  if (!escrituracao.empty() && escrituracao != "0") filtro += FilterInterval("LOG.ESCRITURACAO", escrituracao);
  filtro += FilterInterval("LOG.CODIGOUTILITARIO", params.GetControlValues("pUtilitarios"));
  // Each condition came as " and (...)": the first connective gives way to WHERE.
  constexpr std::string_view kE = " and ";
  if (filtro.empty()) return filtro;
  return "WHERE " + filtro.substr(kE.size());
}

// ---------------------------------------------------------------- the viewer

void TnDPLogMonitorTransmissaoEvento::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                       const TnModulos& rodando) {
  AdicionarActionDe<TnDPLogMonitorTransmissaoEvento>(
      lista, FatosDoModuloRodando(rodando, kFatosLogMonitor, kFatosLogMonitorFiscal), executar, rodando);
}

void TnDPLogMonitorTransmissaoEventoAreaTrabalho::GerarPrincAction(TnActionList& lista,
                                                                   const TnExecutarAction& executar,
                                                                   const TnModulos& rodando) {
  AdicionarActionDe<TnDPLogMonitorTransmissaoEventoAreaTrabalho>(
      lista, FatosDoModuloRodando(rodando, kFatosLogMonitorAreaTrabalho, kFatosLogMonitorAreaTrabalhoFiscal), executar,
      rodando);
}

void TnDPLogMonitorTransmissaoEvento::DataModuleCreate() {
  for (const TnCartaoStatusLog& c : kCartoesLog)
    cartoes_.AdicionarCartao({.nome = c.nome, .texto = c.nome, .titulo = c.nome, .estilo = c.estilo, .acao = c.acao});
  // blue, green, red, silver, gold (BGR)
  cartoes_.AdicionarColunaBadge({.campo = "STATUS",
                                 .cores = {{"0", 0xC0C0C0}, {"1", 0xC00000}, {"2", 0x008000}, {"3", 0x0000C0},
                                           {"4", 0x00C0E0}},
                                 .textos = {{"0", "Aguardando"}, {"1", "Executando"}, {"2", "Sucesso"},
                                            {"3", "Erros"}, {"4", "Aviso"}},
                                 .entrada = "STATUSMONITOREVENTOS"});
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(false);
}

void TnDPLogMonitorTransmissaoEvento::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem("pEscrituracao", "Escrituração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Todos=0;eSocial=1;Reinf=2")
      .SetValorPadrao("0")
      .SetRequired(true);
  p.AddItem("pUtilitarios", "Utilitários", {TnTipoCampo::String, 100}, TnControleParam::CheckList)
      .SetNomesValores(
          "Serviço Monitor Transmissão Eventos=1;Serviço Saneamento Pré-dados=2;Serviço Geração Eventos Pré-dados=3;"
          "Serviço Geração Eventos Automáticas=4;Serviço Agendar Transações Sob Demanda=5;Serviço Geração XMLs=6;"
          "Serviço Envio Lotes=7;Serviço Consulta Lotes=8;Serviço Ajustes Automáticos=9");
  p.AddItem("pStatus", "Status", {TnTipoCampo::String, 100}, TnControleParam::CheckList)
      .SetNomesValores("Todos=-1;Aguardando=0;Executando=1;Sucesso=2;Erros=3;Aviso=4")
      .SetValorPadrao(kTodosStatus)
      .SetRequired(true);
}

void TnDPLogMonitorTransmissaoEvento::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGrade, "Log Monitor Transmissão Eventos");
  struct TnColuna {
    const char* nome;
    TnDefTipo tipo;
    const char* legenda;
  };
  const TnColuna colunas[] = {
      {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
      {"ESCRITURACAO", {TnTipoCampo::Integer}, "Escrituração"},
      {"CODIGOUTILITARIO", {TnTipoCampo::Integer}, "Utilitário"},
      {"NOMEUTILITARIO", {TnTipoCampo::String, 250}, "Utilitário"},
      {"STATUS", {TnTipoCampo::SmallInt}, "Status"},
      {"DATAHORA", {TnTipoCampo::TimeStamp}, "Data Hora"},
      {"MENSAGEM", {TnTipoCampo::String, 250}, "Mensagem"},
  };
  for (const TnColuna& c : colunas) ds.AdicionarCampo(c.nome, c.tipo).DisplayLabel = c.legenda;
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnDPLogMonitorTransmissaoEvento::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGrade, {});
  DefinirVisivel(kGrade, "CODIGOUTILITARIO", false);
}

void TnDPLogMonitorTransmissaoEvento::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  for (const TnCartaoStatusLog& c : kCartoesLog)
    AddFerramenta({.nome = c.acao, .caption = c.nome, .oculta = true},
                  [this, status = c.status] { FiltrarStatus(status); });
  AddFerramenta({.nome = "ActionLogDetalhe", .caption = "Log Detalhado"}, [this] { ActionLogDetalheExecute(); });
  ContarCartoes();
}

void TnDPLogMonitorTransmissaoEvento::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Ler();
  ContarCartoes();
}

void TnDPLogMonitorTransmissaoEvento::Ler() {
  TnClientDataSet& ds = Grade();
  ds.DisableControls();
  struct TnReabilitar {
    TnClientDataSet& ds;
    ~TnReabilitar() { ds.EnableControls(); }
  } reabilitar{ds};
  ds.SetFiltered(false);
  ds.EmptyDataSet();
  std::string sql = TnSqlLogMonitorTransmissaoEventos::PegarSqlLogMonitor();
  sql.replace(sql.find("%s"), 2, FiltroLogMonitor(Params()));
  auto linhas = Contexto().Conexao().Abrir(sql);
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    ds.Append();
    for (int i = 0; i < linhas->FieldCount(); ++i) {
      const TnField& origem = linhas->Fields(i);
      ds.FieldByName(origem.Nome()).DefinirValor(origem.Valor());
    }
    ds.Post();
  }
  ds.First();
}

// Every row read counts on its status's card; other statuses count nowhere.
void TnDPLogMonitorTransmissaoEvento::ContarCartoes() {
  TnClientDataSet& ds = Grade();
  ds.SetFiltered(false);
  std::map<int, int> porStatus;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (!ds.FieldByName("STATUS").EhNulo()) ++porStatus[ds.FieldByName("STATUS").ComoInteger()];
  for (const TnCartaoStatusLog& c : kCartoesLog) cartoes_.DefinirValor(c.nome, std::to_string(porStatus[c.status]));
  ds.First();
}

void TnDPLogMonitorTransmissaoEvento::FiltrarStatus(int status) {
  Executar();
  FiltrarGrade(Grade(), "STATUS = " + std::to_string(status));
  for (const TnCartaoStatusLog& c : kCartoesLog)
    if (c.status == status) cartoes_.DefinirAtivo(c.nome);
}

void TnDPLogMonitorTransmissaoEvento::ActionLogDetalheExecute() {
  TnInstanciasDM& instancias = InstanciasDMAtual();
  TnDM& detalhe = instancias.CriarDM("TnRuvDMLogMonitorTransmissaoEveDet");
  struct TnLiberar {
    TnInstanciasDM& instancias;
    TnDM* dm;
    ~TnLiberar() { instancias.DestruirDM(dm); }
  } liberar{instancias, &detalhe};
  instancias.Apresentar(detalhe, true);
}

}  // namespace ostrel

namespace nDPLogMonitorTransmissaoEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnDPLogMonitorTransmissaoEvento>(ostrel::kFatosLogMonitor),
    fw::Classe<ostrel::TnDPLogMonitorTransmissaoEventoAreaTrabalho>(ostrel::kFatosLogMonitorAreaTrabalho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPLogMonitorTransmissaoEvento_U
