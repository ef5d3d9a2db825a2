/*
 * Moves a transaction's XML between two forms: the stored text held in ESOCIALXML and the indented
 * text shown in the row. Opening, refreshing or scrolling the dataset leads to CarregarRegistro,
 * which either shows the row's XML through ExibirLegivel or, when there is none, has
 * GerarXMLAusente create it. On the way back, the before-post handler checks the transaction's
 * status and compacts readable text, and Gravar shows the row again after saving. The flags
 * carregandoXML_ and exibindo_ tell these handlers that the module itself is writing, so they must
 * be set before the row is edited and cleared afterwards, also on failure. The form actions first
 * post pending input and then check the status, and two free functions answer the web front end
 * without an editor instance.
 */
#include "nRuvDMeSocialXML_U.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "nRuvControleeSocialTransacao_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nValidacaoCertificado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nFormatarXML_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

bool NaFolha(const TnModulos& rodando) { return ModulosAtendem({kModuloFolha}, rodando); }

// ARQUIVOSALVO is no column of the table: the typed NULL gives the dataset a text field of up to
// 200 characters where GerarXML puts its result. ConfigurarCampo hides it and keeps it out of the
// updates.
constexpr TnFatosClasse kFatosXML{
    .categoria = menu::kCadastros,
    .caption = "XML da Transação",
    .ordem = 150,
    .modulo = 0,
    .disponivel = menu::NaFolhaOuFiscal,
    .tabela = "ESOCIALXML",
    .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOESOCIALTRANSACAO,t_t.XML,t_t.XMLRETORNO,CAST(NULL AS VARCHAR(200)) AS "
           "ARQUIVOSALVO from ESOCIALXML t_t ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOESOCIALTRANSACAO",
    .criarMenu = false};

// Built on the editor's facts, with the members listed here given anew. Its SELECT leaves out
// ARQUIVOSALVO, since GerarXML, which fills that field, belongs to the editor.
constexpr TnFatosClasse kFatosConsultaXML = ConsultaDe(
    kFatosXML, {.categoria = menu::kConsultas,
                .caption = "Xml da Transação",
                .ordem = 131,
                .direito = TnDireitoClasse::NaoControlado,
                .disponivel = NaFolha,
                .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOESOCIALTRANSACAO,t_t.XML,t_t.XMLRETORNO from ESOCIALXML t_t "
                       "ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOESOCIALTRANSACAO",
                .indice = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO",
                .criarMenu = false});

// The markers :E and :T must match the names bound by ChaveTransacao; the two are used together in
// each statement here.
constexpr const char* kCondicaoTransacao = "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T";

// Where "Extrair XML Envio" / "Retorno" find something to extract.
constexpr std::initializer_list<int> kStatusComEnvio = {3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15};
// Differs from the sending list only by 6: a transaction in status 6 lets its sent XML be
// extracted, while the return is refused.
constexpr std::initializer_list<int> kStatusComRetorno = {3, 4, 7, 8, 9, 10, 11, 12, 14, 15};
// Read in two places: GerarXML accepts only these statuses, and GerarXMLAusente saves what it
// generated only for them.
constexpr std::initializer_list<int> kStatusGerar = {kStatusAgendada, kStatusSobDemanda};

// A status of -1, which TransacaoAtual gives for a transaction not found, is in none of the lists,
// so such a transaction fails each check made through here.
bool StatusEmLista(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

TnParametros ChaveTransacao(int empresa, std::int64_t codigo) { return {{"E", empresa}, {"T", codigo}}; }

// The column name becomes part of the statement, while company and transaction travel as
// parameters. Callers pass a literal or the dictionary's spelling, and test the result for null
// before converting it.
TnValor ValorTransacao(std::string_view coluna, int empresa, std::int64_t codigo) {
  return PegarValorCampo("ESOCIALTRANSACAO", coluna, kCondicaoTransacao, ChaveTransacao(empresa, codigo));
}

// An absent field and a null one both give 0, so callers cannot tell them apart from a real 0.
int InteiroDe(const TnClientDataSet& ds, std::string_view campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoInteger() : 0;
}

// Plain XML as a person reads it (a value starting with '<'), not yet the stored form.
bool EhXMLLegivel(std::string_view texto) { return ApararEspacos(texto).starts_with('<'); }

}  // namespace

