/*
 * Totals a calculation period's movement into a grid and sends the rows that have both accounts to
 * JX as one JSON lot. Control runs in two separate steps: processing validates the parameters,
 * runs the consolidation query and refills the grid, and the send action later works from that
 * grid and from the parameters as they stand then. The status text written while filling decides
 * which rows the send takes. Failed checks throw, whereas an error during the transmission ends in
 * a dialog.
 */
#include "nRuvDPContabilizacaoJX_U.h"

#include <stdexcept>

#include "business/nRuvAPIPlanoFinanceiroJXServico_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvConsolidacaoMovimentoJX_U.h"
#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosContabilizacaoJX{.categoria = menu::kIntegracaoNegocio,
                                               .caption = "Integrar Movimento Diário JX",
                                               .ordem = 40};

struct TnCampoGradeJX {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  bool visivel = true;
};
// The names must match those by which DoProcess and Enviar reach the fields. Hidden columns are
// still needed: STATUSCONFIG selects the rows to send and CODIGOESTAB finds the establishment's
// registration.
const TnCampoGradeJX kCamposGradeJX[] = {
    {"CODIGOLOCALCTB", {TnTipoCampo::Integer}, "Local Contábil"},
    {"DESCRLOCALCTB", {TnTipoCampo::String, 100}, "Descrição"},
    {"CODIGOTABFINANC", {TnTipoCampo::Integer}, "Código Tabela Financeira"},
    {"DESCTABELAFINANCEIRA", {TnTipoCampo::String, 100}, "Descrição"},
    {"CODIGOCONTADEBITO", {TnTipoCampo::String, 30}, "Conta Destino"},
    {"DESCRCONTADEBITO", {TnTipoCampo::String, 200}, "Descrição"},
    {"CODIGOCONTACREDITO", {TnTipoCampo::String, 30}, "Conta Origem"},
    {"DESCRCONTACREDITO", {TnTipoCampo::String, 200}, "Descrição"},
    {"HISTORICO", {TnTipoCampo::String, 100}, "Histórico"},
    {"VALORTOTAL", {TnTipoCampo::Float}, "Valor Total"},
    {"STATUSCONFIG", {TnTipoCampo::String, 20}, "Status", false},
    {"CODIGOESTAB", {TnTipoCampo::Integer}, "Estabelecimento", false},
    {"IDPLANOCONTAJXORIGEM", {TnTipoCampo::Integer}, "Conta Origem (ID)", false},
    {"IDPLANOCONTAJXDESTINO", {TnTipoCampo::Integer}, "Conta Destino (ID)", false},
};


std::string DataCurta(const TnData& data) { return data.ParaTextoBR(); }

// Disables the dataset's controls for a scope; the destructor restores them on early returns and
// exceptions too. It holds a reference, so the dataset must outlive it.
struct TnControlesDesligadosJX {
  explicit TnControlesDesligadosJX(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  ~TnControlesDesligadosJX() { ds_.EnableControls(); }
  TnClientDataSet& ds_;
};

}  // namespace

// ---------------------------------------------------------------- configuration

void TnruvDPContabilizacaoJX::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pCodigoPerCalculo", "Tipo de Cálculo", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pCodigoEstab", "Estabelecimento", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pDataLancamento", "Data do Lançamento", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  p.AddItem("pTabelaFinanceira", "Tabela Financeira", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
}

void TnruvDPContabilizacaoJX::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& g = AddTab(kGradeContabilizacaoJX, "Movimento Diário JX");
  // The fields have to exist before CreateDataSet, which builds the empty dataset from them.
  for (const TnCampoGradeJX& c : kCamposGradeJX) {
    TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.CreateDataSet();
}

void TnruvDPContabilizacaoJX::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  // Starts from the company current in the host, which is held as text: "1" becomes 1.
  Param("pCodigoEmpresa").SetAsInteger(CodigoDoTexto(PegarValorExternalVar("gCodigoEmpresa")));
  // The empty list names no exception, so no column of the grid can be typed in.
  SomenteLeituraExceto(kGradeContabilizacaoJX, {});
  AddFerramenta({.nome = kFerramentaEnviarJX,
                 .caption = "Enviar Dados JX",
                 .imagem = 78,
                 .dica = "Envia os dados para o  Tavirel Negócio"},
                [this] { nActEnviarJXExecute(); });
}

int TnruvDPContabilizacaoJX::Empresa() const { return CodigoDoTexto(GetControlValues("pCodigoEmpresa")); }

// The number under which a send is looked up and recorded: "10" gives 10, while "10;20" shares 0
// with an empty choice.
int TnruvDPContabilizacaoJX::TabelaDoEnvio() const { return CodigoDoTexto(GetControlValues("pTabelaFinanceira")); }

// ---------------------------------------------------------------- checks

