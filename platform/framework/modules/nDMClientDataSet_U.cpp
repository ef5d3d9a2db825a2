/*
 * Runs a data module over one client dataset: it builds the SELECT from the module's table, its
 * selection and its master, loads the rows, and attaches field rules, checks and hooks to the
 * dataset's events. DataModuleCreate sets the order: source, open, definitions, handlers, then
 * field configuration. Modules form a tree through mestre_ and detalhes_, which saving and
 * cancelling walk from the master down. The counters avaliando_ and sincronizando_ and the flag
 * configurado_ hold handlers back while rules run, rows are copied in, or the module is still
 * opening.
 */
#include "nDMClientDataSet_U.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>

#include "nContextoHost_U.h"
#include "platform/framework/datasets/nCursorCompartilhado_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "nInstanciasDM_U.h"
#include "nModosHost_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

namespace {

constexpr std::string_view kSender = "TnDMClientDataSet";
// The prefixes keep link and key parameters apart from selection parameters, which bear the
// selection's own names: MESTRE_0 for the first link field, CHAVE_CODIGO for a key field CODIGO.
constexpr std::string_view kParametroMestre = "MESTRE_";
constexpr std::string_view kParametroChave = "CHAVE_";

// {"A", "B"} with ";" gives "A;B". An empty list gives an empty text, which the callers pass on as
// "no condition".
std::string Juntar(const std::vector<std::string>& itens, std::string_view sep) {
  std::string r;
  for (const auto& i : itens) r += (r.empty() ? "" : std::string(sep)) + i;
  return r;
}

// A text from the selection typed as the column it is compared with.
TnValor ValorTipado(const std::string& texto, const TnColunaDef* coluna) {
  // Without a declared column there is no type to convert to, and the text is bound as it is.
  if (!coluna) return TnValor(texto);
  try {
    return TnValor(texto).Converter(coluna->tipo);
  } catch (const EConvertError&) {
    // A text that does not convert is kept as text, so that a later step such as PrepararSQL can
    // still treat it or refuse it with a clearer message.
    return TnValor(texto);
  }
}

// Null and the empty text count alike here; a text of spaces does not.
bool Vazio(const TnValor& v) {
  return v.EhNulo() || (v.Tipo() == TnTipoCampo::String && std::get<std::string>(v.Bruto()).empty());
}

// The same list creates the actions in the constructor and switches them off in the modules that
// just consult.
const std::vector<TnDataSetAction> kAcoesEdicao = {TnDataSetAction::Insert, TnDataSetAction::Edit,
                                                   TnDataSetAction::Delete, TnDataSetAction::Post};

// The class a lookup reads: its dataset, else its registry.
std::string ClasseLookup(const TnFieldDefinicao& def) {
  return def.LinkLookupDataSetNome().empty() ? def.LinkLookupCadastro() : def.LinkLookupDataSetNome();
}

}  // namespace

// The module's statement as the dataset's source.
class TnDMClientDataSet::TnFonte : public ITnFonteDataSet {
 public:
  explicit TnFonte(TnDMClientDataSet& dm) : dm_(dm) {}

  void Carregar(TnClientDataSet& destino) override {
    // A statement given by the caller runs as it came: neither the selection, the master's link
    // nor PrepararSQL touches it.
    if (dm_.sqlDoChamador_) {
      destino.CarregarLinhasDe(*dm_.Contexto().Conexao().Abrir(dm_.sqlDoChamador_->first, dm_.sqlDoChamador_->second));
      return;
    }
    std::string sql = dm_.TextoSQL();
    // ParametrosSelecao also rewrites sql with its conditions, so PrepararSQL receives the
    // complete statement and parameters to adjust.
    TnParametros parametros = dm_.ParametrosSelecao(sql);
    dm_.PrepararSQL(sql, parametros);
    auto linhas = dm_.Contexto().Conexao().Abrir(sql, parametros);
    destino.CarregarLinhasDe(*linhas);
  }

  // Reads the current row again through the module's own statement, selection included, with the
  // key added. A row that was deleted, or that the selection no longer covers, gives nullopt.
  std::optional<TnValores> RecarregarRegistro(const TnClientDataSet& ds) override {
    std::string sql = dm_.TextoSQL();
    TnParametros parametros = dm_.ParametrosSelecao(sql);
    const std::string alias = PrimeiroAlias(sql);
    std::vector<std::string> condicoes;
    for (const std::string& chave : SepararLista(dm_.ChavePrimaria())) {
      // The same column may be both selected and part of the key: the statement then holds
      // :CodigoEmpresa and :CHAVE_CODIGOEMPRESA side by side, each with its own value.
      const std::string nome = std::string(kParametroChave) + chave;
      condicoes.push_back((alias.empty() ? "" : alias + ".") + chave + "=:" + nome);
      parametros.Adicionar(nome, ds.FieldByName(chave).Valor());
    }
    // Without a key nothing would single out the row, and the first row of the list would be taken
    // for it.
    if (condicoes.empty()) return std::nullopt;
    sql = AcrescentarCondicao(sql, Juntar(condicoes, " AND "));
    dm_.PrepararSQL(sql, parametros);
    auto linhas = dm_.Contexto().Conexao().Abrir(sql, parametros, 1);
    if (linhas->IsEmpty()) return std::nullopt;
    TnValores valores;
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const TnField& f = ds.Fields(i);
      // Calculated fields are left out, so the values line up with the stored fields in the
      // dataset's order.
      if (f.Calculado()) continue;
      const TnField* origem = linhas->FindField(f.Nome());
      // A field the statement does not return still takes a place, as null; leaving it out would
      // shift the values after it.
      valores.push_back(origem ? origem->Valor() : TnValor());
    }
    return valores;
  }

 private:
  TnDMClientDataSet& dm_;
};

// The current row as the expression language reads it.
class TnDMClientDataSet::TnLinha : public ITnLinhaExpressao {
 public:
  explicit TnLinha(TnDMClientDataSet& dm) : dm_(dm) {}
  TnValor ValorCampo(std::string_view nome) const override { return dm_.cds_.FieldByName(nome).Valor(); }
  std::string EstadoModulo(std::string_view modulo) const override {
    // A wizard's page is its own form, named after its class with
    // "WizardAreaTrabalho".
    const std::string classe = dm_.NomeClasse();
    // An expression may ask for this module by its instance name, its class, or its class with the
    // wizard suffix.
    if (IguaisSemCaixa(modulo, dm_.Nome()) || IguaisSemCaixa(modulo, classe) ||
        IguaisSemCaixa(modulo, classe + "WizardAreaTrabalho"))
      return std::string(NomeEstado(dm_.cds_.State()));
    // Another module is looked up among the context's instances. If it is not found, or has no
    // client dataset of this kind, the state is an empty text.
    TnDM* outro = dm_.TemContexto() ? InstanciasDM(dm_.Contexto()).FindGlobalDataModule(modulo) : nullptr;
    if (auto* cds = dynamic_cast<TnDMClientDataSet*>(outro)) return std::string(NomeEstado(cds->cds_.State()));
    return {};
  }
  TnContextoHost* ContextoHost() const override { return dm_.TemContexto() ? &dm_.Contexto() : nullptr; }
  const TnDM* Modulo() const override { return &dm_; }
  TnEstadoFuncoesExpressao& EstadoFuncoes() override { return estado_; }

 private:
  TnDMClientDataSet& dm_;
  // Lives as long as the TnLinha, which AvaliarExpressoes creates anew for a run: the functions'
  // state does not pass from one run to the next.
  TnEstadoFuncoesExpressao estado_;
};

// A field's compiled expression slots and the fields they read.
struct TnDMClientDataSet::TnExpressoesCampo {
  std::string campo;
  // Indexed by the number of TnSlotExpressao; a null entry is a slot without a rule.
  std::array<std::unique_ptr<TnExpressaoCompilada>, kQuantidadeSlots> slots;
  // The fields read by the slots taken together, perhaps with repeats; Le just asks whether a name
  // is there, ignoring case.
  std::vector<std::string> referencias;
  // Lets the value rule overwrite a field that is already filled.
  bool forcar = false;

  bool Le(std::string_view nome) const {
    for (const auto& r : referencias)
      if (IguaisSemCaixa(r, nome)) return true;
    return false;
  }
};

// The source only stores the reference here; it first uses the module when the dataset loads.
TnDMClientDataSet::TnDMClientDataSet() : fonte_(std::make_unique<TnFonte>(*this)) {
  for (TnDataSetAction a : kAcoesEdicao)
    actionsDataSet_.Adicionar(NomeDataSetAction(a)).SetCaption(CaptionDataSetAction(a));
}

TnDMClientDataSet::~TnDMClientDataSet() {
  // An exception leaving a destructor would end the program, so it is logged instead.
  try {
    DesligarMestre();
  } catch (const std::exception& e) {
    LogarExcecao(kSender, e);
  }
  // A detail that outlives its master then finds no master in DesligarMestre and returns without
  // touching the destroyed one.
  for (TnDMClientDataSet* d : detalhes_) d->mestre_ = nullptr;
}

const TnFatosClasse* TnDMClientDataSet::FatosClasse() const {
  // A separate flag, because null is a valid answer and is remembered too. The class must
  // therefore be known before the first call; a later one does not replace the answer.
  if (!fatosLidos_) {
    fatos_ = MetaClasse() ? MetaClasse()->Fatos() : nullptr;
    fatosLidos_ = true;
  }
  return fatos_;
}

std::string TnDMClientDataSet::TabelaPrincipal() const {
  const TnFatosClasse* fatos = FatosClasse();
  return fatos ? std::string(fatos->tabela) : std::string();
}

int TnDMClientDataSet::PegarTipoObjeto() const {
  const TnFatosClasse* fatos = FatosClasse();
  return fatos ? fatos->tipoObjeto : kTipoClasseCadastro;
}

bool TnDMClientDataSet::ActionHabilitada(TnDataSetAction acao) const {
  const TnAction* a = actionsDataSet_.FindAction(NomeDataSetAction(acao));
  // An action that was not registered counts as disabled.
  return a && a->Enabled();
}

void TnDMClientDataSet::ConfigurarActionForm(std::initializer_list<TnActBtnForm> botoes, bool habilitar) {
  std::vector<TnDataSetAction> acoes;
  for (TnActBtnForm b : botoes) acoes.push_back(AcaoDoBotaoForm(b));
  HabilitaDesabilitaActions(actionsDataSet_, acoes, habilitar);
}

// The dictionary's key joined with ";", such as "CODIGOEMPRESA;CODIGO", which SepararLista takes
// apart again. For a table the dictionary does not know it is empty, and the users of the key
// handle that case themselves.
std::string TnDMClientDataSet::ChavePrimaria() const {
  if (const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(TabelaPrincipal())) return Juntar(t->chave, ";");
  return {};
}

// The class's registered statement wins; otherwise the whole table is read under the alias T,
// which ParametrosSelecao then finds and uses to qualify the conditions.
std::string TnDMClientDataSet::TextoSQL() const {
  if (const TnFatosClasse* fatos = FatosClasse(); fatos && !fatos->sql.empty()) return std::string(fatos->sql);
  const std::string tabela = TabelaPrincipal();
  if (tabela.empty()) throw EDatabaseError("O módulo " + Nome() + " não informa sua tabela");
  return "SELECT T.* FROM " + tabela + " T";
}

