/*
 * Proposes the competence and dates of a new calculation period for the web client, reports its
 * closing status, and declares the field rules and layout the client uses. Requests by name and
 * expression functions both end in ProporPeriodoCalculo, which fills a temporary row, lets the
 * module's own handlers act on it, reads the dates and cancels it. When the caller's row is being
 * edited, this happens on a separate instance of the module. A per-thread counter keeps the
 * temporary row from asking for another proposal. The registration functions must run before the
 * client can reach the methods or the expressions can call their functions.
 */
#include "nPeriodoCalculoWeb_U.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using json = nlohmann::json;

namespace {

// The instance a proposal runs on when the caller's own is typing a row.
constexpr const char* kSufixoProposta = "PropostaWeb";

// Set while a proposal runs in this thread: the expressions of the row it
// appends (installed in the web executable) would ask for the proposal
// again; they then answer the row's own value.
thread_local int gPropondo = 0;

// Counts up for the life of a proposal and down again on any exit, exceptions included. Copying is
// barred because a second destructor would lower the counter twice.
struct TnPropondo {
  TnPropondo() { ++gPropondo; }
  ~TnPropondo() { --gPropondo; }
  TnPropondo(const TnPropondo&) = delete;
  TnPropondo& operator=(const TnPropondo&) = delete;
};

// A null field reads as the zero date, which the rest of this code treats as "left empty".
TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

json DataJSON(TnData d) { return d.EhZero() ? json(nullptr) : json(d.ParaTextoISO()); }

// Runs f on a module of the class made for the proposal (freed after).
template <class F>
auto NaInstanciaDeProposta(TnContextoHost& contexto, F&& f) {
  // The result is returned by value, so it outlives the module it was computed on. Callers must
  // not return references into that module.
  TnInstanciasDM& instancias = InstanciasDM(contexto);
  TnDM& dm = instancias.PrepararDM(kClassePeriodoCalculo, kSufixoProposta);
  // Frees the instance on every way out, also when the cast or f throws.
  struct TnLiberar {
    TnInstanciasDM& instancias;
    TnDM* dm;
    ~TnLiberar() { instancias.DestruirDM(dm); }
  } liberar{instancias, &dm};
  return f(dynamic_cast<TnRuvDMPeriodoCalculo&>(dm));
}

// The published functions read the company from the request: it must be
// one the person may choose in the selection (or, with a selection that
// offers no list, one that exists).
void ChecarEmpresaPermitida(TnDM& dm, int empresa) {
  // Starts as refused, so a company of zero or less, which is also what a missing number may turn
  // into, never reaches the lookup. The request handlers call this before doing any other work
  // with the company.
  bool permitida = false;
  if (empresa > 0) {
    TnDMSelecao* selecao = dm.TemContexto() ? SelecaoAtivaSeExiste(dm.Contexto()) : nullptr;
    const std::vector<TnOpcaoSelecao> opcoes = selecao ? selecao->EmpresasParaEscolha() : std::vector<TnOpcaoSelecao>{};
    // A list that offers something decides alone: a company that exists but is not in it is
    // refused.
    if (!opcoes.empty()) {
      permitida =
          std::any_of(opcoes.begin(), opcoes.end(), [&](const TnOpcaoSelecao& o) { return o.codigo == empresa; });
    } else {
      permitida =
          !PegarValorCampo(dm.Contexto().Conexao(), "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", {{"E", empresa}})
               .EhNulo();
    }
  }
  if (!permitida) throw std::runtime_error(MensagemEmpresaNaoPermitida(empresa));
}

// The cast is to a reference, so a module of another class raises std::bad_cast instead of giving
// a null pointer.
TnRuvDMPeriodoCalculo& Periodo(TnDM& dm) { return dynamic_cast<TnRuvDMPeriodoCalculo&>(dm); }

std::string MetodoOnExitCompetencia(TnDM& dm, std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  // Each argument is looked up under several accepted names: the published one, the one without
  // the underscore, and the column name.
  const int empresa = a.Inteiro({kArgCodigoEmpresa, "ACodigoEmpresa", "CODIGOEMPRESA"});
  ChecarEmpresaPermitida(dm, empresa);
  return CloudOnExitCompetencia(Periodo(dm), empresa,
                                a.Inteiro({kArgPeriodoCalculo, "APeriodoCalculo", "CODIGOPERCALCULO"}),
                                a.Inteiro({kArgTipoCalculo, "ATipoCalculo", "CODIGOTIPOCALC"}));
}

std::string MetodoStatus(TnDM& dm, std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  const int empresa = a.Inteiro({kArgCodigoEmpresa, "ACodigoEmpresa", "CODIGOEMPRESA"});
  ChecarEmpresaPermitida(dm, empresa);
  const TnStatusFechamentoCloud s = ConfigurarLabelStatusCloud(
      Periodo(dm), empresa, a.Inteiro({kArgCodigoTipoCalculo, "ACodigoTipoCalculo", "CODIGOTIPOCALC"}),
      a.Data({kArgCompetencia, "ACompetencia", "COMPET"}));
  // The pairs in braces form a JSON object, and nlohmann sorts its keys, so "Recibo" comes out
  // before "Result" whatever the order written here.
  return json{{"Result", s.fechado}, {"Recibo", s.recibo}}.dump();
}

std::string MetodoStatusDCTFWeb(TnDM& dm, std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  const int empresa = a.Inteiro({kArgCodigoEmpresa, "ACodigoEmpresa", "CODIGOEMPRESA"});
  ChecarEmpresaPermitida(dm, empresa);
  const TnStatusDCTFWebCloud s = ConfigurarLabelStatusDCTFWebCloud(
      Periodo(dm), empresa, a.Inteiro({kArgCodigoTipoCalculo, "ACodigoTipoCalculo", "CODIGOTIPOCALC"}),
      a.Data({kArgCompetencia, "ACompetencia", "COMPET"}));
  return json{{"Result", s.transmitida}, {"ProcessouDCTFWeb", s.processouDCTFWeb}}.dump();
}

// ---- The expression functions: the proposal for the row's values, or the
// row's own value of the field when none can be made (no host, a proposal
// already running, a failure of the type's proposal, which the desktop
// handler of the web row shows as it runs).
enum class TnDataProposta { Compet, DataInicial, DataFinal, DataPgto };

// Runs a whole proposal for each call and hands back just the date asked for by qual. The campo
// argument names the row field used as the fallback, so it should be the field that belongs to
// that date.
TnValor ValorDaProposta(ITnLinhaExpressao& linha, const char* campo, const TnEntradaPropostaPeriodo& entrada,
                        TnDataProposta qual) {
  TnContextoHost* contexto = linha.ContextoHost();
  // A type of 0 means none was chosen yet. The counter check answers expressions raised by the
  // proposal's own row, which would otherwise start proposals without end.
  if (gPropondo > 0 || !contexto || entrada.tipo == 0) return linha.ValorCampo(campo);
  TnPropostaPeriodo p;
  try {
    // The row asking for the value is itself being typed, and ProporPeriodoCalculo refuses a
    // module in edit, so a separate instance does the work.
    p = NaInstanciaDeProposta(*contexto, [&](TnRuvDMPeriodoCalculo& dm) { return ProporPeriodoCalculo(dm, entrada); });
  } catch (const std::exception&) {
    return linha.ValorCampo(campo);
  }
  TnData d;
  switch (qual) {
    case TnDataProposta::Compet:
      d = p.compet;
      break;
    case TnDataProposta::DataInicial:
      d = p.dataInicialFolha;
      break;
    case TnDataProposta::DataFinal:
      d = p.dataFinalFolha;
      break;
    case TnDataProposta::DataPgto:
      d = p.dataPgto;
      break;
  }
  // A proposal that succeeds but leaves the date empty gives a null value, not the row's current
  // one; only the early exits above return that.
  return d.EhZero() ? TnValor() : TnValor(d);
}

// An argument without a value becomes 0, which the proposal reads as "not given" for the type, the
// period and the complemented period.
int Int(const TnArgumentosExpressao& a, std::size_t i) {
  return ArgTemValor(a, i) ? static_cast<int>(ArgInteiro(a, i)) : 0;
}
TnData Dt(const TnArgumentosExpressao& a, std::size_t i) { return ArgTemValor(a, i) ? ArgData(a, i) : TnData(); }

// (CODIGOEMPRESA, CODIGOTIPOCALC, CODIGOPERCALCCOMPL, CODIGOPERCALCULO)
TnValor PegarCompetencia(const TnArgumentosExpressao& a, ITnLinhaExpressao& linha) {
  // The competence is left out on purpose: it is the value being asked for, and passing one would
  // override what the type's handler proposes.
  return ValorDaProposta(
      linha, "COMPET",
      {.empresa = Int(a, 0), .periodo = Int(a, 3), .tipo = Int(a, 1), .compet = {}, .periodoComplementado = Int(a, 2)},
      TnDataProposta::Compet);
}
// (CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, CODIGOPERCALCCOMPL)
TnEntradaPropostaPeriodo EntradaDatasFolha(const TnArgumentosExpressao& a, ITnLinhaExpressao& linha) {
  // The period code is not among the arguments, so it is read from the row. If the row cannot
  // supply it, the value stays null and turns into 0, and the proposal goes on without a period.
  TnValor periodo;
  try {
    periodo = linha.ValorCampo("CODIGOPERCALCULO");
  } catch (const std::exception&) {
  }
  return {.empresa = Int(a, 0),
          .periodo = periodo.EhNulo() ? 0 : periodo.ComoInteger(),
          .tipo = Int(a, 1),
          .compet = Dt(a, 2),
          .periodoComplementado = Int(a, 3)};
}
TnValor PegarDataInicialFolha(const TnArgumentosExpressao& a, ITnLinhaExpressao& linha) {
  return ValorDaProposta(linha, "DATAINICIALFOLHA", EntradaDatasFolha(a, linha), TnDataProposta::DataInicial);
}
TnValor PegarDataFinalFolha(const TnArgumentosExpressao& a, ITnLinhaExpressao& linha) {
  return ValorDaProposta(linha, "DATAFINALFOLHA", EntradaDatasFolha(a, linha), TnDataProposta::DataFinal);
}
// (CODIGOEMPRESA, CODIGOTIPOCALC, COMPET): both payment dates are the same.
TnValor PegarDataPagamento(const TnArgumentosExpressao& a, ITnLinhaExpressao& linha) {
  TnEntradaPropostaPeriodo e = EntradaDatasFolha(a, linha);
  // The payment date is proposed without a complemented period, whatever the argument list held.
  e.periodoComplementado = 0;
  return ValorDaProposta(linha, "DATAPGTO", e, TnDataProposta::DataPgto);
}

// Puts the insertion condition between two halves of an expression; the halves must open and close
// their own brackets.
std::string JuntarInsercao(std::string_view antes, const std::string& i, std::string_view depois) {
  return std::string(antes) + i + std::string(depois);
}

}  // namespace

