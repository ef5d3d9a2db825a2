/*
 * Maintains the salary tables of a structure as a tree of titles and analytic entries. The data
 * set's events keep classificacao_ in step with the rows: a post or deletion is first checked
 * against the tree and then repeated in it. The account type governs the rest, namely whether a
 * salary type can be entered and whether the periods are shown. On saving, the provider events
 * delete the periods of entries that were removed or turned into titles, using a statement
 * registered by the period module. The lookup class reads a few columns and cannot write.
 */
#include "nRuvDMTabelaSalarial_U.h"

#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"
#include "nRuvDMTabelaSalPer_U.h"
#include "nRuvUtilSalarial_U.h"
#include "nSQLNomeado_U.h"
#include "nTexto_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kCategoriaTabelaSalarial = "02 Funcionários\\030 Históricos\\160 Salário\\010 Estrutura";
constexpr const char* kCategoriaConsultaTabelaSalarial =
    "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\155 Salário\\010 Estrutura";
constexpr int kOrdemTabelaSalarial = 20;

constexpr const char* kMsgDescricaoNula = "Descrição da Tabela Salarial não pode ser nula!";
constexpr const char* kMsgTipoContaInvalido = "Tipo da Conta Inválido!";
constexpr const char* kMsgTipoSalarioInvalido = "Tipo do Salário Inválido!";
constexpr const char* kMsgTabelaEmUso =
    "Tabela Salarial utilizada no Histórico de Salários de funcionários, não pode ser excluída!";

// Ends of the range accepted in TIPOSALARIO for an analytic entry; the lower one is also the value
// AplicarTipoConta proposes.
constexpr int kTipoSalarioMensal = 1;
constexpr int kTipoSalarioMaximo = 6;

constexpr const char* kSQLTabelaSalarial =
    "SELECT T.* FROM TABELASALARIAL T ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL";
constexpr const char* kSQLConsultaTabelaSalarial =
    "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA, T.TIPOSALARIO, T.DESCRTABSAL FROM TABELASALARIAL T "
    "ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL";
// The salary tables of a structure: any row means the structure is in use.
constexpr const char* kSQLTabelaSalarial06 =
    "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA, T.TIPOSALARIO, T.DESCRTABSAL FROM TABELASALARIAL T "
    "WHERE T.CODIGOESTRUTSAL = :CODIGOESTRUTSAL ORDER BY T.CODIGOTABSAL";

// "TabelaSalPerDel" for the delta row's salary table.
void ExcluirPeriodos(TnDMConexao& conexao, const TnDelta& delta) {
  // The statement is found by name, so the period module's Inicializar must have run before a
  // salary table is deleted or saved as a title.
  ExecutarSQLDireto(conexao, "TabelaSalPerDel",
                    ParametrosTabelaSalarial(PegarValorDelta(delta, "CODIGOESTRUTSAL"), PegarValorDelta(delta, "CODIGOTABSAL")));
}

// AplicarTipoConta also runs while the user merely browses, and uses this test to keep from
// writing to the row then.
bool Editando(const TnClientDataSet& ds) {
  return ds.State() == TnDataSetState::dsEdit || ds.State() == TnDataSetState::dsInsert;
}

}  // namespace

// ---------------------------------------------------------------- editing module

void TnRuvDMTabelaSalarial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSalarial(lista, "TnRuvDMTabelaSalarial", kCategoriaTabelaSalarial,
                                            kCaptionTabelaSalarial, executar, rodando))
    a->SetOrdem(kOrdemTabelaSalarial);
}

std::string TnRuvDMTabelaSalarial::TextoSQL() const { return kSQLTabelaSalarial; }