// ---------------------------------------------------------------- life cycle

void TnDMClientDataSet::DataModuleCreate() {
  TnDM::DataModuleCreate();
  cds_.Name = Nome();
  provider_.TableName = TabelaPrincipal();
  provider_.ChavePrimaria = ChavePrimaria();
  // A module may exist without a connection; the provider then gets none, and AoNovoRegistro
  // proposes no codes.
  if (TemContexto() && Contexto().TemConexao()) provider_.Conexao = &Contexto().Conexao();
  // Source and provider must be in place before Open, which loads through the source.
  cds_.DefinirFonte(fonte_.get());
  cds_.DefinirProvedor(&provider_);
  if (PegarTipoObjeto() == 2) {
    // A lookup twin only consults: no change log, no editing action.
    cds_.SetnLogChanges(false);
    HabilitaDesabilitaActions(actionsDataSet_, kAcoesEdicao, false);
  }
  AntesConfigurar();
  // The fields exist once the dataset is open, so the definitions, the field handlers and the
  // configuration come after this call. The first row is thus loaded before the handlers are
  // attached, which is what linhaPendente_ makes up for.
  cds_.Open();
  // Marks the key fields too, and LigarEventos reads that mark to guard them, so the two calls
  // cannot be swapped.
  CriarDefinicoes();
  // Attached ahead of the hooks: on a scroll the rules are evaluated first, and the module's hook
  // sees the states they set.
  LigarEventos();
  LigarHooks();
  if (const TnFatosClasse* fatos = FatosClasse(); fatos && !fatos->indice.empty())
    cds_.SetIndexFieldNames(std::string(fatos->indice));
  ConfigurarTabela();
  // Applied after ConfigurarTabela, which may still have changed definitions.
  ConfigurarCampo(nullptr);
  DepoisConfigurar();
  // From here on new rows and field changes reach the module's hooks; while it was being set up
  // they were kept from them.
  configurado_ = true;
  linhaPendente_ = cds_.Active() && !cds_.IsEmpty();
  for (int i = 0; i < cds_.FieldCount(); ++i) {
    TnField& f = cds_.Fields(i);
    if (auto it = eventosDefinicao_.find(f.Nome()); it != eventosDefinicao_.end()) it->second.DefIntDepoisConfigurar(f);
  }
}

void TnDMClientDataSet::DataModuleDestroy() {
  TnDM::DataModuleDestroy();
  DesligarMestre();
  for (TnDMClientDataSet* d : detalhes_) d->DesligarMestre();
  detalhes_.clear();
}

void TnDMClientDataSet::Refresh() {
  TnDM::Refresh();
  if (!cds_.Active()) return;
  // Reading the rows again would lose what the person has typed or not yet saved, so the refresh
  // is left out and merely logged.
  if (cds_.ChangeCount() > 0 || cds_.EmEdicao()) {
    Logar(TnNivelLog::Debug, kSender, Nome() + ": atualização adiada, há alterações pendentes");
    return;
  }
  cds_.Refresh();
}

// Refreshes one row when the text names a row the dataset holds, and the whole dataset otherwise.
// "A = 1 and B = 2" becomes "A = 1;B = 2", which is then read as the fields "A;B" with the values
// "1" and "2".
void TnDMClientDataSet::AtualizarRegistro(const std::string& filtroOuChave) {
  TnDM::AtualizarRegistro(filtroOuChave);
  std::string campos;
  TnValores valores;
  // "A=1;B=2" or a filter "A = 1 and B = 2" (the word in any case).
  std::string pares = filtroOuChave;
  // The search runs on an upper-case copy while the replacement is made in the original, so the
  // values keep their case.
  for (std::size_t i = 0; (i = EmMaiusculas(pares).find(" AND ", i)) != std::string::npos;)
    pares.replace(i, 5, ";");
  for (const std::string& par : SepararLista(pares)) {
    const auto igual = par.find('=');
    // A part without "=" names no field and is passed over; if none is left, the whole dataset is
    // refreshed.
    if (igual == std::string::npos) continue;
    campos += (campos.empty() ? "" : ";") + std::string(ApararEspacos(par.substr(0, igual)));
    valores.emplace_back(std::string(ApararEspacos(par.substr(igual + 1))));
  }
  if (!campos.empty() && cds_.Active()) {
    // The values come as text and are given the fields' types before Locate compares them.
    for (std::size_t i = 0; i < valores.size(); ++i)
      valores[i] = valores[i].Converter(cds_.FieldByName(SepararLista(campos)[i]).Tipo());
    if (cds_.Locate(campos, valores)) {
      cds_.RefreshRecord();
      return;
    }
  }
  Refresh();
}

// Zero stands for no company: the selection has no value, or its value is not a number.
int TnDMClientDataSet::CodigoEmpresaDM() const {
  const std::string empresa = ValorSelecao("CodigoEmpresa");
  try {
    return empresa.empty() ? 0 : TnValor(empresa).ComoInteger();
  } catch (const EConvertError&) {
    return 0;
  }
}

// ---------------------------------------------------------------- configuration

void TnDMClientDataSet::CriarDefinicoes() {
  const std::string tabela = TabelaPrincipal();
  const auto chave = SepararLista(ChavePrimaria());
  for (int i = 0; i < cds_.FieldCount(); ++i) {
    TnField& f = cds_.Fields(i);
    // The mark drives the check in LigarEventos that refuses a changed key while a row is edited.
    for (const auto& k : chave)
      if (IguaisSemCaixa(k, f.Nome())) f.ProviderFlags.inKey = true;
    // The map and the field share one definition, so a change made through GetDefinicao is also
    // seen through the field.
    auto def = std::make_shared<TnFieldDefinicao>(DefinicaoDaColuna(tabela, f.Nome()));
    definicoes_[f.Nome()] = def;
    f.Definicao = def;
  }
  // The cache by position holds plain pointers into the definitions just replaced, and must be
  // dropped with them.
  definicoesPorCampo_.clear();
  CompilarExpressoes();
}

// The slots are parsed once per text: a module may set them after the
// configuration, and a malformed one stops here, naming the expression and
// its position.
void TnDMClientDataSet::CompilarExpressoes() {
  // GetDefinicao sets the flag; with nothing handed out since the last run there is nothing to
  // compile, which keeps the call cheap on each scroll and change.
  if (!expressoesSujas_) return;
  expressoesSujas_ = false;
  for (auto& [nome, def] : definicoes_) {
    auto it = std::find_if(expressoes_.begin(), expressoes_.end(),
                           [&nome](const auto& e) { return IguaisSemCaixa(e->campo, nome); });
    bool alguma = false;
    for (int s = 0; s < kQuantidadeSlots; ++s) alguma = alguma || !def->Expressao(static_cast<TnSlotExpressao>(s)).empty();
    if (!def->Expressoes() || !alguma) {
      // Rules switched off or all taken away: what they set goes back to
      // the field's definition.
      if (it != expressoes_.end()) {
        // Only slots that held a rule are restored, so attributes set by other means keep their
        // values.
        for (int s = 0; s < kQuantidadeSlots; ++s)
          if ((*it)->slots[static_cast<std::size_t>(s)]) RestaurarAtributo(nome, static_cast<TnSlotExpressao>(s), *def);
        // The entry goes after its slots were read; the iterator is not used again, as the loop
        // moves on to the next definition.
        expressoes_.erase(it);
      }
      continue;
    }
    if (it == expressoes_.end()) {
      expressoes_.push_back(std::make_unique<TnExpressoesCampo>());
      expressoes_.back()->campo = nome;
      it = std::prev(expressoes_.end());
    }
    TnExpressoesCampo& e = **it;
    // Taken over even when no text changed, because the switch can be turned on its own.
    e.forcar = def->ForcarValor();
    bool mudou = false;
    for (int s = 0; s < kQuantidadeSlots; ++s) {
      const std::string& texto = def->Expressao(static_cast<TnSlotExpressao>(s));
      auto& slot = e.slots[static_cast<std::size_t>(s)];
      // A rule taken away gives its attribute back to the definition; otherwise the last result
      // would stay on the field for good.
      if (texto.empty()) {
        if (slot) {
          mudou = true;
          RestaurarAtributo(nome, static_cast<TnSlotExpressao>(s), *def);
        }
        slot.reset();
      } else if (!slot || slot->Texto() != texto) {
        // Compiled only when the text differs from the one already held.
        slot = std::make_unique<TnExpressaoCompilada>(texto);
        mudou = true;
        // Modules that ask for it drop a rule reading a field their dataset lacks, since
        // evaluating it would look that field up by name and fail.
        if (RegrasSoDosCamposPresentes() && !LeSoCamposPresentes(*slot)) {
          RestaurarAtributo(nome, static_cast<TnSlotExpressao>(s), *def);
          slot.reset();
        }
      }
    }
    if (!mudou) continue;
    // Rebuilt from the slots that remain, so that a field read only by a rule now gone no longer
    // triggers this one.
    e.referencias.clear();
    for (const auto& slot : e.slots)
      if (slot)
        for (const auto& r : slot->CamposReferenciados()) e.referencias.push_back(r);
  }
}

bool TnDMClientDataSet::LeSoCamposPresentes(const TnExpressaoCompilada& regra) const {
  const auto referencias = regra.CamposReferenciados();
  return std::all_of(referencias.begin(), referencias.end(),
                     [this](const std::string& r) { return cds_.FindField(r) != nullptr; });
}

// What a rule set on a field, as its definition gives it.
void TnDMClientDataSet::RestaurarAtributo(const std::string& nome, TnSlotExpressao slot, const TnFieldDefinicao& def) {
  // May be null, as a definition can outlive its field or be created for a name the dataset lacks;
  // the states are kept by name and need no field.
  TnField* campo = cds_.FindField(nome);
  switch (slot) {
    case TnSlotExpressao::Enabled:
      estados_[nome].enabled = def.Enabled();
      break;
    case TnSlotExpressao::Visible:
      estados_[nome].visible = def.Visible() && !def.Oculto();
      break;
    case TnSlotExpressao::Required:
      // A field that gets its code automatically is not demanded from the person, whatever its
      // definition says.
      if (campo) campo->Required = def.Required() && !def.AutoIncrementar().ativo;
      break;
    case TnSlotExpressao::Mascara:
      if (campo) campo->EditMask = def.EditMask();
      break;
    // These rules wrote a value into the row; it is data by now and stays.
    case TnSlotExpressao::Valor:
    case TnSlotExpressao::Clear:
      break;
  }
}

// The row the module opened on was current before the hooks were attached:
// before it is first edited or deleted it gets what a scroll to it gives.
void TnDMClientDataSet::AvaliarLinhaPendente() {
  if (!linhaPendente_) return;
  // Cleared before the evaluation, so that an edit started by a rule or by the hook does not come
  // back here.
  linhaPendente_ = false;
  if (!cds_.Active() || cds_.IsEmpty()) return;
  // Rules first, then the hook, as on a real scroll.
  AvaliarExpressoes(nullptr, false);
  nClientDataSetAfterScroll();
}

