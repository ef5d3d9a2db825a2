/*
 * Runs the eSocial work area: a grid of ESOCIALTRANSACAO rows with a filter panel, status cards,
 * two alerts and the actions on ticked rows or on the current one. A search reads the panel
 * through Parametro, filtro_ builds the statement and hands it to AplicarSQL, and contador_ then
 * counts for the cards with the filter kind that filtro_ left in FTipoFiltro, so the filter has to
 * run before the count. Actions that change rows mostly go through ExecutarPreservandoPosicao,
 * which searches again and returns to the same row. The flags carregando_ and preservando_ keep
 * row changes made by the code itself from touching the search alert.
 */
#include "nRuvDMeSocialTransacaoAreaTrabalho_U.h"

#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "nConsultaIAeSocial_U.h"
#include "nMensagemAreaTrabalhoeSocial_U.h"
#include "nRuvDPExclusaoESocialTransacao_U.h"
#include "nServicoAreaTrabalhoeSocial_U.h"
#include "nStatusAreaTrabalhoeSocial_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "ostrel/transactions/nRuvControleeSocialTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosAreaTrabalhoeSocialTransacao{.categoria = menu::kCadastros,
                                                  .caption = "Área de Trabalho eSocial Transação",
                                                  .ordem = 250,
                                                  .modulo = 0,
                                                  .disponivel = menu::NaFolhaOuFiscal,
                                                  .tabela = "ESOCIALTRANSACAO"};

// The statuses on which a row action is offered.
constexpr int kStatusRetornoeSocial[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17};
// These lists hold the transaction's own status, which the grid carries as SITUACAOEVENTO, and not
// the bucket shown as STATUS. A 3 here is therefore not the bucket 3, "Processadas".
constexpr int kStatusIncluirRecibo[] = {6, 0, 1, 3, 10};
constexpr int kStatusRelatorioXML[] = {3, 4, 6, 7, 8, 9, 10, 14, 15};
constexpr int kStatusConsultaIA[] = {3, 6, 10};

// A plain linear search; the lists are short and need no order, as kStatusIncluirRecibo shows with
// 6 ahead of 0.
bool StatusNaListaAreaTrabalho(std::span<const int> lista, int status) {
  for (int s : lista)
    if (s == status) return true;
  return false;
}

// The grid's columns after the inner filter is put in place.
constexpr const char* kColunasGrade =
    " T_T.CODIGOEMPRESA, T_T.STATUS SITUACAOEVENTO, T_T.CODIGOESOCIALTRANSACAO, T_T.CODIGOESOCIALTRANSACAOLOTE, "
    "T_T.ESCRITURACAO, T_T.DATA, T_T.DATAENVIO, T_T.OPERACAO, T_T.EVENTO, CAST(NULL AS VARCHAR(70)) "
    "NOMETRABALHADOR, CAST(NULL AS VARCHAR(18)) CPFTRABALHADOR, T_T.TIPOENVIO, T_T.DATAHORALCTO, "
    "T_T.CODIGORESPOSTAESOCIAL, T_T.RECIBO, T_T.PROTOCOLO, T_T.IDEVENTO, T_T.CODIGOESOCIALTRANSACAOSUB, "
    "T_T.CODIGOUSUARIO, T_T.PROTOCOLORETIF, T_T.ORIGEMTRANSACAO, T_T.TIPOAMBIENTE, T_T.CODIGOESOCIALTRANSACAORETIF, "
    "T_T.EVENTOLOTE, T_T.DATAINICIALENVIO DATAHORAINICIALENVIO, T_T.CODIGOESOCIALTRANSACAOPRECED, "
    "T_T.DATAINICIOVALIDADE, T_T.VERSAOLEIAUTEESOCIAL, T_T.ORIGEMDADO, T_T.DATARETORNO, CAST(1 AS INTEGER) "
    "TIPOXMLENVIO, CAST(2 AS INTEGER) TIPOXMLRETORNO, (SELECT L.CODIGORESPOSTAESOCIAL FROM ESOCIALTRANSACAO L WHERE "
    "L.CODIGOEMPRESA = T_T.CODIGOEMPRESA AND L.CODIGOESOCIALTRANSACAO = T_T.CODIGOESOCIALTRANSACAOLOTE) "
    "CODIGORESPOSTAESOCIALLOTE ";

// Caption of each column shown ("" keeps it hidden).
struct TnColunaAreaTrabalho {
  // Has to match a column name or alias that TextoSQL produces, since the fields are looked up by
  // it.
  const char* campo;
  const char* legenda;
  bool visivel;
};
// Applied twice: ConfigurarTabela writes captions and visibility to the field definitions, and
// nClientDataSetAfterOpen writes them to the open dataset's fields. A column added to the
// statement needs its row here to get a caption.
constexpr TnColunaAreaTrabalho kColunasAreaTrabalhoeSocial[] = {
    {"SELECIONADO", " ", true},
    {"STATUS", "Status", true},
    {"CODIGOEMPRESA", "Empresa", true},
    {"SITUACAOEVENTO", "Situação Evento", true},
    {"CODIGOESOCIALTRANSACAO", "Transação", true},
    {"CODIGOESOCIALTRANSACAOLOTE", "Lote Transação", true},
    {"ESCRITURACAO", "Escrituração", false},
    {"DATA", "Data", true},
    {"DATAENVIO", "Data Envio", true},
    {"OPERACAO", "Operação", true},
    {"EVENTO", "Evento eSocial", true},
    {"NOMETRABALHADOR", "Trabalhador", true},
    {"CPFTRABALHADOR", "CPF", true},
    {"TIPOENVIO", "Tipo Agendamento", true},
    {"DATAHORALCTO", "Data Geração", true},
    {"CODIGORESPOSTAESOCIAL", "Resposta eSocial", true},
    {"RECIBO", "Recibo", true},
    {"PROTOCOLO", "Protocolo Envio", true},
    {"IDEVENTO", "IDEvento", true},
    {"CODIGOESOCIALTRANSACAOSUB", "Transação substituída", true},
    {"CODIGOUSUARIO", "Usuário", true},
    {"PROTOCOLORETIF", "Protocolo Retificação", true},
    {"ORIGEMTRANSACAO", "Origem da Transação", false},
    {"TIPOAMBIENTE", "Ambiente", false},
    {"CODIGOESOCIALTRANSACAORETIF", "Transação Retificada", false},
    {"EVENTOLOTE", "Evento Lote", true},
    {"DATAHORAINICIALENVIO", "Data/Hora Início Envio", true},
    {"CODIGOESOCIALTRANSACAOPRECED", "Transação Precedente", true},
    {"DATAINICIOVALIDADE", "Data Inicio Validade", true},
    {"VERSAOLEIAUTEESOCIAL", "Versão do Leiaute", true},
    {"ORIGEMDADO", "Origem do Dado", true},
    {"DATARETORNO", "Data Retorno", true},
    {"TIPOXMLENVIO", "Tipo XML Envio", false},
    {"TIPOXMLRETORNO", "Tipo XML Retorno", false},
    {"CODIGORESPOSTAESOCIALLOTE", "Resposta eSocial Lote", true},
};