void TnRuvDMeSocialXML::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The images are the desktop's; the web front end shows none.
  const bool semImagem = Cloud();
  struct TnAcaoEditor {
    const char* nome;
    const char* caption;
    const char* atalho;
    int imagem;
    void (TnRuvDMeSocialXML::*executar)();
  };
  const TnAcaoEditor acoes[] = {
      {kActFormatarXML, "Formatar XML", "Ctrl+F", 55, &TnRuvDMeSocialXML::FormatarXML},
      {kActCarregarXML, "Carregar XML", "Ctrl+X", 338, &TnRuvDMeSocialXML::CarregarXML},
      {kActGerarXML, "Gerar XML", "F9", 300, &TnRuvDMeSocialXML::GerarXML},
      {kActExtrairXMLEnvio, "Extrair XML Envio", "Ctrl+S", 247, &TnRuvDMeSocialXML::ExtrairXMLEnvio},
      {kActExtrairXMLRetorno, "Extrair XML Retorno", "Ctrl+E", 246, &TnRuvDMeSocialXML::ExtrairXMLRetorno},
  };
  // The array is local and gone by the time an action runs, so the lambda copies the method
  // pointer instead of keeping a reference to the entry. It also holds `this`, so the module must
  // outlive its actions. With Cloud() true, each action gets image -1.
  for (const TnAcaoEditor& a : acoes)
    CriarToolButton(ActionsDataSet(), a.nome, a.caption,
                    {.imageIndex = semImagem ? -1 : a.imagem,
                     .shortCut = a.atalho,
                     .onExecute = [this, executar = a.executar](TnAction&) { (this->*executar)(); }});
}

// A null `campo` means that all the fields are configured; otherwise only the given one is
// touched. FindField is used so that a dataset without one of these columns passes through
// unharmed.
void TnRuvDMeSocialXML::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  TnClientDataSet& ds = nClientDataSet();
  for (const char* oculto : {"CODIGOESOCIALTRANSACAO", "XMLRETORNO", "ARQUIVOSALVO"})
    if (TnField* f = ds.FindField(oculto); f && (!campo || campo == f)) f->Visible = false;
  if (TnField* f = ds.FindField("XML"); f && (!campo || campo == f)) f->DisplayLabel = "XML de Envio";
  if (TnField* f = ds.FindField("ARQUIVOSALVO"); f && (!campo || campo == f)) {
    f->DisplayLabel = "Arquivo Salvo";
    // The table has no such column, so an update that included it would name a column unknown to
    // the database.
    f->ProviderFlags.inUpdate = false;
  }
}

void TnRuvDMeSocialXML::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // XML rows come with their transactions: none is added or removed here.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
  if (TemDefinicao("XML")) {
    TnFieldDefinicao& xml = GetDefinicao("XML");
    xml.SetDisplayLabel("XML de Envio");
    xml.SetHint("XML Envio");
    xml.SetTipoControle(TnTipoControle::Memo);
  }
  // Comes last so that a dataset already open gets its row shown with the field settings in place;
  // CarregarRegistro returns at once when the dataset is closed.
  CarregarRegistro();
}

bool TnRuvDMeSocialXML::ModoEdicao() const { return Nome().find(kInstanciaEditarXML) != std::string::npos; }

// As a detail, the master's row decides; otherwise the module's own row does. The result keeps
// codigo 0 and status -1 when no row names a transaction, and callers rely on these values to
// stop. The status is queried on each call, so a change made elsewhere since the row was opened is
// seen.
TnTransacaoXML TnRuvDMeSocialXML::TransacaoAtual() const {
  TnTransacaoXML t;
  const TnClientDataSet* origem = DmMaster() ? &DmMaster()->nClientDataSet() : &nClientDataSet();
  if (!origem->Active() || origem->IsEmpty()) {
    // A new row typed or filled by the opener names its transaction itself.
    if (DmMaster() || !nClientDataSet().EmEdicao()) return t;
    origem = &nClientDataSet();
  }
  t.empresa = InteiroDe(*origem, "CODIGOEMPRESA");
  const TnField* codigo = origem->FindField("CODIGOESOCIALTRANSACAO");
  t.codigo = codigo && !codigo->EhNulo() ? codigo->ComoInt64() : 0;
  // Without a code there is nothing to look up, and status stays -1, which the status checks
  // refuse.
  if (t.codigo == 0) return t;
  const TnValor status = ValorTransacao("STATUS", t.empresa, t.codigo);
  t.status = status.EhNulo() ? -1 : status.ComoInteger();
  // The row's own layout version saves a query. The test is for the column, not its value: a
  // column that is present but null gives 0 without consulting the database.
  if (origem->FindField("VERSAOLEIAUTEESOCIAL")) {
    t.versaoLeiaute = InteiroDe(*origem, "VERSAOLEIAUTEESOCIAL");
  } else {
    const TnValor versao = ValorTransacao("VERSAOLEIAUTEESOCIAL", t.empresa, t.codigo);
    t.versaoLeiaute = versao.EhNulo() ? 0 : versao.ComoInteger();
  }
  return t;
}