std::string MensagemEmpresaNaoPermitida(int empresa) {
  std::string texto = kFmtEmpresaNaoPermitida;
  // The format has to contain this marker, since replace throws std::out_of_range when find
  // returns npos. For company 42 the text begins "Empresa 42".
  const std::string marca = "%0:d";
  texto.replace(texto.find(marca), marca.size(), std::to_string(empresa));
  return texto;
}

// ---------------------------------------------------------------- the proposal

TnPropostaPeriodo ProporPeriodoCalculo(TnRuvDMPeriodoCalculo& dm, const TnEntradaPropostaPeriodo& entrada) {
  TnClientDataSet& ds = dm.nClientDataSet();
  // The row appended below is thrown away, so it must not be mixed with one a person is typing.
  // Callers that may be in edit go through NaInstanciaDeProposta.
  if (ds.EmEdicao()) throw std::logic_error("ProporPeriodoCalculo: o módulo está editando um registro");
  // Raised before Append, because the new row can already evaluate the web expressions, and held
  // until after Cancel.
  TnPropondo propondo;
  ds.Append();
  TnPropostaPeriodo p;
  try {
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(entrada.empresa);
    if (entrada.periodo > 0) ds.FieldByName("CODIGOPERCALCULO").DefinirValor(entrada.periodo);
    ds.FieldByName("CODIGOTIPOCALC").DefinirValor(entrada.tipo);
    // Company, period and type are set first so that the handler finds all three in the row when
    // it proposes.
    dm.SairCampo("CODIGOTIPOCALC");
    TnField& compet = ds.FieldByName("COMPET");
    // Comes after the handler, so the given competence wins over the proposed one. When both are
    // equal nothing is touched and the handler's payment dates stand.
    if (!entrada.compet.EhZero() && DataDoCampo(compet) != entrada.compet) {
      compet.DefinirValor(entrada.compet);
      if (entrada.tipo == kTipoCalcMensal) {
        // The payment dates in the row belong to the competence just replaced. They are emptied
        // before being calculated again, so no old date is carried into the new month.
        ds.FieldByName("DATAPGTO").Clear();
        ds.FieldByName("DATAPGTODIRET").Clear();
        dm.Proposta().CalcularDataPagamento();
      }
    }
    // Set once the type and competence are in place; its own leave handler may then adjust the row
    // before the dates are read.
    if (entrada.periodoComplementado > 0) {
      ds.FieldByName("CODIGOPERCALCCOMPL").DefinirValor(entrada.periodoComplementado);
      dm.SairCampo("CODIGOPERCALCCOMPL");
    }
    // The dates are copied out here because Cancel discards the row they live in.
    p.compet = DataDoCampo(compet);
    p.dataInicialFolha = DataDoCampo(ds.FieldByName("DATAINICIALFOLHA"));
    p.dataFinalFolha = DataDoCampo(ds.FieldByName("DATAFINALFOLHA"));
    p.dataPgto = DataDoCampo(ds.FieldByName("DATAPGTO"));
    p.dataPgtoDiret = DataDoCampo(ds.FieldByName("DATAPGTODIRET"));
  } catch (...) {
    // The failing step may already have ended the edit, hence the test before cancelling. The
    // original exception then continues to the caller.
    if (ds.EmEdicao()) ds.Cancel();
    throw;
  }
  ds.Cancel();
  return p;
}