void TnruvDPContabilizacaoJX::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  auto periodo = ExecutarSQL(
      "SELECT DATAINICIALFOLHA, DATAFINALFOLHA, CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :EMPRESA AND "
      "CODIGOPERCALCULO = :PERIODO",
      {{"EMPRESA", TnValor(Empresa())}, {"PERIODO", TnValor(CodigoDoTexto(GetControlValues("pCodigoPerCalculo")))}});
  // Tested before any field is read, as an empty result has no row to take the start date from.
  if (periodo->Eof()) throw std::runtime_error("Período de Cálculo não encontrado no banco de dados.");
  const TnData inicio = periodo->FieldByName("DATAINICIALFOLHA").ComoData();
  const TnData lancamento = Param("pDataLancamento").Valor().ComoData();
  // The start day itself is allowed: for a period starting on 01/03/2025, 28/02/2025 is refused
  // and 01/03/2025 passes.
  if (inicio > lancamento)
    throw std::runtime_error(PreencherMensagem(
        "A Data de Lançamento informada (%s) não pode ser anterior ao início do Período de Cálculo.\r\n"
        "O período %s inicia em %s.",
        {DataCurta(lancamento), GetControlValues("pCodigoPerCalculo"), DataCurta(inicio)}));
}

// ---------------------------------------------------------------- consolidation

void TnruvDPContabilizacaoJX::Executar() {
  TnDMPowerParamcxGrid::Executar();
  DoProcess();
}

void TnruvDPContabilizacaoJX::DoProcess() {
  const int estab = CodigoDoTexto(GetControlValues("pCodigoEstab"));
  std::string filtro;
  const std::string tabelas(ApararEspacos(GetControlValues("pTabelaFinanceira")));
  if (!tabelas.empty()) {
    try {
      // Turns a choice such as "10;20" into a condition on the alias U, which the text from
      // SqlConsolidacaoMovimentoJX must therefore keep. With nothing chosen the filter stays empty
      // and all tables come.
      filtro = FilterInterval("U.CODIGOTABFINANC", tabelas);
    } catch (const std::invalid_argument& e) {
      // Rethrown with the parameter's name, so that the message is tied to the field it is about.
      throw EnParam("pTabelaFinanceira", e.what());
    }
  }
  TnParametros valores{{"EMPRESA", TnValor(Empresa())},
                       {"PERIODO", TnValor(CodigoDoTexto(GetControlValues("pCodigoPerCalculo")))}};
  // 0 stands for all establishments. The value is added under the same condition that is passed to
  // the SQL builder, so the query text and its parameters agree.
  if (estab > 0) valores.Adicionar("ESTAB", TnValor(estab));
  // Runs before the grid is emptied, so an error in the query leaves this method with the rows
  // untouched.
  auto r = ExecutarSQL(SqlConsolidacaoMovimentoJX(estab > 0, filtro), valores);
  TnClientDataSet& g = Grade();
  TnControlesDesligadosJX desligados(g);
  g.EsvaziarLinhas();
  for (; !r->Eof(); r->Next()) {
    g.Append();
    for (const char* campo : {"CODIGOESTAB", "CODIGOLOCALCTB", "DESCRLOCALCTB", "CODIGOTABFINANC",
                              "DESCTABELAFINANCEIRA", "CODIGOCONTADEBITO", "DESCRCONTADEBITO", "CODIGOCONTACREDITO",
                              "DESCRCONTACREDITO", "HISTORICO"}) {
      const TnValor v = r->FieldByName(campo).Valor();
      // A null stays unset in the new row, and Enviar later turns it into an empty text. Values
      // pass as text for the integer columns too.
      if (!v.EhNulo()) g.FieldByName(campo).DefinirValor(TnValor(v.ComoString()));
    }
    g.FieldByName("VALORTOTAL").DefinirValor(TnValor(r->FieldByName("VALORTOTAL").ComoDouble()));
    const TnValor origem = r->FieldByName("IDPLANOCONTAJXORIGEM").Valor();
    const TnValor destino = r->FieldByName("IDPLANOCONTAJXDESTINO").Valor();
    if (!origem.EhNulo()) g.FieldByName("IDPLANOCONTAJXORIGEM").DefinirValor(TnValor(origem.ComoInteger()));
    if (!destino.EhNulo()) g.FieldByName("IDPLANOCONTAJXDESTINO").DefinirValor(TnValor(destino.ComoInteger()));
    // Both accounts are needed: a row with only the origin configured gets kStatusNaoIntegrado.
    // Enviar compares this same text, so the two methods must go on sharing the constants.
    g.FieldByName("STATUSCONFIG")
        .DefinirValor(TnValor(std::string(!origem.EhNulo() && !destino.EhNulo() ? kStatusIntegrado : kStatusNaoIntegrado)));
    g.Post();
  }
  // Makes the filled rows the dataset's base state, so they do not count as changes waiting to be
  // applied.
  g.MergeChangeLog();
  g.First();
}

// ---------------------------------------------------------------- sending