std::string TnRuvDMeSocialXML::BuscarXML(int codigoEmpresa, std::int64_t codigoTransacao) const {
  std::string xml;
  // Outside the HTTP executable `xml` is still empty at the next test, so the text is generated
  // anew even if a stored one exists.
  if (HttpExe()) xml = LerXMLTransacao(Contexto().Conexao(), codigoEmpresa, codigoTransacao);
  if (ApararEspacos(xml).empty()) {
    const TnValor versao = ValorTransacao("VERSAOLEIAUTEESOCIAL", codigoEmpresa, codigoTransacao);
    xml = TnRuvControleeSocialTransacao::ObterXMLTransacao(codigoEmpresa, codigoTransacao,
                                                            versao.EhNulo() ? 0 : versao.ComoInteger(), true);
  }
  // The result of Indentar is ignored on purpose of the flow: malformed text comes back unindented
  // after the error box, not as an empty string.
  if (!ApararEspacos(xml).empty()) Indentar(xml);
  return xml;
}

bool TnRuvDMeSocialXML::Indentar(std::string& xml) const {
  try {
    // The assignment happens only if formatting succeeds; when it throws, the caller's text is
    // untouched.
    xml = FormatXMLData(xml);
    return true;
  } catch (const EXMLMalFormado& e) {
    nMessageDlg(std::string(kErroEstruturaXML) + e.what(), TnTipoDialogo::Erro, {"Ok"});
    return false;
  }
}

// ---- Showing and loading.

void TnRuvDMeSocialXML::CarregarRegistro() {
  // The flags stop re-entry: the edits and posts made by GerarXMLAusente and ExibirLegivel can
  // fire dataset events that lead back here.
  if (carregandoXML_ || exibindo_ || Cloud()) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.EmEdicao()) return;
  // IsEmpty is tested first because the field has a value to read only when there is a row.
  const bool temXML = !ds.IsEmpty() && !ds.FieldByName("XML").EhNulo();
  // In editing mode this branch is taken even with no XML, so nothing is generated over what the
  // opener filled in; ExibirLegivel then returns by itself on an empty or null row.
  if (ModoEdicao() || temXML) {
    ExibirLegivel();
    return;
  }
  // Only a row (or a master's row) names the transaction whose XML is missing.
  const TnTransacaoXML transacao = TransacaoAtual();
  // Code 0 means that no row names a transaction, and a negative status that none was found in the
  // database; generating would have no source.
  if (transacao.codigo == 0 || transacao.status < 0) return;
  GerarXMLAusente(transacao);
}

