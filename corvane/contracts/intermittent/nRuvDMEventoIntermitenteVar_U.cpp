/*
 * Holds the common behaviour of the screens that enter intermittent variable entries, each
 * narrowed by a header to one worker, item or convocation. The facts given by a derived
 * constructor steer nearly every method; with tipo 0 there is no header and those steps are
 * skipped. The header's code filters the grid and fills the matching column of new rows. If it
 * changes while a row is being typed, filtroPendente_ holds the filter back until the row is
 * posted or cancelled. Checks run in nClientDataSetBeforePost and ValidarDado, and a missing
 * header is reported on the header itself.
 */
#include "nRuvDMEventoIntermitenteVar_U.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"
#include "corvane/payitems/nRuvDMCadEventoBase_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "nRuvDMIntermitenteMovim_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nDatasConvocacao_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

// criarMenu is false, so this general form gets no menu entry of its own.
constexpr TnFatosClasse kFatosEventoIntermitenteVar{
    .categoria = menu::kEventosIntermitentes,
    .caption = kCaptionEventoIntermitenteVar,
    .ordem = 1,
    .tabela = "EVENTOINTERMITENTEVAR",
    .sql = "SELECT T.* FROM EVENTOINTERMITENTEVAR T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, "
           "T.CODIGOCONVOCACAO, T.COMPET",
    .criarMenu = false};

constexpr TnFatosClasse kFatosConsultaEventoIntermitenteVar = ConsultaDe(
    kFatosEventoIntermitenteVar,
    {.categoria = menu::kConsultaEventosIntermitentes,
     .caption = "Eventos Intermitentes - Variáveis",
     .ordem = 1,
     .direito = TnDireitoClasse::NaoControlado});


}  // namespace

// The sort follows the class's key, so a derived query changes its order by overriding
// ChavePrimaria alone. "CODIGOEMPRESA;COMPET" would become "T.CODIGOEMPRESA, T.COMPET". The key
// must name at least one column, as the text ends in ORDER BY.
std::string TnDMConsultaEventoIntermitente::TextoSQL() const {
  std::string ordem;
  for (const std::string& campo : SepararLista(ChavePrimaria())) ordem += (ordem.empty() ? "T." : ", T.") + campo;
  return "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, T.CODIGOCONVOCACAO, T.COMPET, T.REFEREVENTO, "
         "T.VALOREVENTO, T.CODIGOOUTEMP, T.CODIGOPROFTIPOAULA FROM EVENTOINTERMITENTEVAR T ORDER BY " +
         ordem;
}

// ---------------------------------------------------------------- life cycle

int TnRuvDMEventoIntermitenteVar::GetEmpresaAtiva() const { return PegarEmpresaAtiva(); }

void TnRuvDMEventoIntermitenteVar::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  regras_.AoCriar({});
}

// Undoes DataModuleCreate in reverse: the rules go first, while the module under them still
// stands.
void TnRuvDMEventoIntermitenteVar::DataModuleDestroy() {
  regras_.AoDestruir();
  TnDMClientDataSet::DataModuleDestroy();
}

// The rules read their keys after the base has configured the table.
void TnRuvDMEventoIntermitenteVar::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  regras_.LerChaves();
}

// The order matters: the header must be declared before a caller's code can fix it, and the filter
// comes last because it reads the resulting value. The hours handling is bound before the tipo
// test, so the form without a header has it too.
void TnRuvDMEventoIntermitenteVar::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  Horas().Ligar();
  if (fatos_.tipo == 0) return;
  ConfigurarLookups();
  CriarCabecalho();
  FixarCabecalhoDosParametros();
  AplicarFiltroCabecalho();
}

// The worker's and the convocation's lookups as the screen keys them; the
// header stands for its column, which the grid does not show.
void TnRuvDMEventoIntermitenteVar::ConfigurarLookups() {
  TnFieldDefinicao& funcionario = GetDefinicao("CODIGOFUNCCONTR");
  funcionario.SetLinkKeyFields(fatos_.chavesFuncionario);
  funcionario.SetLinkLookupKeyFields(fatos_.chavesFuncionario);
  TnFieldDefinicao& convocacao = GetDefinicao("CODIGOCONVOCACAO");
  convocacao.SetLinkKeyFields(fatos_.chavesConvocacao);
  convocacao.SetLinkLookupKeyFields(fatos_.chavesConvocacao);
  EdVisibleField(fatos_.campo, false);
}

// ---------------------------------------------------------------- the header