// Each hook from the first handler of its event, so that it runs before any
// listener attached from outside.
void TnDMClientDataSet::LigarHooks() {
  struct TnHook {
    TnEvento<TnClientDataSet&>& evento;
    void (TnDMClientDataSet::*hook)();
  };
  const TnHook hooks[] = {
      {cds_.BeforeOpen, &TnDMClientDataSet::nClientDataSetBeforeOpen},
      {cds_.AfterOpen, &TnDMClientDataSet::nClientDataSetAfterOpen},
      {cds_.AfterClose, &TnDMClientDataSet::nClientDataSetAfterClose},
      {cds_.BeforeRefresh, &TnDMClientDataSet::nClientDataSetBeforeRefresh},
      {cds_.AfterRefresh, &TnDMClientDataSet::nClientDataSetAfterRefresh},
      {cds_.BeforeScroll, &TnDMClientDataSet::nClientDataSetBeforeScroll},
      {cds_.AfterScroll, &TnDMClientDataSet::nClientDataSetAfterScroll},
      {cds_.BeforeInsert, &TnDMClientDataSet::nClientDataSetBeforeInsert},
      {cds_.AfterInsert, &TnDMClientDataSet::nClientDataSetAfterInsert},
      {cds_.BeforeEdit, &TnDMClientDataSet::nClientDataSetBeforeEdit},
      {cds_.AfterEdit, &TnDMClientDataSet::nClientDataSetAfterEdit},
      {cds_.BeforePost, &TnDMClientDataSet::nClientDataSetBeforePost},
      {cds_.AfterPost, &TnDMClientDataSet::nClientDataSetAfterPost},
      {cds_.BeforeCancel, &TnDMClientDataSet::nClientDataSetBeforeCancel},
      {cds_.AfterCancel, &TnDMClientDataSet::nClientDataSetAfterCancel},
      {cds_.AfterDelete, &TnDMClientDataSet::nClientDataSetAfterDelete},
      {cds_.OnCalcFields, &TnDMClientDataSet::nClientDataSetCalcFields},
      {cds_.BeforeApplyUpdates, &TnDMClientDataSet::nClientDataSetBeforeApplyUpdates},
      {cds_.AfterApplyUpdates, &TnDMClientDataSet::nClientDataSetAfterApplyUpdates},
  };
  // The member pointer is copied into the handler, because the table of hooks is local and gone
  // when the event fires.
  for (const TnHook& h : hooks) h.evento += [this, hook = h.hook](TnClientDataSet&) { (this->*hook)(); };
  cds_.PostError += [this](TnClientDataSet&, const std::exception& erro, TnDataAction& acao) {
    nClientDataSetPostError(erro, acao);
  };
  provider_.BeforeUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind,
                                         bool& aplicado) { nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado); };
  provider_.AfterUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind) {
    nDataSetProviderAfterUpdateRecord(delta, kind);
  };
  // A hook that returns true has dealt with the typed text itself; otherwise the field's standard
  // conversion follows. Fields added to the dataset later do not get this handler.
  for (int i = 0; i < cds_.FieldCount(); ++i)
    cds_.Fields(i).OnSetText += [this](TnField& campo, std::string_view texto) {
      if (nClientDataSetSetText(campo, texto)) return;
      campo.DefinirTextoPadrao(texto);
    };
}

void TnDMClientDataSet::LigarEventos() {
  cds_.OnNewRecord += [this](TnClientDataSet&) { AoNovoRegistro(); };
  cds_.AoColetarErrosCampos += [this](TnClientDataSet&, std::vector<TnErroCampo>& erros) {
    // Rows copied in by a synchronisation were already checked in the module that saved them.
    if (sincronizando_ == 0) ColetarErrosCampos(erros);
  };
  cds_.AoValidarRegistro += [this](TnClientDataSet&) {
    // A synchronised row was checked and stamped where it was saved.
    if (sincronizando_ > 0) return;
    ValidarDado();
    // Stamped after the checks, so a refused row does not carry the marks of a save.
    if (CarimbaRegistro()) CarimbarRegistro();
  };
  cds_.AfterScroll += [this](TnClientDataSet&) {
    // The row scrolled to is evaluated right here, so nothing is left pending for a later edit.
    linhaPendente_ = false;
    AvaliarExpressoes(nullptr, false);
  };
  cds_.BeforeEdit += [this](TnClientDataSet&) { AvaliarLinhaPendente(); };
  cds_.BeforeDelete += [this](TnClientDataSet&) {
    AvaliarLinhaPendente();
    // The module's checks first: a refusal leaves the details untouched.
    const std::uint64_t perguntas = PerguntasFeitas();
    // The number of questions is noted before the hook and compared after it: a higher number
    // means the hook asked its own, and the standard question is left out. An answer other than 0
    // aborts the deletion before a detail's row is touched.
    nClientDataSetBeforeDelete();
    // A person deleting is asked once: by the module when it asks its own.
    if (tituloExclusao_ && PerguntasFeitas() == perguntas &&
        nMessageDlg(PerguntaExclusao(*tituloExclusao_), TnTipoDialogo::Confirmacao) != 0)
      Abort();
    // A master's row takes its details' rows with it; a detail shown read
    // only (rows the master's other rows share, such as a course's skills)
    // keeps them.
    for (TnDMClientDataSet* d : detalhes_)
      if (!d->cds_.ReadOnly) d->ExcluirLinhasDoMestre();
  };
  for (int i = 0; i < cds_.FieldCount(); ++i) {
    TnField& f = cds_.Fields(i);
    f.OnChange += [this](TnField& campo) { AoMudarCampo(campo); };
    // Relies on the mark set by CriarDefinicoes.
    if (f.ProviderFlags.inKey) {
      f.OnValidate += [this](TnField& campo) {
        // A new row may take whatever key it needs; the restriction concerns existing rows, unless
        // the definition allows the change.
        if (cds_.State() != TnDataSetState::dsEdit || DefinicaoDe(campo.Nome()).PodeAlterarChave()) return;
        // Typing the stored key again is no change and passes.
        if (!(campo.Valor() == campo.OldValue()))
          throw EnField(campo.Nome(), TextoCampoNaoAlteravel(campo));
      };
    }
  }
}

void TnDMClientDataSet::AplicarDefinicao(TnField& campo, const TnFieldDefinicao& def) {
  // Label, format and mask replace the field's own only when the definition gives one; an empty
  // text leaves what the column brought.
  if (!def.DisplayLabel().empty()) campo.DisplayLabel = def.DisplayLabel();
  campo.Required = def.Required() && !def.AutoIncrementar().ativo;
  campo.ReadOnly = def.ReadOnly();
  campo.Visible = def.Visible() && !def.Oculto();
  if (!def.DisplayFormat().empty()) campo.DisplayFormat = def.DisplayFormat();
  if (!def.EditMask().empty()) campo.EditMask = def.EditMask();
  // Condition and message go together, so that a refusal does not show another condition's text.
  if (!def.Restricao().empty()) {
    campo.CustomConstraint = def.Restricao();
    campo.ConstraintErrorMessage = def.MensagemRestricao();
  }
  // Only literal defaults are converted here; one that is an expression cannot be turned into a
  // fixed value at configuration time.
  if (!def.ValorPadrao().empty() && !def.ValorPadraoEhExpressao()) {
    try {
      campo.DefaultValue = TnValor(def.ValorPadrao()).Converter(campo.Tipo());
    } catch (const EConvertError&) {
      // A default that does not fit the type is no reason to stop the module from opening: the
      // field goes without it, and the log says which one.
      Logar(TnNivelLog::Info, kSender, Nome() + ": padrão inválido para " + campo.Nome() + ": " + def.ValorPadrao());
    }
  }
  // The state starts from the definition; rules and the Ed... methods overwrite it later by the
  // same name.
  auto& estado = estados_[campo.Nome()];
  estado.enabled = def.Enabled();
  estado.visible = campo.Visible;
}

void TnDMClientDataSet::ConfigurarCampo(TnField* campo) {
  // With a field, only that one is configured again; with null, the whole dataset.
  if (campo) {
    AplicarDefinicao(*campo, DefinicaoDe(campo->Nome()));
    return;
  }
  for (int i = 0; i < cds_.FieldCount(); ++i) AplicarDefinicao(cds_.Fields(i), DefinicaoDe(cds_.Fields(i).Nome()));
}

void TnDMClientDataSet::ConfigurarAutoValor(TnField* campo) {
  // Codes can be written only while a row is inserted or edited. With no field it returns at once,
  // as in the call from AoNovoRegistro, where the loop after it does the numbering.
  if (!campo || (cds_.State() != TnDataSetState::dsInsert && cds_.State() != TnDataSetState::dsEdit)) return;
  const TnFieldDefinicao& def = DefinicaoDe(campo->Nome());
  if (def.AutoIncrementar().ativo && campo->EhNulo()) ProporCodigo(*campo, def);
}

TnFieldDefinicao& TnDMClientDataSet::GetDefinicao(std::string_view campo) {
  // The mark is made when the definition is handed out, not when it changes. Code that keeps the
  // reference and sets an expression after the next evaluation must ask for the definition again,
  // or the new text is not compiled.
  expressoesSujas_ = true;  // the caller may change the field's expressions
  return DefinicaoDe(campo);
}

// Each row's checks ask for every field's definition: kept by the field's
// place, good while the same field (and name) stands there.
TnFieldDefinicao& TnDMClientDataSet::DefinicaoDe(const TnField& campo) {
  const auto i = static_cast<std::size_t>(campo.Indice());
  // Grows on demand, as fields can be added after the configuration.
  if (i >= definicoesPorCampo_.size()) definicoesPorCampo_.resize(i + 1);
  TnDefinicaoDoCampo& guardada = definicoesPorCampo_[i];
  // Both address and name are compared: another field may stand at this position, or at this
  // address, under a different name.
  if (guardada.campo != &campo || guardada.nome != campo.Nome())
    guardada = {&campo, campo.Nome(), &DefinicaoDe(campo.Nome())};
  return *guardada.definicao;
}

TnFieldDefinicao& TnDMClientDataSet::DefinicaoDe(std::string_view campo) {
  auto it = definicoes_.find(campo);
  if (it != definicoes_.end()) return *it->second;
  // A field added after configuration (a calculated one): its own definition.
  auto def = std::make_shared<TnFieldDefinicao>(DefinicaoDaColuna(TabelaPrincipal(), campo));
  // Kept in the map, so that later calls return the same definition and changes made to it last.
  return *(definicoes_[std::string(campo)] = def);
}

bool TnDMClientDataSet::TemDefinicao(std::string_view campo) const { return definicoes_.count(campo) > 0; }

// ---------------------------------------------------------------- selection

std::string TnDMClientDataSet::ValorSelecao(std::string_view nome) const {
  if (!TemContexto()) return {};
  const TnContextoHost& c = Contexto();
  // For CodigoEmpresa the names tried are pCodigoEmpresa, gCodigoEmpresa and CodigoEmpresa. The
  // first value that is not blank wins, so a "p" value hides a "g" one.
  for (const std::string& candidato : {"p" + std::string(nome), "g" + std::string(nome), std::string(nome)}) {
    std::string v = c.PegarValorExternalVar(candidato);
    if (!ApararEspacos(v).empty()) return v;
  }
  return {};
}