void TnRuvDMeSocialXML::GerarXMLAusente(const TnTransacaoXML& transacao) {
  TnClientDataSet& ds = nClientDataSet();
  // A transaction already gone out keeps its XML row as it is: the text
  // generated now was never sent, so it is shown and not saved.
  const bool salvar = StatusEmLista(transacao.status, kStatusGerar);
  {
    // The destructor puts the flags and the change log back on every way out, exceptions included.
    // The log's state is read while this object is built, so it must stay ahead of the
    // SetnLogChanges(false) below.
    struct TnRestaurar {
      TnRuvDMeSocialXML& dm;
      bool log;
      ~TnRestaurar() {
        dm.carregandoXML_ = false;
        dm.exibindo_ = false;
        dm.nClientDataSet().SetnLogChanges(log);
      }
    } restaurar{*this, ds.LogChanges()};
    carregandoXML_ = true;
    // With exibindo_ set, the before-post handler neither checks nor compacts, and with the log
    // off the row does not count as changed. In the saving case only carregandoXML_ is set: the
    // status check is skipped, but the text is still compacted.
    if (!salvar) {
      exibindo_ = true;
      ds.SetnLogChanges(false);
    }
    // A detail can be empty because the transaction has no XML row yet, hence the new row;
    // otherwise the existing row with its null XML is filled.
    if (ds.IsEmpty())
      ds.Append();
    else
      ds.Edit();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(transacao.empresa);
    ds.FieldByName("CODIGOESOCIALTRANSACAO").DefinirValor(transacao.codigo);
    std::string xml;
    try {
      xml = BuscarXML(transacao.empresa, transacao.codigo);
    } catch (const std::exception& e) {
      // A failed generation is logged and goes no further. `xml` stays empty, so the person gets
      // the empty-XML message below and the row is still posted.
      LogarExcecao(Nome(), e);
    }
    ds.FieldByName("XML").DefinirValor(xml);
    if (ApararEspacos(xml).empty()) nMessageDlg(kErroXMLVazio, TnTipoDialogo::Erro, {"Ok"});
    ds.Post();
    // Calls the base save directly, because this class's Gravar would also call ExibirLegivel,
    // which has to wait until the flags are restored.
    if (salvar) TnDMClientDataSet::Gravar();
  }
  ExibirLegivel();
}

void TnRuvDMeSocialXML::ExibirLegivel() {
  TnClientDataSet& ds = nClientDataSet();
  if (exibindo_ || !ds.Active() || ds.IsEmpty() || ds.EmEdicao()) return;
  // A row with a change not yet saved is shown as it stands.
  if (ds.UpdateStatus() != TnUpdateStatus::usUnmodified) return;
  TnField& campo = ds.FieldByName("XML");
  if (campo.EhNulo()) return;
  const std::string armazenado = campo.ComoString();
  std::string texto;
  try {
    texto = DescompactarXML(armazenado);
  } catch (const EnCompactacaoXML& e) {
    nMessageDlg(std::string(kErroEstruturaXML) + e.what(), TnTipoDialogo::Erro, {"Ok"});
    return;
  }
  if (!ApararEspacos(texto).empty()) Indentar(texto);
  // Text already in readable form needs no edit, so showing the same row again costs no post.
  if (texto == armazenado) return;
  const bool log = ds.LogChanges();
  // Must be set before Post: otherwise the before-post handler would refuse rows that are not
  // scheduled and compact the text again.
  exibindo_ = true;
  ds.SetnLogChanges(false);
  try {
    ds.Edit();
    campo.DefinirValor(texto);
    ds.Post();
  } catch (...) {
    // The edit is cancelled while exibindo_ is still set, so events fired by the cancel do not
    // start another load.
    if (ds.EmEdicao()) ds.Cancel();
    exibindo_ = false;
    ds.SetnLogChanges(log);
    throw;
  }
  exibindo_ = false;
  ds.SetnLogChanges(log);
}

void TnRuvDMeSocialXML::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  CarregarRegistro();
}

void TnRuvDMeSocialXML::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  CarregarRegistro();
}

// Each move to another row loads that row alone, so the stored XMLs are unpacked one at a time as
// they are visited. Landing on a row with no XML may also generate it.
void TnRuvDMeSocialXML::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  CarregarRegistro();
}

// ---- Saving.

void TnRuvDMeSocialXML::ChecarTransacaoAgendada() const {
  // Rows written by the module itself pass whatever their status; the rule is for changes made by
  // a person.
  if (carregandoXML_ || exibindo_) return;
  if (TransacaoAtual().status != kStatusAgendada) throw EnField("XML", kErroSoAgendadas);
}

// The status is checked before the inherited validation, so a transaction that is not scheduled is
// refused with that reason first.
void TnRuvDMeSocialXML::ValidarDado() {
  ChecarTransacaoAgendada();
  TnDMClientDataSet::ValidarDado();
}

void TnRuvDMeSocialXML::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // The readable text must stay in the row here; compacting it would undo what ExibirLegivel is
  // doing.
  if (exibindo_) return;
  // The refusal comes before the text changes form, so that a refused row
  // keeps what the person typed.
  ChecarTransacaoAgendada();
  TnField& xml = nClientDataSet().FieldByName("XML");
  if (xml.EhNulo()) return;
  const std::string texto = xml.ComoString();
  // An empty XML is saved empty; a value already in the stored form is kept.
  if (!texto.empty() && EhXMLLegivel(texto)) xml.DefinirValor(CompactarXML(texto));
}