std::string CloudOnExitCompetencia(TnRuvDMPeriodoCalculo& dm, int empresa, int periodo, int tipo) {
  const TnEntradaPropostaPeriodo entrada{
      .empresa = empresa, .periodo = periodo, .tipo = tipo, .compet = {}, .periodoComplementado = 0};
  const TnPropostaPeriodo p =
      dm.nClientDataSet().EmEdicao()
          ? NaInstanciaDeProposta(dm.Contexto(),
                                  [&](TnRuvDMPeriodoCalculo& outro) { return ProporPeriodoCalculo(outro, entrada); })
          : ProporPeriodoCalculo(dm, entrada);
  // The final date is part of the proposal but not of this reply, so a caller that needs it must
  // get it through PEGARDATAFINALFOLHA.
  json r = json::object();
  r["COMPET"] = DataJSON(p.compet);
  r["DATAINICIALFOLHA"] = DataJSON(p.dataInicialFolha);
  r["DATAPGTO"] = DataJSON(p.dataPgto);
  r["DATAPGTODIRET"] = DataJSON(p.dataPgtoDiret);
  return r.dump();  // nlohmann keeps the members sorted: these four are already in order
}

// ---------------------------------------------------------------- the status functions

TnStatusFechamentoCloud ConfigurarLabelStatusCloud(TnRuvDMPeriodoCalculo& dm, int empresa, int tipo, TnData compet) {
  // Cleared first, so that a receipt from an earlier call on the same module is not shown for a
  // competence without one.
  dm.Recibo.clear();
  const std::vector<TnEventoFechamentoCompetencia> eventos =
      TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(dm.Contexto().Conexao(), empresa, compet, compet,
                                                                      IndApuracaoPeriodo(tipo), "RECIBO");
  if (!eventos.empty() && !eventos.front().valor.EhNulo()) {
    // An event whose receipt is blank after trimming still counts as closed; the result is then
    // fechado true with an empty recibo.
    const std::string recibo(ApararEspacos(eventos.front().valor.ComoString()));
    if (!recibo.empty()) dm.Recibo = kPrefixoRecibo + recibo;
  }
  return {.fechado = !eventos.empty(), .recibo = dm.Recibo};
}