std::optional<std::string> TnDMClientDataSet::CondicaoSelecao(const TnNomeSelecao&, const std::string&) {
  // A module answers in one of three ways: nullopt for the standard form, a text for its own
  // condition, an empty text for none.
  return std::nullopt;
}

// Collects the selection's and the master's conditions, adds them to the caller's statement and
// returns their parameters. A selection of CodigoEmpresa valued "1" adds one condition on that
// column and binds the value as the column's type.
TnParametros TnDMClientDataSet::ParametrosSelecao(std::string& sql) {
  TnParametros parametros;
  const std::string alias = PrimeiroAlias(sql);
  const TnTabelaDef* tabela = TnDicionario::Instancia()->Tabela(TabelaPrincipal());
  std::vector<std::string> condicoes;
  for (const TnNomeSelecao& nome : LerNomesSelecao(PegarVerificaSelecao())) {
    const std::string valor = ValorSelecao(nome.nome);
    // A selection without a value does not restrict the list.
    if (valor.empty()) continue;
    std::optional<std::string> propria = CondicaoSelecao(nome, alias);
    const std::string condicao = propria ? *propria : TextoCondicaoSelecao(nome, alias);
    // The parameter is skipped along with the condition, so the statement and its parameters keep
    // matching.
    if (condicao.empty()) continue;
    condicoes.push_back(condicao);
    parametros.Adicionar(nome.nome, ValorTipado(valor, tabela ? tabela->Coluna(nome.campo) : nullptr));
  }
  if (mestre_) {
    // A master without rows binds null, and "column = null" matches nothing, so the detail comes
    // up empty. A master being inserted does have values, though the dataset may still hold no
    // row.
    const bool semLinha = mestre_->cds_.IsEmpty() && mestre_->cds_.State() != TnDataSetState::dsInsert;
    for (std::size_t i = 0; i < camposDetalhe_.size(); ++i) {
      const std::string nome = std::string(kParametroMestre) + std::to_string(i);
      // The links are numbered by position: the first detail field gives "T.CODIGO=:MESTRE_0" when
      // it is CODIGO and the alias is T.
      condicoes.push_back((alias.empty() ? "" : alias + ".") + camposDetalhe_[i] + "=:" + nome);
      parametros.Adicionar(nome, semLinha ? TnValor() : mestre_->cds_.FieldByName(camposMestre_[i]).Valor());
    }
  }
  // The conditions are joined with AND, which is why one that holds an OR must bring its own
  // parentheses.
  sql = AcrescentarCondicao(sql, Juntar(condicoes, " AND "));
  return parametros;
}

void TnDMClientDataSet::PrepararSQL(std::string&, TnParametros&) {}

// Loads the dataset from a statement of the caller. The statement is kept, and later loads use it
// too, until UsarSQLDoModulo drops it.
void TnDMClientDataSet::AbrirComSQL(std::string sql, TnParametros parametros) {
  cds_.Close();
  sqlDoChamador_.emplace(std::move(sql), std::move(parametros));
  cds_.Open();
}

// Only forgets the statement: the rows already loaded stay until the next load.
void TnDMClientDataSet::UsarSQLDoModulo() { sqlDoChamador_.reset(); }

// ---------------------------------------------------------------- rows

void TnDMClientDataSet::ValoresDaSelecao() {
  for (const TnNomeSelecao& nome : LerNomesSelecao(PegarVerificaSelecao())) {
    // Only an equality says which value the new row must have; a range such as "from this date"
    // does not.
    if (nome.operador != "=") continue;
    TnField* f = cds_.FindField(nome.campo);
    // A value that is already there, a default for instance, is not overwritten.
    if (!f || f->Calculado() || !f->EhNulo()) continue;
    const std::string valor = ValorSelecao(nome.nome);
    if (!valor.empty()) f->DefinirValor(valor);
  }
}

// Proposes the next code for a numbered field. A sequence gives it directly; otherwise the table
// is asked for the next code among the rows that share the other numbering fields, and the
// dataset's own rows are then checked.
void TnDMClientDataSet::ProporCodigo(TnField& campo, const TnFieldDefinicao& def) {
  if (!def.AutoIncrementar().sequencia.empty()) {
    campo.DefinirValor(PegarProximaSequence(Contexto().Conexao(), def.AutoIncrementar().sequencia));
    return;
  }
  std::vector<std::string> condicoes;
  TnParametros parametros;
  for (const std::string& chave : SepararLista(ChaveNumeracao())) {
    // The field being numbered cannot restrict its own numbering. With the key
    // "CODIGOEMPRESA;CODIGO", CODIGO is counted within the row's company.
    if (IguaisSemCaixa(chave, campo.Nome())) continue;
    const TnField* parte = cds_.FindField(chave);
    // A part not filled in yet is left out, and the code is then sought over a wider set of rows.
    // Hence AoNovoRegistro fills in the selection's values first.
    if (!parte || parte->EhNulo()) continue;
    condicoes.push_back(chave + " = :" + chave);
    parametros.Adicionar(chave, parte->Valor());
  }
  const auto& ai = def.AutoIncrementar();
  const std::int64_t maximo = ai.limiteSuperior > 0 ? ai.limiteSuperior : 9999999999LL;
  std::int64_t codigo = PegarProximoCodigo(Contexto().Conexao(), TabelaPrincipal(), campo.Nome(),
                                           Juntar(condicoes, " AND "), parametros, ai.limiteInferior, maximo);
  // Rows of this dataset not saved yet hold codes the table does not know.
  std::string campos = campo.Nome();
  // The first place is reserved for the code itself, which the loop below fills in at each try.
  TnValores valores{TnValor()};
  for (const std::string& chave : SepararLista(ChaveNumeracao()))
    if (!IguaisSemCaixa(chave, campo.Nome()) && cds_.FindField(chave) && !cds_.FieldByName(chave).EhNulo()) {
      campos += ";" + chave;
      valores.push_back(cds_.FieldByName(chave).Valor());
    }
  // If the table proposes 8 while unsaved rows here already hold 8 and 9, the loop tries 8, 9 and
  // 10 and stops at 10, the first that Lookup does not find. The limit ends the search too.
  for (valores[0] = codigo; codigo <= maximo && !cds_.Lookup(campos, valores, campo.Nome()).empty();
       valores[0] = ++codigo) {
  }
  // Reported on the field, as the numbering range is used up.
  if (codigo > maximo) throw EnField(campo.Nome(), "Não há código livre para " + campo.Rotulo());
  campo.DefinirValor(codigo);
}

// The order matters: the selection's values give the numbering its scope, the codes come next, and
// the rules run last so that they can read both.
void TnDMClientDataSet::AoNovoRegistro() {
  ValoresDaSelecao();
  ConfigurarAutoValor(nullptr);
  if (!TabelaPrincipal().empty() && TemContexto() && Contexto().TemConexao()) {
    for (int i = 0; i < cds_.FieldCount(); ++i) {
      TnField& f = cds_.Fields(i);
      // The overload taking the field uses the cache by position, which spares a search by name
      // for each field of a new row.
      const TnFieldDefinicao& def = DefinicaoDe(f);
      if (def.AutoIncrementar().ativo && f.EhNulo()) ProporCodigo(f, def);
    }
  }
  // True lets the value rules write over fields that defaults or the selection have already
  // filled.
  AvaliarExpressoes(nullptr, true);
  if (configurado_) nClientDataSetNewRecord();
}

void TnDMClientDataSet::AoMudarCampo(TnField& campo) {
  // Changes made while the module is still being set up are not the person's and set nothing off.
  if (!configurado_) return;
  // The hook and the field's own event see the row with the rules already applied.
  AvaliarExpressoes(&campo, false);
  nClientDataSetChange(campo);
  if (auto it = eventosDefinicao_.find(campo.Nome()); it != eventosDefinicao_.end()) it->second.DefIntChange(campo);
}

TnEventosDefinicao& TnDMClientDataSet::EventosDefinicao(std::string_view campo) {
  // Called for its check alone: an entry must not be created for a field the dataset does not
  // have.
  cds_.FieldByName(campo);
  return eventosDefinicao_[std::string(campo)];
}

void TnDMClientDataSet::EntrarCampo(std::string_view campo) {
  TnField& f = cds_.FieldByName(campo);
  // The module's hook runs before the event attached to the field; leaving a field and clicking
  // its button follow the same order.
  nClientDataSetDefIntEnter(f);
  EventosDefinicao(campo).DefIntEnter(f);
}
void TnDMClientDataSet::SairCampo(std::string_view campo) {
  TnField& f = cds_.FieldByName(campo);
  nClientDataSetDefIntExit(f);
  EventosDefinicao(campo).DefIntExit(f);
}
void TnDMClientDataSet::ClicarBotaoCampo(std::string_view campo) {
  TnField& f = cds_.FieldByName(campo);
  nClientDataSetDefIntButtonClick(f);
  EventosDefinicao(campo).DefIntButtonClick(f);
}
// For a button that ClicarBotaoCampo serves through the module's hook, with no handler attached to
// the field.
void TnDMClientDataSet::DeclararBotaoCampo(std::string_view campo) { botoesCampo_.emplace(campo); }
bool TnDMClientDataSet::TemBotaoCampo(std::string_view campo) const {
  if (botoesCampo_.count(campo) > 0) return true;
  // Searched with find, so that asking about a button does not create an event entry for the
  // field.
  const auto eventos = eventosDefinicao_.find(campo);
  return eventos != eventosDefinicao_.end() && !eventos->second.DefIntButtonClick.Vazio();
}

void TnDMClientDataSet::ReavaliarExpressoes() {
  // The current row gets its evaluation now, so none is owed at its next edit.
  linhaPendente_ = false;
  AvaliarExpressoes(nullptr, false);
}