// Names of the bucket numbers that CaseBaldeStatus yields. They differ from the panel's Status
// codes: rejected rows are bucket 4 here but option 2 in the panel, and "Em Andamento" is 1 here
// but 0 there.
constexpr const char* kValoresBaldeAreaTrabalho =
    "Em Andamento=1 | Pendentes=2 | Processadas=3 | Rejeitadas=4 | Outros=5 | Inválido=6";

// One row feeds three places: DeclararCartoes makes the card, DeclararAcoes makes the button that
// the card's click runs, and ExibirContadores counts the listed statuses into it.
struct TnCartaoAreaTrabalho {
  // The key under which ExibirContadores sets the count. It can differ from acao, as with card
  // "Pendentes" and button "Pendente".
  const char* nome;
  const char* titulo;
  const char* texto;
  const char* estilo;
  // Written without the "act" prefix, which DeclararCartoes adds to reach the button.
  const char* acao;  // the tool button a click runs
  int filtro;        // the panel's Status code it sets
  std::span<const int> status;
};
const TnCartaoAreaTrabalho kCartoesAreaTrabalhoeSocial[] = {
    {"EmAndamento", "Em Andamento", "Agendadas, Enviadas, Sob Demanda e Validadas", "indigo", "EmAndamento",
     kFiltroEmAndamento, kStatusEmAndamento},
    {"Pendentes", "Pendentes", "Pendentes", "yellow", "Pendente", kFiltroPendente, kStatusPendentes},
    {"Processadas", "Processadas", "Processadas e Processadas com Advertência", "green", "Processada",
     kFiltroProcessada, kStatusProcessadas},
    {"Rejeitadas", "Rejeitadas", "Rejeitadas, Falha de Comunicação e Erro no Servidor", "red", "Rejeitada",
     kFiltroRejeitada, kStatusRejeitadas},
    {"OutrosStatus", "Outros Status",
     "Reagendadas, Substituídas, Lotes, Rejeitadas com Intervenções e Excluídas", "blue", "OutrosStatus",
     kFiltroOutros, kStatusOutros},
};

constexpr const char* kAlertaMensagemAreaTrabalho = "mensagem";
constexpr const char* kAlertaBuscaAreaTrabalho = "busca";
constexpr const char* kTituloBuscaAreaTrabalho = "Alterações no Sistema";

// The panel's inputs but the company and the status: what makes a search narrow.
constexpr const char* kParametrosFiltroAreaTrabalho[] = {"pCODIGOESOCIALTRANSACAO", "pCODIGOFUNCCONTRATO", "pDataInicial",
                                             "pDataFinal", "pINSCRFEDERAL", "pCompetencia", "pCODIGOHORARIO",
                                             "pRecibo", "pCODIGOGRUPOPROC", "pLotacao", "pCODIGOCARGO", "pEvento",
                                             "pEventoVerba"};

// Runs at the end of the scope whatever happened (what it does never throws).
struct TnAoSairAreaTrabalho {
  // Called from a destructor, which is noexcept by default, so an exception leaving f would end
  // the program. Endings that may fail, such as a new search, go through ComFinalAreaTrabalho
  // instead.
  std::function<void()> f;
  ~TnAoSairAreaTrabalho() {
    if (f) f();
  }
};

// The work, then the ending, which runs also when the work fails (the
// work's error goes on; the ending's own error then is dropped).
template <class F, class G>
void ComFinalAreaTrabalho(F&& trabalho, G&& final) {
  try {
    trabalho();
  } catch (...) {
    try {
      final();
    } catch (...) {
    }
    throw;
  }
  // Kept outside the try block on purpose: inside it, a failing ending would be caught and run a
  // second time. Here its error reaches the caller, as there is no earlier error to protect.
  final();
}

}  // namespace

// ---------------------------------------------------------------- statement

std::string TnRuvDMeSocialTransacaoAreaTrabalho::TextoSQL() const {
  // SELECIONADO is a constant 0, so each opening starts with no row ticked. STATUS is replaced by
  // the bucket, while the stored status travels as SITUACAOEVENTO. The order by company and then
  // code matters beyond looks: SelecionadasPorEmpresa joins neighbouring rows of one company and
  // relies on them being together.
  return "SELECT X.* FROM (SELECT CAST(0 AS SMALLINT) SELECIONADO, CAST(" + CaseBaldeStatus("T_T.STATUS") +
         " AS SMALLINT) STATUS," + kColunasGrade + kFiltroFixoAreaTrabalho +
         ") X ORDER BY X.CODIGOEMPRESA, X.CODIGOESOCIALTRANSACAO";
}