TnStatusDCTFWebCloud ConfigurarLabelStatusDCTFWebCloud(TnRuvDMPeriodoCalculo& dm, int empresa, int tipo,
                                                       TnData compet) {
  // Emptied for the same reason as the receipt: the text is set again just when this competence
  // turns out to be transmitted.
  dm.ProcessouDCTFWeb.clear();
  const std::vector<TnEventoFechamentoCompetencia> eventos =
      TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(dm.Contexto().Conexao(), empresa, compet, compet,
                                                                      IndApuracaoPeriodo(tipo), "RECIBO");
  // The emptiness test must stay on the left, since front() is evaluated only after it passes. A
  // competence with no closing event is therefore reported as not transmitted.
  const bool transmitida = !eventos.empty() && dm.Status().DCTFWebTransmitida(empresa, eventos.front());
  if (transmitida) dm.ProcessouDCTFWeb = kStatusDCTFWebTransmitida;
  return {.transmitida = transmitida, .processouDCTFWeb = dm.ProcessouDCTFWeb};
}

void RegistrarMetodosCloudPeriodoCalculo() {
  // Registered with the reading effect, which fits the proposal: it appends a row but always
  // cancels it and never posts. A method added here also belongs in the list that unregisters
  // them.
  RegistrarMetodoCloud(kClassePeriodoCalculo, kMetodoCloudOnExitCompetencia, fw::TnEfeitoMetodo::Le, MetodoOnExitCompetencia);
  RegistrarMetodoCloud(kClassePeriodoCalculo, kMetodoConfigurarLabelStatusCloud, fw::TnEfeitoMetodo::Le, MetodoStatus);
  RegistrarMetodoCloud(kClassePeriodoCalculo, kMetodoConfigurarLabelStatusDCTFWebCloud, fw::TnEfeitoMetodo::Le, MetodoStatusDCTFWeb);
}