// Re-evaluates the slots of the fields that read `mudou` (all, when null).
void TnDMClientDataSet::AvaliarExpressoes(const TnField* mudou, bool novoRegistro) {
  // A rule that writes a field sets off AoMudarCampo, which calls this again. The inner call
  // returns here, and the passes of the outer one take up the change.
  if (avaliando_ > 0 || !cds_.Active()) return;
  CompilarExpressoes();
  if (expressoes_.empty()) return;
  // With no row and no insert under way there are no values for the rules to read.
  if (cds_.IsEmpty() && cds_.State() != TnDataSetState::dsInsert) return;
  ++avaliando_;
  // The counter goes down on an exception too; left raised, it would keep the module's rules from
  // running again.
  struct TnFim {
    int& n;
    ~TnFim() { --n; }
  } fim{avaliando_};
  TnLinha linha(*this);
  TnContextoAvaliacao contexto;
  const bool editando = cds_.EmEdicao();
  // A value a rule writes may feed rules evaluated before it (they run in
  // the fields' order): those run again on what changed, pass after pass
  // until nothing does, at most a few times so that rules feeding each
  // other end.
  constexpr int kPassesMaximos = 5;
  std::vector<std::string> mudaram;
  const auto le = [&](const TnExpressoesCampo& e, int passe) {
    // The first pass takes the rules that read the changed field, or the whole set when none is
    // given; the later ones take those reading what the previous pass changed.
    if (passe == 0) return !mudou || e.Le(mudou->Nome());
    return std::any_of(mudaram.begin(), mudaram.end(), [&e](const std::string& n) { return e.Le(n); });
  };
  for (int passe = 0; passe < kPassesMaximos; ++passe) {
    // Filled during this pass while mudaram still holds the previous one's names, so the choice of
    // rules does not shift halfway.
    std::vector<std::string> agora;
    for (const auto& e : expressoes_) {
      if (!le(*e, passe)) continue;
      TnField* campo = cds_.FindField(e->campo);
      if (!campo) continue;
      auto slot = [&e](TnSlotExpressao s) { return e->slots[static_cast<std::size_t>(s)].get(); };
      // The states and attributes are set while just browsing as well; values are written only in
      // edit.
      if (auto* x = slot(TnSlotExpressao::Enabled)) estados_[e->campo].enabled = x->AvaliarCondicao(linha, contexto);
      if (auto* x = slot(TnSlotExpressao::Visible)) estados_[e->campo].visible = x->AvaliarCondicao(linha, contexto);
      if (auto* x = slot(TnSlotExpressao::Required)) campo->Required = x->AvaliarCondicao(linha, contexto);
      if (auto* x = slot(TnSlotExpressao::Mascara)) campo->EditMask = x->Avaliar(linha, contexto).ComoString();
      // A calculated field's value is its calculation's, which clears it too.
      if (!editando || campo->Calculado()) continue;
      // Compared at the end of the round. A field holding 5 that is cleared and then set to 5
      // again counts as unchanged and causes no further pass.
      const TnValor antes = campo->Valor();
      // Clear comes before the value rule, which then finds the field empty and may fill it in the
      // same pass.
      if (auto* x = slot(TnSlotExpressao::Clear); x && x->AvaliarCondicao(linha, contexto) && !campo->EhNulo())
        campo->Clear();
      if (auto* x = slot(TnSlotExpressao::Valor);
          x && (e->forcar || (novoRegistro && passe == 0) || Vazio(campo->Valor()))) {
        // Reached when the rule is forced, on the first pass over a new row, or when the field is
        // empty; what the person typed is otherwise left alone.
        TnValor v = x->Avaliar(linha, contexto);
        // The rule's value, also in a field the person only reads; an empty
        // text is no value for a field that holds no text (a date, a number).
        const TnTipoCampo tipo = campo->Tipo().tipo;
        const bool guardaTexto =
            tipo == TnTipoCampo::String || tipo == TnTipoCampo::FixedChar || tipo == TnTipoCampo::Memo;
        const bool textoVazio = v.Tipo() == TnTipoCampo::String && v.ComoString().empty();
        if (!v.EhNulo() && (guardaTexto || !textoVazio)) DefinirValorProtegido(*campo, v);
      }
      if (!(campo->Valor() == antes)) agora.push_back(e->campo);
    }
    // If B reads C and A reads B, with A evaluated first, a change of C sets B in the first pass
    // and A in the second; the third changes nothing and ends the loop.
    if (agora.empty()) break;
    mudaram = std::move(agora);
  }
}

void TnDMClientDataSet::ChecarListaDeValores(const TnField& campo, const TnFieldDefinicao& def) const {
  // A field without a value list accepts whatever its type does.
  if (def.NomesValores().Vazia()) return;
  const TnValor v = campo.Valor();
  // An empty field is a matter for the required check, not for this one.
  if (Vazio(v)) return;
  // A check list holds the ";"-joined values of its checked entries, each
  // one of the list's.
  const std::string texto = v.ComoString();
  // The whole text is tried first, so a listed value that itself contains ";" is accepted before
  // the text is split.
  bool valido = def.NomesValores().ContemValor(texto);
  if (!valido && def.TipoControle() == TnTipoControle::CheckList) {
    // "A;C" passes when both A and C are in the list; "A;X" fails on X.
    const std::vector<std::string> itens = SepararLista(texto);
    valido = std::all_of(itens.begin(), itens.end(),
                         [&](const std::string& item) { return def.NomesValores().ContemValor(item); });
  }
  // The entry's MESSAGE, when it gives one, speaks for its value list too.
  if (!valido)
    throw EnField(campo.Nome(), def.MensagemValorInvalido().empty() ? "Valor inválido para " + campo.Nome() + "!"
                                                                    : def.MensagemValorInvalido());
}

void TnDMClientDataSet::ChecarLookup(TnField& campo, const TnFieldDefinicao& def) {
  // An empty field refers to nothing, and a calculated one is not entered by a person.
  if (!def.TemLookup() || Vazio(campo.Valor()) || campo.Calculado()) return;
  // Where the definition says so, zero means no choice, and no row is expected to exist for it.
  if (def.LookupZeroNenhum() && campo.Valor().ComoString() == "0") return;
  if (def.LookupSemChecagem()) return;
  // A detail's link to its master comes from the master's row, saved or not.
  if (mestre_)
    for (const auto& d : camposDetalhe_)
      if (IguaisSemCaixa(d, campo.Nome())) return;
  // The class that would answer is not registered, so there is nothing to check the value against,
  // and it is accepted.
  if (!nFindClass(ClasseLookup(def))) return;
  // A row that was found gives back at least one value, even without a result field, because the
  // search then returns the key itself.
  if (!EdFindValueDataSetLookup(campo.Nome()).empty()) return;
  throw EnField(campo.Nome(), def.MensagemValorInvalido().empty() ? "Valor inválido para " + campo.Rotulo() + "!"
                                                                  : def.MensagemValorInvalido());
}

void TnDMClientDataSet::ValidarDado() {
  for (int i = 0; i < cds_.FieldCount(); ++i) {
    TnField& f = cds_.Fields(i);
    // Calculated values are neither typed nor saved.
    if (f.Calculado()) continue;
    const TnFieldDefinicao& def = DefinicaoDe(f);
    ChecarListaDeValores(f, def);
    // An import skips the lookup of each value but still respects the value lists.
    if (!Importacao()) ChecarLookup(f, def);
  }
}

// Who changed the row and when, and where it came from; these marks are
// not the person's changes.
void TnDMClientDataSet::CarimbarRegistro() {
  // Remembered because the writes below would mark the row as changed, and put back at the end.
  const bool tinha = cds_.HouveAlteracoes();
  if (TnField* f = cds_.FindField("CODIGOUSUARIO"); f && !f->Calculado() && TemContexto() && Contexto().CodigoUsuario() > 0)
    f->DefinirValor(Contexto().CodigoUsuario());
  if (TnField* f = cds_.FindField("DATAHORALCTO"); f && !f->Calculado()) f->DefinirValor(TnDataHora::Agora());
  // Set once: a row that already tells its origin keeps it. 3 is written during an import and 2
  // otherwise.
  if (TnField* f = cds_.FindField("ORIGEMDADO"); f && !f->Calculado() && f->EhNulo())
    f->DefinirValor(std::int16_t{static_cast<std::int16_t>(Importacao() ? 3 : 2)});
  cds_.SetTemAlteracao(tinha);
}

TnParametros TnDMClientDataSet::PegarParamRelatorios(const std::string&) { return {}; }
std::vector<std::string> TnDMClientDataSet::PegarParamRelatoriosLimpar(const std::string&) { return {}; }

void TnDMClientDataSet::DepoisCriarFiltro(const TnField&, std::string&) {}

// The filter text starts empty, and DepoisCriarFiltro may fill it in; left empty, the lookup is
// not filtered.
std::string TnDMClientDataSet::FiltroLookup(std::string_view campo) {
  std::string filtro;
  DepoisCriarFiltro(cds_.FieldByName(campo), filtro);
  return filtro;
}

// ---------------------------------------------------------------- field services

TnValores TnDMClientDataSet::EdFindValueDataSetLookup(std::string_view campo, std::string_view camposResultado) {
  TnValores chave;
  for (const std::string& k : SepararLista(DefinicaoDe(campo).LinkKeyFields())) {
    TnValor v = cds_.FieldByName(k).Valor();
    // A composite key with a part missing cannot find a row, so the search is not even started.
    if (v.EhNulo()) return {};
    chave.push_back(std::move(v));
  }
  // Uses the search for many keys with a single one, so both share the filter and the second
  // reading.
  std::vector<TnValores> r = EdFindValuesDataSetLookup(campo, {std::move(chave)}, camposResultado);
  return r.empty() ? TnValores{} : std::move(r.front());
}

std::vector<TnValores> TnDMClientDataSet::EdFindValuesDataSetLookup(std::string_view campo,
                                                                   const std::vector<TnValores>& chaves,
                                                                   std::string_view camposResultado) {
  // One result for each key, in the same order; an empty one means not found, or not searched.
  std::vector<TnValores> resultados(chaves.size());
  TnFieldDefinicao& def = DefinicaoDe(campo);
  const std::string classe = ClasseLookup(def);
  if (chaves.empty() || classe.empty() || !nFindClass(classe) || !TemContexto()) return resultados;
  const std::string resultado = camposResultado.empty() ? def.LinkLookupResultField() : std::string(camposResultado);
  // The lookup module may already be open, with rows read earlier and a filter of its own, hence
  // the care with its filter here and the second reading further down.
  auto* consulta = dynamic_cast<TnDMClientDataSet*>(&InstanciasDM(Contexto()).CriarDM(classe, nullptr, "_Lookup"));
  if (!consulta) return resultados;
  TnClientDataSet& ds = consulta->nClientDataSet();
  const std::string filtro = FiltroLookup(campo);
  const std::string filtroAntes = ds.Filter();
  const bool filtradoAntes = ds.Filtered();
  if (!filtro.empty()) {
    ds.SetFilter(filtro);
    ds.SetFiltered(true);
  }
  // Without a result field the key is returned, so that a row found can still be told from none.
  const std::string retorno = resultado.empty() ? def.LinkLookupKeyFields() : resultado;
  // Searches the keys and tells whether one with no null part was not found. The second run passes
  // over the keys already answered.
  const auto buscar = [&](bool soAsQueFaltam) {
    bool faltou = false;
    for (std::size_t i = 0; i < chaves.size(); ++i) {
      if (soAsQueFaltam && !resultados[i].empty()) continue;
      // A key with a null part is not searched and does not count as missing, so it does not cause
      // the table to be read again.
      const bool temNulo = std::any_of(chaves[i].begin(), chaves[i].end(), [](const TnValor& v) { return v.EhNulo(); });
      if (!temNulo) resultados[i] = ds.Lookup(def.LinkLookupKeyFields(), chaves[i], retorno);
      faltou = faltou || (!temNulo && resultados[i].empty());
    }
    return faltou;
  };
  // Read again once at most, and only when a key is missing. Pending changes in the lookup module
  // rule it out, since its Refresh would put the reading off anyway.
  if (buscar(false) && ds.ChangeCount() == 0) {
    // The lookup module may have been read before the row was saved.
    consulta->Refresh();
    buscar(true);
  }
  // The module goes back to the filter it had, which its other users rely on.
  if (!filtro.empty()) {
    ds.SetFilter(filtroAntes);
    ds.SetFiltered(filtradoAntes);
  }
  return resultados;
}

void TnDMClientDataSet::EdEnabledField(std::string_view campo, bool habilitado) {
  cds_.FieldByName(campo);
  // Enabling is kept in the module's state alone; the field's ReadOnly is a separate matter, and
  // CampoEditavel weighs both.
  estados_[std::string(campo)].enabled = habilitado;
}