void TnRuvDMTabelaSalarial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CongelarChave(*this);
  // The link takes both columns, since a table code is identified only together with its
  // structure.
  AddInfoDetalhe({"TnRuvDMTabelaSalPer", "CODIGOESTRUTSAL;CODIGOTABSAL", "CODIGOESTRUTSAL;CODIGOTABSAL", "",
                  kCaptionTabelaSalPer});
  ConfigurarClassificacao();
  TnClientDataSet& ds = nClientDataSet();
  ds.AfterOpen += [this](TnClientDataSet&) { nClientDataSetAfterOpen(); };
  ds.AfterClose += [this](TnClientDataSet&) { nClientDataSetAfterClose(); };
  ds.BeforeInsert += [this](TnClientDataSet&) { nClientDataSetBeforeInsert(); };
  ds.AfterInsert += [this](TnClientDataSet&) { nClientDataSetAfterInsert(); };
  // Moving to another row or cancelling can put a different type on view without a change event on
  // TIPOCONTA, so its effects are applied again.
  ds.AfterScroll += [this](TnClientDataSet&) { AplicarTipoConta(); };
  ds.AfterCancel += [this](TnClientDataSet&) { AplicarTipoConta(); };
  ds.AfterRefresh += [this](TnClientDataSet&) { classificacao_.Refresh(); };
  ds.BeforePost += [this](TnClientDataSet&) { nClientDataSetBeforePost(); };
  ds.AfterPost += [this](TnClientDataSet&) { nClientDataSetAfterPost(); };
  ds.AfterDelete += [this](TnClientDataSet&) { nClientDataSetAfterDelete(); };
  ds.FieldByName("TIPOCONTA").OnChange += [this](TnField&) { nClientDataSetTipoContaChange(); };
  ds.FieldByName("CODIGOTABSAL").OnSetText += [this](TnField& campo, std::string_view texto) {
    nClientDataSetCODIGOTABSALSetText(campo, texto);
  };
  // The standard processing runs with or without a form: these steps come
  // after it on every save (web, command line, desktop alike).
  nProvider().BeforeUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind,
                                           bool&) { nDataSetProviderBeforeUpdateRecord(delta, kind); };
  nProvider().AfterUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind) {
    nDataSetProviderAfterUpdateRecord(delta, kind);
  };
  if (ds.Active()) nClientDataSetAfterOpen();  // opened by the base, before these handlers
  AplicarTipoConta();
}

// The refusals of a deletion come before the base's step, which takes the
// open periods' rows with it.
void TnRuvDMTabelaSalarial::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  nClientDataSet().BeforeDelete += [this](TnClientDataSet&) { nClientDataSetBeforeDelete(); };
}

void TnRuvDMTabelaSalarial::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  // The close handler is reused so that the tree gives up the connection here as well. If it has
  // run before, it just repeats the same two settings.
  nClientDataSetAfterClose();
}

void TnRuvDMTabelaSalarial::ConfigurarClassificacao() {
  classificacao_.SetTabela("TabelaSalarial");
  classificacao_.SetCampoClassificacao("CodigoTabSal");
  classificacao_.SetCampoTipoConta("TipoConta");
  classificacao_.SetChaveEstrangeira("CodigoEstrutSal");
  classificacao_.SetChaveLocal("CodigoTabSal");
  classificacao_.SetPrimeiroNivel1(false);
  classificacao_.SetPrimeiroNivelAnalitico(false);
  // The list holds the foreign key values, of which the first is the structure's code. front() is
  // reached only when the list has a value; without a structure there is no mask.
  classificacao_.SetFonteMascara(
      [](const TnValores& estrutura) { return estrutura.empty() ? std::string() : MascaraEstrutura(estrutura.front()); });
}

void TnRuvDMTabelaSalarial::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null campo stands for the whole record, so the type's effects are applied then too.
  if (!campo || IguaisSemCaixa(campo->Nome(), "TIPOCONTA")) AplicarTipoConta();
}

// Titles have no salary type and no periods; an entry made analytic while
// edited is proposed "Mensal" (a type already chosen is kept).
void TnRuvDMTabelaSalarial::AplicarTipoConta() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  // An insert into an empty table has a row being typed even if the set still counts as empty,
  // hence the test of the state.
  const bool temLinha = !ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert;
  // Without a row the type is 0, which is not analytic, so the periods stay hidden.
  const int tipo = temLinha ? InteiroOuZero(ds.FieldByName("TIPOCONTA")) : 0;
  EdEnabledField("TIPOSALARIO", tipo != kTipoContaSintetica);
  periodosVisiveis_ = tipo == kTipoContaAnalitica;
  TnField& tipoSalario = ds.FieldByName("TIPOSALARIO");
  // All three conditions are needed: the type must call for a salary type, the row must be open
  // for writing, and a choice already made must not be replaced. An analytic entry with a null
  // TIPOSALARIO that is only scrolled to stays untouched.
  if (tipo == kTipoContaAnalitica && Editando(ds) && tipoSalario.EhNulo())
    tipoSalario.DefinirValor(std::int16_t{kTipoSalarioMensal});
}

