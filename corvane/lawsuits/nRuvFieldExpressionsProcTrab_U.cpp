/*
 * Answers the questions that the lawsuit screens ask in their field expressions. A function
 * receives its arguments as texts, turns them into a typed key, usually reads one column of one
 * row, and returns a flag, text or number. What it returns for a blank argument or a missing row
 * is chosen function by function, so those defaults are part of the behaviour the screens see. One
 * table pairs the expression names with the functions, and registering, unregistering and listing
 * all go through it. A start counter lets several users share a single registration.
 */
#include "nRuvFieldExpressionsProcTrab_U.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteProcTrab_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/payroll/rules/nFuncoesPessoaCPF_U.h"

namespace corvane {

using namespace fw;

namespace {

using TnArgs = TnArgumentosExpressao;

// ---- reading the arguments -------------------------------------------------

// Every text of the list typed (blanks count); an empty list is complete.
bool ChamadaCompletaProcTrab(const TnArgs& a) {
  // The number of arguments is not checked here, so a function that needs a minimum tests a.size()
  // itself.
  return std::none_of(a.begin(), a.end(), [](const std::string& t) { return t.empty(); });
}
// A text that is no whole number becomes 0, so a key built from it looks for 0 instead of raising
// an error.
int InteiroProcTrab(const TnArgs& a, std::size_t i) { return InteiroDeTextoOuZero(ArgTexto(a, i)); }
std::optional<int> InteiroSeHouverProcTrab(const TnArgs& a, std::size_t i) {
  const std::string t = ArgTexto(a, i);
  if (t.empty()) return std::nullopt;
  // The conversion gives 0 both for a typed zero and for a text it cannot read, so the text itself
  // decides: "0" yields 0, while "abc" yields nothing.
  if (InteiroDeTextoOuZero(t) == 0 && t != "0" && t != "-0" && t != "+0") return std::nullopt;
  return InteiroDeTextoOuZero(t);
}
// A date, "dd/mm/yyyy" with or without the time of day, as a bound value
// (null when the text is no date: the row then is not found).
TnValor DataProcTrab(const TnArgs& a, std::size_t i) {
  const auto d = TnDataHora::Ler(ArgTexto(a, i));
  // The time of day is dropped, so that "10/03/2025 14:30" is compared as 10/03/2025 with a date
  // column.
  return d ? TnValor(d->Data()) : TnValor();
}
// The default replaces a null alone; any other value keeps its own text, even an empty one.
std::string TextoDe(const TnValor& v, std::string_view padrao) { return v.EhNulo() ? std::string(padrao) : v.ComoString(); }
// Null and unreadable values both count as zero, so the callers that ask for more than zero answer
// false for them.
TnDecimal NumeroDe(const TnValor& v) {
  if (v.EhNulo()) return TnDecimal();
  const auto n = TnDecimal::Ler(v.ComoString());
  return n ? *n : TnDecimal();
}

// ---- the statements ----------------------------------------------------------

constexpr const char* kCondicaoCabecalhoProcTrab =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND CPFTRAB = :CPFTRAB AND IDESEQTRAB = :IDESEQTRAB";
// Callers append further AND terms to this text, so it must stay a plain chain of AND conditions.
// Its parameter names must match those filled in by ChaveIRRF.
constexpr const char* kCondicaoIRRFProcTrab =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND IDESEQTRAB = :IDESEQTRAB AND DATAPGTO = :DATAPGTO "
    "AND CPFTRAB = :CPFTRAB AND SEQINFOCRIRRF = :SEQINFOCRIRRF";
// The indicators hang on the process's internal code while callers know its number, hence the
// join. The ordering settles which indicator comes first when a process has several.
constexpr const char* kSQLIndicativosSuspensao =
    "SELECT S.CODIGOINDICSUSP, S.DEPOSITOMONT FROM PROCESSOJUDADMINDICSUSP S "
    "JOIN PROCESSOJUDADM P ON P.CODIGOEMPRESA = S.CODIGOEMPRESA AND P.CODIGOPROCESSOJUDADM = S.CODIGOPROCESSOJUDADM "
    "WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND P.NUMEROPROC = :NUMEROPROC ORDER BY S.CODIGOINDICSUSP";

// The header's key from the arguments company, process, CPF, sequence at i.
TnParametros ChaveCabecalho(const TnArgs& a) {
  // Values are bound by name, so these names must be those of kCondicaoCabecalhoProcTrab.
  return {{"CODIGOEMPRESA", TnValor(InteiroProcTrab(a, 0))},
          {"NRPROCTRAB", TnValor(ArgTexto(a, 1))},
          {"CPFTRAB", TnValor(ArgTexto(a, 2))},
          {"IDESEQTRAB", TnValor(InteiroProcTrab(a, 3))}};
}
// The IRRF row's key, its six columns at the positions given.
TnParametros ChaveIRRF(const TnArgs& a, std::size_t empresa, std::size_t processo, std::size_t sequencia,
                       std::size_t data, std::size_t cpf, std::size_t seqIRRF) {
  // The positions are parameters because the expressions do not agree on the order of their
  // arguments: most callers pass 0 to 5 in sequence, but ValidarValorDespesasAdvogado has the CPF
  // at 1.
  TnParametros chave{{"CODIGOEMPRESA", TnValor(InteiroProcTrab(a, empresa))},
                     {"NRPROCTRAB", TnValor(ArgTexto(a, processo))},
                     {"IDESEQTRAB", TnValor(InteiroProcTrab(a, sequencia))},
                     {"CPFTRAB", TnValor(ArgTexto(a, cpf))},
                     {"SEQINFOCRIRRF", TnValor(InteiroProcTrab(a, seqIRRF))}};
  const TnValor pagamento = DataProcTrab(a, data);
  // A null value carries no type of its own, so the parameter is declared as a date. In SQL an
  // equality with null is not true, so no row matches.
  if (pagamento.EhNulo()) chave.Nulo("DATAPGTO", TnTipoCampo::Date);
  else chave.Adicionar("DATAPGTO", pagamento);
  return chave;
}

// The first suspension indicator of the company's process by its number.
std::unique_ptr<TnClientDataSet> IndicativosDoProcesso(int empresa, const std::string& numero) {
  // The result is cut to one row, the one with the lowest CODIGOINDICSUSP. A process without
  // indicators gives an empty dataset, so callers test IsEmpty before reading a field, and they
  // release the dataset through DestruirSQL.
  return ExecutarSQL(kSQLIndicativosSuspensao,
                     {{"CODIGOEMPRESA", TnValor(empresa)}, {"NUMEROPROC", TnValor(numero)}}, 1);
}

// ---- the functions -------------------------------------------------------------

TnValor VerificaInscricaoFederal(const TnArgs& a, ITnLinhaExpressao&) {
  // The answer is "1" when the inscription is lacking and "0" when it is there. An incomplete call
  // gives "0", but a complete key that finds no row gives "1", because the missing value is read
  // as an empty text.
  if (!ChamadaCompletaProcTrab(a)) return TnValor(std::string("0"));
  const std::string nr = TextoDe(PegarValorCampo("ESOCIALPROCTRAB", "NRINSC", kCondicaoCabecalhoProcTrab, ChaveCabecalho(a)), "");
  // A mask filled with zeros counts as no inscription, in the CPF and in the CNPJ form.
  const bool semInscricao = nr.empty() || nr == "000.000.000-00" || nr == "00.000.000/0000-00";
  return TnValor(std::string(semInscricao ? "1" : "0"));
}

// No completeness test: any code that is a whole number is read.
TnValor GetAliquotaReceitaReclamatoria(const TnArgs& a, ITnLinhaExpressao&) {
  const auto codigo = InteiroSeHouverProcTrab(a, 0);
  // A code that cannot be read gives a null value, whereas a readable code without a matching rate
  // gives zero at the end.
  if (!codigo) return {};
  // Some rates are stored as wording instead of a number. The three exclusions pass over them, so
  // that the row read is one with a plain rate.
  const TnValor aliquota = PegarValorCampo(
      "ESOCIALCODRECEITARECLAMAT", "ALIQUOTA",
      "CODIGORECEITA = :CODIGORECEITA AND ALIQUOTA NOT LIKE :VARIAVEL AND ALIQUOTA NOT LIKE :OU "
      "AND ALIQUOTA NOT LIKE :TABELA",
      {{"CODIGORECEITA", TnValor(*codigo)},
       {"VARIAVEL", TnValor("%Variável%")},
       {"OU", TnValor("%ou%")},
       {"TABELA", TnValor("%Tabela%")}});
  return TnValor(NumeroDe(aliquota));
}

// With arguments 1 and 1 this holds; with 6 and 1, or with 1 and 2, it does not.
bool ReintegracaoCabe(const TnArgs& a) { return InteiroProcTrab(a, 0) != 6 && InteiroProcTrab(a, 1) == 1; }
TnValor HabilitarIndReint(const TnArgs& a, ITnLinhaExpressao&) {
  // An incomplete call leaves the field enabled, so it is not closed while the user is still
  // filling in the others.
  return TnValor(!ChamadaCompletaProcTrab(a) || ReintegracaoCabe(a));
}
TnValor LimparIndReint(const TnArgs& a, ITnLinhaExpressao&) {
  // This is the exact negation of HabilitarIndReint for the same arguments, so a field is never
  // both enabled and due for clearing. A change to one must be made in the other.
  return TnValor(ChamadaCompletaProcTrab(a) && !ReintegracaoCabe(a));
}

TnValor VerificaPgtoDireto(const TnArgs& a, ITnLinhaExpressao&) {
  // "1" is the answer for an incomplete call, a missing contract and a null column alike;
  // otherwise the stored text is returned unchanged.
  if (!ChamadaCompletaProcTrab(a)) return TnValor(std::string("1"));
  TnParametros chave = ChaveCabecalho(a);
  // The header's key can cover several contracts, so the fifth argument picks the one to read.
  chave.Adicionar("SEQUENCIA", TnValor(InteiroProcTrab(a, 4)));
  const TnValor pago = PegarValorCampo("PROCTRABINFOCONTRATO", "PAGDIRETORESC",
                                       std::string(kCondicaoCabecalhoProcTrab) + " AND SEQUENCIA = :SEQUENCIA", chave);
  return TnValor(TextoDe(pago, "1"));
}

// A text that is no date is the zero date, so it lies before.
TnValor AnteriorInicioFGTSDigital(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ChamadaCompletaProcTrab(a)) return TnValor(false);
  const auto d = TnDataHora::Ler(ArgTexto(a, 0));
  // The comparison is strict: 29/02/2024 gives true and 01/03/2024 gives false.
  return TnValor((d ? d->Data() : TnData()) < InicioFGTSDigital());
}

// The short call (company, SEQINFOPROCRET) reads the company's first row of
// that sequence; a call with the row's whole key (company, NRPROCTRAB,
// IDESEQTRAB, DATAPGTO, CPFTRAB, SEQINFOCRIRRF, SEQINFOPROCRET) reads that row.
// The suite keeps the full-deposit switch as "S"; "1" is taken too.
TnValor ValidarDepositoMont(const TnArgs& a, ITnLinhaExpressao&) {
  // An incomplete call gives a null value here, not false as in the other checks of this group.
  if (!ChamadaCompletaProcTrab(a)) return {};
  TnValor numero;
  // The number of arguments alone chooses the form of the call, so five or six would be read as
  // the short one, with the second argument taken as SEQINFOPROCRET.
  if (a.size() >= 7) {
    TnParametros chave = ChaveIRRF(a, 0, 1, 2, 3, 4, 5);
    chave.Adicionar("SEQINFOPROCRET", TnValor(InteiroProcTrab(a, 6)));
    numero = PegarValorCampo("FUNCPROCESSOTRABINFOPROCRET", "NRPROCRET",
                             std::string(kCondicaoIRRFProcTrab) + " AND SEQINFOPROCRET = :SEQINFOPROCRET", chave);
  } else {
    numero = PegarValorCampo("FUNCPROCESSOTRABINFOPROCRET", "NRPROCRET",
                             "CODIGOEMPRESA = :CODIGOEMPRESA AND SEQINFOPROCRET = :SEQINFOPROCRET",
                             {{"CODIGOEMPRESA", TnValor(InteiroProcTrab(a, 0))},
                              {"SEQINFOPROCRET", TnValor(InteiroProcTrab(a, 1))}});
  }
  // Without a process number there is no indicator to look for, so the second query is not run.
  if (numero.EhNulo()) return TnValor(false);
  auto ds = IndicativosDoProcesso(InteiroProcTrab(a, 0), numero.ComoString());
  // The text is copied out before the dataset is released, since the answer is worked out after
  // that.
  const std::string deposito = ds->IsEmpty() ? "0" : TextoDe(ds->FieldByName("DEPOSITOMONT").Valor(), "0");
  DestruirSQL(ds);
  return TnValor(deposito == "1" || deposito == "S");
}

TnValor ValidarTipoProcessoRet(const TnArgs& a, ITnLinhaExpressao&) {
  // This function has no short form: fewer than seven arguments give false, as does a row that is
  // not found.
  if (!ChamadaCompletaProcTrab(a) || a.size() < 7) return TnValor(false);
  TnParametros chave = ChaveIRRF(a, 0, 1, 2, 3, 4, 5);
  chave.Adicionar("SEQINFOPROCRET", TnValor(InteiroProcTrab(a, 6)));
  const TnValor tipo = PegarValorCampo("FUNCPROCESSOTRABINFOPROCRET", "TPPROCRET",
                                       std::string(kCondicaoIRRFProcTrab) + " AND SEQINFOPROCRET = :SEQINFOPROCRET", chave);
  return TnValor(!tipo.EhNulo() && InteiroDeTextoOuZero(tipo.ComoString()) == 2);
}

// The short call (company, NRPROCTRAB, IDESEQTRAB, SEQINFOVALORES,
// SEQINFOPROCRET) reads the first row that matches; a call with the row's
// whole key (company, NRPROCTRAB, IDESEQTRAB, DATAPGTO, CPFTRAB,
// SEQINFOCRIRRF, SEQINFOPROCRET, SEQINFOVALORES) reads that row.
TnValor ValidarValorRendaSusp(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ChamadaCompletaProcTrab(a)) return TnValor(false);
  TnValor valor;
  // The last two arguments swap places between the forms: SEQINFOPROCRET comes before
  // SEQINFOVALORES in the long call and after it in the short one.
  if (a.size() >= 8) {
    TnParametros chave = ChaveIRRF(a, 0, 1, 2, 3, 4, 5);
    chave.Adicionar("SEQINFOPROCRET", TnValor(InteiroProcTrab(a, 6)));
    chave.Adicionar("SEQINFOVALORES", TnValor(InteiroProcTrab(a, 7)));
    valor = PegarValorCampo("FUNCPROCESSOTRABINFOVALORES", "VLRRENDSUSP",
                            std::string(kCondicaoIRRFProcTrab) +
                                " AND SEQINFOPROCRET = :SEQINFOPROCRET AND SEQINFOVALORES = :SEQINFOVALORES",
                            chave);
  } else {
    valor = PegarValorCampo("FUNCPROCESSOTRABINFOVALORES", "VLRRENDSUSP",
                            "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND IDESEQTRAB = :IDESEQTRAB "
                            "AND SEQINFOVALORES = :SEQINFOVALORES AND SEQINFOPROCRET = :SEQINFOPROCRET",
                            {{"CODIGOEMPRESA", TnValor(InteiroProcTrab(a, 0))},
                             {"NRPROCTRAB", TnValor(ArgTexto(a, 1))},
                             {"IDESEQTRAB", TnValor(InteiroProcTrab(a, 2))},
                             {"SEQINFOVALORES", TnValor(InteiroProcTrab(a, 3))},
                             {"SEQINFOPROCRET", TnValor(InteiroProcTrab(a, 4))}});
  }
  // The amount must be above zero, so a missing row, a null and a stored zero all give false.
  return TnValor(NumeroDe(valor) > TnDecimal());
}