// Restores the earlier value instead of plainly clearing the flag. nClientDataSetAfterOpen sets it
// to false, and a caller such as Refresh, which still has the count to do, must get its own true
// back.
void TnRuvDMeSocialTransacaoAreaTrabalho::AplicarSQL(const std::string& sql) {
  const bool antes = carregando_;
  carregando_ = true;
  TnAoSairAreaTrabalho volta{[&] { carregando_ = antes; }};
  AbrirComSQL(sql);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMeSocialTransacaoAreaTrabalho::DataModuleCreate() {
  // PausarContinuar writes the service state through this member and not by calling the function
  // directly, so the writer can be replaced on the instance.
  gravarStatusServico = GravarStatusServico;
  DeclararCartoes();
  TnDMClientDataSet::DataModuleCreate();
  auto leitor = [this](std::string_view alias) { return Parametro(alias); };
  // The filter takes the statement text once, here, but reads the panel through leitor when it
  // needs a value, so later panel edits count without rebuilding it. The counter below shares the
  // same reader, which keeps rows and counts on the same inputs.
  filtro_ = std::make_unique<TnFiltroBuscaRapida>(leitor, TextoSQL(), [this](const std::string& sql) { AplicarSQL(sql); });
  contador_ = TnRuvOeSocialAreaTrabalhoContarTransacoes::New(leitor);
  // This callback is how a count reaches the screen: it fills the cards and then rebuilds the
  // message alert.
  contador_->SetDisplay([this](IContador& c) { ExibirContadores(c); });
  DeclararAcoes();
  // Held while the first view loads, so that row changes during the load do not fill the search
  // alert.
  carregando_ = true;
  // What the form does as it shows: the default view of the selected company.
  DefinirValorEntradaLivre(*this, "pCodigoEmpresa", std::to_string(EmpresaGlobalAreaTrabalho()));
  // Comes after the company has been put in the panel, because the filter and the counter read it
  // from there.
  CarregarVisaoPadrao();
  carregando_ = false;
}

void TnRuvDMeSocialTransacaoAreaTrabalho::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  // The filter's callbacks point back to this object, so it is released here and not left to
  // outlive the module's teardown.
  filtro_.reset();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::AntesConfigurar() {
  // Set before the base configures and cleared at the end of DepoisConfigurar, so scroll events in
  // between leave the search alert alone.
  carregando_ = true;
  TnDMClientDataSet::AntesConfigurar();
  DeclararParametros();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  // The transaction's own status names go to SITUACAOEVENTO; STATUS is the bucket.
  GetDefinicao("SITUACAOEVENTO").SetNomesValores(GetDefinicao("STATUS").NomesValores());
  // Must stay after the statement above. In the other order SITUACAOEVENTO would receive the
  // bucket names, and a row with status 7 would find no name, since the buckets stop at 6.
  GetDefinicao("STATUS").TrocarNomesValores(kValoresBaldeAreaTrabalho);
  for (const TnColunaAreaTrabalho& c : kColunasAreaTrabalhoeSocial) {
    TnFieldDefinicao& d = GetDefinicao(c.campo);
    d.SetDisplayLabel(c.legenda);
    d.SetVisible(c.visivel);
  }
}

void TnRuvDMeSocialTransacaoAreaTrabalho::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The screen lists every company's rows it was asked for: the switch is
  // this user's (context's), never the installation's for everybody.
  if (TemContexto()) bookkeeping::EscrituracaoPorEmpresa(Contexto()).eSocial = false;
  // Insert and delete are switched off on the form: rows leave this grid through the deletion
  // process and not through the dataset.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
  // Called by hand so that captions, visibility and read-only marks are in place once
  // configuration ends, whatever the configuration did to the fields.
  nClientDataSetAfterOpen();
  ConfigurarBotoesServico(ServicoEmExecucao(Contexto().Conexao(), UsarMonitor()));
  carregando_ = false;
}

void TnRuvDMeSocialTransacaoAreaTrabalho::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  TnClientDataSet& ds = nClientDataSet();
  // Only the tick can be edited. Together with nDataSetProviderBeforeUpdateRecord, which reports
  // each update as already applied, this keeps edits in the grid from reaching ESOCIALTRANSACAO.
  for (int i = 0; i < ds.FieldCount(); ++i) ds.Fields(i).ReadOnly = ds.Fields(i).Nome() != "SELECIONADO";
  for (const TnColunaAreaTrabalho& c : kColunasAreaTrabalhoeSocial)
    if (TnField* f = ds.FindField(c.campo)) {
      f->DisplayLabel = c.legenda;
      f->Visible = c.visivel;
    }
  if (TnField* f = ds.FindField("DATAENVIO")) f->DisplayFormat = "dd/mm/yyyy h:nn:ss";
  // The worker names belong to the rows just replaced. Dropping the cache makes TextoDaCelula read
  // them again at the next worker cell drawn; without it, new rows would find no entry and show no
  // name.
  trabalhadores_.reset();
  carregando_ = false;
}

// The worker's name and CPF, read once per opening through the events' key
// tables of every company the rows show (the statement only holds their places).
bool TnRuvDMeSocialTransacaoAreaTrabalho::TextoDaCelula(int linha, const TnField& campo, std::string& texto) {
  const bool nome = campo.Nome() == "NOMETRABALHADOR";
  // False means this method supplies no text, so columns other than the two worker ones keep their
  // normal display.
  if (!nome && campo.Nome() != "CPFTRABALHADOR") return false;
  const TnClientDataSet& ds = nClientDataSet();
  const int iEmpresa = ds.FieldByName("CODIGOEMPRESA").Indice();
  const int iTransacao = ds.FieldByName("CODIGOESOCIALTRANSACAO").Indice();
  // The first worker cell asked for pays for the whole grid: events are gathered per company, then
  // each company is read with one call. Doing this per cell would query the database for each row
  // drawn.
  if (!trabalhadores_) {
    std::map<int, std::vector<std::string>> eventos;
    const int iEvento = ds.FieldByName("EVENTO").Indice();
    for (int i = 0; i < ds.RecordCount(); ++i)
      eventos[static_cast<int>(ds.Valor(i, iEmpresa).ComoInt64())].push_back(ds.Valor(i, iEvento).ComoString());
    trabalhadores_.emplace();
    for (const auto& [empresa, daEmpresa] : eventos)
      for (auto& [transacao, trabalhador] : TrabalhadoresDasTransacoes(Contexto().Conexao(), empresa, daEmpresa))
        trabalhadores_->emplace(std::make_pair(empresa, transacao), std::move(trabalhador));
  }
  // The key is the pair of company and transaction, as the grid may hold several companies and the
  // code alone does not identify a row.
  const auto t = trabalhadores_->find(
      {static_cast<int>(ds.Valor(linha, iEmpresa).ComoInt64()), ds.Valor(linha, iTransacao).ComoInt64()});
  // A transaction for which no worker was found falls back to the column's own value, which the
  // statement gives as NULL.
  if (t == trabalhadores_->end()) return false;
  texto = nome ? t->second.nome : FormatarInscrFederal(tifCPF, t->second.cpf);
  return true;
}

void TnRuvDMeSocialTransacaoAreaTrabalho::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Saving a tick is not a change of row for the person, so the flag mutes
  // nClientDataSetAfterScroll until nClientDataSetAfterPost clears it.
  carregando_ = true;
}

void TnRuvDMeSocialTransacaoAreaTrabalho::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  carregando_ = false;
}

// A tick is the screen's, never the table's: saving it writes nothing.
void TnRuvDMeSocialTransacaoAreaTrabalho::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                             bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Set after the base call so that nothing the base does can turn it back. True tells the
  // provider that the update is done, and no SQL is sent for the tick.
  aplicado = true;
}

