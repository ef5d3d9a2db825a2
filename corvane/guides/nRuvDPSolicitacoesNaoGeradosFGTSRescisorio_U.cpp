/*
 * Lists terminations that still lack an automated guide request and writes one for each row the
 * user ticks. AntesConfigurar declares the in-memory grid, ConfigurarCxGrid limits what can be
 * edited, and DepoisConfigurar adds the button and loads the rows through Preencher, which
 * Executar calls again. A tick is held in two columns, SELECIONADO and SELECAO, and
 * ActionGravarExecute reads one or the other depending on where it runs. After the action the
 * query runs again, and a row disappears because its request now exists.
 */
#include "nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nRuvGuiasAutomatizadasRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

// No menu item: the guide control screen opens it; its action carries its right.
constexpr TnFatosClasse kFatosSolicitacoesNaoGerados{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                                     .caption = kCaptionSolicitacoesNaoGeradosFGTSRescisorio,
                                                     .criarMenu = false};

constexpr const char* kActionGravar = "ActionGravar";

}  // namespace

// The debt only proves that the termination owes FGTS: it is asked with
// EXISTS, so a termination with several debt rows on its date is listed once.
std::string SqlSolicitacoesNaoGeradosFGTSRescisorio() {
  // DISTINCT covers another source of repeats: a termination with two processed S-2299
  // transactions joins twice, but the four selected columns are equal and collapse to one row.
  return "SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, R.COMPLEMENTAR"
         " FROM ESOCIALDADOSS2299 ED"
         " JOIN ESOCIALTRANSACAO ET ON ET.CODIGOEMPRESA = ED.CODIGOEMPRESA"
         " AND ET.CODIGOESOCIALTRANSACAO = ED.CODIGOESOCIALTRANSACAO"
         " JOIN RESCISAO R ON R.CODIGOEMPRESA = ED.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = ED.CODIGOFUNCCONTR"
         " AND R.COMPLEMENTAR = ED.COMPLEMENTAR"
         " JOIN CFGEMPRESARUV CFG ON CFG.CODIGOEMPRESA = ED.CODIGOEMPRESA"
         " AND CFG.UTILIZAGUIARESCISORIAAUTO = :UTILIZAGUIARESCISORIAAUTO"
         " JOIN CAUSADEMISSAO CAUSA ON CAUSA.CODIGOCAUSA = R.CODIGOCAUSA"
         " WHERE EXISTS (SELECT 1 FROM DEBITOFGTSFUNC DF WHERE DF.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND DF.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND DF.DATALCTOCTR = R.DATARESC)"
         " AND NOT EXISTS (SELECT 1 FROM LISTAGUIAAUTOMATIZADA L WHERE L.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND L.COMPET = R.DATARESC AND L.TIPOGUIA = :TIPOGUIA AND L.TIPOAPURACAO = :TIPOAPURACAO"
         " AND L.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND L.SEQRESCISAO = ED.COMPLEMENTAR)"
         " AND ET.STATUS IN (:STATUSPROCESSADA, :STATUSPROCESSADACOMADVERTENCIA)"
         " AND ET.DATA >= CFG.DATAOPCAOUTILGUIARESCAUTO"
         " AND R.COMPLEMENTAR = :COMPLEMENTAR"
         " AND CAUSA.EMITEGRFC = :EMITEGRFC"
         " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR";
}