TnValor ValidarCodSusp(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ChamadaCompletaProcTrab(a)) return TnValor(false);
  // The process number comes straight from the call, while ValidarDepositoMont first has to read
  // it from the withholding row.
  auto ds = IndicativosDoProcesso(InteiroProcTrab(a, 0), ArgTexto(a, 1));
  // The result is taken before the dataset is released, because its fields cannot be read
  // afterwards.
  const bool tem = !ds->IsEmpty() && !ds->FieldByName("CODIGOINDICSUSP").EhNulo();
  DestruirSQL(ds);
  return TnValor(tem);
}

constexpr int kReceitaIRRFRRA = 188951;
TnValor ValidarCodReceita(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ChamadaCompletaProcTrab(a)) return TnValor(false);
  const TnValor tpcr =
      PegarValorCampo("FUNCPROCESSOTRABINFOCRIRRF", "TPCR", kCondicaoIRRFProcTrab, ChaveIRRF(a, 0, 1, 2, 3, 4, 5));
  // A missing row or a null TPCR counts as 0, which differs from the constant, so the answer is
  // true. Only a stored 188951 or an incomplete call gives false.
  return TnValor((tpcr.EhNulo() ? 0 : InteiroDeTextoOuZero(tpcr.ComoString())) != kReceitaIRRFRRA);
}