void TnRuvDMEventoIntermitenteVar::CriarCabecalho() {
  // A header already declared is kept, with the value it holds, when the configuration runs again.
  if (TemEntradaLivre(*this, fatos_.parametro)) return;
  // A screen opened from the menu starts on the company's first worker or
  // convocation, where it has one.
  std::string inicial;
  if (*fatos_.tabelaInicial) {
    const TnValor primeiro = PegarValorCampo(fatos_.tabelaInicial, std::string("MIN(") + fatos_.campo + ")",
                                             "CODIGOEMPRESA = :E", {{"E", GetEmpresaAtiva()}});
    // MIN over no rows is null, which leaves the header blank; EntrarGrade then asks for a code.
    if (!primeiro.EhNulo()) inicial = std::to_string(primeiro.ComoInteger());
  }
  // The callback holds a pointer to this module, so the entry must not outlive it. Each change of
  // the header goes through AplicarFiltroCabecalho.
  DeclararEntradaLivre(*this, {.nome = fatos_.parametro,
                               .legenda = fatos_.legenda,
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .valorPadrao = inicial,
                               .lookupClasse = fatos_.lookupClasse,
                               .lookupChave = fatos_.campo,
                               .lookupResultado = fatos_.lookupResultado,
                               .navegando = true,
                               .aoMudar = [this](const std::string&) { AplicarFiltroCabecalho(); }});
  // The desktop's shortcut to the header; the other faces type it by name.
  if (!EhHttp() && !EhHttpExe() && !Headless())
    CriarToolButton(ActionsDataSet(), fatos_.botaoFoco, fatos_.botaoFoco,
                    {.shortCut = "ALT+1", .oculto = true, .onExecute = [this](TnAction&) { FocarCabecalho(); }});
}

void TnRuvDMEventoIntermitenteVar::FixarCabecalhoDosParametros() {
  // Without a positive code from the caller the header stays open with its starting value. With
  // one, that code replaces the starting value and the entry is locked, so the user cannot leave
  // the caller's record.
  const int dado = CodigoDosParametros(ParametrosCriacao(), fatos_.parametro);
  if (dado <= 0) return;
  DefinirValorEntradaLivre(*this, fatos_.parametro, std::to_string(dado));
  HabilitarEntradaLivre(*this, fatos_.parametro, false);
}

// 0 stands for "no code" and callers test for > 0. No header, blank text, a sign, a letter or more
// than nine digits all give 0, while " 70 " gives 70. The nine-digit limit keeps std::stoi within
// an int, since 999999999 is below 2147483647.
int TnRuvDMEventoIntermitenteVar::CodigoCabecalho() const {
  auto& dm = const_cast<TnRuvDMEventoIntermitenteVar&>(*this);
  if (fatos_.tipo == 0 || !TemEntradaLivre(dm, fatos_.parametro)) return 0;
  const std::string texto(ApararEspacos(ValorEntradaLivre(dm, fatos_.parametro)));
  if (texto.empty() || texto.size() > 9 || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(texto);
}

// A row being typed keeps its place: the new header's rows follow its post.
void TnRuvDMEventoIntermitenteVar::AplicarFiltroCabecalho() {
  if (fatos_.tipo == 0) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) {
    // Remembered for nClientDataSetAfterPost and nClientDataSetAfterCancel, which apply the filter
    // once the row is closed.
    filtroPendente_ = true;
    // A new row follows the header, an emptied one too (its save is then refused).
    if (ds.State() == TnDataSetState::dsInsert) {
      TnField& coluna = ds.FieldByName(fatos_.campo);
      // If the header goes from 70 to 71 during an insert, the new row's column becomes 71. An
      // existing row being edited keeps its own code.
      if (CodigoCabecalho() > 0)
        coluna.DefinirValor(CodigoCabecalho());
      else
        coluna.Clear();
    }
    return;
  }
  filtroPendente_ = false;
  char filtro[160];
  // The pattern must hold exactly two %d, company first and code second. A blank header filters on
  // code 0, so the grid does not fall back to showing the whole company.
  std::snprintf(filtro, sizeof filtro, fatos_.filtro, GetEmpresaAtiva(), CodigoCabecalho());
  ds.SetFiltroModulo(filtro);
}

// Imports bring their own keys and pass without a header. The focus is set before the throw, which
// ends the method.
void TnRuvDMEventoIntermitenteVar::EntrarGrade() {
  if (fatos_.tipo == 0 || Importacao() || CodigoCabecalho() > 0) return;
  FocarCabecalho();
  throw EnField(fatos_.parametro, fatos_.mensagemVazio);
}

// Leaving the grid saves the open row, so nClientDataSetBeforePost runs and can refuse it.
void TnRuvDMEventoIntermitenteVar::SairGrade() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (fatos_.tipo == 2 && ds.FieldByName("VALOREVENTO").EhNulo()) ds.FieldByName("VALOREVENTO").DefinirValor(TnDecimal());
  ds.Post();
}