void TnRuvDMTabelaSalarial::nClientDataSetTipoContaChange() { AplicarTipoConta(); }

void TnRuvDMTabelaSalarial::nClientDataSetAfterOpen() {
  // DataModuleCreate may call this directly besides the event, so an active tree is left as it is.
  if (classificacao_.Active()) return;
  classificacao_.SetConnection(&Contexto().Conexao());
  classificacao_.SetActive(true);
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterClose() {
  // The reverse of the opening: the tree is switched off while it still has its connection, which
  // is then taken away.
  classificacao_.SetActive(false);
  classificacao_.SetConnection(nullptr);
}

// Pending rows of this module are in the tree already (posted, not saved):
// the table is read again only when there are none.
void TnRuvDMTabelaSalarial::AtualizarClassificacao() {
  // With one entry posted but not saved, ChangeCount is 1 and the tree is left alone; reading the
  // table then would lose that entry, and the next check would be made without it.
  if (nClientDataSet().ChangeCount() == 0) classificacao_.Refresh();
}

void TnRuvDMTabelaSalarial::nClientDataSetBeforeInsert() { AtualizarClassificacao(); }

void TnRuvDMTabelaSalarial::nClientDataSetAfterInsert() {
  TnField& tipo = nClientDataSet().FieldByName("TIPOCONTA");
  // A new entry starts as a title unless a type was already filled in.
  if (tipo.EhNulo()) tipo.DefinirValor(std::int16_t{kTipoContaSintetica});
  // Called directly because a type filled in beforehand causes no change event at this point.
  AplicarTipoConta();
}

// The mask belongs to the structure of the current row. The result is empty when there is no row,
// and callers take an empty mask as a sign to leave the code unformatted.
std::string TnRuvDMTabelaSalarial::MascaraAtual() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return {};
  return MascaraEstrutura(ds.FieldByName("CODIGOESTRUTSAL").Valor());
}

TnValores TnRuvDMTabelaSalarial::ChaveEstrangeira() const {
  return {nClientDataSet().FieldByName("CODIGOESTRUTSAL").Valor()};
}

int TnRuvDMTabelaSalarial::TipoClassificacao() const {
  // The tree's types are one lower than TIPOCONTA, so an analytic entry, stored as 2, is passed as
  // 1. A null type would give -1; ChecarClassificacao returns before using it.
  return InteiroOuZero(nClientDataSet().FieldByName("TIPOCONTA")) - 1;
}

// Text made of blanks clears the code. With a mask the trimmed text is formatted; without one, as
// when the structure is not chosen yet, the text is stored as typed and ChecarClassificacao
// applies the mask when the new row is posted.
void TnRuvDMTabelaSalarial::nClientDataSetCODIGOTABSALSetText(TnField& campo, std::string_view texto) {
  const std::string_view aparado = ApararEspacos(texto);
  if (aparado.empty()) return campo.Clear();
  const std::string mascara = MascaraAtual();
  campo.DefinirValor(mascara.empty() ? std::string(texto) : FormatarClassificacao(aparado, mascara));
}

std::string TnRuvDMTabelaSalarial::ClassifContaDoKeyUp(int tecla, const std::string& texto) {
  // The outside handler is told of each key, including those that the next test turns away. For
  // these the text goes back unchanged.
  if (FClassifOnKeyUp) FClassifOnKeyUp(tecla, texto);
  if (!EhTeclaClassificacao(tecla)) return texto;
  return ControlarDigitoClassificacao(tecla, texto, MascaraAtual());
}