// The CPF comes second here, before the process.
TnValor ValidarValorDespesasAdvogado(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ChamadaCompletaProcTrab(a)) return TnValor(false);
  // The call brings company, CPF, process, sequence, date and SEQINFOCRIRRF, so the process is
  // taken from position 2, the sequence from 3, the date from 4 and the CPF from 1.
  const TnValor valor = PegarValorCampo("FUNCPROCESSOTRABINFOCRIRRF", "VLRDESPADVOGADOS", kCondicaoIRRFProcTrab,
                                        ChaveIRRF(a, 0, 2, 3, 4, 1, 5));
  return TnValor(NumeroDe(valor) > TnDecimal());
}

struct TnFuncaoProcTrab {
  // The name is a view and owns no text, so it must point to something that lasts as long as the
  // table, as the literals below do.
  std::string_view nome;
  TnFuncaoExpressao funcao;
};

const std::vector<TnFuncaoProcTrab>& FuncoesProcTrab() {
  // The table is built on first use and then shared. A function added here is registered,
  // unregistered and listed by Nomes without further changes.
  static const std::vector<TnFuncaoProcTrab> funcoes = {
      {"VERIFICAINSCRICAOFEDERAL", VerificaInscricaoFederal},
      {"GETALIQUOTARECEITARECLAMATORIA", GetAliquotaReceitaReclamatoria},
      {"HABILITARINDREINT", HabilitarIndReint},
      {"LIMPARINDREINT", LimparIndReint},
      {"VERIFICAPGTODIRETO", VerificaPgtoDireto},
      {"ANTERIORINICIOFGTSDIGITAL", AnteriorInicioFGTSDigital},
      {"VALIDARDEPOSITOMONT", ValidarDepositoMont},
      {"VALIDARTIPOPROCESSORET", ValidarTipoProcessoRet},
      {"VALIDARVALORRENDASUSP", ValidarValorRendaSusp},
      {"VALIDARCODSUSP", ValidarCodSusp},
      {"VALIDARCODRECEITA", ValidarCodReceita},
      {"VALIDARVALORDESPESASADVOGADO", ValidarValorDespesasAdvogado},
  };
  return funcoes;
}

