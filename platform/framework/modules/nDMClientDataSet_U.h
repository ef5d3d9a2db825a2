#pragma once
// The editing data module: one client dataset over one table, its provider,
// the field definitions from the dictionary, the selection conditions, the
// field expressions and the declared details. A registry module derives
// from it and overrides the hooks; every override calls the base first.
//
// Creation (AfterConstruction -> DataModuleCreate), in this order:
//   AntesConfigurar -> (open: PrepararSQL with the selection, BeforeOpen,
//   rows, AfterOpen) -> ConfigurarTabela -> ConfigurarCampo(all) ->
//   DepoisConfigurar
// A new row: selection values and defaults -> ConfigurarAutoValor(all) ->
//   automatic codes -> value expressions
// Posting a row: ValidarDado (the base checks value lists and lookups)
// Saving (Gravar): apply this module's changes and its details' in one
//   transaction 1; any failure rolls everything back and rethrows it.
//
// The module's hooks are the virtual nClientDataSet... / nDataSetProvider...
// members below (empty here; an override calls its base first, so that an
// intermediate base's rules run before the module's). They are called from
// the first handler of each dataset, field and provider event, so they run
// before any outside listener attached with += (details, the host):
//   dataset    BeforeOpen, AfterOpen, AfterClose, BeforeRefresh, AfterRefresh,
//              BeforeScroll, AfterScroll, BeforeInsert, NewRecord (after the
//              framework's defaults and automatic values), AfterInsert,
//              BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel,
//              AfterCancel, BeforeDelete (then the framework deletes the rows
//              of the open details), AfterDelete, CalcFields,
//              BeforeApplyUpdates, AfterApplyUpdates, PostError(error, action)
//              (a failed post; the action is the framework's to decide)
//   field      Change(field) after the framework's expressions ran,
//              DefIntEnter / DefIntExit(field) as the person enters and
//              leaves it, DefIntButtonClick(field) as the person presses its
//              button (the ellipsis of a lookup or a picker),
//              SetText(field, text) -> true when the module typed it
//   provider   BeforeUpdateRecord(delta, kind, applied) and
//              AfterUpdateRecord(delta, kind), for each delta row written
// The first open happens during DataModuleCreate, before the hooks are
// attached: BeforeOpen/AfterOpen run from the second open (Refresh) on.
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "nCondicaoSelecao_U.h"
#include "nDM_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/datasets/nProvider_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

class TnFieldDefinicao;
class TnDMClientDataSet;
class TnExpressaoCompilada;
struct TnFatosClasse;
enum class TnSlotExpressao : std::uint8_t;

// A detail the module declares (AddInfoDetalhe): the web host and forms
// create it with CriarDetalhe.
struct TnInfoDetalhe {
  std::string classe;
  std::string camposMestre;   // ";"-joined, in the master
  std::string camposDetalhe;  // ";"-joined, in the detail
  std::string nome;           // instance suffix; empty: the class name
  std::string titulo;         // caption of its page
  // A master-detail grid: the detail's rows show under the master's grid as
  // soon as it opens, following its current row, rather than on a page the
  // person opens.
  bool emGrade = false;
  // The rows a master's row owns, which its deletion takes with it: those
  // shown whose fields camposDetalhePosse hold the master's camposMestrePosse
  // (";"-joined, pairwise). Empty: every row shown. A detail may list more
  // than a row owns, such as a contract's allocations under each of its
  // workplace rows, each owning those that start on its date.
  std::string camposMestrePosse = {};
  std::string camposDetalhePosse = {};
};

// What a field's expressions and the module's calls decide for the screen.
struct TnEstadoCampo {
  bool enabled = true;
  bool visible = true;
};

// The events of a field's definition: the form's control entered, left,
// changed, its button pressed, and just built. Without a form the host
// fires Enter/Exit/ButtonClick as the person moves (EntrarCampo, ...);
// DefIntChange follows every change of the field; DefIntDepoisConfigurar
// fires once per field when the module is configured.
struct TnEventosDefinicao {
  TnEvento<TnField&> DefIntEnter, DefIntExit, DefIntChange, DefIntButtonClick, DefIntDepoisConfigurar;
};

