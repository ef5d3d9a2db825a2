/*
 * Maintains the pay-item catalogue in table EVENTO: fills a new row, enables and resets fields as
 * others change, validates a save, and writes the item's history. While a row is edited, a change
 * runs the suggestions or the configuration rules, which read the row and narrow what can be
 * typed. On saving, ValidarDado checks the values and stores the answers about a new version in
 * versoes_; the before-post checks follow, and the update-record handlers then write the history
 * from the delta. The member ordem_ carries the calculation order through this path: tested before
 * the post, marked during the save, and run on request or when the module closes. The fixed tables
 * at the top drive most rules, so many changes of behaviour are changes of those lists.
 */
#include "nRuvDMEvento_U.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "nRuvDPGravarEdicaoEventoHistorico_U.h"
#include "nRuvDMEventoTipoCalc_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nLeiauteOpcaoSistema_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"
#include "platform/payroll/rules/nSingletonCursorEvento_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

// The registration facts are reused by ConsultaDe for the query class, so a change of caption,
// table or SQL here can reach both registrations at the end.
constexpr TnFatosClasse kFatosEvento{.categoria = menu::kEventos,
                                     .caption = "Eventos",
                                     .ordem = 10,
                                     .imageIndex = 72,
                                     .tabela = "EVENTO",
                                     .sql = "SELECT T.* FROM EVENTO T ORDER BY T.CODIGOEVENTO",
                                     .shortCut = "Ctrl+Shift+E"};
constexpr TnFatosClasse kFatosConsultaEvento = ConsultaDe(kFatosEvento);

// The pay items of a structure, lowest code first.
constexpr const char* kTextoEventosDaEstrutura =
    "SELECT E.* FROM EVENTO E WHERE E.CODIGOESTRUT = :CODIGOESTRUT ORDER BY E.CODIGOEVENTO";

constexpr const char* kClasseListaEstrutura = "TnRuvDPListaEstrutura";
// The buttons are created under the names without "act" and looked up here with it. A lookup that
// finds nothing skips the enabling silently, so the two spellings have to change together.
constexpr const char* kActOrdenarEventos = "actOrdenarEventos";
constexpr const char* kActEventoHistorico = "actEventoHistorico";

// The vacation-advance pay items: maintained by the vacation screens.
constexpr std::string_view kEstruturasAntecipacaoFerias[] = {
    "03.07.01.02", "03.07.01.03", "03.07.02.01", "03.07.02.02", "03.08.01",
    "03.08.02",    "03.08.03",    "03.08.04",    "03.08.05"};
constexpr int kProcedAntecipacaoFerias = 79;
// This structure is locked only in combination with procedure 79; under another procedure an item
// with it stays editable. The nine structures above are locked whatever the procedure.
constexpr std::string_view kEstruturaAntecipacaoProced79 = "03.07.01.01";

// The fields that, on a change, configure the pay item again.
constexpr std::string_view kCamposGovernantes[] = {"TIPOEVENTO",        "CODIGOPROCED",  "GRAVAREVENTO",
                                                   "EVENTOFORMARBASES", "GERARESOCIAL", "LOCALINFORMEDIRF"};

// A field's fixed value: a number, a text, or empty.
struct TnValorFixo {
  // Both members after the field name have defaults, so an entry written as {"INSSMENSAL"} means
  // the number 0, while {"CLASSIFRESCISAO", Numero, 17} means 17. The texts are held as pointers
  // and must be literals or otherwise outlive the table.
  const char* campo;
  enum { Numero, Texto, Vazio, ZeroDecimal } tipo = Numero;
  int numero = 0;
  const char* texto = "";
  // Numbers are narrowed to 16 bits, so an entry must lie between -32768 and 32767. Vazio leaves
  // the switch and gives a null value, which the configuration rules take as an order to clear the
  // field instead of writing to it.
  TnValor Valor() const {
    switch (tipo) {
      case Numero: return TnValor(static_cast<std::int16_t>(numero));
      case Texto: return TnValor(std::string(texto));
      case ZeroDecimal: return TnValor(TnDecimal());
      case Vazio: break;
    }
    return TnValor();
  }
};

// A pay item that only forms bases for others: each field and its neutral value.
constexpr TnValorFixo kCamposNeutros[] = {
    {"INSSMENSAL"}, {"INSS13"}, {"INSSFERIAS"}, {"INSSMENSALEMP"}, {"INSS13EMP"}, {"INSSFERIASEMP"},
    {"FGTSMENSAL"}, {"FGTS13"}, {"FGTSFERIAS"}, {"IRRF13"}, {"IRRFFERIAS"}, {"IRRFMENSAL"}, {"PISMENSAL"},
    {"PIS13"}, {"BASESALFAMILIA"}, {"PISFERIAS"}, {"IRRFLUCRO"},
    {"SALFIXO"}, {"SALCONTRIB"}, {"SALHORAEXTRA"}, {"SALADIC"}, {"SALCOMIS"}, {"SAL1TERCFERIAS"},
    {"CLASSIFRESCISAO", TnValorFixo::Numero, 17},
    {"FORMAINFORMEDIRF"}, {"LOCALINFORMEDIRF"},
    {"ORIGEMDADODIRF", TnValorFixo::Numero, 1},
    {"DESCRRENDISENTOOUT", TnValorFixo::Vazio},
    {"REMUNCAGED"}, {"REMUNERACAO"}, {"REMUNRESCISAO"}, {"REMUNSEGDESEMPPENANT"}, {"REMUNSEGDESEMPULT"},
    {"CODIGOEVENTOESOCIAL", TnValorFixo::Vazio}, {"CODIGOEVENTOESOCIALDOMESTMEI", TnValorFixo::Vazio},
    {"INCIDESOCIALCP"}, {"INCIDESOCIALFGTS"},
    {"INCIDESOCIALIRRF", TnValorFixo::Numero, 9},
    {"CODINCPISPASEP", TnValorFixo::Texto, 0, "00"}};

// The defaults a new pay item's empty fields get after the insert.
constexpr TnValorFixo kPadroesNovoEvento[] = {
    {"REFEREVENTO", TnValorFixo::Numero, 1}, {"TIPOEVENTO", TnValorFixo::Numero, 1},
    {"INSSMENSAL"}, {"INSS13"}, {"INSSFERIAS"}, {"INSSMENSALEMP"}, {"INSS13EMP"}, {"INSSFERIASEMP"},
    {"FGTSMENSAL"}, {"FGTS13"}, {"FGTSFERIAS"}, {"IRRFMENSAL"}, {"IRRF13"}, {"IRRFFERIAS"}, {"IRRFLUCRO"},
    {"PISMENSAL"}, {"PIS13"}, {"PISFERIAS"}, {"BASESALFAMILIA"},
    {"GRAVAREVENTO", TnValorFixo::Texto, 0, "1"}, {"ORDEMCALCULO"},
    {"VALORCALCULO", TnValorFixo::ZeroDecimal}, {"VALORMIN", TnValorFixo::ZeroDecimal},
    {"VALORMAX", TnValorFixo::ZeroDecimal},
    {"INCIDESOCIALCONTRSIND"}, {"INCIDESOCIALCP"}, {"INCIDESOCIALFGTS"}, {"INCIDESOCIALIRRF"},
    {"CODINCPISPASEP", TnValorFixo::Texto, 0, "00"}, {"TETOREMUN", TnValorFixo::Texto, 0, "0"},
    {"EVENTOFORMARBASES", TnValorFixo::Texto, 0, "0"}, {"GERARESOCIAL", TnValorFixo::Texto, 0, "1"},
    {"CALCULOPROF", TnValorFixo::Numero, 1}, {"BASEPENSAO", TnValorFixo::Texto, 0, "0"}};