// Posting left the compacted form in the row. It can be shown again only after the save, since
// ExibirLegivel skips a row whose change is still pending.
void TnRuvDMeSocialXML::Gravar() {
  TnDMClientDataSet::Gravar();
  ExibirLegivel();
}

// ---- The form's actions.

void TnRuvDMeSocialXML::PostarAntesDaAcao() {
  TnClientDataSet& ds = nClientDataSet();
  // Posting runs the before-post handler, so an edit on a transaction that is not scheduled throws
  // here and the action goes no further. A row that is only being viewed is not posted.
  if (ds.State() == TnDataSetState::dsSetKey || ds.EmEdicao()) ds.Post();
}

void TnRuvDMeSocialXML::ExigirStatus(std::initializer_list<int> permitidos, const char* erro) const {
  if (!StatusEmLista(TransacaoAtual().status, permitidos)) throw EnField("XML", erro);
}

void TnRuvDMeSocialXML::FormatarXML() {
  PostarAntesDaAcao();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  ds.Edit();
  TnField& campo = ds.FieldByName("XML");
  if (campo.EhNulo()) return;
  // If the row was in edit, the post above has just compacted its XML, so it is unpacked before
  // being indented. The indented text stays in an open edit, to be posted by the person or by the
  // next action.
  std::string texto = DescompactarXML(campo.ComoString());
  if (Indentar(texto)) campo.DefinirValor(texto);
}

void TnRuvDMeSocialXML::CarregarXML() {
  PostarAntesDaAcao();
  // The file takes the place of the XML that goes out: like a typed change,
  // only while the transaction is scheduled.
  ExigirStatus({kStatusAgendada}, kErroSoAgendadas);
  // Comes after the status check, so with Cloud() true a transaction that is not scheduled still
  // gets its error, and a scheduled one returns without importing.
  if (Cloud()) return;
  TnRuvControleeSocialTransacao::ImportarXMLTransacao(nClientDataSet(), static_cast<int>(TnEscrituracao::eSocial));
  // The after-refresh handler calls CarregarRegistro, which brings the row back in readable form.
  Refresh();
}

void TnRuvDMeSocialXML::ExtrairXMLEnvio() {
  PostarAntesDaAcao();
  // The status is checked before Cloud() is looked at, so the refusal is the same on every host.
  ExigirStatus(kStatusComEnvio, kErroXMLNaoBaixado);
  if (!Cloud()) TnRuvControleeSocialTransacao::BuscarXMLEnvioTransacao(nClientDataSet());
}

void TnRuvDMeSocialXML::ExtrairXMLRetorno() {
  PostarAntesDaAcao();
  ExigirStatus(kStatusComRetorno, kErroXMLNaoBaixado);
  if (!Cloud()) TnRuvControleeSocialTransacao::BuscarXMLRetornoTransacao(nClientDataSet());
}

void TnRuvDMeSocialXML::GerarXML() {
  PostarAntesDaAcao();
  const TnTransacaoXML t = TransacaoAtual();
  // Tested before the certificate is validated and the file generated, so a refused status costs
  // only the lookup.
  if (!StatusEmLista(t.status, kStatusGerar)) throw EnField("XML", kErroGerarXMLStatus);
  // No face of this host picks a folder of the person's machine: the file is
  // written in the session's folder and, on the desktop, offered.
  const std::string pasta = PastaTemporariaAtual().string();
  TnESocial& esocial = eSocialRuv();
  std::string mensagem;
  TnControleValidacaoCertificado(esocial).ValidarCertificado(t.empresa, TnEscrituracao::eSocial, mensagem);
  auto linha = Contexto().Conexao().Abrir(
      "SELECT OPERACAO, EVENTO, VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO WHERE " + std::string(kCondicaoTransacao),
      ChaveTransacao(t.empresa, t.codigo));
  // The row may have disappeared since its status was read; the same error as for a changed status
  // is raised.
  if (linha->IsEmpty()) throw EnField("XML", kErroGerarXMLStatus);
  const int operacao = linha->Fields(0).ComoInteger();
  const std::string evento(ApararEspacos(linha->Fields(1).ComoString()));
  const int versao = linha->Fields(2).EhNulo() ? 0 : linha->Fields(2).ComoInteger();
  // Two layout versions are in play: the controller takes the one configured for the company,
  // while `versao`, from the transaction itself and 0 when null, is passed to the generation as an
  // argument.
  TnControleXMLeSocial controle(NomeVersaoLeiaute(esocial.PegarCFGEmpresa(t.empresa, {}, true).versaoLeiauteESocial));
  const std::string arquivo =
      TnRuvControleeSocialTransacao::GerarXML(controle, operacao, t.empresa, t.codigo, evento, pasta, !Cloud(), versao);
  TnClientDataSet& ds = nClientDataSet();
  // The file has been generated by this point; without a row there is just nowhere to note its
  // name.
  if (!ds.Active() || ds.IsEmpty()) return;
  ds.Edit();
  ds.FieldByName("ARQUIVOSALVO").DefinirValor(arquivo);
  ds.Post();
}