// The code, the structure and the type checked against the tree; rows the
// save checks will refuse anyway (blank code, bad type) are left to them.
void TnRuvDMTabelaSalarial::ChecarClassificacao() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& codigo = ds.FieldByName("CODIGOTABSAL");
  const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
  if (EmBranco(codigo) || InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0 ||
      (tipoConta != kTipoContaSintetica && tipoConta != kTipoContaAnalitica))
    return;
  // Only a new row has its code formatted here; in an edit the code goes to the tree as it stands.
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  if (inserindo) {
    // Typed before its structure was, the code gets the mask now.
    const std::string mascara = MascaraAtual();
    if (!mascara.empty()) {
      const std::string formatado = FormatarClassificacao(codigo.ComoString(), mascara);
      // The field is written only if formatting changed the text, so a code already in shape sets
      // off no further field events.
      if (formatado != codigo.ComoString()) codigo.DefinirValor(formatado);
    }
  }
  // The tree knows nothing of fields, so its refusal is turned into an error on CODIGOTABSAL with
  // the same text. For an edit it also receives the old code, to tell the entry's own place from
  // that of another.
  try {
    if (inserindo)
      classificacao_.CheckInsert(codigo.ComoString(), TipoClassificacao(), ChaveEstrangeira());
    else if (ds.State() == TnDataSetState::dsEdit)
      classificacao_.CheckUpdate(codigo.ComoString(), TipoClassificacao(), ChaveEstrangeira(), codigo.OldValue());
  } catch (const EnClassification& e) {
    throw EnField("CODIGOTABSAL", e.what());
  }
}

void TnRuvDMTabelaSalarial::nClientDataSetBeforePost() {
  // Kept for nClientDataSetAfterPost, because by then the state no longer tells an insert from an
  // edit.
  postandoInsercao_ = nClientDataSet().State() == TnDataSetState::dsInsert;
  ChecarClassificacao();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterPost() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string codigo = ds.FieldByName("CODIGOTABSAL").ComoString();
  // The tree is changed only after the post succeeded, so a refused row never enters it. In an
  // edit the current code is passed as the old one too: the entry is looked up under the code it
  // has now.
  if (postandoInsercao_)
    classificacao_.SincroInserir(codigo, TipoClassificacao(), ChaveEstrangeira());
  else
    classificacao_.SincroAlterar(codigo, TipoClassificacao(), ChaveEstrangeira(), TnValor(codigo));
}

void TnRuvDMTabelaSalarial::ChecarTabelaEmUso() const {
  const TnClientDataSet& ds = nClientDataSet();
  // One row of FUNCSALARIO with this structure and code is enough to refuse the deletion. The test
  // asks the database, so it sees stored history only.
  ChecarCampo(PegarTemRegistro(Contexto().Conexao(), "FUNCSALARIO", "CODIGOTABSAL",
                               "CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND CODIGOTABSAL = :CODIGOTABSAL",
                               ParametrosTabelaSalarial(ds.FieldByName("CODIGOESTRUTSAL").Valor(),
                                               ds.FieldByName("CODIGOTABSAL").Valor())),
              "CODIGOTABSAL", kMsgTabelaEmUso);
}