void TnDMClientDataSet::EdVisibleField(std::string_view campo, bool visivel) {
  // Visibility is stored twice, on the field and in the state, and the two must stay equal.
  cds_.FieldByName(campo).Visible = visivel;
  estados_[std::string(campo)].visible = visivel;
}

void TnDMClientDataSet::EdRequiredField(std::string_view campo, bool obrigatorio) {
  cds_.FieldByName(campo).Required = obrigatorio;
}

void TnDMClientDataSet::EdReadOnlyField(std::string_view campo, bool somenteLeitura) {
  cds_.FieldByName(campo).ReadOnly = somenteLeitura;
}

void TnDMClientDataSet::EdClearField(std::string_view campo) {
  TnField& f = cds_.FieldByName(campo);
  // Outside an edit there is no open row to clear, and the call does nothing.
  if (cds_.EmEdicao() && !f.EhNulo()) f.Clear();
}

void TnDMClientDataSet::CorrigirDisplayLabel(std::string_view campo) {
  TnFieldDefinicao& def = DefinicaoDe(campo);
  // The qualifier reaches the free function of the same name, which the member would otherwise
  // hide.
  fw::CorrigirDisplayLabel(def);
  cds_.FieldByName(campo).DisplayLabel = def.DisplayLabel();
}

TnEstadoCampo TnDMClientDataSet::EstadoCampo(std::string_view campo) const {
  auto it = estados_.find(campo);
  // A field without a recorded state gets the default one.
  return it == estados_.end() ? TnEstadoCampo{} : it->second;
}

bool TnDMClientDataSet::CampoEditavel(std::string_view campo) const {
  const TnField& f = cds_.FieldByName(campo);
  const TnEstadoCampo estado = EstadoCampo(f.Nome());
  auto def = definicoes_.find(f.Nome());
  // Read only in either place is enough: a screen may have locked the field, or the definition may
  // have changed since it was applied.
  const bool somenteLeitura = f.ReadOnly || (def != definicoes_.end() && def->second->ReadOnly());
  return estado.enabled && !somenteLeitura && !ValorSoDaExpressao(f.Nome());
}

bool TnDMClientDataSet::ValorSoDaExpressao(std::string_view campo) const {
  auto def = definicoes_.find(campo);
  return def != definicoes_.end() && def->second->ValorSoDaExpressao(Cloud() || EhCloud());
}

bool TnDMClientDataSet::LookupDisponivel(std::string_view campo) const {
  auto it = definicoes_.find(campo);
  if (it == definicoes_.end() || !it->second->TemLookup()) return false;
  const TnFieldDefinicao& def = *it->second;
  // Where both the registry and the dataset are named, both classes must be registered; one that
  // is named but unknown makes the lookup unavailable.
  for (const std::string& classe : {def.LinkLookupCadastro(), def.LinkLookupDataSetNome()})
    if (!classe.empty() && !nFindClass(classe)) return false;
  return !ClasseLookup(def).empty();
}

// ---------------------------------------------------------------- saving

void TnDMClientDataSet::AplicarNaTransacao() {
  // The provider holds back its confirmation, because a later module may still fail and the
  // transaction be undone; Gravar confirms or discards at the end.
  provider_.AdiarConfirmacao = true;
  // Zero tolerates no failed row.
  const int erros = cds_.ApplyUpdates(0);
  // The original error is raised again, since RelancarTraduzido needs its kind and column.
  if (erros > 0) provider_.RelancarUltimoErro();
  // After the master's own rows, so that a new detail row finds the master row it refers to.
  for (TnDMClientDataSet* d : detalhes_) d->AplicarNaTransacao();
}

namespace {
// Visits a module before its details, and goes down through the details of details.
void ParaCadaModulo(TnDMClientDataSet& dm, const std::function<void(TnDMClientDataSet&)>& f) {
  f(dm);
  for (TnDMClientDataSet* d : dm.Detalhes()) ParaCadaModulo(*d, f);
}
}  // namespace

struct TnDMClientDataSet::TnEdicaoInterrompida {
  TnDataSetState estado = TnDataSetState::dsBrowse;
  TnValores valores;
};

TnDMClientDataSet::TnEdicaoInterrompida TnDMClientDataSet::GuardarEdicao() const {
  TnEdicaoInterrompida e{.estado = cds_.State(), .valores = {}};
  // Outside an edit only the state is kept, and RetomarEdicao then does nothing with it.
  if (!cds_.EmEdicao()) return e;
  // Calculated fields are included, so that a value's position is the field's index.
  for (int i = 0; i < cds_.FieldCount(); ++i) e.valores.push_back(cds_.Fields(i).Valor());
  return e;
}

// Undoes the posted row and types its values again into a new insert or
// edit, so that the person corrects what the database refused where it is.
void TnDMClientDataSet::RetomarEdicao(const TnEdicaoInterrompida& edicao) {
  if (edicao.estado != TnDataSetState::dsInsert && edicao.estado != TnDataSetState::dsEdit) return;
  // Still in edit, the row holds what was typed; with no changes logged, there is no posted row to
  // take back.
  if (cds_.EmEdicao() || cds_.ChangeCount() == 0) return;
  cds_.RevertRecord();
  if (edicao.estado == TnDataSetState::dsInsert) cds_.Append();
  else cds_.Edit();
  for (int i = 0; i < cds_.FieldCount() && i < static_cast<int>(edicao.valores.size()); ++i) {
    TnField& f = cds_.Fields(i);
    // Only what differs is typed again, which spares the field a write that changes nothing.
    if (f.Calculado() || f.Valor() == edicao.valores[i]) continue;
    try {
      f.DefinirValor(edicao.valores[i]);
    } catch (const std::exception&) {
      // a field the module locked since keeps the module's value
    }
  }
}