TnParametros ParametrosSolicitacoesNaoGeradosFGTSRescisorio() {
  // Names must match the statement's placeholders without the colon. TIPOGUIA 1 and TIPOAPURACAO
  // 43 must also match the rows InsertGuiaAutomatizada writes, or a requested termination would
  // stay listed and could be requested again.
  return TnParametros{{"UTILIZAGUIARESCISORIAAUTO", std::string("1")},
                      {"TIPOGUIA", 1},
                      {"TIPOAPURACAO", 43},
                      {"STATUSPROCESSADA", 8},
                      {"STATUSPROCESSADACOMADVERTENCIA", 15},
                      {"COMPLEMENTAR", 1},
                      {"EMITEGRFC", std::string("1")}};
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGrade, kCaptionSolicitacoesNaoGeradosFGTSRescisorio);
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) {
    ds.AdicionarCampo(nome, tipo).DisplayLabel = legenda;
  };
  // The order of these six fields is a contract with Preencher, which appends its values by
  // position.
  campo("SELECIONADO", {TnTipoCampo::SmallInt}, " ");
  campo("CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Codigo Empresa");
  campo("CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato");
  campo("DATARESC", {TnTipoCampo::Date}, "Data Rescisão");
  campo("COMPLEMENTAR", {TnTipoCampo::SmallInt}, "Sequência Rescisão");
  campo("SELECAO", {TnTipoCampo::Boolean}, " ");
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  // SELECIONADO is the only column open to editing; SELECAO stays hidden because MarcarLinhas
  // fills it. Rows come only from the query, so none may be added or deleted by hand.
  ConfigurarSelecionador(kGrade, "SELECIONADO");
  SomenteLeituraExceto(kGrade, {"SELECIONADO"});
  DefinirVisivel(kGrade, "SELECAO", false);
  PermitirIncluirLinhas(kGrade, false);
  PermitirExcluirLinhas(kGrade, false);
  DefinirPosicaoGrade(kGrade, "bottom");
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  AddFerramenta({.nome = kActionGravar, .caption = "Gerar Solicitação de Guia"}, [this] { ActionGravarExecute(); });
  Preencher();
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Preencher();
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::Preencher() {
  TnClientDataSet& ds = Grade();
  // The filter goes first: under "SELECIONADO = 1" the new rows, which all carry 0, would be
  // hidden.
  ds.SetFiltered(false);
  // Emptied before the query runs, so if the query throws the grid is left empty and shows no
  // stale rows.
  ds.EmptyDataSet();
  auto linhas = Contexto().Conexao().Abrir(SqlSolicitacoesNaoGeradosFGTSRescisorio(),
                                           ParametrosSolicitacoesNaoGeradosFGTSRescisorio());
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    ds.AdicionarLinha({TnValor(static_cast<std::int16_t>(0)), linhas->FieldByName("CODIGOEMPRESA").Valor(),
                       linhas->FieldByName("CODIGOFUNCCONTR").Valor(), linhas->FieldByName("DATARESC").Valor(),
                       linhas->FieldByName("COMPLEMENTAR").Valor(), TnValor(false)});
  ds.First();
}

void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::MarcarLinhas(std::string_view grade, const std::vector<int>& linhas,
                                                              bool marcado) {
  TnDMPowerParamcxGrid::MarcarLinhas(grade, linhas, marcado);
  if (grade != kGrade) return;
  TnClientDataSet& ds = Grade();
  for (const int linha : linhas) {
    // The indexes in linhas count from 0 and record numbers from 1: index 2 is record 3.
    ds.SetRecNo(linha + 1);
    ds.Edit();
    ds.FieldByName("SELECAO").DefinirValor(TnValor(marcado));
    ds.Post();
  }
}

// The desktop takes the ticked rows (the grid filtered to them); the cloud's
// HTTP executor the rows whose SELECAO is true.
void TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::ActionGravarExecute() {
  TnClientDataSet& ds = Grade();
  // The guard exists before the filter is applied, so its destructor clears the filter and refills
  // the grid both on a normal return and when an insert throws. The catch is needed because an
  // exception leaving a destructor ends the program.
  struct TnAoFim {
    TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio& tela;
    ~TnAoFim() {
      try {
        FiltrarGrade(tela.Grade(), "");
        tela.Preencher();
      } catch (...) {  // the request's own failure is the one told
      }
    }
  } aoFim{*this};
  struct TnPedido {
    int empresa;
    TnData dataRescisao;
    int contrato;
    int sequencia;
  };
  // The keys are copied out before the first insert, so writing does not depend on the grid's
  // cursor or filter. With nothing ticked the list stays empty and only the refill happens.
  std::vector<TnPedido> pedidos;
  const bool nuvem = EhHttpExe();
  if (!nuvem) FiltrarGrade(ds, "SELECIONADO = 1");
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // On the cloud path the grid is not filtered and the loop itself drops rows; a null SELECAO
    // counts as not ticked.
    if (nuvem && (ds.FieldByName("SELECAO").EhNulo() || !ds.FieldByName("SELECAO").ComoBoolean())) continue;
    pedidos.push_back({ds.FieldByName("CODIGOEMPRESA").ComoInteger(), ds.FieldByName("DATARESC").ComoData(),
                       ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), ds.FieldByName("COMPLEMENTAR").ComoInteger()});
  }
  TnDMConexao& conexao = Contexto().Conexao();
  for (const TnPedido& p : pedidos)
    payroll::TnRuvGuiasAutomatizadasRescisao::InsertGuiaAutomatizada(conexao, p.empresa, p.dataRescisao, p.contrato,
                                                                     p.sequencia);
}

}  // namespace corvane

namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U {
namespace {
// kFatosSolicitacoesNaoGerados lives in corvane's unnamed namespace, so this registration can only
// be written in this source file.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio>(
                                           corvane::kFatosSolicitacoesNaoGerados));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U