// Not sent to eSocial: the rubric data each field is left with.
constexpr TnValorFixo kCamposNaoEnviados[] = {
    {"CODIGOEVENTOESOCIAL", TnValorFixo::Vazio}, {"INCIDESOCIALCP"}, {"INCIDESOCIALIRRF", TnValorFixo::Numero, 9},
    {"REMUNSEGDESEMPULT"}, {"INCIDESOCIALFGTS"}, {"CODINCPISPASEP", TnValorFixo::Texto, 0, "00"},
    {"CODIGOEVENTOESOCIALDOMESTMEI", TnValorFixo::Vazio}};

// The payroll switches whose change suggests the eSocial incidences again.
constexpr std::string_view kCamposSugestao[] = {
    "INSSMENSAL", "INSS13", "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP", "INSSFERIASEMP", "FGTSMENSAL",
    "FGTS13", "FGTSFERIAS", "IRRFMENSAL", "IRRF13", "IRRFFERIAS", "IRRFLUCRO", "PISMENSAL", "PIS13",
    "PISFERIAS", "BASESALFAMILIA", "ORIGEMDADODIRF", "FORMAINFORMEDIRF"};
// The incidences the suggestion sets, in this order.
constexpr const char* kCamposSugeridos[] = {"INCIDESOCIALCONTRSIND", "INCIDESOCIALCP", "INCIDESOCIALFGTS",
                                            "CODINCPISPASEP", "INCIDESOCIALIRRF"};

// A change of one of these can change the calculation order.
constexpr const char* kCamposDaOrdem[] = {
    "CODIGOESTRUT", "CODIGOPROCED", "INSSMENSAL", "INSS13", "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP",
    "INSSFERIASEMP", "FGTSMENSAL", "FGTS13", "FGTSFERIAS", "IRRFMENSAL", "IRRF13", "IRRFFERIAS", "IRRFLUCRO",
    "PISMENSAL", "PIS13", "PISFERIAS"};

// The eSocial data whose change stamps the conference date.
constexpr const char* kCamposConferencia[] = {"INCIDESOCIALCP", "INCIDESOCIALFGTS", "CODINCPISPASEP",
                                              "INCIDESOCIALIRRF", "TETOREMUN", "CODIGOEVENTOESOCIAL"};
// The eSocial data whose change the version records as an eSocial alteration.
constexpr const char* kCamposAlteracaoESocial[] = {"CODIGOEVENTOESOCIAL", "INCIDESOCIALCP", "INCIDESOCIALIRRF",
                                                   "TETOREMUN", "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND",
                                                   "TIPOALTERACAOESOCIAL", "CODINCPISPASEP"};
// The saved values a version takes: parameter alias and pay-item field.
constexpr std::pair<const char*, const char*> kParametrosVersao[] = {
    {"PDESCREVENTO", "DESCREVENTO"},
    {"PTIPOEVENTO", "TIPOEVENTO"},
    {"PCODIGOEVENTOESOCIAL", "CODIGOEVENTOESOCIAL"},
    {"PINCIDESOCIALCP", "INCIDESOCIALCP"},
    {"PINCIDESOCIALIRRF", "INCIDESOCIALIRRF"},
    {"PTETOREMUN", "TETOREMUN"},
    {"PINCIDESOCIALFGTS", "INCIDESOCIALFGTS"},
    {"PINCIDESOCIALCONTRSIND", "INCIDESOCIALCONTRSIND"},
    {"PTIPOALTERACAOESOCIAL", "TIPOALTERACAOESOCIAL"},
    {"PCODIGOEVENTOESOCIALDOMESTMEI", "CODIGOEVENTOESOCIALDOMESTMEI"},
    {"PDATAHORALCTO", "DATAHORALCTO"},
    {"PCODIGOUSUARIO", "CODIGOUSUARIO"},
    {"CODINCPISPASEP", "CODINCPISPASEP"}};
// The saved values of a new pay item's first version.
constexpr const char* kCamposPrimeiraVersao[] = {
    "DESCREVENTO",           "TIPOEVENTO",          "CODIGOEVENTOESOCIAL",          "INCIDESOCIALCP",
    "INCIDESOCIALIRRF",      "TETOREMUN",           "INCIDESOCIALFGTS",             "INCIDESOCIALCONTRSIND",
    "TIPOALTERACAOESOCIAL",  "CODIGOEVENTOESOCIALDOMESTMEI", "CODIGOUSUARIO", "DATAHORALCTO", "CODINCPISPASEP"};

// The structures only one pay item may have: on insert all of them, on edit
// the vacation-advance and 13th-advance ones.
constexpr std::string_view kEstruturasUnicasInclusao[] = {
    "01.01.16.01", "03.01.16.01", "01.01.16.03", "01.01.16.05", "01.01.16.06", "03.01.16.03", "03.01.51.02",
    "03.02.51.02", "03.07.01.01", "03.07.01.02", "03.07.01.03", "03.07.02.01", "03.07.02.02", "03.08.01",
    "03.08.02",    "03.08.03",    "03.08.04",    "03.08.05",    "97.07.01",    "97.07.02",    "98.01.07"};
// Shorter than the insert list: "98.01.07", for example, is tested when an item is inserted but
// not when an existing item is edited. The prefix families of EstruturaUnicaNaInclusao do not
// apply here either.
constexpr std::string_view kEstruturasUnicasAlteracao[] = {
    "03.02.51.02", "03.07.01.01", "03.07.01.02", "03.07.01.03", "03.07.02.01", "03.07.02.02",
    "03.08.01",    "03.08.02",    "03.08.03",    "03.08.04",    "03.08.05"};
// The ten vacation-advance structures the ordering's result looks at.
constexpr const char* kTextoEstruturasRepetidas =
    "SELECT E.CODIGOESTRUT, S.DESCRESTRUT FROM EVENTO E JOIN ESTRUTURA S ON S.CODIGOESTRUT = E.CODIGOESTRUT "
    "WHERE E.CODIGOESTRUT IN ('03.07.01.01', '03.07.01.02', '03.07.01.03', '03.07.02.01', '03.07.02.02', "
    "'03.08.01', '03.08.02', '03.08.03', '03.08.04', '03.08.05') "
    "GROUP BY E.CODIGOESTRUT, S.DESCRESTRUT HAVING COUNT(*) > 1 ORDER BY E.CODIGOESTRUT";

constexpr const char* kLinha = "\r\n";
constexpr const char* kClasseRelacionarSaida = "TnRuvDPRelacionarSaidaRecebimento";
// The only item code that may carry Homolognet code 1; ValidarGeral refuses the others and quotes
// this number in its message.
constexpr int kEventoHomolognetHoras = 5002;

// The details of a pay item, by class name: each shown when its registry is
// installed. A detail that also opens on its own from the menu is a separate
// instance here, by its suffix.
struct TnDetalheEvento {
  const char* classe;
  const char* camposDetalhe;
  const char* titulo;
  const char* sufixo = "";
};
// The details are added in this order. The two entries with CODIGOEVENTOREF link the master's
// CODIGOEVENTO to a differently named field of the detail, because those tables refer to the item
// through it.
constexpr TnDetalheEvento kDetalhesEvento[] = {
    {"TnRuvDMEventoHistorico", "CODIGOEVENTO", "Incidências"},
    {"TnRuvDMEventoSituacao", "CODIGOEVENTO", "Situação (Desconsiderar)"},
    {"TnRuvDMEventoTipoCalc", "CODIGOEVENTO", "Tipo de Cálculo (Considerar)"},
    {"TnRuvDMEventoTpContr", "CODIGOEVENTO", "Tipo de Contrato (Desconsiderar)"},
    {"TnRuvDMEventoSelecao", "CODIGOEVENTO", "Seleção(Considerar)"},
    {"TnRuvDMEventoSubst", "CODIGOEVENTOREF", "Evento Substituto"},
    {"TnRuvDMEventoTabelaContabil", "CODIGOEVENTO", "Tabela Contábil"},
    {"TnRuvDMEventoBase", "CODIGOEVENTOREF", "Base Evento"},
    {"TnRuvDMEventoFormula", "CODIGOEVENTO", "Fórmula", "EvDetFormula"}};