// Counts the calls to Registrar not yet matched by DesRegistrar; the functions are registered
// while it is above zero.
int gIniciosProcTrab = 0;

}  // namespace

// This is the first day that no longer counts as before the start.
TnData InicioFGTSDigital() { return TnData::DeAnoMesDia(2024, 3, 1); }

const std::vector<std::string_view>& TnRuvFieldExpressionsProcTrab::Nomes() {
  // The list is built once, in the order of the table. It leaves out the functions that Registrar
  // adds from the eSocial layer and the person registry.
  static const std::vector<std::string_view> nomes = [] {
    std::vector<std::string_view> n;
    for (const auto& f : FuncoesProcTrab()) n.push_back(f.nome);
    return n;
  }();
  return nomes;
}

void TnRuvFieldExpressionsProcTrab::Registrar() {
  // The first call finds 0 and goes on to register; a second finds 1, raises the count to 2 and
  // returns, so no name is registered twice.
  if (gIniciosProcTrab++ > 0) return;
  for (const auto& f : FuncoesProcTrab()) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
  // The layer's and the person registry's functions the lawsuit screens name.
  bookkeeping::RegistrarFuncoesLeiauteProcTrab();
  payroll::RegistrarFuncoesPessoaCPF();
}

void TnRuvFieldExpressionsProcTrab::DesRegistrar() {
  // A call at zero stops before the decrement, so the count cannot become negative. From 2 it
  // falls to 1 and the functions stay; from 1 it falls to 0 and they are removed.
  if (gIniciosProcTrab == 0 || --gIniciosProcTrab > 0) return;
  for (const auto& f : FuncoesProcTrab()) FieldExpressionFunctions().UnregisterFunction(f.nome);
  bookkeeping::RemoverFuncoesLeiauteProcTrab();
  payroll::RemoverFuncoesPessoaCPF();
}

}  // namespace corvane

namespace nRuvFieldExpressionsProcTrab_U {
// Each call needs a matching Finalizar, or the count stays above zero and the functions remain
// registered.
void Inicializar() { corvane::TnRuvFieldExpressionsProcTrab::Registrar(); }
void Finalizar() { corvane::TnRuvFieldExpressionsProcTrab::DesRegistrar(); }
}  // namespace nRuvFieldExpressionsProcTrab_U