namespace {

// Counts the bytes that do not continue a character, those whose top two bits are not 10. "ção"
// takes five bytes and counts as three, in line with a field size given in characters.
std::size_t CaracteresUTF8(const std::string& texto) {
  return static_cast<std::size_t>(
      std::count_if(texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The largest magnitude a numeric field holds; nullopt when unbounded.
std::optional<TnDecimal> LimiteNumerico(const TnDefTipo& tipo) {
  switch (tipo.tipo) {
    case TnTipoCampo::SmallInt: return TnDecimal::DeTexto("32767");
    case TnTipoCampo::Integer: return TnDecimal::DeTexto("2147483647");
    case TnTipoCampo::FMTBCD:
      // With no digits before the decimal point by this reckoning, no limit is derived.
      if (tipo.precisao <= tipo.escala) return std::nullopt;
      // Precision 5 and scale 2 give "1" and three zeros: 1000 is the first value that does not
      // fit, and 999.99 still does.
      return TnDecimal::DeTexto("1" + std::string(static_cast<std::size_t>(tipo.precisao - tipo.escala), '0'));
    default: return std::nullopt;
  }
}

bool ForaDoTipo(const TnField& f, TnErroBanco tipo) {
  if (f.Calculado() || f.EhNulo()) return false;
  const TnDefTipo& t = f.Tipo();
  // For a text error only the length counts, and only on text fields that declare a size.
  if (tipo == ebTextoLongo)
    return (t.tipo == TnTipoCampo::String || t.tipo == TnTipoCampo::FixedChar) && t.tamanho > 0 &&
           CaracteresUTF8(f.Valor().ComoString()) > static_cast<std::size_t>(t.tamanho);
  const auto limite = LimiteNumerico(t);
  if (!limite) return false;
  const TnDecimal v = f.ComoDecimal();
  // The FMTBCD limit is itself out of range, so it is compared with >=; 32767 still fits in a
  // SmallInt, so an integer has to exceed its limit.
  return t.tipo == TnTipoCampo::FMTBCD ? v >= *limite || v <= -*limite : v > *limite || v < -*limite;
}

// The engine's message may not say which column it refused, so the row's values are measured
// against their types and the first that does not fit is named.
const TnField* CampoForaDoTipo(TnDMClientDataSet& dm, TnErroBanco tipo) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (ForaDoTipo(ds.Fields(i), tipo)) return &ds.Fields(i);
  return nullptr;
}

// Gives label and text for each key field, such as "Empresa 1, Código 7" for fields with those
// labels.
std::string DescreverChave(TnDMClientDataSet& dm) {
  std::string r;
  for (const std::string& nome : SepararLista(dm.ChavePrimaria())) {
    const TnField& f = dm.nClientDataSet().FieldByName(nome);
    r += (r.empty() ? "" : ", ") + f.Rotulo() + " " + f.Text();
  }
  return r;
}

// Said in the framework's words, the engine's error (being handled) nested in it.
[[noreturn]] void NoCampo(const TnField& campo, const std::string& texto) {
  // Nests the exception being handled, so this must run inside a catch block; the callers are
  // reached from one.
  std::throw_with_nested(EnField(campo.Nome(), texto));
}
[[noreturn]] void NoRegistro(const std::string& texto) { std::throw_with_nested(EDatabaseError(texto)); }

// The engine's refusal of a save as the framework says it, on the field it
// concerns when one is known (ErroBanco still tells its kind); anything else
// goes on as it came.
[[noreturn]] void RelancarTraduzido(TnDMClientDataSet& dm, bool excluindo) {
  // Raises the current exception again to sort it by type, so it is meant to be called from a
  // catch block. Errors that are not the engine's pass straight through.
  try {
    throw;
  } catch (const EnBancoDados& e) {
    TnClientDataSet& ds = dm.nClientDataSet();
    // Null when the error names no column or the dataset lacks it; the messages then speak of the
    // record instead of a field.
    const TnField* coluna = ds.FindField(ColunaDoErroBanco(e));
    // The cases do not run into each other, because NoCampo and NoRegistro do not return.
    switch (ErroBanco(e)) {
      case ebChaveDuplicada: {
        const auto chave = SepararLista(dm.ChavePrimaria());
        // When a row is being deleted, or the table declares no key, there is no typed key to
        // point at.
        if (excluindo || chave.empty()) NoRegistro("Já existe um registro com a mesma chave");
        NoCampo(ds.FieldByName(chave.front()), "Já existe um registro com " + DescreverChave(dm));
      }
      case ebChaveEstrangeira:
        // On a deletion the same kind of error means the reverse: other rows still refer to this
        // one.
        if (excluindo) NoRegistro("O registro não pode ser excluído: há outros registros que dependem dele");
        if (coluna) NoCampo(*coluna, "O valor do campo " + coluna->Rotulo() + " não está cadastrado");
        NoRegistro("Um dos valores informados não está cadastrado");
      case ebCampoObrigatorio:
        if (coluna) NoCampo(*coluna, "O campo " + coluna->Rotulo() + " é obrigatório");
        NoRegistro("Um campo obrigatório não foi informado");
      case ebTextoLongo:
        if (const TnField* f = CampoForaDoTipo(dm, ebTextoLongo))
          NoCampo(*f, "O campo " + f->Rotulo() + " aceita no máximo " + std::to_string(f->Tipo().tamanho) +
                          " caracteres");
        NoRegistro("Um texto informado é maior do que o campo aceita");
      case ebForaDaFaixa:
        if (const TnField* f = CampoForaDoTipo(dm, ebForaDaFaixa))
          NoCampo(*f, "O valor do campo " + f->Rotulo() + " está fora do intervalo permitido");
        NoRegistro("Um valor informado está fora do intervalo permitido");
      default:
        // Kinds without a message of their own go on unchanged.
        throw;
    }
  }
}

}  // namespace

// Saves this module and its details as one unit: the open edits are posted, the rows applied
// inside one transaction, and the change logs confirmed after the commit. If the database refuses,
// the transaction is undone, the edits are opened again as typed, and the error is raised in the
// framework's words.
void TnDMClientDataSet::Gravar() {
  std::vector<std::pair<TnDMClientDataSet*, TnEdicaoInterrompida>> edicoes;
  // Copied before the edits are posted, because afterwards the datasets no longer tell whether a
  // row was being inserted or edited.
  ParaCadaModulo(*this, [&](TnDMClientDataSet& m) { edicoes.emplace_back(&m, m.GuardarEdicao()); });
  // Nothing in edit: what is saved is a delete (or rows posted before).
  const bool excluindo = tituloExclusao_.has_value() || !cds_.EmEdicao();
  // Posting runs the checks, so a row they refuse stops the save before a transaction is opened.
  ParaCadaModulo(*this, [](TnDMClientDataSet& m) { m.cds_.CheckBrowseMode(); });
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    // The cached cursors over the tables written are read again once the
    // work really commits (a save inside a process waits for the process).
    std::vector<std::string> tabelas;
    // Collected before the rows are applied, while the change counts still show which modules have
    // something to write.
    ParaCadaModulo(*this, [&tabelas](TnDMClientDataSet& m) {
      if (m.cds_.ChangeCount() > 0 && !m.TabelaPrincipal().empty()) tabelas.push_back(m.TabelaPrincipal());
    });
    AplicarNaTransacao();
    if (!tabelas.empty())
      conexao.AoConfirmar([tabelas] {
        for (const std::string& t : tabelas) TabelaGravada(t);
      });
    conexao.Commit(1);
  } catch (...) {
    // The transaction may already be over when the failure comes from the commit itself.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    // The provider's held-back confirmations are dropped, and the switch returns to normal for the
    // next save.
    ParaCadaModulo(*this, [](TnDMClientDataSet& m) {
      m.provider_.DescartarPendentes();
      m.provider_.AdiarConfirmacao = false;
    });
    // Comes before the error is translated, so that DescreverChave and CampoForaDoTipo read the
    // row as the person typed it.
    for (auto& [m, edicao] : edicoes) m->RetomarEdicao(edicao);
    RelancarTraduzido(*this, excluindo);
  }
  // Only now are the rows certainly stored; confirming earlier would lose the changes if a later
  // module failed.
  ParaCadaModulo(*this, [](TnDMClientDataSet& m) {
    m.provider_.ConfirmarPendentes();
    m.provider_.AdiarConfirmacao = false;
  });
}

// Every edit goes before any change log is undone: undoing the master's
// first would post a detail's row still in edit (a page a refused save left
// as typed), running its checks again.
void TnDMClientDataSet::Cancelar() {
  ParaCadaModulo(*this, [](TnDMClientDataSet& m) { m.cds_.Cancel(); });
  ParaCadaModulo(*this, [](TnDMClientDataSet& m) { m.cds_.CancelUpdates(); });
}

void TnDMClientDataSet::ExcluirPerguntando(const std::string& titulo) {
  // The title tells the BeforeDelete handler that a person is deleting and must be asked. It also
  // makes Gravar word an error as a refused deletion.
  tituloExclusao_ = titulo;
  try {
    cds_.Delete();
    Gravar();
  } catch (...) {
    // Also dropped when the person declines or the save fails; left set, a later deletion by code
    // would ask a question.
    tituloExclusao_.reset();
    throw;
  }
  tituloExclusao_.reset();
}

std::string TnDMClientDataSet::PerguntaExclusao(const std::string& titulo) {
  const std::string propria = TextoPerguntaExclusao();
  // The module's own question replaces the standard sentence, but the count of the details' rows
  // follows in both cases.
  return (propria.empty() ? "Deseja excluir o registro atual (" + titulo + ")?" : propria) + TextoDetalhesExclusao();
}

namespace {
// The table of a declared detail and the condition that links its rows to a
// master row (with the ownership fields), the values read through `valor`;
// no table when the class is unknown or its link is unsound.
struct TnLigacaoDetalhe {
  std::string tabela;
  std::string condicao;
  TnParametros valores;
};
std::optional<TnLigacaoDetalhe> LigacaoDetalhe(const TnInfoDetalhe& info,
                                               const std::function<TnValor(const std::string&)>& valor) {
  const TnMetaClasse* meta = TnRegistroClasse::Processo().Encontrar(info.classe);
  const std::string tabela = meta && meta->Fatos() ? std::string(meta->Fatos()->tabela) : std::string();
  auto mestre = SepararLista(info.camposMestre), detalhe = SepararLista(info.camposDetalhe);
  const auto posseMestre = SepararLista(info.camposMestrePosse), posseDetalhe = SepararLista(info.camposDetalhePosse);
  // Fields are paired by position, so lists of different lengths would tie the wrong columns
  // together. An empty link is refused too: its condition would cover the whole table.
  if (tabela.empty() || mestre.size() != detalhe.size() || mestre.empty() || posseMestre.size() != posseDetalhe.size())
    return std::nullopt;
  // The ownership fields join the link's, and from here on both are compared alike.
  mestre.insert(mestre.end(), posseMestre.begin(), posseMestre.end());
  detalhe.insert(detalhe.end(), posseDetalhe.begin(), posseDetalhe.end());
  TnLigacaoDetalhe l{.tabela = tabela, .condicao = {}, .valores = {}};
  // The detail fields CODIGOEMPRESA and CODIGO give "CODIGOEMPRESA = :P0 AND CODIGO = :P1", with
  // the values taken from the master's matching fields.
  for (std::size_t i = 0; i < mestre.size(); ++i) {
    const std::string p = "P" + std::to_string(i);
    l.condicao += (i ? " AND " : "") + detalhe[i] + " = :" + p;
    l.valores.Adicionar(p, valor(mestre[i]));
  }
  return l;
}
}  // namespace

bool TnDMClientDataSet::DetalheAberto(std::string_view classe) const {
  for (const TnDMClientDataSet* d : detalhes_)
    if (IguaisSemCaixa(d->NomeClasse(), classe)) return true;
  return false;
}

// The rows each declared detail holds for the current row: an open detail
// counts what it shows, another its table's rows by the link.
std::string TnDMClientDataSet::TextoDetalhesExclusao() {
  std::string itens;
  for (const TnInfoDetalhe& info : infoDetalhes_) {
    // -1 means that no open detail answered, which is not the same as an open detail with 0 rows;
    // only the former is counted in the table. A read-only detail answers 0 because its rows are
    // not deleted.
    std::int64_t linhas = -1;
    for (TnDMClientDataSet* d : detalhes_)
      if (IguaisSemCaixa(d->NomeClasse(), info.classe)) linhas = d->cds_.ReadOnly ? 0 : d->LinhasDoMestre();
    if (linhas < 0) {
      const auto ligacao = LigacaoDetalhe(info, [this](const std::string& c) { return cds_.FieldByName(c).Valor(); });
      // A detail whose table or link cannot be worked out is left out of the text.
      if (!ligacao) continue;
      linhas = PegarQtdRegistro(Contexto().Conexao(), ligacao->tabela, "*", ligacao->condicao, ligacao->valores);
    }
    if (linhas > 0)
      itens += std::string(itens.empty() ? "" : "; ") + std::to_string(linhas) + " registro(s) de " +
               (info.titulo.empty() ? info.classe : info.titulo);
  }
  // Becomes the end of the question, for instance "3 registro(s) de Dependentes" for a detail with
  // that title; with nothing to delete, nothing is added.
  return itens.empty() ? std::string() : "\r\nSerão excluídos com ele: " + itens + ".";
}

void TnDMClientDataSet::ExcluirDetalhesNaoAbertos(const TnDelta& delta) {
  for (const TnInfoDetalhe& info : infoDetalhes_) {
    // An open detail deletes its rows through its own dataset, with its own checks; this is for
    // the declared ones that were not opened.
    if (DetalheAberto(info.classe)) continue;
    // The values come from the deletion being applied, since the dataset's current row is by now
    // another one.
    const auto ligacao = LigacaoDetalhe(info, [&delta](const std::string& c) { return PegarValorDelta(delta, c); });
    if (ligacao)
      Contexto().Conexao().Executar("DELETE FROM " + ligacao->tabela + " WHERE " + ligacao->condicao, ligacao->valores);
  }
}

// ---------------------------------------------------------------- moving a row

bool TnDMClientDataSet::MoverRegistro(std::string_view direcao, TnClientDataSet& ds) {
  const bool acima = IguaisSemCaixa(direcao, "acima");
  if (!acima && !IguaisSemCaixa(direcao, "abaixo"))
    throw EDatabaseError("Direção desconhecida para mover o registro: " + std::string(direcao));
  // The move ends by reading the dataset again, which an open edit would not survive.
  if (ds.EmEdicao()) throw EDatabaseError("O registro em edição não pode ser movido antes de gravado");
  if (ds.IsEmpty()) return false;
  const std::vector<std::string> chave = SepararLista(ChavePrimaria());
  const std::string tabela = TabelaPrincipal();
  if (chave.empty() || tabela.empty()) throw EDatabaseError("O módulo " + Nome() + " não tem chave para mover");
  // The key's last field is taken as the row's position.
  const std::string& ordem = chave.back();
  // The rows sharing the key's other fields are the ones the row moves among.
  std::string irmaos = "1 = 1";
  TnParametros pIrmaos;
  // Stops one short of the end, so that the position itself does not limit the rows compared.
  for (std::size_t i = 0; i + 1 < chave.size(); ++i) {
    irmaos += " AND " + chave[i] + " = :K" + std::to_string(i);
    pIrmaos.Adicionar("K" + std::to_string(i), ds.FieldByName(chave[i]).Valor());
  }
  const TnValor atual = ds.FieldByName(ordem).Valor();
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros pVizinho = pIrmaos;
  pVizinho.Adicionar("ATUAL", atual);
  // Gaps do not matter: among the positions 1, 3 and 7, the row at 3 finds MAX below it, 1, going
  // up, and MIN above it, 7, going down.
  const auto vizinho =
      conexao.Abrir("SELECT " + std::string(acima ? "MAX(" : "MIN(") + ordem + ") AS V FROM " + tabela + " WHERE " +
                        irmaos + " AND " + ordem + (acima ? " < " : " > ") + ":ATUAL",
                    pVizinho);
  // MAX and MIN over no rows give one row holding null: the record is already first or last, and
  // nothing moves.
  if (vizinho->IsEmpty() || vizinho->Fields(0).EhNulo()) return false;
  const TnValor outro = vizinho->Fields(0).Valor();
  const auto maior = conexao.Abrir("SELECT MAX(" + ordem + ") AS V FROM " + tabela + " WHERE " + irmaos, pIrmaos);
  // One past the highest position among these rows, so it is taken by none of them.
  const TnValor livre(maior->Fields(0).ComoInt64() + 1);
  // Through a free value: the two keys never meet.
  const std::string troca = "UPDATE " + tabela + " SET " + ordem + " = :PARA WHERE " + irmaos + " AND " + ordem + " = :DE";
  auto trocar = [&](const TnValor& de, const TnValor& para) {
    TnParametros p = pIrmaos;
    p.Adicionar("DE", de).Adicionar("PARA", para);
    conexao.Executar(troca, p);
  };
  conexao.StartTransaction(1);
  try {
    // With the positions 1, 3 and 7, moving 3 up runs 3 to 8, 1 to 3 and 8 to 1. A direct exchange
    // would break the primary key at its first update.
    trocar(atual, livre);
    trocar(outro, atual);
    trocar(livre, outro);
    // Registered before the commit, so that the cached cursors over the table are renewed if the
    // exchange is really stored.
    conexao.AoConfirmar([tabela] { TabelaGravada(tabela); });
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  // Refreshes the dataset the caller passed, which need not be the module's own.
  ds.Refresh();
  return true;
}

// ---------------------------------------------------------------- details

void TnDMClientDataSet::AddInfoDetalhe(TnInfoDetalhe info) { infoDetalhes_.push_back(std::move(info)); }

bool TnDMClientDataSet::RemoverInfoDetalhe(std::string_view nome) {
  const auto antes = infoDetalhes_.size();
  std::erase_if(infoDetalhes_, [nome](const TnInfoDetalhe& i) { return IguaisSemCaixa(i.nome, nome); });
  // Tells whether a detail with that name was declared.
  return infoDetalhes_.size() != antes;
}

bool TnDMClientDataSet::DetalheVisivel(const TnInfoDetalhe&) const { return true; }

TnDMClientDataSet& TnDMClientDataSet::CriarDetalhe(std::string_view classe) {
  // Only a declared detail can be created, as the declaration is what holds the link's fields.
  for (const auto& info : infoDetalhes_)
    if (IguaisSemCaixa(info.classe, classe)) return CriarDetalhe(info);
  throw EDatabaseError("O módulo " + Nome() + " não declara o detalhe " + std::string(classe));
}

TnDMClientDataSet& TnDMClientDataSet::CriarDetalhe(const TnInfoDetalhe& info) {
  TnDM& dm = InstanciasDM(Contexto()).CriarDM(info.classe, nullptr, info.nome);
  auto* detalhe = dynamic_cast<TnDMClientDataSet*>(&dm);
  if (!detalhe) throw EDatabaseError("A classe " + info.classe + " não é um módulo de cadastro para detalhe");
  // A detail already linked here is left as it is; linking it again would read its rows once more.
  if (detalhe->mestre_ != this) detalhe->LigarMestre(*this, info.camposMestre, info.camposDetalhe);
  detalhe->posseMestre_ = SepararLista(info.camposMestrePosse);
  detalhe->posseDetalhe_ = SepararLista(info.camposDetalhePosse);
  // LinhaDoMestre walks both lists with one index, so they must have the same length.
  if (detalhe->posseMestre_.size() != detalhe->posseDetalhe_.size())
    throw EDatabaseError("O detalhe " + info.classe + " de " + Nome() + " liga campos de posse em número diferente");
  DepoisCriarDetalhe(*detalhe, info);
  return *detalhe;
}

bool TnDMClientDataSet::LinhaDoMestre() const {
  // Without a master, or without ownership fields, each row belongs, and a deletion or a count
  // takes in the whole dataset.
  if (!mestre_) return true;
  for (std::size_t i = 0; i < posseMestre_.size(); ++i)
    if (!(mestre_->cds_.FieldByName(posseMestre_[i]).Valor() == cds_.FieldByName(posseDetalhe_[i]).Valor()))
      return false;
  return true;
}

std::int64_t TnDMClientDataSet::LinhasDoMestre() {
  // With nothing to compare, the number of rows is the answer and the cursor can stay where it is.
  if (posseMestre_.empty()) return cds_.RecordCount();
  std::int64_t linhas = 0;
  // A row in edit is posted before the cursor moves. After the count the cursor is at the end, not
  // where it was.
  cds_.CheckBrowseMode();
  for (cds_.First(); !cds_.Eof(); cds_.Next())
    if (LinhaDoMestre()) ++linhas;
  return linhas;
}

// A deleted row leaves the cursor on the next one, or on the last, which was
// passed over already.
void TnDMClientDataSet::ExcluirLinhasDoMestre() {
  cds_.CheckBrowseMode();
  // The loop has no step of its own, because a deletion already brings the next row under the
  // cursor; Next after it would skip one.
  for (cds_.First(); !cds_.Eof();) {
    if (!LinhaDoMestre()) {
      cds_.Next();
      continue;
    }
    // Read before the deletion. With own, foreign, own rows: the first goes, the second is passed
    // over, and deleting the third puts the cursor back on the second, where the loop must stop.
    const bool ultima = cds_.RecNo() == cds_.RecordCount();
    cds_.Delete();
    if (ultima) break;
  }
}

void TnDMClientDataSet::LigarMestre(TnDMClientDataSet& mestre, const std::string& camposMestre,
                                    const std::string& camposDetalhe) {
  // A detail has one master at a time; this takes it off the former one's list and events.
  DesligarMestre();
  // ParametrosSelecao reads the two lists in pairs, so they need the same length and the same
  // order.
  camposMestre_ = SepararLista(camposMestre);
  camposDetalhe_ = SepararLista(camposDetalhe);
  mestre_ = &mestre;
  mestre.detalhes_.push_back(this);
  cds_.DefinirMestre(&mestre.cds_, camposMestre, camposDetalhe);
  // Each master row reads its own details; pending detail changes wait for
  // the master's save.
  ligacaoMestre_ = mestre.cds_.AfterScroll.Adicionar([this](TnClientDataSet&) {
    if (cds_.ChangeCount() == 0 && cds_.State() == TnDataSetState::dsBrowse) cds_.Refresh();
  });
  // The rows loaded so far were read without the link; this reads those of the master's current
  // row.
  cds_.Refresh();
}

void TnDMClientDataSet::DesligarMestre() {
  // Makes a second call harmless, as both the module's end and its destructor call this.
  if (!mestre_) return;
  // Without this the former master's next scroll would still refresh this dataset.
  mestre_->cds_.AfterScroll.Remover(ligacaoMestre_);
  auto& d = mestre_->detalhes_;
  d.erase(std::remove(d.begin(), d.end(), this), d.end());
  cds_.DefinirMestre(nullptr, {}, {});
  mestre_ = nullptr;
}

// ---------------------------------------------------------------- synchronisation

// The rows are written as they are (also into a lookup's read-only
// dataset), with every row in view: the person's and the module's filters
// are lifted and put back, and the cursor stays on the row changed while
// the filters show it.
void TnDMClientDataSet::ComoSincronizacao(const std::function<void()>& f) {
  // A closed dataset has no copy to keep up to date.
  if (!cds_.Active()) return;
  // An edit in progress is posted first, with the usual checks, since sincronizando_ is not raised
  // yet.
  cds_.CheckBrowseMode();
  // The destructor does the restoring, so filters, read-only state and controls come back when f
  // throws as well.
  struct TnRestaurar {
    TnDMClientDataSet& dm;
    bool somenteLeitura, filtrado;
    std::string filtroModulo;
    TnBookmark marca;
    ~TnRestaurar() {
      --dm.sincronizando_;
      dm.cds_.ReadOnly = somenteLeitura;
      // An edit that f began and did not finish is thrown away.
      if (dm.cds_.State() != TnDataSetState::dsBrowse) dm.cds_.Cancel();
      if (!filtroModulo.empty()) dm.cds_.SetFiltroModulo(filtroModulo);
      if (filtrado) dm.cds_.SetFiltered(true);
      // The row may be hidden now that the filters are back, and the cursor is then left where
      // they put it.
      if (dm.cds_.BookmarkValid(marca)) dm.cds_.GotoBookmark(marca);
      dm.cds_.EnableControls();
    }
  } restaurar{*this, cds_.ReadOnly, cds_.Filtered(), cds_.FiltroModulo(), cds_.GetBookmark()};
  cds_.DisableControls();
  ++sincronizando_;
  cds_.ReadOnly = false;
  // With the filter on, Locate would miss a row it hides, and SincroInserirOuAlterar would append
  // it a second time.
  if (restaurar.filtrado) cds_.SetFiltered(false);
  if (!restaurar.filtroModulo.empty()) cds_.SetFiltroModulo({});
  f();
  // Replaces the bookmark taken at the start, so the cursor ends on the row f touched; when f
  // throws, the earlier one still counts.
  restaurar.marca = cds_.GetBookmark();
}

void TnDMClientDataSet::SincroInserirOuAlterar(const TnClientDataSet& origem, const TnDMClientDataSet*) {
  // An empty source still has a row to copy while its first one is being inserted.
  if (!origem.Active() || (origem.IsEmpty() && !origem.EmEdicao())) return;
  std::string campos;
  TnValores valores;
  for (const std::string& nome : SepararLista(ChavePrimaria())) {
    const TnField* f = origem.FindField(nome);
    // A key that is not complete on both sides could match the wrong row, so nothing is copied.
    if (!f || !cds_.FindField(nome)) return;
    campos += (campos.empty() ? "" : ";") + nome;
    valores.push_back(f->Valor());
  }
  if (campos.empty()) return;
  ComoSincronizacao([&] {
    // Editing the row that is there or appending a new one makes the call repeatable: the same
    // source row does not appear twice.
    if (cds_.Locate(campos, valores)) cds_.Edit();
    else cds_.Append();
    for (int i = 0; i < cds_.FieldCount(); ++i) {
      TnField& f = cds_.Fields(i);
      const TnField* o = origem.FindField(f.Nome());
      // Fields the source lacks keep the value they have in this dataset.
      if (f.Calculado() || !o) continue;
      if (o->EhNulo()) f.Clear();
      else f.DefinirValor(o->Valor());
    }
    // sincronizando_ is raised here, so the post neither checks the row nor stamps it over the
    // saving module's marks.
    cds_.Post();
  });
}

void TnDMClientDataSet::SincroDeletar(const std::string& campos, const TnValores& valores) {
  if (campos.empty()) return;
  ComoSincronizacao([&] {
    // A row this dataset does not hold needs no deletion.
    if (cds_.Locate(campos, valores)) cds_.Delete();
  });
}

void TnDMClientDataSet::SincroCopiarDados(const TnClientDataSet& origem, const TnDMClientDataSet*) {
  // The rows are replaced as a whole, and the cursor goes to the first one.
  ComoSincronizacao([&] {
    cds_.EsvaziarLinhas();
    cds_.CarregarLinhasDe(origem);
    cds_.First();
  });
}

// ---------------------------------------------------------------- lookup twin

void TnDMConsulta::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  nClientDataSet().SetnLogChanges(false);
  // Set after the base has opened and configured the dataset. ComoSincronizacao lifts it for a
  // moment when rows saved elsewhere are copied in.
  nClientDataSet().ReadOnly = true;
  HabilitaDesabilitaActions(ActionsDataSet(), kAcoesEdicao, false);
}

}  // namespace fw