// Compares the whole text exactly, so "03.08" does not match an entry "03.08.01". Families of
// structures need a prefix test of their own.
bool Contem(const auto& lista, std::string_view valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// Compares values rather than edit marks: a field changed and then typed back to its old value
// counts as unchanged.
bool Mudou(const TnField& f) { return !(f.Valor() == f.OldValue()); }

// A saved value (the new one of a changed field, else the old) as the
// history's parameters take it: dates and moments as typed, empty for null.
std::string TextoSalvo(const TnDelta& delta, std::string_view campo) {
  // A field the delta does not carry gives an empty text, the same result as a null one, so the
  // caller cannot tell the two apart.
  const int i = delta.IndiceCampo(campo);
  if (i < 0) return {};
  // In a modification only altered fields are read from the new side; for the others the old value
  // is the one that stays in the row.
  const TnValor v = delta.UpdateKind() == TnUpdateKind::ukModify && !delta.Alterado(i) ? delta.OldValue(i)
                                                                                          : delta.NewValue(i);
  if (v.EhNulo()) return {};
  if (v.Tipo() == TnTipoCampo::TimeStamp) return v.ComoDataHora().ParaTextoBR();
  if (v.Tipo() == TnTipoCampo::Date) return v.ComoData().ParaTextoBR();
  return v.ComoString();
}

TnValor ValorSalvo(const TnDelta& delta, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  if (i < 0) return {};
  return delta.UpdateKind() == TnUpdateKind::ukModify && !delta.Alterado(i) ? delta.OldValue(i) : delta.NewValue(i);
}

// An insert has its code only on the new side. For a change or a deletion the old code is taken,
// the one the stored row had before this save; a null code gives 0.
int CodigoDoDelta(const TnDelta& delta) {
  const int i = delta.IndiceCampo("CODIGOEVENTO");
  const TnValor v = delta.UpdateKind() == TnUpdateKind::ukInsert ? delta.NewValue(i) : delta.OldValue(i);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// An empty text is not a number here, which is what sends an input made only of points to the
// search in DigitarEstrutura. The character test is plain ASCII and does not depend on the locale.
bool SoDigitos(std::string_view texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool EventoEditavel(int codigoEvento, int codigoProced, std::string_view codigoEstrut) {
  if (payroll::EhEventoSistema(codigoEvento)) return false;
  if (codigoProced == kProcedAntecipacaoFerias && codigoEstrut == kEstruturaAntecipacaoProced79) return false;
  return std::find(std::begin(kEstruturasAntecipacaoFerias), std::end(kEstruturasAntecipacaoFerias), codigoEstrut) ==
         std::end(kEstruturasAntecipacaoFerias);
}

// Joins the exact list with whole families by prefix: "97.02.05" is unique although not listed,
// while "97.03.01" may repeat. The prefix "96" has no point and covers that entire group.
bool EstruturaUnicaNaInclusao(std::string_view estrutura) {
  return Contem(kEstruturasUnicasInclusao, estrutura) || estrutura.starts_with("97.02") ||
         estrutura.starts_with("98.02") || estrutura.starts_with("98.03") || estrutura.starts_with("96");
}

bool EstruturaUnicaNaAlteracao(std::string_view estrutura) { return Contem(kEstruturasUnicasAlteracao, estrutura); }

std::optional<int> NaturezaDaEstrutura(std::string_view estrutura) {
  if (estrutura == "07.01.01" || estrutura == "07.01.02") return 9950;
  if (estrutura == "07.02.01" || estrutura == "07.02.02") return 9951;
  if (estrutura == "01.01.08.05" || estrutura == "01.01.09.05") return 1004;
  return std::nullopt;
}

// The catalogue serves every company: without one selected, the
// installation's layout decides.
bool EhIncidenciaCONTRSINDValidaLeiauteSimplificado() {
  // True means that the simplified layout applies. ConfigurarESocial therefore negates the result
  // to decide whether INCIDESOCIALCONTRSIND can be filled in.
  const int empresa = PegarEmpresaAtiva();
  return empresa > 0 ? TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa) : EhLeiauteSimplicadoOpcaoSistema();
}

// Builds the text from the list alone, without touching the database or the screen. An empty list
// gives just the completion message; two repeated structures add the warning and two "Estrutura:
// code - description" lines.
std::string MensagemOrdenarEventos(const std::vector<TnEstruturaRepetida>& repetidas) {
  std::string texto = kMsgOrdenarEventosConcluido;
  if (repetidas.empty()) return texto;
  texto += kLinha;
  texto += "Atenção! Foram identificados eventos de antecipação de férias com estruturas idênticas.";
  texto += kLinha;
  texto += "Para evitar inconsistências, mantenha apenas um evento com essa estrutura no cadastro:";
  texto += kLinha;
  for (const TnEstruturaRepetida& r : repetidas) texto += "Estrutura: " + r.codigo + " - " + r.descricao + kLinha;
  return texto;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEvento::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  BuscarProcedPersonalizado();
  // Refreshes the cursor data when the module opens; the suggestion and validation methods do it
  // again before they consult eventoIncid_, since the row may have changed by then.
  AtualizaCursorEvento();
  // The PIS/PASEP incidence is the one the PIS switches give (the entry's
  // value expression), whatever was typed.
  GetDefinicao("CODINCPISPASEP").SetForcarValor(true);
  // A detail whose class is not registered is skipped, so an installation without that registry
  // still opens the pay items, without the corresponding tab.
  for (const TnDetalheEvento& d : kDetalhesEvento)
    if (nFindClass(d.classe))
      AddInfoDetalhe({.classe = d.classe, .camposMestre = "CODIGOEVENTO", .camposDetalhe = d.camposDetalhe,
                      .nome = d.sufixo, .titulo = d.titulo});
  CriarToolButton(ActionsDataSet(), "OrdenarEventos", "Ordenar Eventos",
                  {.imageIndex = 63, .shortCut = "F6", .onExecute = [this](TnAction&) { OrdenarEventos(); }});
  // Under HttpExe the history button does not exist at all, which is one reason
  // AtualizarAcoesModulo has to accept an action that is not found.
  if (!HttpExe())
    CriarToolButton(ActionsDataSet(), "EventoHistorico", "Eventos históricos",
                    {.imageIndex = 351, .shortCut = "Ctrl+P",
                     .onExecute = [this](TnAction&) { MostrarEventoHistorico(); }});
}

// The inherited configuration comes first; only then does ordem_ load its state, which the later
// checks and the processing on close work from.
void TnRuvDMEvento::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ordem_.Carregar();
}

// A recomputation this user made due runs as the module closes (the form's
// close, the end of a command), whatever else the closing decided.
void TnRuvDMEvento::DataModuleDestroy() {
  // Has to precede the inherited teardown, because the recomputation is to run while the module is
  // still whole.
  ordem_.ProcessarAoFechar(NomeClasse());
  TnDMClientDataSet::DataModuleDestroy();
}

// The ordering while nothing is being typed; the history needs its registry
// and a saved row.
void TnRuvDMEvento::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  const TnClientDataSet& ds = nClientDataSet();
  // Ordering is allowed on an empty catalogue as long as the data set is open and browsing; the
  // history action below also needs a row, since its detail is tied to that row's CODIGOEVENTO.
  if (TnAction* ordenar = ActionsDataSet().FindAction(kActOrdenarEventos))
    ordenar->SetEnabled(ds.Active() && ds.State() == TnDataSetState::dsBrowse);
  if (TnAction* historico = ActionsDataSet().FindAction(kActEventoHistorico))
    historico->SetEnabled(nFindClass(kClasseEventoHistorico) && ds.Active() && !ds.IsEmpty() &&
                          ds.State() == TnDataSetState::dsBrowse);
}