// ---------------------------------------------------------------- field states

void TnRuvDMEventoIntermitenteVar::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (campo && !IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) return;
  entrada_.ConfigurarReferenciaValor();
  entrada_.HabilitarBeneficiario();
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntEnter(campo);
  if (IguaisSemCaixa(campo.Nome(), "REFEREVENTO") || IguaisSemCaixa(campo.Nome(), "VALOREVENTO")) entrada_.Entrar(campo);
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // A new item can change which entries are open, so the field states are worked out again at
  // once.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) ChecarConfigurarCampo(campo);
  // The trigger is the key the user fills last on that screen: the convocation under a worker or
  // item header, the worker under a convocation header.
  if (fatos_.tipo != 0 && IguaisSemCaixa(campo.Nome(), fatos_.competenciaAoMudar)) ProporCompetencia();
}

// ---------------------------------------------------------------- the reference

bool TnRuvDMEventoIntermitenteVar::ReferenciaEmHoras() const {
  // Without an item the answer is false, so the reference is then taken as plain text and
  // nClientDataSetBeforePost sets no mask.
  const TnField& evento = nClientDataSet().FieldByName("CODIGOEVENTO");
  if (evento.EhNulo()) return false;
  return DecidirCamposEntradaEvento(evento.ComoInteger(), false).referenciaAtivo;
}

// The reference's definition as the row's item's mask reads it: its data type.
int TnRuvDMEventoIntermitenteVar::ConfigurarReferencia() {
  // An empty worker or item is passed on as 0.
  const TnClientDataSet& ds = nClientDataSet();
  return ConfigurarReferenciaPelaMascara(GetDefinicao("REFEREVENTO"), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                         InteiroOuZero(ds.FieldByName("CODIGOEVENTO")));
}

// Every face types the reference as text: an hours item's as the mask
// rebuilds it, "8:30" read first as the clerk's hours and minutes.
bool TnRuvDMEventoIntermitenteVar::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // The trimmed copy only decides the route; both routes receive the text as typed. Other fields,
  // imports, blank text and items for which ReferenciaEmHoras is false take the plain one.
  const std::string digitado(ApararEspacos(texto));
  if (!IguaisSemCaixa(campo.Nome(), "REFEREVENTO") || Importacao() || digitado.empty() || !ReferenciaEmHoras())
    return Horas().DefinirTexto(campo, texto);
  return Horas().DefinirTextoPelaMascara(campo, texto);
}

// The base builds the filter first, then the rules narrow the item's lookup to the company's.
void TnRuvDMEventoIntermitenteVar::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) regras_.FiltrarEventosDaEmpresa(filtro);
}

// While inserting, worker and convocation known: the month the convocation
// starts in.
void TnRuvDMEventoIntermitenteVar::ProporCompetencia() {
  // Rows already saved keep their competence. During an insert, each new proposal replaces
  // whatever COMPET holds.
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  const int convocacao = InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO"));
  if (contrato == 0 || convocacao == 0) return;
  const TnData compet = ObterCompetConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), contrato, convocacao);
  // A zero date means no month was found, and COMPET stays as it was.
  if (!compet.EhZero()) ds.FieldByName("COMPET").DefinirValor(compet);
}

// ---------------------------------------------------------------- new rows

void TnRuvDMEventoIntermitenteVar::nClientDataSetBeforeInsert() {
  // EntrarGrade throws here when the header has no code, which stops the insert before a row
  // exists.
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  entrada_.AbrirAmbos();
  EntrarGrade();
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  entrada_.ZerarAmbos();
  if (fatos_.tipo == 0) return;
  // The worker screen always, the others when the column is still empty.
  if (fatos_.tipo == 1 || nClientDataSet().FieldByName(fatos_.campo).EhNulo()) entrada_.Focar(fatos_.campo);
}