// Repeats the search with the panel as it stands and asks no question, unlike
// ActionBuscarDadosExecute. ExecutarPreservandoPosicao calls it after each action, where a dialog
// would be out of place.
void TnRuvDMeSocialTransacaoAreaTrabalho::Refresh() {
  carregando_ = true;
  TnAoSairAreaTrabalho volta{[this] { carregando_ = false; }};
  filtro_->FiltrarCadastro();
  // Hidden cards are not counted, which spares the query. ExpandirEncolher counts when they come
  // back, so they do not show old numbers.
  if (cartoesVisiveis_) contador_->SetTipoFiltro(filtro_->FTipoFiltro).Contar();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::CarregarVisaoPadrao() {
  // Uses the filter's initial selection instead of a panel search; the count still follows, with
  // the filter kind this call leaves behind.
  filtro_->FiltrarDadosIniciais();
  contador_->SetTipoFiltro(filtro_->FTipoFiltro).Contar();
}

// ---------------------------------------------------------------- the panel

std::string TnRuvDMeSocialTransacaoAreaTrabalho::Parametro(std::string_view alias) {
  // The filter and the counter know the input as "Status", in any letter case, while the panel
  // declares it under kEntradaStatus. Other names pass unchanged.
  const std::string nome = IguaisSemCaixa(alias, "Status") ? std::string(kEntradaStatus) : std::string(alias);
  // An input that was not declared reads as empty text and not as an error, so to the reader's
  // users it looks the same as one left blank.
  return TemEntradaLivre(*this, nome) ? ValorEntradaLivre(*this, nome) : std::string();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::DeclararParametros() {
  // Configuration may run more than once. The company input stands for the whole set: if it is
  // there, all the others were declared with it.
  if (TemEntradaLivre(*this, "pCodigoEmpresa")) return;
  auto d = [this](TnDeclaracaoEntradaLivre e) {
    e.navegando = true;
    DeclararEntradaLivre(*this, std::move(e));
  };
  using T = TnTipoEntradaLivre;
  d({.nome = "pCodigoEmpresa", .legenda = "Empresa", .tipo = T::Inteiro, .lookupClasse = "TnPellDMEmpresa",
     .lookupChave = "CODIGOEMPRESA", .lookupResultado = "NOMEEMPRESA", .variosValores = true});
  d({.nome = "pCODIGOESOCIALTRANSACAO", .legenda = "Transação", .tipo = T::Inteiro});
  d({.nome = "pCODIGOFUNCCONTRATO", .legenda = "Funcionário", .tipo = T::Inteiro, .variosValores = true});
  d({.nome = "pDataInicial", .legenda = "Data Geração Inicial", .tipo = T::Data});
  d({.nome = "pDataFinal", .legenda = "Data Geração Final", .tipo = T::Data});
  d({.nome = kEntradaStatus,
     .legenda = "Status",
     .tipo = T::Inteiro,
     .valorPadrao = "-2",
     .opcoes = {{"Selecione", "-2"},
                {"Todos", "-1"},
                {"Em andamento", "0"},
                {"Pendente", "1"},
                {"Rejeitada", "2"},
                {"Processada", "3"},
                {"Outros", "4"}}});
  // Whatever is typed is rewritten in the usual CPF layout. Empty text is left alone so that the
  // input can be cleared.
  d({.nome = "pINSCRFEDERAL", .legenda = "CPF", .aoMudar = [this](const std::string& cpf) {
       if (!cpf.empty()) DefinirValorEntradaLivre(*this, "pINSCRFEDERAL", FormatarInscrFederal(tifCPF, cpf));
     }});
  d({.nome = "pCompetencia", .legenda = "Competência", .tipo = T::MesAno});
  // Hidden from the person, but still listed in kParametrosFiltroAreaTrabalho: a value set here by
  // code makes the search count as narrow. The same holds for pCODIGOCARGO.
  d({.nome = "pCODIGOHORARIO", .legenda = "Horário", .oculta = true});
  d({.nome = "pRecibo", .legenda = "Recibo"});
  d({.nome = "pCODIGOGRUPOPROC", .legenda = "Grupo de Processamento", .tipo = T::Inteiro});
  d({.nome = "pLotacao", .legenda = "Lotação"});
  d({.nome = "pCODIGOCARGO", .legenda = "Cargo", .oculta = true});
  d({.nome = "pEvento", .legenda = "Evento eSocial"});
  d({.nome = "pEventoVerba", .legenda = "Evento/Verba"});
  // Not a filter: changing it ticks rows in the grid at once and starts no search. It is therefore
  // absent from kParametrosFiltroAreaTrabalho.
  d({.nome = kEntradaMarcar,
     .legenda = "Marcar Transações",
     .tipo = T::Inteiro,
     .hint = "Códigos das transações a marcar (3-5,8)",
     .variosValores = true,
     .aoMudar = [this](const std::string& codigos) { MarcarTransacoes(codigos); }});
}

// True as soon as one of the narrowing inputs holds something other than blanks. Company and
// status do not count, so company 1 with status 3 and nothing else is still a broad search and
// gets the 30-day window.
bool TnRuvDMeSocialTransacaoAreaTrabalho::FiltroValido() {
  for (const char* nome : kParametrosFiltroAreaTrabalho)
    if (!ApararEspacos(ValorEntradaLivre(*this, nome)).empty()) return true;
  return false;
}

// The list is the complete selection, not an addition to it. With "3-5,8", the rows 3, 4, 5 and 8
// end up ticked and a row 9 ticked earlier loses its tick. On an empty grid the text has no effect
// and is not applied to later searches.
void TnRuvDMeSocialTransacaoAreaTrabalho::MarcarTransacoes(const std::string& codigos) {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const TnBookmark volta = ds.GetBookmark();
  const std::vector<TnFaixa> faixas = LerIntervalo(codigos, kInclusaoInteiro);
  auto marcada = [&faixas](std::int64_t c) {
    for (const TnFaixa& f : faixas) {
      const std::int64_t de = f.de.ComoInt64();
      // A range without an end is a single code; with an end, both limits are included.
      if (f.ate ? (c >= de && c <= f.ate->ComoInt64()) : c == de) return true;
    }
    return false;
  };
  carregando_ = true;
  TnAoSairAreaTrabalho fim{[&] {
    // Folds the ticks into the dataset's base data, so they do not stay behind as pending changes.
    // It runs in the guard, and so also when the loop stops on an error.
    ds.MergeChangeLog();
    if (ds.BookmarkValid(volta)) ds.GotoBookmark(volta);
    carregando_ = false;
  }};
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int valor = marcada(ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64()) ? 1 : 0;
    // Rows that already have the right tick are skipped, which avoids an edit and a post, with
    // their events, for each row of a large grid.
    if (ds.FieldByName("SELECIONADO").ComoInteger() == valor) continue;
    ds.Edit();
    ds.FieldByName("SELECIONADO").DefinirValor(valor);
    ds.Post();
  }
}

// ---------------------------------------------------------------- cards and banner

void TnRuvDMeSocialTransacaoAreaTrabalho::DeclararCartoes() {
  for (const TnCartaoAreaTrabalho& c : kCartoesAreaTrabalhoeSocial)
    cartoes_.AdicionarCartao({.nome = c.nome,
                              .texto = c.texto,
                              .titulo = c.titulo,
                              .estilo = c.estilo,
                              .acao = std::string("act") + c.acao});
  // Both alerts start closed. They are declared here so that AtualizarMensagem and
  // MostrarAlteracoesSistema have something to set text on.
  cartoes_.AdicionarAlerta({.nome = kAlertaMensagemAreaTrabalho, .texto = " ", .tipo = "warning", .fechado = true});
  cartoes_.AdicionarAlerta({.nome = kAlertaBuscaAreaTrabalho, .texto = "", .titulo = kTituloBuscaAreaTrabalho, .fechado = true});
}

// Reached from the counter after a count. The message alert is rebuilt even when the cards are
// hidden, because it depends on the service and the company and not on the counts.
void TnRuvDMeSocialTransacaoAreaTrabalho::ExibirContadores(IContador& contador) {
  if (cartoesVisiveis_)
    for (const TnCartaoAreaTrabalho& c : kCartoesAreaTrabalhoeSocial)
      cartoes_.DefinirValor(c.nome, std::to_string(contador.PegarQuantidade(c.status)));
  AtualizarMensagem();
}

// The panel's company comes first; if its text gives no number above zero, for example when it is
// empty, the active company from gCodigoEmpresaAtiva is used. The result can still be 0, and
// AtualizarMensagem checks for that.
int TnRuvDMeSocialTransacaoAreaTrabalho::PegarCodigoEmpresa() {
  const int empresa = InteiroDeTextoOuZero(std::string(ApararEspacos(Parametro("pCodigoEmpresa"))));
  if (empresa > 0) return empresa;
  return InteiroDeTextoOuZero(std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresaAtiva"))));
}

bool TnRuvDMeSocialTransacaoAreaTrabalho::UsarMonitor() {
  return bookkeeping::eSocialRuv(Contexto()).GetUsarMonitorTransmissaoEventos();
}

// Collects the facts, lets MontarMensagemeSocial turn them into text, and also sets the pause and
// continue buttons, since the service state has just been read. It runs after each count and after
// a pause or continue.
void TnRuvDMeSocialTransacaoAreaTrabalho::AtualizarMensagem() {
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = PegarCodigoEmpresa();
  TnFatosMensagemeSocial fatos;
  fatos.mediaTempoResposta = LerTempoRespostaeSocial(conexao, empresa);
  bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv(Contexto());
  // Brings in the settings of this one company (first and last of the range are the same) before
  // they are asked for below. Without settings, environment and block keep the defaults of
  // TnFatosMensagemeSocial.
  esocial.AtualizarEmpresas(bookkeeping::kAmbienteTodos, empresa, empresa);
  if (empresa > 0 && esocial.TemCFGEmpresa(empresa)) {
    const bookkeeping::TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(empresa);
    fatos.tipoAmbiente = cfg.tipoAmbiente;
    fatos.bloqueio = cfg.bloqueioESocial;
  }
  fatos.usarMonitor = UsarMonitor();
  fatos.servicoRodando = ServicoEmExecucao(conexao, fatos.usarMonitor);
  ConfigurarBotoesServico(fatos.servicoRodando);
  // The trigger check is done once per open work area and its answer kept, so later counts do not
  // repeat the query. A trigger switched on or off meanwhile shows after the area is opened again.
  if (!validouTrigger_) {
    triggerDesativada_ = TriggerTransacaoDesativada(conexao);
    validouTrigger_ = true;
  }
  fatos.triggerDesativada = triggerDesativada_;
  mensagem_ = MontarMensagemeSocial(fatos);
  // The last argument decides whether the alert is shown: a message of blanks closes it.
  cartoes_.DefinirTextoAlerta(kAlertaMensagemAreaTrabalho, mensagem_, !ApararEspacos(mensagem_).empty());
}

void TnRuvDMeSocialTransacaoAreaTrabalho::MostrarAlteracoesSistema() {
  if (Cloud() || !buscaVisivel_) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const std::string origem = ds.FieldByName("ORIGEMTRANSACAO").ComoString();
  // A row without a recorded origin leaves the previous text in place instead of clearing the
  // alert.
  if (ApararEspacos(origem).empty()) return;
  cartoes_.DefinirTextoAlerta(kAlertaBuscaAreaTrabalho, origem);
}

void TnRuvDMeSocialTransacaoAreaTrabalho::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // During a load, or while an action walks the rows, the cursor moves are not the person's. Code
  // that ends such a stretch and wants the alert current calls MostrarAlteracoesSistema itself, as
  // the search does.
  if (carregando_ || preservando_) return;
  MostrarAlteracoesSistema();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ExpandirEncolher() {
  // Cards and search alert switch together. If both are shown, both are hidden; if at least one is
  // hidden, both come back, so a mixed state ends after one click.
  const bool visivel = !(cartoesVisiveis_ && buscaVisivel_);
  cartoesVisiveis_ = buscaVisivel_ = visivel;
  TnAction& botao = AcaoDoModulo(*this, "Expandir");
  botao.SetCaption(visivel ? "Expandir" : "Encolher");
  botao.SetImageIndex(visivel ? 356 : 357);
  // Refresh does not count while the cards are hidden, so their numbers may be old by now. The
  // filter kind set by the last search or view is used again.
  if (cartoesVisiveis_) contador_->Contar();
}

// ---------------------------------------------------------------- search

void TnRuvDMeSocialTransacaoAreaTrabalho::ActionBuscarDadosExecute() {
  // A filter applied in the grid itself would hide part of the new result, so it is switched off
  // before searching.
  nClientDataSet().SetFiltered(false);
  carregando_ = true;
  bool preencheuDatas = false;
  // Covers each way out, including a declined question and an error. The dates filled in by the
  // code are emptied again; left in the panel, FiltroValido would take them for the person's own
  // on the next search and the window would no longer move with the day.
  TnAoSairAreaTrabalho fim{[&] {
    if (preencheuDatas) {
      DefinirValorEntradaLivre(*this, "pDataInicial", "");
      DefinirValorEntradaLivre(*this, "pDataFinal", "");
    }
    carregando_ = false;
  }};
  const std::string status(ApararEspacos(Parametro("Status")));
  auto confirmou = [](const char* pergunta) {
    // The answer is the position in the button list: here 1 is "Sim".
    // ExcluirTransacoesSelecionadas lists "Sim" first, so there 0 means yes.
    return nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Não", "Sim"}) == 1;
  };
  if (status == "3" || status == "4") {
    filtroValido_ = FiltroValido();
    if (!Cloud() && !mostrouMensagemFiltroProcessados_ && !filtroValido_) {
      // Marked before the answer is known, so the question appears once per work area even if it
      // is declined. Later broad searches get the same 30-day window without asking.
      mostrouMensagemFiltroProcessados_ = true;
      if (!confirmou(kMsgConsultaUltimos30Dias)) return;
    }
    // In the cloud nobody was asked, but the window still applies. For status 3 or 4 with no other
    // input, the panel holds the dates just long enough for the filter and the counter to read
    // them.
    if (!filtroValido_) {
      const TnDataHora agora = TnDataHora::Agora();
      DefinirValorEntradaLivre(*this, "pDataInicial", InicioJanelaPadrao(agora).Data().ParaTextoBR());
      DefinirValorEntradaLivre(*this, "pDataFinal", agora.Data().ParaTextoBR());
      preencheuDatas = true;
    }
  }
  // A search over all statuses gets a warning about its volume but no date window. Declining
  // leaves the grid and the cards as they were.
  if (status.empty() || status == "-1" || status == "-2") {
    if (!Cloud() && !mostrouMensagemFiltroTodos_) {
      filtroValido_ = FiltroValido();
      if (!filtroValido_) {
        mostrouMensagemFiltroTodos_ = true;
        if (!confirmou(kMsgConsultaAltoVolume)) return;
      }
    }
  }
  filtro_->FiltrarCadastro();
  contador_->SetTipoFiltro(filtro_->FTipoFiltro).Contar();
  carregando_ = false;
  // Row changes during the search were muted, so the alert for the row now current is set here.
  MostrarAlteracoesSistema();
}

// A card is a shortcut for choosing its status and pressing the search button, so the same
// questions and date window apply, and the other panel inputs keep narrowing the result.
void TnRuvDMeSocialTransacaoAreaTrabalho::FiltrarCartao(int filtro) {
  DefinirValorEntradaLivre(*this, kEntradaStatus, std::to_string(filtro));
  ActionBuscarDadosExecute();
}

// ---------------------------------------------------------------- actions

void TnRuvDMeSocialTransacaoAreaTrabalho::DeclararAcoes() {
  TnActionList& lista = ActionsDataSet();
  // Buttons are given their short name; the stored action is found as "act" plus that name, which
  // is how the cards and AtualizarAcoesModulo refer to it.
  auto botao = [&](const char* nome, const char* caption, std::function<void()> f, TnOpcoesToolButton o = {}) {
    o.onExecute = [f = std::move(f)](TnAction&) { f(); };
    return &CriarToolButton(lista, nome, caption, std::move(o)).SetCategoria("EhCLOUD");
  };
  botao("BuscarDados", "Buscar", [this] { ActionBuscarDadosExecute(); }, {.shortCut = "F9"});
  for (const TnCartaoAreaTrabalho& c : kCartoesAreaTrabalhoeSocial)
    botao(c.acao, c.titulo, [this, filtro = c.filtro] { FiltrarCartao(filtro); });
  botao("Expandir", "Expandir", [this] { ExpandirEncolher(); }, {.imageIndex = 356, .shortCut = "Ctrl+F12"});
  botao("TransferirParaRejeitadasComIntervencoes", "Transferir Para Rejeitadas Com Intervenções",
        [this] { ExecutarNaGrade(&TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao); });
  botao("ReagendarTransacao", "Reagendar Transacao",
        [this] { ExecutarNaGrade(&TnRuvControleeSocialTransacao::ReagendarTransacao); }, {.hint = "Reagendar"});
  botao("AgilizarEnvio", "Agilizar Envio/Consulta", [this] { AgilizarEnvio(); });
  botao("ExclusaoTransacoes", "Excluir Transações Não Processadas", [this] { ExcluirTransacoesSelecionadas(); });
  // Does not fit ExecutarNaGrade, because the method also needs a bookkeeping code. It is read
  // from the current row inside the work, before the cursor has moved.
  botao("GerarOperacaoValidadeEventoTabela", "Alterar Operação/Validade da Transação", [this] {
    ExecutarPreservandoPosicao([this] {
      TnRuvControleeSocialTransacao::GerarOperacaoValidadeTransacao(
          nClientDataSet(), nClientDataSet().FieldByName("ESCRITURACAO").ComoInteger());
    });
  });
  botao("GerarRetificacaoEvento", "Gerar Retificação do Evento",
        [this] { ExecutarNaGrade(&TnRuvControleeSocialTransacao::RetificarTransacoes); });
  botao("GerarExclusaoEvento", "Gerar Exclusão do Evento",
        [this] { ExecutarNaGrade(&TnRuvControleeSocialTransacao::ExcluirTransacoes); });
  botao("ReconsultarLotes", "Reconsultar Processamento Lotes", [this] { ReconsultarLotes(); });
  botao("Pausar", "Pausar Envio do eSocial", [this] { PausarContinuar(kServicoPausar); });
  botao("Continuar", "Continuar o Envio do eSocial", [this] { PausarContinuar(kServicoContinuar); });
  // The row's own actions.
  botao("AbrirXML", "Abrir XML", [this] { AbrirDaLinha("TnRuvDMeSocialXML", false); }, {.shortCut = "Ctrl+X"});
  botao("RetornoLote", "Retorno Lote", [this] { AbrirDaLinha("TnRuvDMeSocialTransacaoRetorno", true); },
        {.shortCut = "Ctrl+R"});
  // Just one of the two return actions exists in a given host: the cloud runs a process, elsewhere
  // a screen opens. AtualizarAcoesModulo names both and skips the one it does not find.
  if (Cloud())
    botao("AbrirRetornoeSocialProcesso", "Retorno eSocial",
          [this] { ExecutarProcessoDaLinha("TnRuvDPeSocialTransacaoRetorno", false); });
  else
    botao("AbrirRetornoeSocial", "Retorno eSocial",
          [this] { AbrirDaLinha("TnRuvDMeSocialTransacaoRetorno", false); });
  botao("AbrirIncluirRecibo", "Incluir Recibo",
        [this] { ExecutarProcessoDaLinha("TnRuvDPeSocialValidarManualmente", true); }, {.shortCut = "Ctrl+Y"});
  // 1 asks for the XML sent and 2 for the one returned, the same values the statement gives as
  // TIPOXMLENVIO and TIPOXMLRETORNO.
  botao("ExecuteRelatorioXML", "XML de Envio", [this] { ExecutarRelatorioXML(1); });
  botao("ExecuteRelatorioXMLRetorno", "XML de Retorno", [this] { ExecutarRelatorioXML(2); });
  botao("ConsultaIA", "Consultar IATavirel", [this] { ConsultarIA(); });
}

int TnRuvDMeSocialTransacaoAreaTrabalho::SituacaoEvento() {
  const TnClientDataSet& ds = nClientDataSet();
  // -1 stands for "no row". It cannot be 0, which is a real status, present in
  // kStatusIncluirRecibo.
  if (!ds.Active() || ds.IsEmpty()) return -1;
  return ds.FieldByName("SITUACAOEVENTO").ComoInteger();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  const int s = SituacaoEvento();
  const bool linha = s >= 0;
  auto habilitar = [this](const char* nome, bool sim) {
    // Looked up and not assumed, since which actions exist depends on the host.
    if (TnAction* a = ActionsDataSet().FindAction(std::string("act") + nome)) a->SetEnabled(sim);
  };
  bool retornoLote = false;
  if (linha && (s == 7 || s == 4)) {
    const TnClientDataSet& ds = nClientDataSet();
    const std::int64_t lote = ds.FieldByName("CODIGOESOCIALTRANSACAOLOTE").ComoInt64();
    const int respostaLote = ds.FieldByName("CODIGORESPOSTAESOCIALLOTE").ComoInteger();
    const int resposta = ds.FieldByName("CODIGORESPOSTAESOCIAL").ComoInteger();
    // The batch return needs a batch and an answer in range, from the batch or from the row. With
    // status 7 and batch 50, a batch answer of 200 enables it; a batch answer of 201 with a row
    // answer of 202 does not, while a row answer of 203 does.
    retornoLote = lote > 0 && ((respostaLote >= 1 && respostaLote <= 200) || (resposta >= 203 && resposta <= 9999));
  }
  habilitar("AbrirXML", linha);
  habilitar("RetornoLote", retornoLote);
  habilitar("AbrirRetornoeSocial", linha && StatusNaListaAreaTrabalho(kStatusRetornoeSocial, s));
  habilitar("AbrirRetornoeSocialProcesso", linha && StatusNaListaAreaTrabalho(kStatusIncluirRecibo, s));
  habilitar("AbrirIncluirRecibo", linha && StatusNaListaAreaTrabalho(kStatusIncluirRecibo, s));
  habilitar("ExecuteRelatorioXML", linha && StatusNaListaAreaTrabalho(kStatusRelatorioXML, s));
  habilitar("ExecuteRelatorioXMLRetorno", linha);
  habilitar("ConsultaIA", linha && StatusNaListaAreaTrabalho(kStatusConsultaIA, s));
  // Uses the service state remembered from the last reading, so updating the row actions costs no
  // query.
  ConfigurarBotoesServico(servicoRodando_);
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ConfigurarBotoesServico(bool rodando) {
  servicoRodando_ = rodando;
  // Without the right both buttons stay off. With it exactly one is on: pause while the service
  // runs, continue while it is stopped.
  const bool direito = UsuarioPodePausarContinuar();
  if (TnAction* a = ActionsDataSet().FindAction("actPausar")) a->SetEnabled(direito && rodando);
  if (TnAction* a = ActionsDataSet().FindAction("actContinuar")) a->SetEnabled(direito && !rodando);
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ExecutarPreservandoPosicao(const std::function<void()>& acao) {
  TnClientDataSet& ds = nClientDataSet();
  TnValores chave;
  const bool temLinha = ds.Active() && !ds.IsEmpty();
  // The key values are kept and not a bookmark, because the new search replaces the rows that a
  // bookmark would point to.
  if (temLinha) chave = {ds.FieldByName("CODIGOEMPRESA").Valor(), ds.FieldByName("CODIGOESOCIALTRANSACAO").Valor()};
  preservando_ = true;
  // The ending runs even if the action fails halfway, so the grid shows whatever was already
  // written. The action's error still reaches the caller.
  ComFinalAreaTrabalho(acao, [&] {
    preservando_ = false;
    Refresh();
    // If the action or the current filter removed the row, nothing is found and the cursor stays
    // where the search left it.
    if (temLinha && ds.Active()) ds.Locate("CODIGOEMPRESA;CODIGOESOCIALTRANSACAO", chave);
  });
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ExecutarNaGrade(void (*acao)(TnClientDataSet&, bool)) {
  ExecutarPreservandoPosicao([this, acao] { acao(nClientDataSet(), false); });
}

namespace {
// The ticked rows' transaction codes, consecutive rows of one company
// joined by ";" (the grid is in company order).
std::vector<std::pair<int, std::string>> SelecionadasPorEmpresa(TnClientDataSet& ds) {
  // For ticked rows 10 and 12 of company 1 and 7 of company 2 the result is {1, "10;12"} and {2,
  // "7"}. The walk leaves the cursor at the end of the grid, so the caller has to bring it back.
  std::vector<std::pair<int, std::string>> grupos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("SELECIONADO").ComoInteger() != 1) continue;
    const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
    const std::string codigo = ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoString();
    if (grupos.empty() || grupos.back().first != empresa) grupos.emplace_back(empresa, codigo);
    else grupos.back().second += ";" + codigo;
  }
  return grupos;
}
}  // namespace

void TnRuvDMeSocialTransacaoAreaTrabalho::ExcluirTransacoesSelecionadas() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  std::vector<std::pair<int, std::string>> grupos;
  {
    // This inner block ends before the question is asked. By then the controls are on again and
    // the cursor is back on the person's row, which ExecutarPreservandoPosicao will record as the
    // row to return to.
    const TnBookmark volta = ds.GetBookmark();
    carregando_ = true;
    ds.DisableControls();
    TnAoSairAreaTrabalho fim{[&] {
      ds.EnableControls();
      if (ds.BookmarkValid(volta)) ds.GotoBookmark(volta);
      carregando_ = false;
    }};
    grupos = SelecionadasPorEmpresa(ds);
  }
  // Nothing ticked: nothing to ask or tell.
  if (grupos.empty()) return;
  // Any answer other than "Sim", at position 0, cancels the deletion.
  if (nMessageDlg(kMsgConfirmarExclusaoAreaTrabalho, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 1) != 0) return;
  ExecutarPreservandoPosicao([&] {
    // One process object serves all companies. Both parameters are set again on each turn, so
    // nothing carries over from the company before.
    report::TnSubProcesso exclusao("TnRuvDPExclusaoESocialTransacao", kSufixoExclusaoAreaTrabalho);
    long long total = 0;
    for (const auto& [empresa, codigos] : grupos) {
      exclusao->DefinirParametro("pCodigoEmpresa", std::to_string(empresa));
      exclusao->DefinirParametro("pCodigoeSocialTransacao", codigos);
      exclusao->ExecutarProcesso();
      total += InteiroDeTextoOuZero(exclusao->GetControlValues("pQtdRegistrosAlterados"));
    }
    // Judged on the sum: if company 1 gives 0 and company 2 gives 3, nothing is shown; the message
    // appears when no company had a row deleted.
    if (total == 0) nShowMessage(kMsgNenhumaTransacaoExcluida);
  });
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ReconsultarLotes() {
  if (nMessageDlg(kMsgConfirmarReconsulta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 1) return;
  TnAction& acao = AcaoDoModulo(*this, "ReconsultarLotes");
  // The button is off while the process runs, so it cannot be started twice, and the guard enables
  // it again after an error too.
  acao.SetEnabled(false);
  TnAoSairAreaTrabalho reabilitar{[&] { acao.SetEnabled(true); }};
  const TnClientDataSet& ds = nClientDataSet();
  // Takes the current row's company and falls back to the active one when the grid is closed,
  // empty or holds 0.
  int empresa = ds.Active() && !ds.IsEmpty() ? ds.FieldByName("CODIGOEMPRESA").ComoInteger() : 0;
  if (empresa == 0) empresa = PegarEmpresaAtiva();
  ExecutarPreservandoPosicao([&] {
    report::TnSubProcesso reagendar("TnRuvDPReagendarLoteeSocial");
    reagendar->DefinirParametro("pEmpresa", std::to_string(empresa));
    reagendar->ExecutarProcesso();
  });
}

// Processes the active company, whatever company the panel or the current row shows. The result is
// true just in the cloud and when the process reports success; elsewhere the caller gets false
// even after a good run.
bool TnRuvDMeSocialTransacaoAreaTrabalho::AgilizarEnvio() {
  TnAction& acao = AcaoDoModulo(*this, "AgilizarEnvio");
  acao.SetEnabled(false);
  TnAoSairAreaTrabalho reabilitar{[&] { acao.SetEnabled(true); }};
  bool sucesso = false;
  ExecutarPreservandoPosicao([&] {
    report::TnSubProcesso processo("TnRuvDPProcessarEmpresaESocial");
    processo->DefinirParametro("pCodigoEmpresa", std::to_string(PegarEmpresaAtiva()));
    processo->DefinirParametro("pEscrituracao", "1");
    processo->ExecutarProcesso();
    sucesso = processo->GetControlValues("pExecucaoComSucesso") == "1";
  });
  return Cloud() && sucesso;
}

bool TnRuvDMeSocialTransacaoAreaTrabalho::PausarContinuar(int operacao) {
  // The right is checked again at execution, since a disabled button alone does not stop a call
  // made from code.
  if (!UsuarioPodePausarContinuar())
    throw EAcaoModuloDesabilitada(std::string("Ação desabilitada: ") +
                                  (operacao == kServicoPausar ? "Pausar Envio do eSocial"
                                                              : "Continuar o Envio do eSocial"));
  TnDMConexao& conexao = Contexto().Conexao();
  // Read once, so that the write and the reading after it address the same service setting.
  const bool usarMonitor = UsarMonitor();
  // The buttons follow the state read again, whether the write went or not.
  ComFinalAreaTrabalho([&] { gravarStatusServico(conexao, usarMonitor, operacao); },
                       [&] {
                         // Done before the message, which sets the buttons too but reads other
                         // facts first: should one of those fail, the buttons already match the
                         // service.
                         ConfigurarBotoesServico(ServicoEmExecucao(conexao, usarMonitor));
                         AtualizarMensagem();
                       });
  return true;
}

// ---------------------------------------------------------------- row actions

void TnRuvDMeSocialTransacaoAreaTrabalho::AbrirDaLinha(const std::string& classe, bool doLote) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const std::int64_t transacao =
      ds.FieldByName(doLote ? "CODIGOESOCIALTRANSACAOLOTE" : "CODIGOESOCIALTRANSACAO").ComoInt64();
  TnInstanciasDM& instancias = InstanciasDMAtual();
  // Company and transaction in the suffix give each row its own instance name, so screens of
  // different rows can be open side by side.
  const std::string sufixo = "_" + std::to_string(empresa) + "_" + std::to_string(transacao);
  TnDM& dm = instancias.CriarDM(classe, nullptr, sufixo);
  // Modules that are not datasets skip the statement and are just presented.
  if (auto* cadastro = dynamic_cast<TnDMClientDataSet*>(&dm)) {
    cadastro->AbrirComSQL("SELECT T.* FROM " + cadastro->TabelaPrincipal() +
                              " T WHERE T.CODIGOEMPRESA = :EMPRESA AND T.CODIGOESOCIALTRANSACAO = :TRANSACAO",
                          {{"EMPRESA", empresa}, {"TRANSACAO", transacao}});
    // The row's own return opens for reading only, with all four editing buttons off. The batch
    // return keeps the module's usual buttons.
    if (!doLote && classe == "TnRuvDMeSocialTransacaoRetorno")
      cadastro->ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar,
                                      TnActBtnForm::Gravar},
                                     false);
  }
  instancias.Apresentar(dm, doLote);
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ExecutarProcessoDaLinha(const std::string& classe, bool atualizar) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  // Copied to text before the process runs, so the parameters do not depend on the grid
  // afterwards.
  const std::string empresa = ds.FieldByName("CODIGOEMPRESA").ComoString();
  const std::string transacao = ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoString();
  {
    report::TnSubProcesso processo(classe);
    processo->DefinirParametro("PCODIGOEMPRESA", empresa);
    processo->DefinirParametro("PCODIGOESOCIALTRANSACAO", transacao);
    processo->ExecutarProcesso();
  }
  // Comes after the block above has destroyed the process. The receipt action asks for it because
  // its result shows in the grid; the return process changes nothing to reload here.
  if (atualizar) Refresh();
}

// The suite's XML report: a host without it answers as for any class it lacks.
void TnRuvDMeSocialTransacaoAreaTrabalho::ExecutarRelatorioXML(int tipoXml) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  report::TnSubProcesso relatorio("nruvRReSocialXML");
  relatorio->DefinirParametro("PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").ComoString());
  relatorio->DefinirParametro("PCODIGOESOCIALTRANSACAO", ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoString());
  relatorio->DefinirParametro("PTIPOXML", std::to_string(tipoXml));
  relatorio->ExecutarProcesso();
}

void TnRuvDMeSocialTransacaoAreaTrabalho::ConsultarIA() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  ConsultarIATransacao(Contexto(), ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                       ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
}

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoAreaTrabalho_U {
namespace {
// Ties the class to its menu facts, so that the framework can create the work area by class name
// once the unit's start-up routine has run.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDMeSocialTransacaoAreaTrabalho>(
                                           ostrel::kFatosAreaTrabalhoeSocialTransacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoAreaTrabalho_U