void TnRuvDMEvento::MostrarEventoHistorico() {
  // The action is already disabled without the class, but the method tests again so that a call by
  // another route does nothing instead of asking for an unregistered detail.
  if (!nFindClass(kClasseEventoHistorico)) return;
  CriarDetalhe({kClasseEventoHistorico, "CODIGOEVENTO", "CODIGOEVENTO", Sufixo(), "Eventos históricos"});
}

// Only the names of the files are listed: nothing is read from them here.
void TnRuvDMEvento::BuscarProcedPersonalizado() {
  // The set sorts the names and drops duplicates: several files whose names agree up to the
  // underscore give a single choice.
  std::set<std::string> nomes;
  // The external variable of the context wins; the environment variable is consulted only when
  // that one is empty. With neither, the folder is not searched and the list falls back to its
  // fixed text.
  std::string pasta = TemContexto() ? Contexto().PegarValorExternalVar(kParamCaminhoProcessos) : std::string();
  if (const char* ambiente = std::getenv(kAmbienteCaminhoProcessos); pasta.empty() && ambiente) pasta = ambiente;
  // Passing an error code makes a missing folder count as "not a directory" and an unreadable one
  // give an empty walk, so opening the module does not fail for lack of the folder.
  std::error_code erro;
  if (!pasta.empty() && std::filesystem::is_directory(pasta, erro))
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta, erro)) {
      // Subfolders and other file types are skipped; the extension is compared without regard to
      // case, so ".NPD" is accepted too.
      if (!arquivo.is_regular_file(erro) || !IguaisSemCaixa(arquivo.path().extension().string(), ".npd")) continue;
      const std::string nome = arquivo.path().filename().string();
      // The name drops its first character and ends at the next underscore: "P123_x.npd" has the
      // underscore at 4 and gives "123", while "Pabc.npd" has none and gives "abc" once the
      // extension is cut. The search starts at 1 so that an underscore in first place does not end
      // the name.
      const std::size_t sublinhado = nome.find('_', 1);
      std::string parte = nome.substr(1, sublinhado == std::string::npos ? std::string::npos : sublinhado - 1);
      if (sublinhado == std::string::npos) parte = parte.substr(0, parte.size() - 4);  // without ".npd"
      // A name with nothing between its first character and the underscore or extension, such as
      // "P_x.npd" or "P.npd", would give a blank choice and is left out.
      if (!parte.empty()) nomes.insert(parte);
    }
  std::string lista;
  // The definition takes one "name=value" pair per line; here the shown name and the stored value
  // are the same text.
  for (const std::string& n : nomes) lista += n + "=" + n + "\n";
  GetDefinicao("PROCEDPERSONALIZADO").TrocarNomesValores(lista.empty() ? std::string(kSemProcessoPersonalizado) : lista);
}

// ---------------------------------------------------------------- new row

void TnRuvDMEvento::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  nClientDataSet().FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(1900, 1, 1));
}

void TnRuvDMEvento::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  // Only null fields are filled, so values that the inherited insert or the new-record event has
  // already set survive.
  for (const TnValorFixo& p : kPadroesNovoEvento)
    if (TnField& f = ds.FieldByName(p.campo); f.EhNulo()) f.DefinirValor(p.Valor());
  // Unlike the defaults above, this one overwrites whatever the field holds.
  ds.FieldByName("NOTEVENTO").DefinirValor(std::string("0"));
  // Without a signed-in user (the command line without --user) the row is
  // the system's; the save stamps the user when there is one.
  if (TnField& usuario = ds.FieldByName("CODIGOUSUARIO"); usuario.EhNulo())
    usuario.DefinirValor(std::int16_t{static_cast<std::int16_t>(TemContexto() ? Contexto().CodigoUsuario() : 0)});
  if (TnField& momento = ds.FieldByName("DATAHORALCTO"); momento.EhNulo()) momento.DefinirValor(TnDataHora::Agora());
  MarcarOrigem();
  // Comes last because the rules read the defaults just written. With GRAVAREVENTO or
  // EVENTOFORMARBASES still null, ConfigurarGravarEvento would return without deciding anything.
  ConfigurarEventoInteiro();
}

// ---------------------------------------------------------------- field configuration

bool TnRuvDMEvento::EmEdicao() const {
  // The rules also run while a row is merely being browsed. They ask this before writing a value,
  // so that moving through the catalogue changes which fields are enabled but not the data.
  const TnDataSetState estado = nClientDataSet().State();
  return estado == TnDataSetState::dsInsert || estado == TnDataSetState::dsEdit;
}

// A null field stands for the configuration of the whole row; for a single field the inherited
// work is enough, since changes of the governing fields reach the rules through
// nClientDataSetChange.
void TnRuvDMEvento::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo) ConfigurarEventoInteiro();
}

// Every rule runs on each configuration, so that a change of one field can
// never enable what another field's rule disabled.
void TnRuvDMEvento::ConfigurarEventoInteiro() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  // A row being inserted counts even when the data set has no other; a search without results does
  // not.
  const bool temLinha = ds.State() == TnDataSetState::dsInsert || !ds.IsEmpty();
  // Without a row the fields count as editable, so an empty result does not look like a locked
  // item.
  editavel_ = !temLinha || EventoEditavel(InteiroOuZero(ds.FieldByName("CODIGOEVENTO")),
                                          InteiroOuZero(ds.FieldByName("CODIGOPROCED")),
                                          ds.FieldByName("CODIGOESTRUT").ComoString());
  // Resets the enabled state before the rules narrow it, which is what lets a field return when
  // the rule that disabled it no longer applies. CODIGOEVENTO is left out, so its state is not
  // decided here, not even for a locked item.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!IguaisSemCaixa(ds.Fields(i).Nome(), "CODIGOEVENTO")) EdEnabledField(ds.Fields(i).Nome(), editavel_);
  // Without a row (a search that finds none) there is no value to follow.
  if (!editavel_ || !temLinha) return;
  // The order matters. ConfigurarGravarEvento enables or disables a whole list that includes
  // CODIGOEVENTOESOCIAL and FORMAINFORMEDIRF; if it ran after ConfigurarESocial or ConfigurarDirf,
  // a normal item would get back the fields those rules had just disabled.
  ConfigurarGravarEvento();
  ConfigurarESocial();
  ConfigurarDirf();
  ConfigurarProcedimento();
}

// The union-contribution incidence exists only on the layouts before the
// simplified one; a pay item not sent to eSocial carries no rubric data.
void TnRuvDMEvento::ConfigurarESocial() {
  const bool contribuicaoSindical = !EhIncidenciaCONTRSINDValidaLeiauteSimplificado();
  // Enabled and required move together: a required field that cannot be typed in would block the
  // save.
  EdEnabledField("INCIDESOCIALCONTRSIND", contribuicaoSindical);
  EdRequiredField("INCIDESOCIALCONTRSIND", contribuicaoSindical);
  TnClientDataSet& ds = nClientDataSet();
  // Only an explicit "0" takes the rubric data away. A null or "1" leaves the fields as the
  // earlier rule set them.
  if (Aparado(ds.FieldByName("GERARESOCIAL")) != "0") return;
  const bool limpar = EmEdicao();
  for (const TnValorFixo& n : kCamposNaoEnviados) {
    EdEnabledField(n.campo, false);
    if (!limpar) continue;
    TnField& f = ds.FieldByName(n.campo);
    const TnValor valor = n.Valor();
    // A null in the table means that the field is to be emptied. The other values are compared as
    // text, so the 16-bit number 9 equals a stored "9", and are written only on a difference,
    // which keeps untouched fields out of the list of changes.
    if (valor.EhNulo()) {
      if (!f.EhNulo()) f.Clear();
    } else if (f.EhNulo() || f.ComoString() != valor.ComoString()) {
      f.DefinirValor(valor);
    }
  }
}