void DesregistrarMetodosCloudPeriodoCalculo() {
  for (const char* nome :
       {kMetodoCloudOnExitCompetencia, kMetodoConfigurarLabelStatusCloud, kMetodoConfigurarLabelStatusDCTFWebCloud})
    DesregistrarMetodoCloud(kClassePeriodoCalculo, nome);
}

void RegistrarFuncoesPeriodoCalculoWeb() {
  // These names are spelled out again inside the EXTERNO calls of ExpressoesWebPeriodoCalculo, so
  // a rename has to be made in both places.
  TnFieldExpressionFunctions& f = FieldExpressionFunctions();
  f.RegisterFunction(kFuncPegarCompetencia, PegarCompetencia);
  f.RegisterFunction(kFuncPegarDataInicialFolha, PegarDataInicialFolha);
  f.RegisterFunction(kFuncPegarDataFinalFolha, PegarDataFinalFolha);
  f.RegisterFunction(kFuncPegarDataPagamento, PegarDataPagamento);
}

void DesregistrarFuncoesPeriodoCalculoWeb() {
  // Mirrors the registration above: a function missing from this list would stay registered after
  // shut-down.
  TnFieldExpressionFunctions& f = FieldExpressionFunctions();
  for (const char* nome :
       {kFuncPegarCompetencia, kFuncPegarDataInicialFolha, kFuncPegarDataFinalFolha, kFuncPegarDataPagamento})
    f.UnregisterFunction(nome);
}

// ---------------------------------------------------------------- the expressions

std::string ExpressaoInsercao(std::string_view classe) {
  return "IGUAL(FORMSTATE(\"" + std::string(classe) + "\"),\"dsInsert\")";
}