void TnruvDPContabilizacaoJX::nActEnviarJXExecute() {
  // Also reached when processing ran and found nothing.
  if (Grade().RecordCount() == 0)
    throw std::runtime_error("Não há dados consolidados para enviar. Execute o processo primeiro.");
  const TnValor data = Param("pDataLancamento").Valor();
  // The null test comes first, so the date is not read from a null value. 31/12/1999 is refused
  // and 01/01/2000 accepted.
  if (data.EhNulo() || data.ComoData() < TnData::DeAnoMesDia(2000, 1, 1))
    throw std::runtime_error("Data de Lançamento inválida.");
  Enviar();
}

void TnruvDPContabilizacaoJX::Enviar() {
  TnClientDataSet& g = Grade();
  TnControlesDesligadosJX desligados(g);
  const TnData data = Param("pDataLancamento").Valor().ComoData();
  nlohmann::ordered_json lote = nlohmann::ordered_json::array();
  int naoIntegrados = 0;
  for (g.First(); !g.Eof(); g.Next()) {
    // A row without accounts does not hold back the others; the count is shown only if no row at
    // all is left to send.
    if (g.FieldByName("STATUSCONFIG").ComoString() == kStatusNaoIntegrado) {
      ++naoIntegrados;
      continue;
    }
    // Looked up for each row, since the grid can mix establishments. A null result gives an empty
    // text and the row is still added.
    const TnValor inscricao = PegarValorCampo("ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = :EMPRESA AND CODIGOESTAB = :ESTAB",
                                              {{"EMPRESA", TnValor(Empresa())},
                                               {"ESTAB", g.FieldByName("CODIGOESTAB").Valor()}});
    TnLinhaMovimentoJX linha;
    linha.inscricaoEstab = inscricao.EhNulo() ? std::string() : SomenteDigitos(inscricao.ComoString());
    linha.data = data;
    linha.descTabela = g.FieldByName("DESCTABELAFINANCEIRA").ComoString();
    // The grid holds a double; four decimal places drop its binary noise, so 0.30000000000000004
    // goes on as 0.3.
    linha.valorTotal = TnDecimal::DeDouble(g.FieldByName("VALORTOTAL").ComoDouble(), 4);
    // The credit account is the origin and the debit account the destination, as in the grid's
    // captions; swapping them would reverse the posting.
    linha.contaOrigem = g.FieldByName("CODIGOCONTACREDITO").EhNulo() ? "" : g.FieldByName("CODIGOCONTACREDITO").ComoString();
    linha.contaDestino = g.FieldByName("CODIGOCONTADEBITO").EhNulo() ? "" : g.FieldByName("CODIGOCONTADEBITO").ComoString();
    linha.historico = g.FieldByName("HISTORICO").EhNulo() ? "" : g.FieldByName("HISTORICO").ComoString();
    lote.push_back(MontarMovimentoJX(linha));
  }
  // The loop ended past the last row; this puts the cursor back before any message appears.
  g.First();
  if (lote.empty())
    throw std::runtime_error("Nenhum registro apto. Existem " + std::to_string(naoIntegrados) +
                             " registros \"Não Integrados\".");
  TnRuvAPIPlanoFinanceiroJXServico servico;
  TnDataHora ultimoEnvio;
  std::string status;
  // Must come before the send, which records the lot and would make it match itself. The date and
  // status it fills in are used to word the question.
  if (servico.VerificarConteudoDuplicado(Empresa(), TabelaDoEnvio(), lote, ultimoEnvio, &status)) {
    // A lot JX took in part is named as such: its items taken would be posted twice too.
    const std::string como = status == kStatusJXAceitoEmParte ? "aceitos em parte" : "enviados com sucesso";
    const std::string pergunta = "ATENÇÃO: Estes mesmos dados já foram " + como + " em " + ultimoEnvio.ParaTextoBR() +
                                 "." + "O Tavirel Negócio duplicará os lançamentos contábeis." +
                                 "Deseja realmente enviar novamente?";
    // The answer is the index of the button: 0 is "Sim", and anything else leaves without sending.
    if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  }
  try {
    servico.EnviarMovimentos(Empresa(), TabelaDoEnvio(), lote);
  } catch (const EnPerguntaSemResposta&) {
    // Handlers are tried in order, so this one has to stand before the general one, which could
    // otherwise report an unanswered question as a send error.
    throw;
  } catch (const std::exception& e) {
    // The method returns normally after this dialog, so the caller sees no exception and the
    // success message is not reached.
    nMessageDlg(std::string("Erro no envio: ") + e.what(), TnTipoDialogo::Erro, {"Ok"});
    return;
  }
  nMessageDlg("Lote enviado com sucesso!", TnTipoDialogo::Informacao, {"Ok"});
}

}  // namespace corvane

namespace nRuvDPContabilizacaoJX_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPContabilizacaoJX>(corvane::kFatosContabilizacaoJX));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPContabilizacaoJX_U