// The incidences the switches suggest; a field the suggestion says nothing
// of keeps its value. An import keeps the incidences it brings.
void TnRuvDMEvento::SugerirIncidencias() {
  if (Importacao() || !EmEdicao()) return;
  TnClientDataSet& ds = nClientDataSet();
  AtualizaCursorEvento();
  for (const char* campo : kCamposSugeridos) {
    // An empty answer means no suggestion for this field. Otherwise the suggestion replaces even a
    // value the person typed, because the switch it depends on has just changed.
    const std::string sugestao = eventoIncid_.PegarSugestao(campo);
    if (sugestao.empty()) continue;
    TnField& f = ds.FieldByName(campo);
    if (f.EhNulo() || f.ComoString() != sugestao) f.DefinirTextoPadrao(sugestao);
  }
}

void TnRuvDMEvento::SugestarNaturezaRubrica() {
  // The enabled test ties this to the configuration: an item that is not sent to eSocial, or that
  // only forms bases, has the field disabled and must not receive a nature again.
  if (Importacao() || !EmEdicao() || !EstadoCampo("CODIGOEVENTOESOCIAL").enabled) return;
  TnField& natureza = nClientDataSet().FieldByName("CODIGOEVENTOESOCIAL");
  if (const auto sugerida = NaturezaDaEstrutura(Aparado(nClientDataSet().FieldByName("CODIGOESTRUT"))))
    if (natureza.EhNulo() || natureza.ComoInteger() != *sugerida)
      natureza.DefinirValor(static_cast<std::int16_t>(*sugerida));
}

// A pay item that is not stored, or only forms bases for others, carries no
// incidence of its own.
void TnRuvDMEvento::ConfigurarGravarEvento() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& gravar = ds.FieldByName("GRAVAREVENTO");
  const TnField& formarBases = ds.FieldByName("EVENTOFORMARBASES");
  // With either switch still undecided nothing is reset; the enabled state set by the caller's
  // loop stands.
  if (gravar.EhNulo() || formarBases.EhNulo()) return;
  // Both conditions are needed: "1" with "0" is a normal item, while "0" with "0" and "1" with "1"
  // both send the listed fields to their neutral values.
  const bool normal = gravar.ComoString() == "1" && formarBases.ComoString() != "1";
  // Locking follows the row even in browsing, but the neutral values are written only during an
  // insert or edit.
  const bool neutralizar = !normal && EmEdicao();
  for (const TnValorFixo& n : kCamposNeutros) {
    EdEnabledField(n.campo, normal);
    if (!neutralizar) continue;
    TnField& f = ds.FieldByName(n.campo);
    const TnValor neutro = n.Valor();
    // Writing only on a difference also lets repeated passes come to rest: LOCALINFORMEDIRF is
    // reset by this loop and is itself one of the fields whose change configures the row again,
    // and the second pass finds it already at 0.
    if (neutro.EhNulo()) {
      if (!f.EhNulo()) f.Clear();
    } else if (f.EhNulo() || f.ComoString() != neutro.ComoString()) {
      f.DefinirValor(neutro);
    }
  }
}

void TnRuvDMEvento::ConfigurarDirf() {
  const TnClientDataSet& ds = nClientDataSet();
  // With a normal item, place 0 disables both fields, place 5 enables only the form, and place 12
  // or 13 enables the form and makes the description both enabled and required.
  const int local = InteiroOuZero(ds.FieldByName("LOCALINFORMEDIRF"));
  const bool normal = ds.FieldByName("GRAVAREVENTO").ComoString() != "0" &&
                      ds.FieldByName("EVENTOFORMARBASES").ComoString() != "1";
  // For an item that is not normal the fields are not touched, because ConfigurarGravarEvento has
  // already disabled them and an enabling here would undo that. The requirement below is still
  // evaluated, so that it is lifted.
  if (normal) EdEnabledField("FORMAINFORMEDIRF", local != 0);
  const bool outroIsento = local == 12 || local == 13;
  if (normal) EdEnabledField("DESCRRENDISENTOOUT", outroIsento);
  EdRequiredField("DESCRRENDISENTOOUT", normal && outroIsento);
}

// Teachers' contracts only for the procedures that calculate them; a custom
// procedure only without a procedure of the catalogue.
void TnRuvDMEvento::ConfigurarProcedimento() {
  const int proced = InteiroOuZero(nClientDataSet().FieldByName("CODIGOPROCED"));
  EdEnabledField("CALCULOPROF", proced == 15 || proced == 16);
  EdEnabledField("PROCEDPERSONALIZADO", proced == 0);
}

// The locks depend on the row and on its state, so they are worked out again after a move, a post
// and a cancel. Without this, the fields would keep the state of the previous row or of the
// discarded values.
void TnRuvDMEvento::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // Place 0 makes ConfigurarDirf disable the form, so its value is zeroed here; otherwise an old
  // form would stay in a field the person can no longer reach.
  if (IguaisSemCaixa(campo.Nome(), "LOCALINFORMEDIRF") && InteiroOuZero(campo) == 0 && EmEdicao())
    if (TnField& forma = nClientDataSet().FieldByName("FORMAINFORMEDIRF"); forma.EhNulo() || forma.ComoInteger() != 0)
      forma.DefinirValor(std::int16_t{0});
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESTRUT")) SugestarNaturezaRubrica();
  // None of the fields the suggestion writes is itself in this list, so a suggestion does not set
  // off another one.
  for (std::string_view c : kCamposSugestao)
    if (IguaisSemCaixa(campo.Nome(), c)) SugerirIncidencias();
  // One pass covers the whole row, so the search ends at the first match. No field is in both this
  // list and the suggestion list.
  for (std::string_view g : kCamposGovernantes)
    if (IguaisSemCaixa(campo.Nome(), g)) return ConfigurarEventoInteiro();
}

// ---------------------------------------------------------------- structure

void TnRuvDMEvento::nClientDataSetDefIntExit(TnField& campo) {
  // Works on leaving the field rather than on each change, because the copy queries the database
  // and needs the finished code. The configuration follows since the structure is one of the
  // inputs of EventoEditavel.
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTRUT") || !EmEdicao()) return;
  CopiarClassificacaoDaEstrutura();
  ConfigurarEventoInteiro();
}

// The classification of the pay item of lowest code with the structure,
// else the neutral one; what is filled stays.
void TnRuvDMEvento::CopiarClassificacaoDaEstrutura() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& estrutura = ds.FieldByName("CODIGOESTRUT");
  std::unique_ptr<TnClientDataSet> modelo;
  // The query runs only for a filled structure, with the code bound as a parameter. Its ORDER BY
  // makes the first row, the one read below, the item of lowest code.
  if (!estrutura.EhNulo()) modelo = ExecutarSQL(kTextoEventosDaEstrutura, {{"CODIGOESTRUT", estrutura.Valor()}});
  const bool temModelo = modelo && !modelo->IsEmpty();
  for (const char* nome : kCamposClassificacao) {
    TnField& f = ds.FieldByName(nome);
    // Tested for each field separately, so a partly filled classification is completed rather than
    // replaced.
    if (!f.EhNulo()) continue;
    // Without a model the fields get 0, except CLASSIFRESCISAO and ORIGEMDADODIRF, which get 1.
    // With a model its values are copied as they are.
    if (temModelo)
      f.DefinirValor(modelo->FieldByName(nome).Valor());
    else
      f.DefinirValor(std::int16_t{static_cast<std::int16_t>(
          IguaisSemCaixa(nome, "CLASSIFRESCISAO") || IguaisSemCaixa(nome, "ORIGEMDADODIRF") ? 1 : 0)});
  }
  // There is a result to release only when the query ran, that is, when the structure was filled.
  if (modelo) DestruirSQL(modelo);
}

// True tells the caller that the text has been dealt with. The inherited handling has the first
// say, and fields other than the structure are left to the ordinary conversion.
bool TnRuvDMEvento::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTRUT")) return false;
  DigitarEstrutura(campo, texto);
  return true;
}