std::vector<TnExpressaoWeb> ExpressoesWebPeriodoCalculo(std::string_view classe) {
  const std::string i = ExpressaoInsercao(classe);
  // For a class X this gives AND([IGUAL(FORMSTATE("X"),"dsInsert"), IGUAL(CODIGOTIPOCALC, 7) ]),
  // true just while a type 7 row is being inserted.
  const std::string compl7 = JuntarInsercao("AND([", i, ", IGUAL(CODIGOTIPOCALC, 7) ])");
  const std::string agrup9 = JuntarInsercao("AND([", i, ", IGUAL(CODIGOTIPOCALC, 9) ])");
  // Holds for type 9, or for type 7 when TIPODCTOCOMPL is 3. The same text both enables the field
  // and makes it required, so it is not demanded while closed to typing.
  const std::string apuracao = JuntarInsercao(
      "AND([", i, ",OR([ IGUAL(CODIGOTIPOCALC, 9), AND([IGUAL(CODIGOTIPOCALC, 7), IGUAL(TIPODCTOCOMPL, 3)])])])");
  // An opening half: it leaves IF(AND([ unclosed for the tail that follows the insertion
  // condition. NOT(DIFERENTE(CODIGOTIPOCALC,1)) limits it to type 1.
  const std::string pagamento = "IF(AND([NOT(DIFERENTE(CODIGOTIPOCALC,1)),NOT(VAZIO(COMPET)),";
  const std::string datasFolha = "IF(AND([NOT(VAZIO(CODIGOTIPOCALC)),NOT(VAZIO(COMPET)),";
  using S = TnSlotExpressao;
  // Each Valor rule falls back to the field itself when its condition fails, so a stored period
  // keeps its dates outside insertion. The trailing booleans are forcar and
  // permiteAlterarValorCloud, in that order: competence and both payroll dates are forced,
  // DATAFINALFOLHA may still be changed, and the payment dates are not forced.
  return {
      {"CODIGOTIPOCALC", S::Enabled, i},
      {"CODIGOPERCALCULO", S::Enabled, i},
      {"CODIGOPERCALCCOMPL", S::Enabled, compl7},
      {"CODIGOPERCALCCOMPL", S::Clear, "DIFERENTE(CODIGOTIPOCALC , 7)"},
      {"TIPODCTOCOMPL", S::Enabled, compl7},
      {"TIPOINTEGRACAO", S::Enabled, agrup9},
      {"TIPOREGRATRIBCOMPL", S::Enabled, agrup9},
      {"TIPOAPURACAOANTERIOR", S::Enabled, apuracao},
      {"TIPOAPURACAOANTERIOR", S::Required, apuracao},
      {"COMPET", S::Enabled, JuntarInsercao("AND([", i, ", VAZIO(COMPET)])")},
      {"COMPET", S::Valor,
       JuntarInsercao("IF(AND([NOT(VAZIO(CODIGOTIPOCALC)),", i,
                      "]),EXTERNO(\"PEGARCOMPETENCIA\",[CODIGOEMPRESA,CODIGOTIPOCALC,CODIGOPERCALCCOMPL,"
                      "CODIGOPERCALCULO]),COMPET)"),
       true},
      {"DATAINICIALFOLHA", S::Enabled, JuntarInsercao("AND([", i, ", VAZIO(DATAINICIALFOLHA)])")},
      {"DATAINICIALFOLHA", S::Valor,
       JuntarInsercao(datasFolha, i,
                      "]),EXTERNO(\"PEGARDATAINICIALFOLHA\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET,CODIGOPERCALCCOMPL]),"
                      "DATAINICIALFOLHA)"),
       true},
      {"DATAFINALFOLHA", S::Enabled, JuntarInsercao("AND([", i, ", VAZIO(DATAFINALFOLHA)])")},
      {"DATAFINALFOLHA", S::Valor,
       JuntarInsercao(datasFolha, i,
                      "]),EXTERNO(\"PEGARDATAFINALFOLHA\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET,CODIGOPERCALCCOMPL]),"
                      "DATAFINALFOLHA)"),
       true, true},
      {"DATAPGTO", S::Valor,
       JuntarInsercao(pagamento, i,
                      "]),EXTERNO(\"PEGARDATAPAGAMENTO\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET]),DATAPGTO)")},
      {"DATAPGTODIRET", S::Valor,
       JuntarInsercao(pagamento, i,
                      "]),EXTERNO(\"PEGARDATAPAGAMENTO\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET]),DATAPGTODIRET)")},
  };
}