class TnDMClientDataSet : public TnDM {
 public:
  TnDMClientDataSet();
  ~TnDMClientDataSet() override;

  // The module's dataset and provider (the components forms bind to).
  TnClientDataSet& nClientDataSet() { return cds_; }
  const TnClientDataSet& nClientDataSet() const { return cds_; }
  TnDataSetProvider& nProvider() { return provider_; }

  // ---- Class facts: from the facts the class was registered with
  // (nFatosClasse_U.h) and the dictionary; a module overrides them only to
  // compute them.
  const TnFatosClasse* FatosClasse() const;
  // The table written: the facts' table.
  virtual std::string TabelaPrincipal() const;
  // ";"-joined key; the base gives the table's declared key.
  virtual std::string ChavePrimaria() const;
  // ";"-joined fields within which a numbered field (AUTOINC) counts: the
  // key's other fields by default; a module numbering more widely (a
  // company's sequence across its workers) names fewer.
  virtual std::string ChaveNumeracao() const { return ChavePrimaria(); }
  // ";"-joined selection names ("CodigoEmpresa;Compet_MAIORIGUAL").
  virtual std::string PegarVerificaSelecao() const { return {}; }
  // 1 editing module, 2 lookup twin: the facts' kind, else 1.
  virtual int PegarTipoObjeto() const;
  // The statement: the facts' statement, else every column of the table as T.
  virtual std::string TextoSQL() const;
  // A caller's own statement for the module's rows (one person, one
  // contract): the module is closed and opened on it, without the selection
  // and PrepararSQL; a refresh reads it again. UsarSQLDoModulo goes back.
  void AbrirComSQL(std::string sql, TnParametros parametros = {});
  void UsarSQLDoModulo();

  // The form's dataset actions (actDataSetInsert, Edit, Delete, Post) that
  // a module switches on and off; a lookup twin (kind 2) starts with them
  // off. The web host and the command line refuse a person's use of one
  // that is off (nOperacoesModulo_U.h).
  TnActionList& ActionsDataSet() { return actionsDataSet_; }
  const TnActionList& ActionsDataSet() const { return actionsDataSet_; }
  bool ActionHabilitada(TnDataSetAction acao) const;
  // Switches the form's standard buttons of these kinds on or off.
  void ConfigurarActionForm(std::initializer_list<TnActBtnForm> botoes, bool habilitar);
  // Brings the enabled state of the module's own tool buttons up to date
  // with its row and state: the screens and the command line call it before
  // they show or run them (nAcoesModulo_U.h). The base has none to update.
  virtual void AtualizarAcoesModulo() {}

  // ---- Life cycle (TnDM) and configuration hooks.
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Refresh() override;
  void AtualizarRegistro(const std::string& filtroOuChave) override;
  int CodigoEmpresaDM() const override;