// A code (digits and points) takes the mask; any other text is a search.
void TnRuvDMEvento::DigitarEstrutura(TnField& campo, std::string_view texto) {
  const std::string aparado(ApararEspacos(texto));
  // The points are removed only for the tests; the text passed on for formatting keeps them, since
  // they separate the levels of the code.
  std::string semPontos = aparado;
  std::erase(semPontos, '.');
  // A comma is neither digit nor point, so "1,1,6" goes to the search, which then reads it as the
  // code "1.1.6". An empty text skips the search and is cleared further down.
  if (!aparado.empty() && !SoDigitos(semPontos)) {
    const std::string achada = ProcurarApelido(aparado);
    // Refuses the input instead of clearing the field, so a mistyped description does not silently
    // erase the structure already there.
    if (achada.empty()) throw EnField(campo.Nome(), kMsgNenhumaEstrutura);
    campo.DefinirValor(achada);
    return;
  }
  // Covers an empty text and one made only of zeros: "0.00" becomes "000", has no other digit, and
  // leaves the field null instead of storing a code of zeros.
  if (semPontos.find_first_not_of('0') == std::string::npos) return campo.Clear();
  campo.DefinirValor(FormatarClassificacao(aparado, kMascaraEstrutura));
}

// Through the structure list process: a code search when the filter, its
// commas read as points, holds a point (the code typed, formatted with the
// mask); else a search of the description.
std::string TnRuvDMEvento::ProcurarApelido(std::string_view filtro) {
  // Without the list process there is no search, and the caller reports the text as not found.
  if (!nFindClass(kClasseListaEstrutura)) return {};
  std::string texto(filtro);
  std::replace(texto.begin(), texto.end(), ',', '.');
  TnSubProcesso lista(kClasseListaEstrutura, "ListaEstrutura");
  // The parameters must be in place before Processar runs, and the result can be read only
  // afterwards. An empty result is how a search without a choice reaches the caller.
  lista->SetControlValues("pTipoSelecao", "2");
  if (texto.find('.') != std::string::npos) {
    lista->SetControlValues("pTipoFiltro", "2");
    lista->SetControlValues("pCodigoEstrut", FormatarClassificacao(texto, kMascaraEstrutura));
  } else {
    lista->SetControlValues("pTipoFiltro", "1");
    lista->SetControlValues("pApelidoEstrut", texto);
  }
  lista->Processar();
  return std::string(ApararEspacos(lista->Resultado("pEstrutResult").ComoString()));
}

// ---------------------------------------------------------------- saving

// The row's origin follows who wrote it last: a person, or an import. An
// import brings rows checked where they came from.
void TnRuvDMEvento::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The cursor is refreshed and the origin marked before the import test, so an imported row is
  // marked as such even though the checks below are skipped for it.
  AtualizaCursorEvento();
  MarcarOrigem();
  if (Importacao()) return;
  ValidarGeral();
  ValidarESocial();
  // Asked after the checks above, so that nobody answers for a row they refuse. An insert needs no
  // question: its first version is written from the saved values in
  // nDataSetProviderAfterUpdateRecord.
  if (nClientDataSet().State() == TnDataSetState::dsEdit && MudouCampoVigiadoS1010()) PerguntarVersao();
}

void TnRuvDMEvento::MarcarOrigem() {
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  // 3 marks an import and 2 a person. The value is written only when it differs, so a row that
  // already has the right origin gains no extra change.
  const std::int16_t nova = Importacao() ? 3 : 2;
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
}

void TnRuvDMEvento::ValidarGeral() {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  if (codigo < 1) throw EnField("CODIGOEVENTO", kMsgCodigoEventoMaiorZero);
  const std::string estrutura = Aparado(ds.FieldByName("CODIGOESTRUT"));
  const int local = InteiroOuZero(ds.FieldByName("LOCALINFORMEDIRF"));
  if (local == 9 && estrutura != "01.01.06.02")
    nMessageDlg(std::string("Evento cadastrado com Local DIRF/Informe '09 - Rend. Isento - Lucro/Dividendo apartir "
                            "1996 pago p/ PJ(L.real, presum., arbitrado)'") +
                    kLinha + "com Estrutura diferente da '01.01.06.02 - Distribuição de Lucros'",
                TnTipoDialogo::Aviso, {"Ok"});
  if (local == 10 && estrutura != "01.01.06.06")
    nMessageDlg(std::string("Evento cadastrado com Local DIRF/Informe '10 - Rend. Isento - Vlrs. pagos a "
                            "titular/sócio de ME/EPP, exceto ProLabore, aluguéis, serv. prest.'") +
                    kLinha + "com Estrutura diferente da '01.01.06.06 - Valores Pagos ao Titular ou Sócio de ME ou EPP'",
                TnTipoDialogo::Aviso, {"Ok"});
  if (!estrutura.empty()) {
    // Only an account of type 2 may carry a pay item. A code that is not in ESTRUTURA gives a null
    // type and is refused with the same message; an empty structure is not tested here.
    const TnValor tipoConta =
        PegarValorCampo("ESTRUTURA", "TIPOCONTA", "CODIGOESTRUT = :E", {{"E", estrutura}});
    if (tipoConta.EhNulo() || tipoConta.ComoInteger() != 2) throw std::runtime_error(kMsgEstruturaAnalitica);
  }
  // Equal limits pass, which the two zeros of a new item rely on.
  if (ds.FieldByName("VALORMIN").ComoDecimal() > ds.FieldByName("VALORMAX").ComoDecimal())
    throw std::runtime_error(kMsgValorMinimoMaximo);
  const int homolognet = InteiroOuZero(ds.FieldByName("CODIGOEVENTOHOMOLOGNET"));
  // Code 5 is refused for every item, and code 1 for every item but 5002.
  if (homolognet == 5) throw EnField("CODIGOEVENTOHOMOLOGNET", kMsgHomolognet5);
  if (homolognet == 1 && codigo != kEventoHomolognetHoras)
    throw EnField("CODIGOEVENTOHOMOLOGNET", std::string(kMsgHomolognet1) + std::to_string(kEventoHomolognetHoras) + ".");
  // The dialog returns the position of the button: 0 is "OK", and any other answer gives up the
  // save through Abort.
  if (InteiroOuZero(ds.FieldByName("CODIGOPROCED")) == 15 &&
      nMessageDlg(kMsgProced15Professores, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0)
    Abort();
  if (estrutura.starts_with("01.01.04") &&
      nMessageDlg(kMsgEstruturaProfessores, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0)
    Abort();
  // This structure allows only the termination calculation type. The test looks at the stored
  // details of the item, so one row of another type is enough to refuse the save.
  if (estrutura == kEstruturaSomenteRescisao &&
      PegarTemRegistro("EVENTOTIPOCALC", "CODIGOEVENTO", "CODIGOEVENTO = :E AND CODIGOTIPOCALC <> :T",
                       {{"E", codigo}, {"T", kTipoCalculoRescisao}}))
    throw std::runtime_error(kMsgSomenteTipoCalculoRescisao);
}

void TnRuvDMEvento::ValidarESocial() {
  const TnClientDataSet& ds = nClientDataSet();
  const int natureza = InteiroOuZero(ds.FieldByName("CODIGOEVENTOESOCIAL"));
  // The nature, like the IRRF incidence below, is checked against today's date, not against the
  // start of validity of the item.
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Natureza, natureza, TnData::Hoje(), false,
                          TnRuvTipoValidaRubrica::Nenhuma)
      .ExecutarValidacaoVigenciaESocial("");
  AtualizaCursorEvento();
  // The object is kept in a variable because, after a failed check, it also supplies the message
  // for the field.
  payroll::TnRuvUtilIncidenciaIRRF irrf(0);
  if (!irrf.ValidarPorCodigoIncidencia(InteiroOuZero(ds.FieldByName("INCIDESOCIALIRRF")), TnData::Hoje()))
    throw EnField("INCIDESOCIALIRRF", irrf.Mensagem());
  // This question comes before the two CP checks, so answering "Sim" to the divergences does not
  // yet mean that the row is accepted.
  PerguntarDivergencias();
  const int cp = InteiroOuZero(ds.FieldByName("INCIDESOCIALCP"));
  if (!payroll::EhIncidenciaCPValidaLeiauteSimplificado(cp)) throw EnField("INCIDESOCIALCP", kMsgIncidenciaCPDescontinuada);
  payroll::ChecarIncidenciaCP15e16(cp, natureza);
}

// Each divergent field with the suggestion; "Não" leaves the save for the
// person to correct the first of them.
void TnRuvDMEvento::PerguntarDivergencias() {
  // The divergent fields arrive as one text; an empty one means that the row agrees with the
  // suggestions and no question is asked.
  const std::string lista = eventoIncid_.GetListaCamposDivergentes();
  if (lista.empty()) return;
  std::string texto = std::string(kMsgIncidenciaDivergente) + kLinha + "Campos divergentes: " + kLinha;
  std::string primeiro;
  for (const char* campo : kCamposIncidencia) {
    // The loop goes through the fixed list and looks each name up in the text, so both the message
    // and the choice of the first field follow the order of kCamposIncidencia.
    if (lista.find(campo) == std::string::npos) continue;
    if (primeiro.empty()) primeiro = campo;
    texto += nClientDataSet().FieldByName(campo).Rotulo() + " = " + eventoIncid_.PegarSugestao(campo) + ", " + kLinha;
  }
  texto += std::string(kLinha) + "Deseja Continuar?";
  // Position 0 is "Sim": the save goes on with the values as typed, and the suggestions shown are
  // not applied.
  if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) return;
  // The focus has to move before Abort, which leaves the method by an exception.
  if (!primeiro.empty()) EntrarCampo(primeiro);
  Abort();
}