void InstalarDeclaracoesWeb(TnRuvDMPeriodoCalculo& dm) {
  for (const TnExpressaoWeb& e : ExpressoesWebPeriodoCalculo(dm.NomeClasse())) {
    // A field the module does not define is skipped, so one missing field does not stop the other
    // rules.
    if (!dm.TemDefinicao(e.campo)) continue;
    TnFieldDefinicao& def = dm.GetDefinicao(e.campo);
    def.SetExpressao(e.slot, e.texto);
    // The flags are only ever switched on, so a definition that already had one set keeps it.
    if (e.forcar) def.SetForcarValor(true);
    if (e.permiteAlterarValorCloud) def.SetPermiteAlterarValorCloud(true);
  }
  // The partial payment stays on the screen: the web client is the only
  // screen this host has, and its instalments are typed there.
  const auto& detalhes = dm.InfoDetalhes();
  // Looks for the detail first, ignoring case, so installing twice on one module does not declare
  // it twice.
  const bool declarado = std::any_of(detalhes.begin(), detalhes.end(), [](const TnInfoDetalhe& d) {
    return IguaisSemCaixa(d.classe, kClasseOutInfPeriodoCalculo);
  });
  // Also requires the detail's class to be registered; without it the module simply goes without
  // this detail.
  if (!declarado && nFindClass(kClasseOutInfPeriodoCalculo))
    dm.AddInfoDetalhe({.classe = kClasseOutInfPeriodoCalculo,
                       .camposMestre = kCamposLigacaoOutInfPeriodo,
                       .camposDetalhe = kCamposLigacaoOutInfPeriodo,
                       .nome = "",
                       .titulo = "Outras Informações"});
}

// ---------------------------------------------------------------- the layout

const std::vector<TnWidgetCloud>& WidgetsPeriodoCalculo() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // layout refers to these entries by nome, so a renamed widget must be renamed there too.
  static const std::vector<TnWidgetCloud> widgets = {
      {.nome = "Widget0", .tipo = TnTipoWidget::ListaCampos, .campos = kCamposWidget0, .mestre = "", .detalhe = ""},
      {.nome = "Widget2",
       .tipo = TnTipoWidget::MestreDetalhe,
       .campos = kCamposMestreWidget2,
       .mestre = kClassePeriodoCalculo,
       .detalhe = kClasseOutInfPeriodoCalculo},
      {.nome = "Widget3", .tipo = TnTipoWidget::Texto, .campos = "", .mestre = "", .detalhe = ""},
      {.nome = "Widget4", .tipo = TnTipoWidget::Texto, .campos = "", .mestre = "", .detalhe = ""},
  };
  return widgets;
}

namespace {
json Coluna(int tamanho, int minimo, json conteudo, bool sublayout) {
  json c = {{"TipoTamanho", 0}, {"Tamanho", tamanho}, {"TamanhoMinimo", minimo}, {"TipoColuna", sublayout ? 2 : 0}};
  // A column holds a nested layout or a widget name. Null content adds neither key, which leaves
  // an empty column that just takes up space.
  if (sublayout)
    c["SubLayout"] = std::move(conteudo);
  else if (!conteudo.is_null())
    c["WidgetName"] = std::move(conteudo);
  return c;
}
json Linha(int tamanho, int minimo, json colunas) {
  return {{"TipoTamanho", 0}, {"Tamanho", tamanho}, {"TamanhoMinimo", minimo}, {"Colunas", std::move(colunas)}};
}
}  // namespace

std::string LayoutCloudPeriodoCalculo() {
  // Built from the inside out: status stacks Widget3 over Widget4, topo sets it beside Widget0,
  // and layout puts topo above Widget2. The json::array calls keep a single row or column wrapped
  // in an array.
  const json status = {{"Linhas", json::array({Linha(100, 100, json::array({Coluna(100, 100, "Widget3", false)})),
                                               Linha(100, 100, json::array({Coluna(100, 100, "Widget4", false)}))})}};
  const json topo = {
      {"Linhas",
       json::array({Linha(100, 217, json::array({Coluna(100, 100, "Widget0", false), Coluna(20, 117, status, true)})),
                    Linha(100, 100, json::array({Coluna(100, 100, nullptr, false)}))})}};
  const json layout = {{"Linhas", json::array({Linha(100, 334, json::array({Coluna(100, 234, topo, true)})),
                                               Linha(100, 100, json::array({Coluna(100, 100, "Widget2", false)}))})}};
  return layout.dump();
}

}  // namespace corvane