// ---- Published methods.

std::string BuscarValorMasterAjax(int codigoEmpresa, std::int64_t codigoTransacao, std::string_view coluna) {
  // Runs before the lookup, so a company other than the selected one is refused without its data
  // being read.
  ExigirEmpresaSelecionada(codigoEmpresa);
  // Only a column of the table, by the dictionary's own spelling, reaches the statement.
  const TnColunaDef* def = TnDicionario::Instancia()->PegarTabela("ESOCIALTRANSACAO").Coluna(ApararEspacos(coluna));
  if (!def) throw std::invalid_argument("Coluna " + std::string(coluna) + " não pertence às transações.");
  // Uses def->nome rather than the caller's text, so what enters the statement comes from the
  // dictionary.
  const TnValor valor = ValorTransacao(def->nome, codigoEmpresa, codigoTransacao);
  return valor.EhNulo() ? std::string() : valor.ComoString();
}

// Reads the return column rather than the sending one. The connection comes from the current host
// context, as no editor instance is involved.
std::string DescompactarXMLAjax(int codigoEmpresa, std::int64_t codigoTransacao) {
  ExigirEmpresaSelecionada(codigoEmpresa);
  return LerXMLTransacao(TnContextoHost::Atual().Conexao(), codigoEmpresa, codigoTransacao, TnColunaXML::Retorno);
}

namespace {

constexpr const char* kClasseEditor = "TnRuvDMeSocialXML";

// Each argument is accepted under either of two names. The answer is a JSON string, so a null
// value goes out as a pair of quotes, not as JSON null.
std::string BuscarValorMasterCloud(TnDM&, std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  return nlohmann::json(BuscarValorMasterAjax(a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                              a.Inteiro64({"ACodigoTransacao", "CODIGOESOCIALTRANSACAO"}),
                                              a.Texto({"ACampo", "CAMPO"})))
      .dump();
}

std::string DescompactarXMLCloud(TnDM&, std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  return nlohmann::json(DescompactarXMLAjax(a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                            a.Inteiro64({"ACodigoTransacao", "CODIGOESOCIALTRANSACAO"})))
      .dump();
}

// Both methods are registered as reading only. The class name and method names are the keys
// RemoverMetodos uses, so a method added or renamed here needs the same change there.
void RegistrarMetodos() {
  RegistrarMetodoCloud(kClasseEditor, "BuscarValorMasterAjax", fw::TnEfeitoMetodo::Le, BuscarValorMasterCloud);
  RegistrarMetodoCloud(kClasseEditor, "DescompactarXMLAjax", fw::TnEfeitoMetodo::Le, DescompactarXMLCloud);
}

void RemoverMetodos() {
  DesregistrarMetodoCloud(kClasseEditor, "BuscarValorMasterAjax");
  DesregistrarMetodoCloud(kClasseEditor, "DescompactarXMLAjax");
}

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialXML_U {
namespace {
// Ties the registration of the published methods to the unit's start and their removal to its end,
// and pairs each class with its facts. Those facts are constexpr, so they are ready when this
// object is constructed at program start.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = ostrel::RegistrarMetodos, .aoFinalizar = ostrel::RemoverMetodos},
                                   fw::Classe<ostrel::TnRuvDMeSocialXML>(ostrel::kFatosXML),
                                   fw::Classe<ostrel::TnRuvDCeSocialXML>(ostrel::kFatosConsultaXML));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialXML_U