bool TnRuvDMEvento::MudouCampoDaOrdem() const {
  // The same field list is used again on the delta in nDataSetProviderBeforeUpdateRecord. This
  // test decides whether the order must be free, that one whether it is marked, so the two should
  // keep sharing the list.
  const TnClientDataSet& ds = nClientDataSet();
  return std::any_of(std::begin(kCamposDaOrdem), std::end(kCamposDaOrdem),
                     [&](const char* c) { return Mudou(ds.FieldByName(c)); });
}

void TnRuvDMEvento::ChecarEstruturaUnica(bool inclusao) {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string estrutura = Aparado(ds.FieldByName("CODIGOESTRUT"));
  // An item without a structure is not compared with others; the remaining ones are tested against
  // the list that fits the operation.
  if (estrutura.empty() || !(inclusao ? EstruturaUnicaNaInclusao(estrutura) : EstruturaUnicaNaAlteracao(estrutura)))
    return;
  // The item's own code is excluded, so saving an existing item again does not clash with itself.
  if (PegarTemRegistro("EVENTO", "CODIGOEVENTO", "CODIGOESTRUT = :E AND CODIGOEVENTO <> :C",
                       {{"E", estrutura}, {"C", InteiroOuZero(ds.FieldByName("CODIGOEVENTO"))}}))
    throw std::runtime_error(kMsgEstruturaUnica);
}

void TnRuvDMEvento::CarimbarConferencia() {
  // In an insert there is no earlier value to compare, so a filled field counts as a change. The
  // defaults of a new item already fill several of these fields, which is enough to set the date.
  TnClientDataSet& ds = nClientDataSet();
  const bool inclusao = ds.State() == TnDataSetState::dsInsert;
  const bool mudou = std::any_of(std::begin(kCamposConferencia), std::end(kCamposConferencia), [&](const char* c) {
    const TnField& f = ds.FieldByName(c);
    return inclusao ? !f.EhNulo() : Mudou(f);
  });
  if (mudou) ds.FieldByName("DATACONFER").DefinirValor(TnData::Hoje());
}

void TnRuvDMEvento::PerguntarTabelaContabil() {
  const int codigo = InteiroOuZero(nClientDataSet().FieldByName("CODIGOEVENTO"));
  // No question when the item already has accounting rows, or when no company is set to do
  // accounting. The second query therefore runs only for items without rows.
  if (PegarTemRegistro("EVENTOTABELACONTABIL", "CODIGOEVENTO", "CODIGOEVENTO = :E", {{"E", codigo}}) ||
      !PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", "CONTABILIZA = '1'"))
    return;
  if (nMessageDlg(kMsgTabelaContabil, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

void TnRuvDMEvento::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  // Taken once at the start, because the choice of list, the order check and the insert-only
  // questions below all depend on it.
  const bool inclusao = ds.State() == TnDataSetState::dsInsert;
  // Another user reshaping the catalogue: this module's unsaved changes go.
  if (inclusao || MudouCampoDaOrdem()) {
    try {
      ordem_.ChecarLivre();
    } catch (const payroll::EnOrdemEventosOcupada&) {
      // Cancel drops the row being typed and CancelUpdates the changes posted earlier but not yet
      // saved; the exception is then passed on so that the person learns why.
      ds.Cancel();
      ds.CancelUpdates();
      throw;
    }
  }
  ChecarEstruturaUnica(inclusao);
  CarimbarConferencia();
  const int codigo = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  // Procedure 33 is refused for an item that already serves as a base of another one, which
  // EVENTOBASE records in CODIGOEVENTOUTIL.
  if (InteiroOuZero(ds.FieldByName("CODIGOPROCED")) == 33 &&
      PegarTemRegistro("EVENTOBASE", "CODIGOEVENTOUTIL", "CODIGOEVENTOUTIL = :E", {{"E", codigo}}))
    throw std::runtime_error(kMsgInNaturaNaBase);
  // System codes are reserved, and the message names the first of them. Only inserts are tested,
  // since existing system items may be in the table.
  if (inclusao && payroll::EhEventoSistema(codigo)) {
    char texto[128];
    std::snprintf(texto, sizeof texto, kMsgEventosInternos, payroll::kPrimeiroEventoSistema);
    throw std::runtime_error(texto);
  }
  // An import runs without this question, as it does without the checks of ValidarDado.
  if (inclusao && !Importacao()) PerguntarTabelaContabil();
  // The same places as in ConfigurarDirf: a description typed under place 12 or 13 would otherwise
  // stay stored after a move to another place, where the field is disabled.
  const int local = InteiroOuZero(ds.FieldByName("LOCALINFORMEDIRF"));
  if (local != 12 && local != 13 && !ds.FieldByName("DESCRRENDISENTOOUT").EhNulo()) EdClearField("DESCRRENDISENTOOUT");
}

void TnRuvDMEvento::nClientDataSetBeforeDelete() {
  // Refusing here stops the deletion before the row leaves the data set. Only the system codes are
  // protected by this test.
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (payroll::EhEventoSistema(InteiroOuZero(nClientDataSet().FieldByName("CODIGOEVENTO"))))
    throw std::runtime_error(kMsgExcluirEventoInterno);
}

// The mark of a pending recomputation is taken with the row, in the save's
// transaction: a refused or failed save leaves it as it was.
void TnRuvDMEvento::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // This check sees the delta before the order is marked, so a change it refuses does not leave a
  // mark behind.
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "EVENTO", kind);
  // An insert changes the order by itself, a modification only through one of the listed fields,
  // and a deletion does not mark it.
  bool daOrdem = kind == TnUpdateKind::ukInsert;
  if (kind == TnUpdateKind::ukModify)
    for (const char* c : kCamposDaOrdem)
      if (const int i = delta.IndiceCampo(c); i >= 0 && delta.Alterado(i)) daOrdem = true;
  if (daOrdem) ordem_.Marcar();
}

void TnRuvDMEvento::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Runs for each kind of change, before the history of this item is written or removed.
  GravarVersaoEvento();
  const int codigo = CodigoDoDelta(delta);
  switch (kind) {
    // The map carries typed values, nulls included, whereas the versions of later changes take
    // texts through TextoSalvo.
    case TnUpdateKind::ukInsert: {
      std::map<std::string, TnValor> valores;
      for (const char* c : kCamposPrimeiraVersao) valores[c] = ValorSalvo(delta, c);
      GravarPrimeiroHistoricoEvento(codigo, valores);
      break;
    }
    // Writes a version only when PerguntarVersao left an answer for this code; other modifications
    // leave the history untouched.
    case TnUpdateKind::ukModify: GravarVersaoDoEvento(delta); break;
    case TnUpdateKind::ukDelete: ExcluirHistoricoEvento(codigo); break;
  }
}