void TnRuvDMTabelaSalarial::nClientDataSetBeforeDelete() {
  const TnClientDataSet& ds = nClientDataSet();
  // The tree is brought up to date before it is asked, so that entries added to the table
  // meanwhile can count in the check.
  AtualizarClassificacao();
  const TnValor codigo = ds.FieldByName("CODIGOTABSAL").Valor();
  try {
    classificacao_.CheckDelete(ChaveEstrangeira(), codigo);
  } catch (const EnClassification& e) {
    throw EnField("CODIGOTABSAL", e.what());
  }
  ChecarTabelaEmUso();
  // The key is saved now because after the deletion the cursor is on another row, or on none. It
  // comes last, so a refused deletion leaves no new key behind.
  chaveExcluida_ = {ds.FieldByName("CODIGOESTRUTSAL").Valor(), codigo};
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterDelete() {
  // Two values, structure and code, mean that nClientDataSetBeforeDelete ran to its end. The key
  // is cleared after use, so one deletion is repeated in the tree once.
  if (chaveExcluida_.size() != 2) return;
  classificacao_.SincroDeletar({chaveExcluida_[0]}, chaveExcluida_[1]);
  chaveExcluida_.clear();
  // Another row is current now, or none, and its type decides what is enabled and shown.
  AplicarTipoConta();
}

void TnRuvDMTabelaSalarial::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  ChecarCampo(InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0, "CODIGOESTRUTSAL", kMsgCodigoEstrutSalInvalido);
  ChecarCampo(EmBranco(ds.FieldByName("CODIGOTABSAL")), "CODIGOTABSAL", kMsgCodigoTabSalNulo);
  ChecarCampo(EmBranco(ds.FieldByName("DESCRTABSAL")), "DESCRTABSAL", kMsgDescricaoNula);
  const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
  ChecarCampo(tipoConta != kTipoContaSintetica && tipoConta != kTipoContaAnalitica, "TIPOCONTA", kMsgTipoContaInvalido);
  TnField& tipoSalario = ds.FieldByName("TIPOSALARIO");
  // A title is corrected instead of refused: a salary type left over from when the entry was
  // analytic is simply cleared. An analytic entry must have a type from 1 to 6, and a null one
  // reads as 0 and is refused.
  if (tipoConta == kTipoContaSintetica) {
    if (!tipoSalario.EhNulo()) tipoSalario.Clear();
  } else {
    const int tipo = InteiroOuZero(tipoSalario);
    ChecarCampo(tipo < kTipoSalarioMensal || tipo > kTipoSalarioMaximo, "TIPOSALARIO", kMsgTipoSalarioInvalido);
  }
  // The value lists and the structure's lookup after the texts above.
  TnDMClientDataSet::ValidarDado();
}

// The periods go with their salary table.
void TnRuvDMTabelaSalarial::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  if (kind != TnUpdateKind::ukDelete) return;
  // Runs ahead of the table's own delete and works by key, so periods never loaded in the detail
  // go as well. The period module's provider step then finds its rows gone and reports them as
  // applied.
  ExcluirPeriodos(Contexto().Conexao(), delta);
}

// An entry saved as a title loses its periods.
void TnRuvDMTabelaSalarial::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  // Only changes matter here: a deletion was handled before the update, and a newly inserted title
  // has no stored periods to lose.
  if (kind != TnUpdateKind::ukModify) return;
  const TnValor tipo = PegarValorDelta(delta, "TIPOCONTA");
  // A null type in the delta ends the step, so periods are deleted only on an explicit title type.
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoContaSintetica) return;
  ExcluirPeriodos(Contexto().Conexao(), delta);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTabelaSalarial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSalarial(lista, "TnRuvDCTabelaSalarial", kCategoriaConsultaTabelaSalarial,
                                            kCaptionTabelaSalarial, executar, rodando))
    a->SetOrdem(kOrdemTabelaSalarial).SetControlaDireito(false);
}

std::string TnRuvDCTabelaSalarial::TextoSQL() const { return kSQLConsultaTabelaSalarial; }

void TnRuvDCTabelaSalarial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  ds.ReadOnly = true;
  // Gives the lookup an order by code alone, beside the query's order by structure and code.
  ds.AddIndex(kCaptionTabelaSalarial, "CODIGOTABSAL");
}

}  // namespace fw

namespace nRuvDMTabelaSalarial_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTabelaSalarial> kMeta("TnRuvDMTabelaSalarial");
const fw::TnMetaClasseDe<fw::TnRuvDCTabelaSalarial> kMetaConsulta("TnRuvDCTabelaSalarial");
}  // namespace

void Inicializar() {
  // The statement is in place before the classes can be created by name, and Finalizar removes it
  // after they are taken out.
  fw::RegistrarSQL("TabelaSalarial06", fw::kSQLTabelaSalarial06);
  fw::nRegisterClasses({&kMeta, &kMetaConsulta});
}

void Finalizar() {
  fw::nUnRegisterClasses({&kMeta, &kMetaConsulta});
  fw::RemoverSQL("TabelaSalarial06");
}

}  // namespace nRuvDMTabelaSalarial_U