void TnRuvDMEventoIntermitenteVar::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // Written for edited rows as well as new ones, so it stands ahead of the insert test. What
  // follows applies only when a new row is filled as a whole, with campo null.
  ds.FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  // A company already on the row is respected; only an empty one takes the active company.
  if (empresa.EhNulo()) empresa.DefinirValor(static_cast<std::int16_t>(GetEmpresaAtiva()));
  TnField& referencia = ds.FieldByName("REFEREVENTO");
  if (fatos_.referenciaVaziaZero && referencia.EhNulo()) referencia.DefinirValor(TnDecimal());
  // Calculation type and receipt sequence are set to 1 on each new row, whatever they held.
  ds.FieldByName("CODIGOTIPOCALC").DefinirValor(std::int16_t{1});
  ds.FieldByName("SEQRECIBOINTERMITENTE").DefinirValor(1);
  if (fatos_.tipo == 0) return;
  TnField& coluna = ds.FieldByName(fatos_.campo);
  // The header fills the column only where it is empty, so a code brought by the row itself stays.
  if (CodigoCabecalho() > 0 && coluna.EhNulo()) coluna.DefinirValor(CodigoCabecalho());
  // Here the worker comes from the header, so no change of convocation may follow to trigger the
  // proposal. It does nothing while the convocation is unknown.
  if (fatos_.tipo == 1) ProporCompetencia();
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Comes before the zeros and the mask, so a row without its header's code is refused unchanged.
  ChecarCabecalhoNaLinha();
  TnClientDataSet& ds = nClientDataSet();
  // On any screen a saved row holds 0 rather than null in both columns, whatever
  // referenciaVaziaZero says.
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"})
    if (ds.FieldByName(c).EhNulo()) ds.FieldByName(c).DefinirValor(TnDecimal());
  // The reference has one definition for all rows, so it is set again for this row's item just
  // before the write.
  if (!Importacao() && ReferenciaEmHoras()) ConfigurarReferencia();
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  // The row is closed now, so a header change made while it was typed can take effect.
  if (filtroPendente_) AplicarFiltroCabecalho();
}

void TnRuvDMEventoIntermitenteVar::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  // Needed on cancel too, or the grid would go on showing the previous header's rows.
  if (filtroPendente_) AplicarFiltroCabecalho();
}

// ---------------------------------------------------------------- checks

// The framework's checks of values and lookups come last: the item's lookup
// leaves the company's inactive items out, and would refuse one with its own
// text.
void TnRuvDMEventoIntermitenteVar::ValidarDado() {
  // The first check to throw decides the message. The header and the competence are settled before
  // the item's own rules.
  ChecarCabecalhoNaLinha();
  ChecarCompetenciaConvocacao();
  ChecarRubricaIntermitente(*this);
  regras_.ChecarEventoInativo();
  regras_.ChecarLimiteInclusao();
  TnDMClientDataSet::ValidarDado();
}

// A row whose header was emptied while it was typed is refused on the
// header, before the fields' own required checks.
bool TnRuvDMEventoIntermitenteVar::CabecalhoVazioNaLinha() const {
  // Looks at the row's column and not at the header, since AplicarFiltroCabecalho clears the
  // column of a new row when the header is emptied.
  return fatos_.tipo != 0 && !Importacao() && nClientDataSet().FieldByName(fatos_.campo).EhNulo();
}

void TnRuvDMEventoIntermitenteVar::ChecarCabecalhoNaLinha() {
  if (!CabecalhoVazioNaLinha()) return;
  FocarCabecalho();
  throw EnField(fatos_.parametro, fatos_.mensagemVazio);
}

// The collecting counterpart of ChecarCabecalhoNaLinha: it adds the error to the list instead of
// throwing. Inserting at the front puts it ahead of the required-field errors the base has
// gathered.
void TnRuvDMEventoIntermitenteVar::ColetarErrosCampos(std::vector<TnErroCampo>& erros) {
  TnDMClientDataSet::ColetarErrosCampos(erros);
  if (!CabecalhoVazioNaLinha()) return;
  FocarCabecalho();
  erros.insert(erros.begin(), TnErroCampo{fatos_.parametro, fatos_.mensagemVazio});
}

void TnRuvDMEventoIntermitenteVar::ChecarCompetenciaConvocacao() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::optional<TnDatasConvocacao> datas =
      PegarDatasConvocacao(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                           InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                           InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")));
  // With no convocation found for these keys there is no period to compare, so this check passes
  // and leaves the row to the others.
  if (!datas) return;
  const TnField& compet = ds.FieldByName("COMPET");
  const TnData mes = compet.EhNulo() ? TnData() : compet.ComoData();
  // Whole months count. A period from 28/03 to 03/04/2025 accepts 03/2025 and 04/2025 and refuses
  // 02/2025 and 05/2025. The null test comes first, so the placeholder date in mes is not
  // compared.
  if (compet.EhNulo() || mes < datas->inicial.InicioDoMes() || datas->final.FimDoMes() < mes)
    throw EnField("COMPET", kMsgCompetenciaConvocacao);
}

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVar_U {
namespace {
// Pairs the general screen and its query with their facts, as each derived unit does for its own.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoIntermitenteVar>(corvane::kFatosEventoIntermitenteVar),
    fw::Classe<corvane::TnRuvDCEventoIntermitenteVar>(corvane::kFatosConsultaEventoIntermitenteVar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoIntermitenteVar_U