void TnRuvDMEvento::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  // Answers not used by this save are discarded, so that they cannot attach themselves to a later
  // change of the same item.
  versoes_.clear();
  // The shared cursor holds data read before the save; releasing it makes the next use read the
  // saved items.
  TnSingletonCursorEvento::Liberar();
  AtualizarDM(kClasseRelacionarSaida);
}

// ---------------------------------------------------------------- the version of a change

// Whether a field the eSocial rubric table reports from the pay item's
// versions changed.
bool TnRuvDMEvento::MudouCampoVigiadoS1010() const {
  // Without the history registry, or without S-1010 in the catalogue, no change is watched and an
  // edit is saved without the version question.
  if (!nFindClass(kClasseEventoHistorico)) return false;
  const TnEventoCatalogo* s1010 = PegarEventoCatalogo("S-1010");
  if (!s1010) return false;
  const TnClientDataSet& ds = nClientDataSet();
  for (const TnCampoVerificado& c : s1010->GetCamposVerificaAlteracao()) {
    // The catalogue's list may cover other tables; only the history's fields matter here, and the
    // key is left out because it identifies the item rather than describing it.
    if (!IguaisSemCaixa(c.tabela, "EVENTOHISTORICO") || IguaisSemCaixa(c.campo, "CODIGOEVENTO")) continue;
    // The history may have fields the pay item does not, so a name that is not found is skipped.
    if (const TnField* f = ds.FindField(c.campo); f && Mudou(*f)) return true;
  }
  return false;
}

// The motive and the validity start are asked before anything is written,
// so that declining leaves both the pay item and its history as they were.
void TnRuvDMEvento::PerguntarVersao() {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  const int motivo = nMessageDlg(std::string(kPerguntaMotivoAlteracao) + " - Evento " + std::to_string(codigo) +
                                     " - " + Aparado(ds.FieldByName("DESCREVENTO")),
                                 TnTipoDialogo::Confirmacao,
                                 {kLegendaRevisaoIncidencias, kLegendaAlteracaoLegal, kLegendaDigitadaCancelar});
  // Position 0 is the revision of incidences and 1 the legal change; the cancel button or a closed
  // dialog ends the save with an exception, before versoes_ is touched.
  if (motivo != 0 && motivo != 1) throw std::runtime_error(kMsgMotivoAlteracao);
  std::map<std::string, std::string> p{{"CODIGOEVENTO", std::to_string(codigo)},
                                       {"PEVENTOMOTIVOALTERACAO", motivo == 0 ? "2" : "3"}};
  if (motivo == 0) {
    // A revision corrects the version of the date chosen (the first one
    // when the item has no later version).
    if (UltimaDataInicialPosterior1900(codigo)) {
      std::vector<std::string> datas;
      for (const TnData& d : DatasHistoricoEvento(codigo)) datas.push_back(d.ParaTextoBR());
      // The answer is a position in the list just built, so it indexes the same vector; a negative
      // one means that no date was chosen and the save is given up.
      const int escolhida = nEscolherDaLista(kPerguntaDataHistorico, datas);
      if (escolhida < 0) throw std::runtime_error(kMsgMotivoAlteracao);
      p["DATAHISTORICO"] = datas[static_cast<std::size_t>(escolhida)];
    }
  } else {
    const auto texto = nPerguntarTexto(kPerguntaCompetenciaVigencia);
    if (!texto) throw std::runtime_error(kMsgMotivoAlteracao);
    const std::string digitado(ApararEspacos(*texto));
    // One slash is read as month and year, anything else as a full date. Either way the start of
    // the month is kept: a day 15 typed in full becomes day 01 of that month.
    const auto competencia = std::count(digitado.begin(), digitado.end(), '/') == 1 ? TnData::LerMesAno(digitado)
                                                                                   : TnData::LerBR(digitado);
    if (!competencia || competencia->EhZero())
      throw std::runtime_error(std::string(kMsgCompetenciaVigenciaInvalida) + digitado + ".");
    p["PDATAINICIALVIGENCIA"] = competencia->InicioDoMes().ParaTextoBR();
  }
  // Stored only once complete. Saving the same item again after a refused attempt replaces the
  // earlier answer.
  versoes_[codigo] = std::move(p);
}

// The version answered for the row, with the values the row was saved with.
void TnRuvDMEvento::GravarVersaoDoEvento(TnDelta& delta) {
  const auto it = versoes_.find(CodigoDoDelta(delta));
  // No answer means that no watched field changed, or that the row came from an import, and then
  // no version is written.
  if (it == versoes_.end()) return;
  TnParamsVersaoEvento p = it->second;
  // Added to the copy of the answers after the row has been written, so the version holds the
  // values as saved rather than as they stood when the question was asked.
  for (const auto& [alias, campo] : kParametrosVersao) p[alias] = TextoSalvo(delta, campo);
  // Needs only one altered field of the list. Changing just the description, for example, sends
  // "0" although the version itself is still written.
  bool alteracaoESocial = false;
  for (const char* c : kCamposAlteracaoESocial)
    if (const int i = delta.IndiceCampo(c); i >= 0 && delta.Alterado(i)) alteracaoESocial = true;
  p["PALTERACAOESOCIAL"] = alteracaoESocial ? "1" : "0";
  GravarEdicaoEventoHistorico(p);
  // The answer is spent once its version is written, so that one answer gives one version.
  versoes_.erase(it);
}

// ---------------------------------------------------------------- ordering

void TnRuvDMEvento::OrdenarEventos() {
  // The ordering is completed first; the query for repeated structures only adds a warning to the
  // message and does not stop or undo it.
  ordem_.OrdenarAgora();
  std::vector<TnEstruturaRepetida> repetidas;
  auto ds = ExecutarSQL(kTextoEstruturasRepetidas);
  for (ds->First(); !ds->Eof(); ds->Next())
    repetidas.push_back({Aparado(ds->FieldByName("CODIGOESTRUT")), Aparado(ds->FieldByName("DESCRESTRUT"))});
  // The result is released before the message opens, so nothing is held while the person reads it.
  DestruirSQL(ds);
  nShowMessage(MensagemOrdenarEventos(repetidas));
}

}  // namespace corvane

namespace nRuvDMEvento_U {
namespace {
constexpr const char* kFuncaoHabilitaContrSind = "HABILITAINCIDESOCIALCONTRSIND";

// Makes the layout test available to field expressions. It uses neither the arguments nor the
// current row, since the answer depends only on the active company or the installation.
fw::TnValor HabilitaIncidESocialContrSind(const fw::TnArgumentosExpressao&, fw::ITnLinhaExpressao&) {
  return fw::TnValor(corvane::EhIncidenciaCONTRSINDValidaLeiauteSimplificado());
}

void AoIniciar() { fw::FieldExpressionFunctions().RegisterFunction(kFuncaoHabilitaContrSind, HabilitaIncidESocialContrSind); }
// Must mirror the registration by the same name; otherwise the table of expression functions would
// keep a pointer into a unit that has been shut down.
void AoFinalizar() { fw::FieldExpressionFunctions().UnregisterFunction(kFuncaoHabilitaContrSind); }

// Defining this constant ties the start and end routines to the two classes, the registry and its
// query counterpart, each with its own facts.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMEvento>(corvane::kFatosEvento),
                                   fw::Classe<corvane::TnRuvDCEvento>(corvane::kFatosConsultaEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEvento_U