  virtual void AntesConfigurar() {}
  virtual void ConfigurarTabela() {}
  // One field, or every field when campo is null. The base applies the
  // field's definition (label, required, formats, value list, default).
  virtual void ConfigurarCampo(TnField* campo);
  // A new row's automatic values (campo null), or one field's again.
  virtual void ConfigurarAutoValor(TnField* campo);
  virtual void DepoisConfigurar() {}
  // The statement and its parameters just before it runs; the base has
  // added the selection conditions.
  virtual void PrepararSQL(std::string& sql, TnParametros& parametros);
  // The condition for one selection name: nullopt keeps the standard one,
  // an empty text drops it, any other text replaces it.
  virtual std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias);
  // The row's checks before it is posted; field errors are EnField.
  virtual void ValidarDado();
  // A save refused already on required or constrained fields: the errors of
  // the module's rules that need no other field, added to those (one field
  // each at the most, the ones already refused kept as they are).
  virtual void ColetarErrosCampos(std::vector<TnErroCampo>& erros) { (void)erros; }
  // Whether a posted row is stamped with who changed it and when
  // (CODIGOUSUARIO, DATAHORALCTO, an empty ORIGEMDADO); a list whose rows
  // record what happened elsewhere keeps them as read.
  virtual bool CarimbaRegistro() const { return true; }
  // Report parameters by report name.
  virtual TnParametros PegarParamRelatorios(const std::string& relatorio);
  // The report parameters that are emptied before the report opens.
  virtual std::vector<std::string> PegarParamRelatoriosLimpar(const std::string& relatorio);
  // A lookup on a field is about to run with this filter (SQL condition).
  virtual void DepoisCriarFiltro(const TnField& campo, std::string& filtro);
  // The filter the lookup of a field opens with, for the current row (empty:
  // every row of the lookup).
  std::string FiltroLookup(std::string_view campo);
  // As a detail: how many of the rows shown are the master row's own (all of
  // them without ownership fields); a deleted master row takes these.
  std::int64_t LinhasDoMestre();
  // A declared detail was created (or found) and follows this module's row.
  virtual void DepoisCriarDetalhe(TnDMClientDataSet& /*detalhe*/, const TnInfoDetalhe& /*info*/) {}

  // ---- Synchronisation. An editing screen whose rows another module lists
  // (its lookup twin) tells every open instance of that class, by name
  // (nSincroDM_U.h), what it saved or deleted; each instance brings its own
  // rows in step in memory, without reading the database again. `origem` is
  // the dataset on the changed row, `dono` the module it belongs to (null
  // for a dataset of no module). While these run the module's own checks
  // (ValidarDado) are not run and a read-only dataset takes the rows.
  // The base: the row with the same key (ChavePrimaria, values from the
  // fields of `origem` of those names) takes the values of the fields of the
  // same names; without one, a row is appended with them.
  virtual void SincroInserirOuAlterar(const TnClientDataSet& origem, const TnDMClientDataSet* dono);
  // The row whose fields `campos` (";"-joined) hold `valores` goes.
  virtual void SincroDeletar(const std::string& campos, const TnValores& valores);
  // The rows become those of `origem` (fields by name).
  virtual void SincroCopiarDados(const TnClientDataSet& origem, const TnDMClientDataSet* dono);
  // Grows each time a synchronisation reached the module: a face that shows
  // its rows reads them again when it changed.
  std::uint64_t VersaoSincro() const { return versaoSincro_; }
  void MarcarSincronizado() { ++versaoSincro_; }
  bool Sincronizando() const { return sincronizando_ > 0; }

  // ---- The module's event hooks (see the order at the top).
  virtual void nClientDataSetBeforeOpen() {}
  virtual void nClientDataSetAfterOpen() {}
  virtual void nClientDataSetAfterClose() {}
  virtual void nClientDataSetBeforeRefresh() {}
  virtual void nClientDataSetAfterRefresh() {}
  virtual void nClientDataSetBeforeScroll() {}
  virtual void nClientDataSetAfterScroll() {}
  virtual void nClientDataSetBeforeInsert() {}
  virtual void nClientDataSetNewRecord() {}
  virtual void nClientDataSetAfterInsert() {}
  virtual void nClientDataSetBeforeEdit() {}
  virtual void nClientDataSetAfterEdit() {}
  virtual void nClientDataSetBeforePost() {}
  virtual void nClientDataSetAfterPost() {}
  virtual void nClientDataSetBeforeCancel() {}
  virtual void nClientDataSetAfterCancel() {}
  virtual void nClientDataSetBeforeDelete() {}
  virtual void nClientDataSetAfterDelete() {}
  virtual void nClientDataSetCalcFields() {}
  virtual void nClientDataSetBeforeApplyUpdates() {}
  virtual void nClientDataSetAfterApplyUpdates() {}
  virtual void nClientDataSetPostError(const std::exception& erro, TnDataAction& acao) {
    (void)erro;
    (void)acao;
  }
  virtual void nClientDataSetChange(TnField& campo) { (void)campo; }
  virtual void nClientDataSetDefIntEnter(TnField& campo) { (void)campo; }
  virtual void nClientDataSetDefIntExit(TnField& campo) { (void)campo; }
  virtual void nClientDataSetDefIntButtonClick(TnField& campo) { (void)campo; }
  // True when the module set the field from the text itself.
  virtual bool nClientDataSetSetText(TnField& campo, std::string_view texto) {
    (void)campo;
    (void)texto;
    return false;
  }
  virtual void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
    (void)delta;
    (void)kind;
    (void)aplicado;
  }
  virtual void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
    (void)delta;
    (void)kind;
  }

  void ChecarConfigurarCampo(TnField& campo) { ConfigurarCampo(&campo); }
  void ChecarConfigurarAutoValor(TnField& campo) { ConfigurarAutoValor(&campo); }

  // ---- Field definitions and services.
  TnFieldDefinicao& GetDefinicao(std::string_view campo);
  bool TemDefinicao(std::string_view campo) const;
  // The looked-up row's result fields (";"-joined) for the field's value, or
  // an empty list when none (lookup class not registered, or no row).
  TnValores EdFindValueDataSetLookup(std::string_view campo, std::string_view camposResultado = {});
  // The same for many keys at once (each the values of the field's
  // LinkKeyFields): the lookup module is opened and filtered once, and read
  // again at most once. One answer per key, in order; empty where none.
  std::vector<TnValores> EdFindValuesDataSetLookup(std::string_view campo, const std::vector<TnValores>& chaves,
                                                   std::string_view camposResultado = {});
  void EdEnabledField(std::string_view campo, bool habilitado);
  void EdVisibleField(std::string_view campo, bool visivel);
  void EdRequiredField(std::string_view campo, bool obrigatorio);
  void EdReadOnlyField(std::string_view campo, bool somenteLeitura);
  void EdClearField(std::string_view campo);
  void CorrigirDisplayLabel(std::string_view campo);
  TnEstadoCampo EstadoCampo(std::string_view campo) const;
  // Whether a person can type the field now, as its control allows:
  // enabled and not read-only. A hidden field is typed: it carries what the
  // screen does not show (a detail's link to its master, the selection),
  // which the command line gives by name.
  bool CampoEditavel(std::string_view campo) const;
  // In cloud mode, a field whose forced value the person may not type over
  // (TnFieldDefinicao::PermiteAlterarValorCloud): shown read only.
  bool ValorSoDaExpressao(std::string_view campo) const;
  // Whether the field's lookup can be offered: it names a class, and every
  // class it names is registered (a lookup of a module not installed here
  // is left out, never an error).
  bool LookupDisponivel(std::string_view campo) const;
  TnEventosDefinicao& EventosDefinicao(std::string_view campo);
  void EntrarCampo(std::string_view campo);
  void SairCampo(std::string_view campo);
  void ClicarBotaoCampo(std::string_view campo);
  // A field whose button the module answers in nClientDataSetDefIntButtonClick,
  // declared once (DataModuleCreate or DepoisConfigurar): every face shows
  // the button. TemBotaoCampo: declared, or an outside listener hears it.
  void DeclararBotaoCampo(std::string_view campo);
  bool TemBotaoCampo(std::string_view campo) const;

  // ---- Selection.
  // The value of a selection name as published by the selection (pName,
  // else gName, else Name); empty when not selected.
  std::string ValorSelecao(std::string_view nome) const;

  // ---- Saving.
  // Posts, applies this module's changes and its open details' in one
  // transaction 1 and rethrows the first failure (an EnField keeps its field).
  // A module that must act once its save is committed (a recalculation of
  // what the saved rows feed) overrides it and calls it first.
  virtual void Gravar();
  // Cancels the edit and every pending change.
  void Cancelar();
  // The saved current row of `ds` (this module's dataset) trades places with
  // its neighbour in the table's key order, "acima" the row before it and
  // "abaixo" the row after it among those sharing the key's other fields:
  // the two rows swap the values of the key's last field, in one
  // transaction 1, and the dataset is read again. False when there is no
  // neighbour that way (nothing changes); EDatabaseError for a row being
  // edited or another direction.
  bool MoverRegistro(std::string_view direcao, TnClientDataSet& ds);
  // The person's delete of the current row (web client, command line), saved
  // as Gravar: the module's own question when its BeforeDelete asks one, else
  // the framework's (PerguntaExclusao); "Não" abandons it silently (EAbort).
  void ExcluirPerguntando(const std::string& titulo);
  // "Deseja excluir o registro atual (titulo)?" and, when the row's details
  // hold rows, a line counting them.
  std::string PerguntaExclusao(const std::string& titulo);
  // The module's own first line of that question; empty: the framework's.
  virtual std::string TextoPerguntaExclusao() const { return {}; }
  // The filter of the module's list as the person's faces build it (the web
  // grid's filter, the command line's --where), which the module may extend.
  virtual void DepoisCriarFiltroLista(std::string& filtro) const { (void)filtro; }

  // ---- Details.
  void AddInfoDetalhe(TnInfoDetalhe info);
  // Forgets the declared detail of this instance name (a page the module
  // made for the row shown and has freed); false when none has it.
  bool RemoverInfoDetalhe(std::string_view nome);
  const std::vector<TnInfoDetalhe>& InfoDetalhes() const { return infoDetalhes_; }
  // Whether a declared detail shows for the current row; a module that
  // hides one overrides it (the base shows them all). A hidden detail is
  // neither offered nor opened for a person.
  virtual bool DetalheVisivel(const TnInfoDetalhe& info) const;
  // Creates (or finds) the detail module and links it to this module's
  // current row.
  TnDMClientDataSet& CriarDetalhe(const TnInfoDetalhe& info);
  TnDMClientDataSet& CriarDetalhe(std::string_view classe);
  TnDMClientDataSet* DmMaster() const { return mestre_; }
  const std::vector<TnDMClientDataSet*>& Detalhes() const { return detalhes_; }
  bool DetalheAberto(std::string_view classe) const;
  // Every field rule of the current row evaluated again, as a scroll to the
  // row does: for a module whose rules read what lies outside the row (a
  // wizard page shown again after its values came from elsewhere). Nothing
  // without an open row.
  void ReavaliarExpressoes();
  // For a master whose deletion is applied without its details open (the
  // command line, a batch): the rows of every declared detail that is not
  // open, deleted by the link with the deleted row's values, in the
  // transaction that applies it. An open detail deletes its own rows.
  void ExcluirDetalhesNaoAbertos(const TnDelta& delta);

 protected:
  // Called by the dataset events; kept apart so that tests of the framework
  // can follow the order.
  void AoNovoRegistro();
  void AoMudarCampo(TnField& campo);
  // Whether a field's rule that reads a field the dataset lacks is left out
  // (a lookup twin) rather than failing where it is evaluated.
  virtual bool RegrasSoDosCamposPresentes() const { return false; }

 private:
  class TnFonte;
  class TnLinha;
  struct TnExpressoesCampo;
  friend class TnFonte;
  friend class TnLinha;

  void LigarEventos();
  void CriarDefinicoes();
  // A field's definition for reading (GetDefinicao hands it out for change).
  TnFieldDefinicao& DefinicaoDe(std::string_view campo);
  TnFieldDefinicao& DefinicaoDe(const TnField& campo);
  void CompilarExpressoes();
  // Whether every field the rule reads is a field of this dataset.
  bool LeSoCamposPresentes(const TnExpressaoCompilada& regra) const;
  void AplicarDefinicao(TnField& campo, const TnFieldDefinicao& def);
  void ProporCodigo(TnField& campo, const TnFieldDefinicao& def);
  void ValoresDaSelecao();
  void CarimbarRegistro();
  void ChecarListaDeValores(const TnField& campo, const TnFieldDefinicao& def) const;
  void ChecarLookup(TnField& campo, const TnFieldDefinicao& def);
  void AvaliarExpressoes(const TnField* mudou, bool novoRegistro);
  void RestaurarAtributo(const std::string& nome, TnSlotExpressao slot, const TnFieldDefinicao& def);
  void AvaliarLinhaPendente();
  TnParametros ParametrosSelecao(std::string& sql);
  void LigarMestre(TnDMClientDataSet& mestre, const std::string& camposMestre, const std::string& camposDetalhe);
  void DesligarMestre();
  void AplicarNaTransacao();
  std::string TextoDetalhesExclusao();
  // As a detail: whether the current row is the master row's own (the
  // ownership fields of its link).
  bool LinhaDoMestre() const;
  void ExcluirLinhasDoMestre();
  // The row a failed save had posted goes back into edit with what was typed.
  struct TnEdicaoInterrompida;
  TnEdicaoInterrompida GuardarEdicao() const;
  void RetomarEdicao(const TnEdicaoInterrompida& edicao);

  void LigarHooks();
  // Runs f on the rows as a synchronisation does (see SincroInserirOuAlterar).
  void ComoSincronizacao(const std::function<void()>& f);

  TnClientDataSet cds_;
  TnDataSetProvider provider_;
  TnActionList actionsDataSet_;
  mutable const TnFatosClasse* fatos_ = nullptr;
  mutable bool fatosLidos_ = false;
  std::unique_ptr<TnFonte> fonte_;
  std::map<std::string, std::shared_ptr<TnFieldDefinicao>, TnMenorSemCaixa> definicoes_;
  struct TnDefinicaoDoCampo {
    const TnField* campo = nullptr;
    std::string nome;
    TnFieldDefinicao* definicao = nullptr;
  };
  std::vector<TnDefinicaoDoCampo> definicoesPorCampo_;  // by field index
  std::map<std::string, TnEstadoCampo, TnMenorSemCaixa> estados_;
  std::map<std::string, TnEventosDefinicao, TnMenorSemCaixa> eventosDefinicao_;
  std::set<std::string, TnMenorSemCaixa> botoesCampo_;
  std::vector<std::unique_ptr<TnExpressoesCampo>> expressoes_;
  std::vector<TnInfoDetalhe> infoDetalhes_;
  std::vector<TnDMClientDataSet*> detalhes_;
  TnDMClientDataSet* mestre_ = nullptr;
  std::vector<std::string> camposMestre_, camposDetalhe_;
  std::vector<std::string> posseMestre_, posseDetalhe_;
  TnLigacaoEvento ligacaoMestre_ = 0;
  bool configurado_ = false;
  std::optional<std::string> tituloExclusao_;  // set while the person deletes
  bool expressoesSujas_ = true;  // a definition was handed out for change since the last parse
  int avaliando_ = 0;
  bool linhaPendente_ = false;  // the row opened on has had no scroll yet
  std::optional<std::pair<std::string, TnParametros>> sqlDoChamador_;  // AbrirComSQL
  std::uint64_t versaoSincro_ = 0;
  int sincronizando_ = 0;
};

// A lookup twin: its editing class's table and statement (the facts given
// by ConsultaDe), in a lookup grid: read only, without change log, no
// dataset action. A twin with a statement, columns or order of its own
// overrides TextoSQL or ConfigurarTabela.
class TnDMConsulta : public TnDMClientDataSet {
 public:
  int PegarTipoObjeto() const override { return 2; }
  void DataModuleCreate() override;

 protected:
  // A twin's statement may carry fewer columns than its table: it takes
  // only the rules that read the fields it has.
  bool RegrasSoDosCamposPresentes() const override { return true; }
};

}  // namespace fw
