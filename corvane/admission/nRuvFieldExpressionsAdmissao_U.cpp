/*
 * Supplies the functions that the admission screens' field expressions call by name: suggested
 * values, whether a field is enabled or required, and whether it should be cleared. The handlers
 * read their parameters through tolerant helpers that mostly turn blank or malformed input into an
 * empty, zero or false answer. They then consult the database, the payroll and eSocial rules, or
 * the staged admission held by ControleAdmissao(). That shared object also keeps last seen values
 * and cached reads, so several answers depend on earlier calls. One table ties names to handlers;
 * Registrar publishes it on the first start and DesRegistrar withdraws it on the last stop.
 */
#include "nRuvFieldExpressionsAdmissao_U.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nEnumeracoes_U.h"
#include "nRuvCursoresAdmissao_U.h"
#include "nRuvInfoSalarioEnum_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvRegrasMesContrSindicalAdmissao_U.h"
#include "platform/bookkeeping/nCadastroPreliminarESocial_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncaoMascarasNumeros_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "platform/payroll/rules/nRegrasChecagemRescisao_U.h"
#include "platform/payroll/rules/nUtilTabSalario_U.h"

namespace corvane {

using namespace fw;

namespace {

using enum TnTipoContrato;
using enum TnCategoriaeSocial;
using enum TnInfoSalario;
using TnArgs = TnArgumentosExpressao;

// ---- reading the parameters ------------------------------------------------

// The list has a first parameter with a value (an empty list has none; a
// blank later parameter, such as a state not typed yet, passes).
bool AdmParamsTemValor(const TnArgs& a) { return ArgTemValor(a, 0); }

// A missing, blank or unreadable parameter gives nullopt instead of an exception. Functions that
// must tell "not typed" from a real 0 use this one; the others use AdmInteiro.
std::optional<std::int64_t> AdmTentarInteiro(const TnArgs& a, std::size_t i) {
  if (!ArgTemValor(a, i)) return std::nullopt;
  try {
    return ArgInteiro(a, i);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
// Folds a blank and a malformed parameter into the same default, so a caller that gets 0 can't
// tell them from a typed 0. The 64-bit value is narrowed to int, so codes are expected to fit one.
int AdmInteiro(const TnArgs& a, std::size_t i, int padrao = 0) {
  auto v = AdmTentarInteiro(a, i);
  return v ? static_cast<int>(*v) : padrao;
}
// A flag that is blank or can't be read counts as off.
bool AdmBooleano(const TnArgs& a, std::size_t i) {
  if (!ArgTemValor(a, i)) return false;
  try {
    return ArgBooleano(a, i);
  } catch (const std::exception&) {
    return false;
  }
}
std::string AdmTexto(const TnArgs& a, std::size_t i) { return std::string(ApararEspacos(ArgTexto(a, i))); }
// A blank parameter never reaches the parser; a text that LerBR can't read comes back as nullopt
// as well.
std::optional<TnData> AdmTentarData(const TnArgs& a, std::size_t i) {
  if (!ArgTemValor(a, i)) return std::nullopt;
  return TnData::LerBR(AdmTexto(a, i));
}
// Gives a default TnData when there is no date; callers test for it with EhZero() or Dias() before
// using the date.
TnData AdmData(const TnArgs& a, std::size_t i) { return AdmTentarData(a, i).value_or(TnData()); }
std::string AdmAparado(std::string_view t) { return std::string(ApararEspacos(t)); }
// Trims only the right side and only blanks, unlike AdmAparado, so leading blanks of a code stay
// part of it. PegarInfoSalario reads the salary table's code this way.
std::string AparadoDireita(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// A text as a whole number, 0 when it is not one.
int AdmTextoInteiro(const std::string& texto) {
  // std::stoi stops at the first character that is no digit, so the position it reached is
  // compared with the whole length: "12" gives 12, "12a" stops at 2 of 3 characters and gives 0. A
  // trailing blank fails the same test, which is why callers trim first. Empty and overflowing
  // texts throw and also give 0.
  std::size_t fim = 0;
  try {
    const int v = std::stoi(texto, &fim);
    return fim == texto.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
// A global parameter as a whole number, 0 when it does not parse.
int AdmGlobalInteiro(const char* nome) { return AdmTextoInteiro(AdmAparado(PegarValorExternalVar(nome))); }
// The user's active company (gCodigoEmpresa).
int AdmEmpresaAtiva() { return AdmGlobalInteiro("gCodigoEmpresa"); }

// The "no answer" value is an empty text, which is distinct from the 0 or false that other
// functions return.
TnValor AdmVazio() { return TnValor(std::string()); }
// Answers with the texts "1" and "0" instead of a boolean value, for results that are themselves
// the content of a field.
TnValor AdmSimNao(bool v) { return TnValor(std::string(v ? "1" : "0")); }

// ---- the private operations ------------------------------------------------

using TnTiposContrato = std::initializer_list<TnTipoContrato>;

// A contract kind (TIPOCONTR, "01" .. "99") in the set; a text that is no
// whole number is kind 0, in no set.
bool TipoContrEstaEm(const std::string& codigo, TnTiposContrato tipos) {
  // The code is compared as a number, so "01" and "1" are the same kind. Zero and negative values
  // leave before the enum conversion. Callers that negate the answer therefore treat an unreadable
  // kind as an ordinary one outside the set.
  const int valor = AdmTextoInteiro(codigo);
  if (valor <= 0) return false;
  return TnTipoContratoEnum::EstaNoArray(TnTipoContratoEnum::ValueToEnum(valor), TnTipoContratoEnum::Lista(tipos));
}

// The kind of a registry contract type (CODIGOTIPOCONTR) in the set; a type
// that does not exist answers false.
bool TipoContratoEstaEm(int codigoTipoContr, TnTiposContrato tipos) {
  // Two codes are in play: the registry's own key (CODIGOTIPOCONTR) comes in, and the kind stored
  // in that row (TIPOCONTR) is what gets compared. Passing a kind here would look up the wrong
  // row.
  const TnValor v = PegarValorCampo("TIPOCONTRATO", "TIPOCONTR", "CODIGOTIPOCONTR = :CODIGO",
                                    {{"CODIGO", codigoTipoContr}});
  if (v.EhNulo()) return false;
  return TipoContrEstaEm(AdmAparado(v.ComoString()), tipos);
}

// The staged admission's category (-1) or the one given, in the set.
bool CategoriaEstaEm(int categoria, std::initializer_list<TnCategoriaeSocial> categorias) {
  // Only -1 selects the staged category. Any other value is taken as given, so a 0 from a blank
  // parameter answers false on the next line and does not fall back to the staged one.
  const int c = categoria == -1 ? ControleAdmissao().categESocial : categoria;
  if (c <= 0) return false;
  const auto e = TnCategoriaeSocialEnum::ValueToEnum(c);
  // A positive number may still match no category, so the converted value is checked before it is
  // looked up in the set.
  return TnCategoriaeSocialEnum::EhValido(e) &&
         TnCategoriaeSocialEnum::EstaNoArray(e, TnCategoriaeSocialEnum::Lista(categorias));
}

// A union's default experience days of its latest convention ("DiaContrExp"
// or "DiaProrrogContrExp"); 0 without a union or a value.
int PegarDiasSindicato(int sindicato, const char* coluna) {
  if (sindicato == 0) return 0;
  // The column name is joined into the query text, so it has to be a constant from the code; the
  // union's code goes in as a bound parameter. The subquery picks the convention with the latest
  // start date, even when that date is still to come.
  const TnValor v = PegarValorCampo(
      "SINDCONVENCAO SC", std::string("SC.") + coluna,
      "SC.CODIGOSIND = :SIND AND SC.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM SINDCONVENCAO S2 "
      "WHERE S2.CODIGOSIND = :SIND)",
      {{"SIND", sindicato}});
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// The PAT participation of the company (p0) and establishment (p1), read
// again only when one of them changed.
void AtualizarParticPat(const TnArgs& a) {
  const int empresa = AdmInteiro(a, 0);
  const int estab = AdmInteiro(a, 1);
  // Without both codes nothing is read and the participation found earlier stays in place.
  if (empresa < 1 || estab < 1) return;
  TnruvOControleAdmissao& c = ControleAdmissao();
  // These two fields are the cache's key and also the staged company and establishment that other
  // functions read, such as ResolverSiglaEstadoMinReg and TipoContrAdmissao. A call with a new
  // pair therefore moves them for those functions too.
  if (c.codigoEmpresa == empresa && c.codigoEstab == estab) return;
  c.codigoEmpresa = empresa;
  c.codigoEstab = estab;
  const TnValor v = PegarValorCampo("CFGESTABRUV", "PARTICPAT", "CODIGOEMPRESA = :EMPRESA AND CODIGOESTAB = :ESTAB",
                                    {{"EMPRESA", empresa}, {"ESTAB", estab}});
  // A missing row, a null and a blank column all end as "0", so a completed read never leaves the
  // text empty.
  c.particPat = v.EhNulo() ? "0" : AdmAparado(v.ComoString());
  if (c.particPat.empty()) c.particPat = "0";
}

// The union rules over the staged admission date; the contract type and the
// contribution flag only when the contribution text is given.
std::shared_ptr<iRegrasDescontaSindical> MontarRegrasDescontaSindical(const std::string& tipoContr,
                                                                      const std::string& descAno,
                                                                      const std::string& descContrib) {
  auto regras = TnRuvRegrasDescontaSindical::New();
  // Only the text "1" turns a flag on. An empty year text, which several callers pass, therefore
  // reaches the rules as "not discounted".
  regras->DataAdmissao(ControleAdmissao().dataAdm).DescAnoAdmissao(descAno == "1");
  if (!descContrib.empty()) {
    regras->TipoContr(AdmTextoInteiro(tipoContr)).DescContribSind(descContrib == "1");
  }
  // Applied after the setters so that the rules work on the inputs given here; callers question
  // the returned object straight away.
  regras->Aplicar();
  return regras;
}

// Reads the salary table's values in force for the date. The code and the date must be set before
// the load, which takes no arguments. An empty code skips the load and gives a default-built
// result.
payroll::TnValoresTabelaSalario PegarInfoTabelaSalario(const std::string& tabela, TnData data) {
  if (tabela.empty()) return {};
  payroll::TnUtilTabSalario util;
  util.CodigoTabSal = tabela;
  util.DataReferencia = data;
  util.CarregarInformacoesTabelaSalario();
  return util.Valores();
}

// The state of the regional minimum wage: the one given when it has one (the
// text as given when not, in value mode), else the staged establishment's.
TnValor ResolverSiglaEstadoMinReg(const TnArgs& a, bool modoValor) {
  // Parameter 0 is the company and must have a value in both modes; parameter 1 is the state and
  // may be blank. With modoValor the answer is a state's abbreviation or a text, without it a
  // boolean that says whether a regional minimum exists.
  if (!AdmParamsTemValor(a)) return TnValor(false);
  // The cursor calls return references to datasets, so this object is kept until the fields have
  // been read.
  TnCursoresAdmissao cursores;
  const std::string estado = AdmTexto(a, 1);
  if (!estado.empty()) {
    TnClientDataSet& minimo = cursores.CarregarCursorCategMinReg({{TnValor(estado)}});
    // A typed state without a regional minimum doesn't fall back to the establishment: value mode
    // hands the text back untouched, so the field keeps what the user typed, and the other mode
    // answers false.
    if (minimo.RecordCount() == 0) return modoValor ? TnValor(ArgTexto(a, 1)) : TnValor(false);
    return modoValor ? TnValor(minimo.FieldByName("SIGLAESTADO").ComoString()) : TnValor(true);
  }
  // One negative answer serves the three ways the fallback can fail: no staged establishment, an
  // establishment that isn't found, or a state without a regional minimum.
  TnValor resposta = modoValor ? AdmVazio() : TnValor(false);
  const int estab = ControleAdmissao().codigoEstab;
  if (estab == 0) return resposta;
  TnClientDataSet& estabelecimento = cursores.CarregarCursorCodigoEstab({{TnValor(AdmInteiro(a, 0)), TnValor(estab)}});
  if (estabelecimento.RecordCount() == 0) return resposta;
  TnClientDataSet& minimo =
      cursores.CarregarCursorCategMinReg({{TnValor(estabelecimento.FieldByName("SIGLAESTADO").ComoString())}});
  if (minimo.RecordCount() == 0) return resposta;
  return modoValor ? TnValor(minimo.FieldByName("SIGLAESTADO").ComoString()) : TnValor(true);
}

// Some parameter from `inicio` on has a value.
bool TemParamPreenchido(const TnArgs& a, std::size_t inicio) {
  // Starting past the end of the list runs no pass and answers false, so a call with only the
  // leading parameters is harmless.
  for (std::size_t i = inicio; i < a.size(); ++i)
    if (ArgTemValor(a, i)) return true;
  return false;
}

// The company keeps an educational-entity setting in its eSocial
// configuration: this system's configuration has none yet, so no company is
// one and the apprentice's practical-activity establishment stays closed.
bool PegarConfigEntidadeEducativa(int /*codigoEmpresa*/) { return false; }

// The staged contract's kind (TIPOCONTR of its registry type), "" when none.
std::string TipoContrAdmissao() {
  const TnruvOControleAdmissao& c = ControleAdmissao();
  // The kind is read from the saved contract row of the staged company and contract, so it
  // reflects what the table holds and not a type just chosen on screen.
  const TnValor v = PegarValorCampo("FUNCCONTRATOPRE P JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = P.CODIGOTIPOCONTR",
                                    "T.TIPOCONTR", "P.CODIGOEMPRESA = :EMPRESA AND P.CODIGOFUNCCONTR = :CONTRATO",
                                    {{"EMPRESA", c.codigoEmpresa}, {"CONTRATO", c.codigoFuncContr}});
  return v.EhNulo() ? std::string() : AdmAparado(v.ComoString());
}

// Names the role of the flag parameter: the screen passes whether the row is being inserted or
// edited.
bool InsereOuEdita(const TnArgs& a, std::size_t i) { return AdmBooleano(a, i); }

// ---- contract type and category -----------------------------------------------

TnValor TipoContrDiretorEAposentado(const TnArgs& a, ITnLinhaExpressao&) {
  // The default of -1 keeps a blank type apart from code 0: blank answers false without a query,
  // while 0 goes through the registry lookup.
  const int codigo = AdmInteiro(a, 0, -1);
  if (codigo < 0) return TnValor(false);
  return TnValor(TipoContratoEstaEm(codigo, {tcDiretor, tcDiretorAposentado}));
}

// Enabled for directors, domestic workers, cooperative members and "congrua" contracts; the
// parameter is the registry code, not the kind.
TnValor HabilitarSalCarne(const TnArgs& a, ITnLinhaExpressao&) {
  auto codigo = AdmTentarInteiro(a, 0);
  if (!codigo) return TnValor(false);
  return TnValor(
      TipoContratoEstaEm(static_cast<int>(*codigo), {tcDiretor, tcDomestico, tcCooperativado, tcCongrua}));
}

TnValor PegarCategoriaTipoContrato(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return AdmVazio();
  // Parameter 0 says whether to take the category from the contract type. When it is off,
  // parameter 2 comes back as a whole number, so a blank category returns as 0 and not as an empty
  // text.
  if (!AdmBooleano(a, 0)) return TnValor(AdmInteiro(a, 2));
  TnCursoresAdmissao cursores;
  TnClientDataSet& tipo = cursores.CarregarCursorTipoContrato({{TnValor(AdmInteiro(a, 1))}});
  if (tipo.RecordCount() == 0) return AdmVazio();
  return TnValor(ApararEspacos(tipo.FieldByName("CATEGORIA").ComoString()));
}

// The category filled in on the contract type's own row wins; only when that is missing or not
// positive does the eSocial rule for the type decide. A type code that isn't found also goes to
// that rule.
TnValor PegarCategSocialTipoContrato(const TnArgs& a, ITnLinhaExpressao&) {
  const int codigo = AdmInteiro(a, 0);
  if (a.empty() || codigo == 0) return AdmVazio();
  TnCursoresAdmissao cursores;
  TnClientDataSet& tipo = cursores.CarregarCursorTipoContrato({{TnValor(codigo)}});
  if (tipo.RecordCount() > 0 && tipo.FieldByName("CATEGESOCIAL").ComoInteger() > 0)
    return TnValor(tipo.FieldByName("CATEGESOCIAL").ComoInteger());
  return TnValor(bookkeeping::TneSocialUtil::PegarCategeSocialTipoContrato(codigo));
}

// Reads the category saved with the contract, where PegarCategSocialTipoContrato suggests one from
// the type. Missing keys, a missing row and a null all answer 0.
TnValor PegarCategeSocialContrato(const TnArgs& a, ITnLinhaExpressao&) {
  const int empresa = AdmInteiro(a, 0);
  const int contrato = AdmInteiro(a, 1);
  if (empresa == 0 || contrato == 0) return TnValor(0);
  const TnValor v = PegarValorCampo("FUNCCONTRATOPRE", "CATEGESOCIAL",
                                    "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO",
                                    {{"EMPRESA", empresa}, {"CONTRATO", contrato}});
  return TnValor(v.EhNulo() ? 0 : v.ComoInteger());
}

// Tells whether the category differs from the one seen in the previous call, and remembers the new
// one. The answer is thus true once per change: asking again with the same category gives false,
// so an extra call would use up the signal.
TnValor ClearCategoriaAdmissao(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return TnValor(false);
  std::string& ultima = ControleAdmissao().ultimaCategoria;
  const std::string categoria = AdmTexto(a, 0);
  const bool mudou = categoria != ultima;
  ultima = categoria;
  return TnValor(mudou);
}

TnValor HabilitarEmpContrataAprendiz(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return TnValor(false);
  // The empty list was ruled out above because a blank company, unlike a call without parameters,
  // leaves the field enabled.
  if (!ArgTemValor(a, 0)) return TnValor(true);
  return TnValor(CategoriaEstaEm(-1, {ce103}) && PegarConfigEntidadeEducativa(AdmInteiro(a, 0)));
}

// ---- experience periods --------------------------------------------------------

TnValor PegarDiasContrExperiencia(const TnArgs& a, ITnLinhaExpressao&) {
  // Parameters are the period (1 or 2), the days of the first and second periods, the admission
  // date and the union. If one of the five is blank or unreadable the answer is empty, while a
  // call with no parameters gives 0.
  if (a.empty()) return TnValor(0);
  auto tipo = AdmTentarInteiro(a, 0);
  auto dias1 = AdmTentarInteiro(a, 1);
  auto dias2 = AdmTentarInteiro(a, 2);
  auto admissao = AdmTentarData(a, 3);
  auto sind = AdmTentarInteiro(a, 4);
  if (!tipo || !dias1 || !dias2 || !admissao || !sind) return AdmVazio();
  // The second period starts counting from the end of the first. Admission on 01/03/2024 with 45
  // and 30 days gives 15/04/2024 and 15/05/2024; period 1 then answers 45 and period 2 answers 30.
  const TnData fim1 = admissao->SomarDias(static_cast<int>(*dias1));
  const TnData fim2 = fim1.SomarDias(static_cast<int>(*dias2));
  // The days themselves: the screen feeds the answer back into its own days.
  if (*tipo == 1) return TnValor(fim1.Dias() - admissao->Dias());
  if (*tipo == 2) return TnValor(fim2.Dias() - fim1.Dias());
  TnruvOControleAdmissao& c = ControleAdmissao();
  if (*sind != -1 && *sind != c.codigoSind) {
    c.codigoSind = static_cast<int>(*sind);
    const bool primeiro = *tipo == 1;
    const int dias = PegarDiasSindicato(c.codigoSind, primeiro ? "DIACONTREXP" : "DIAPRORROGCONTREXP");
    int& guardado = primeiro ? c.diaContrExp : c.diaProrrogContrExp;
    if (dias != -1 && dias != guardado) guardado = dias;
  }
  return TnValor(*tipo == 1 ? c.diaContrExp : c.diaProrrogContrExp);
}

// Mind the order of the parameters: the second period's days come at position 3 and the first
// period's at 4, the reverse of PegarDiasContrExperiencia. Both must be present even when only one
// date is wanted, because the second date builds on the first.
TnValor PegarDataFimExperiencia(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return AdmVazio();
  auto tipo = AdmTentarInteiro(a, 0);
  auto dias2 = AdmTentarInteiro(a, 3);
  auto dias1 = AdmTentarInteiro(a, 4);
  auto admissao = AdmTentarData(a, 5);
  if (!tipo || !dias2 || !dias1 || !admissao) return AdmVazio();
  const payroll::TnDataExperienciaFuncionario datas(static_cast<int>(*dias1), static_cast<int>(*dias2), *admissao);
  // A period of 0 or fewer days has no end date, so it falls through to the empty answer, as does
  // a period other than 1 or 2.
  if (*tipo == 1 && *dias1 > 0) return TnValor(datas.PegarDataExeperiencia1());
  if (*tipo == 2 && *dias2 > 0) return TnValor(datas.PegarDataExeperiencia2());
  return AdmVazio();
}

// Tells the screen to clear the end date when the days or the admission date behind it changed
// since the last call. Blank days answer false and leave the remembered values alone.
TnValor ClearDataFimExperiencia(const TnArgs& a, ITnLinhaExpressao&) {
  auto dias = AdmTentarInteiro(a, 1);
  if (a.empty() || !dias) return TnValor(false);
  TnruvOControleAdmissao& c = ControleAdmissao();
  const TnData admissao = AdmData(a, 2);
  int& guardado = AdmInteiro(a, 0) == 1 ? c.diaContrExp : c.diaProrrogContrExp;
  // A remembered 0 means there is nothing to compare with yet. With 45 remembered, a call with 30
  // answers true and stores 30; the same call again answers false.
  const bool mudou = guardado != 0 && (guardado != *dias || c.dataAdm != admissao);
  guardado = static_cast<int>(*dias);
  // The admission date is stored only on the second period's call. The first period has to be
  // asked before it: in the other order the new date would already be in place and the first
  // period would miss the change.
  if (AdmInteiro(a, 0) != 1) c.dataAdm = admissao;
  return TnValor(mudou);
}

// The days are cleared when their end date moves on its own: a new end date
// while the days stay as they were and no longer give that date. An end date
// that follows days just typed, or a new admission date, keeps them. The
// screens pass, after the documented arguments, the admission date (and, for
// the second period, the first period's days); without them only the change
// of the end date is told.
TnValor ClearDiasExperiencia(const TnArgs& a, ITnLinhaExpressao&) {
  // Under an HTTP host the function answers false before touching the remembered dates.
  if (EhHttp() || EhHttpExe() || a.empty()) return TnValor(false);
  auto fim = AdmTentarData(a, 1);
  if (!fim) return TnValor(false);
  TnruvOControleAdmissao& c = ControleAdmissao();
  const bool primeiro = AdmInteiro(a, 0) == 1;
  // A reference, so that the assignment further down updates the remembered date of the period
  // being asked about.
  TnData& visto = primeiro ? c.dataContrExp1 : c.dataContrExp2;
  bool mudou = !visto.EhZero() && visto != *fim;
  // The second period's days also depend on where the first one ends, so a first end date
  // (parameter 2) that differs from the remembered one counts as a change. This reads what the
  // first period's own call stored last.
  if (!primeiro && !c.dataContrExp1.EhZero() && c.dataContrExp1 != AdmData(a, 2)) mudou = true;
  // Stored before the early returns below, so the same end date isn't reported as new on the next
  // call.
  visto = *fim;
  // Positions differ by period. The first passes end date, days, admission at 1 to 3; the second
  // passes end date, first end date, days, admission, first period's days at 1 to 5.
  const std::size_t posAdmissao = primeiro ? 3 : 4;
  auto admissao = AdmTentarData(a, posAdmissao);
  if (!admissao) return TnValor(mudou);
  auto dias = AdmTentarInteiro(a, primeiro ? 2 : 3);
  auto diasPrimeiro = primeiro ? dias : AdmTentarInteiro(a, 5);
  // Joins everything the end date is computed from into one text for comparison, such as
  // "45;01/03/2024" for the first period or "30;45;01/03/2024" for the second. The separators keep
  // neighbouring values from running together.
  const std::string diasAgora = AdmTexto(a, primeiro ? 2 : 3) + (primeiro ? "" : ";" + AdmTexto(a, 5)) + ";" +
                                AdmTexto(a, posAdmissao);
  std::string& diasVistos = primeiro ? c.diasVistosExp1 : c.diasVistosExp2;
  const bool diasMudaram = diasVistos != diasAgora;
  diasVistos = diasAgora;
  // When the inputs have just changed, the end date is expected to follow them, so the days are
  // kept. The text was stored above, so only a later call with the same inputs can get as far as
  // the comparison of dates.
  if (diasMudaram || !dias || !diasPrimeiro) return TnValor(false);
  const payroll::TnDataExperienciaFuncionario datas(static_cast<int>(*diasPrimeiro),
                                                    static_cast<int>(primeiro ? 0 : *dias), *admissao);
  const TnData esperado = primeiro ? datas.PegarDataExeperiencia1() : datas.PegarDataExeperiencia2();
  // Both conditions matter: the end date must have moved, and the days must no longer lead to it.
  // Typing back the very date the days give clears nothing.
  return TnValor(mudou && esperado != *fim);
}

// ---- vacation acquisition period ----------------------------------------------------

TnValor HabilitarDataInPerAquis(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(false);
  const TnruvOControleAdmissao& c = ControleAdmissao();
  const bool semDireito = TipoContrEstaEm(AdmTexto(a, 0), {tcDiretor, tcDiretorAposentado, tcAutonomo});
  // The staged admission must be more than 30 days old: at exactly 30 days the field stays closed,
  // at 31 it opens. A vacation entitlement code must be staged too, and directors and
  // self-employed workers are left out.
  if (!semDireito && !c.dataAdm.EhZero() && TnData::Hoje().Dias() - c.dataAdm.Dias() > 30 && c.codigoDirFerias > 0)
    return TnValor(true);
  // The assigned worker (410) keeps the acquisition period of the assignor.
  return TnValor(CategoriaEstaEm(-1, {ce410}));
}

TnValor PegarValorDataInPerAquis(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return AdmVazio();
  const TnruvOControleAdmissao& c = ControleAdmissao();
  // Without a vacation entitlement, or for the kinds that have none, the field is emptied even
  // when a date was saved earlier, because this test comes before the lookup.
  if (c.codigoDirFerias < 1 || TipoContrEstaEm(AdmTexto(a, 2), {tcDiretor, tcDiretorAposentado, tcAutonomo}))
    return AdmVazio();
  const TnValor v = PegarValorCampo("DADOSOBRIGATORIOSADMISSAO", "DATAINPERAQUIS",
                                    "CODIGOFUNCCONTR = :CONTRATO AND CODIGOEMPRESA = :EMPRESA",
                                    {{"CONTRATO", AdmInteiro(a, 0)}, {"EMPRESA", AdmInteiro(a, 1)}});
  // A saved date takes precedence; a null or zero one falls back to the staged admission date, the
  // natural start of the first period.
  if (!v.EhNulo() && v.ComoData().Dias() > 0) return TnValor(v.ComoData());
  return c.dataAdm.EhZero() ? AdmVazio() : TnValor(c.dataAdm);
}

// ---- pay, salary and FGTS ------------------------------------------------------------

TnValor PegarInfoSalario(const TnArgs& a, ITnLinhaExpressao&) {
  // Parameter 3 is an on/off flag. While it is off the answer is 0 and the item name in parameter
  // 0 isn't even checked.
  if (a.empty() || !AdmBooleano(a, 3)) return TnValor(0);
  const TnInfoSalario item = TnInfoSalarioEnum::NameToEnum(EmMinusculas(AdmTexto(a, 0)));
  // An unknown item is a mistake in the formula, not in what the user typed, so it raises an error
  // instead of giving a quiet 0. The name is lowercased first, so formulas may write it in any
  // case.
  if (!TnInfoSalarioEnum::EhValido(item))
    throw std::invalid_argument("Informação de salário inválida: " + ArgTexto(a, 0));
  const auto v = PegarInfoTabelaSalario(AparadoDireita(ArgTexto(a, 1)), AdmData(a, 2));
  switch (item) {
    case isTipoSalarios:
      // A salary type of 0 is answered as 1, so the field always receives a nonzero type.
      return TnValor(v.tipoSalario == 0 ? 1 : v.tipoSalario);
    case isValorSalario:
      return TnValor(v.valorSal);
    case isComplSalario:
      return TnValor(v.complSal);
    default:
      return TnValor(v.antecSal);
  }
}

// With the flag off, the field's current value (parameter 1) is handed back as it is. With it on,
// the suggestion is "1" except for directors, interns and self-employed workers; a blank or
// unreadable kind is in no set and so also gets "1".
TnValor PegarValorReceb13Sal(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return TnValor(0);
  if (!AdmBooleano(a, 0)) return TnValor(ArgTexto(a, 1));
  return AdmSimNao(!TipoContrEstaEm(AdmTexto(a, 2), {tcDiretor, tcEstagiario, tcDiretorAposentado, tcAutonomo}));
}

// Staged as 0 when nothing was chosen, which is answered as form 1.
TnValor PegarValorFormaCalculo(const TnArgs&, ITnLinhaExpressao&) {
  const int forma = ControleAdmissao().formaCalculo;
  return TnValor(forma == 0 ? 1 : forma);
}

// The structure code counts only while gUtilEstrutSal is "1"; otherwise, or when the code is blank
// or no number, the answer is 0.
TnValor PegarValorCodigoEstrutSal(const TnArgs&, ITnLinhaExpressao&) {
  if (AdmAparado(PegarValorExternalVar("gUtilEstrutSal")) != "1") return TnValor(0);
  const std::string estrutura = AdmAparado(PegarValorExternalVar("gCodigoEstrutSal"));
  return TnValor(estrutura.empty() ? 0 : AdmGlobalInteiro("gCodigoEstrutSal"));
}

TnValor PegarDataOpcaoFGTS(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty()) return AdmVazio();
  const TnData admissao = ControleAdmissao().dataAdm;
  TnData resposta = AdmData(a, 0);
  // The staged admission date replaces the typed option date only when parameter 1 is "1", the
  // flag in parameter 2 is on and an admission date exists. In the other cases the typed date
  // stays, or an empty answer if there was none.
  if (AdmTexto(a, 1) == "1" && AdmBooleano(a, 2) && admissao.Dias() > 0) resposta = admissao;
  return resposta.EhZero() ? AdmVazio() : TnValor(resposta);
}

// ---- union contribution --------------------------------------------------------------

TnValor CampoMesContribSindObrigatorio(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(false);
  // The contribution text is parameter 0 and the contract type parameter 1. This is the one union
  // function that hands over a contribution text, so the one where the contract type reaches the
  // rules.
  return TnValor(MontarRegrasDescontaSindical(AdmTexto(a, 1), "", AdmTexto(a, 0))->CampoMesContribSindObrigatorio());
}

TnValor PegarValorMesContribSind(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(0);
  // Parameter 0 goes in as the year flag and the contribution text is empty, so the suggestion
  // rests on the admission date and that flag.
  return TnValor(MontarRegrasDescontaSindical(AdmTexto(a, 1), AdmTexto(a, 0), "")->MesContribuicaoSugerido());
}

TnValor PegarValorDescAnoAdmissao(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(0);
  return AdmSimNao(MontarRegrasDescontaSindical(AdmTexto(a, 0), "", "")->DescAnoAdmissaoSugerido());
}

TnValor HabilitarDescAnoAdmissao(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(0);
  return TnValor(MontarRegrasDescontaSindical(AdmTexto(a, 0), "", "")->CampoDescAnoAdmissaoAtivo());
}

TnValor CampoMesContribSindHabilitado(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(false);
  return TnValor(MontarRegrasDescontaSindical(AdmTexto(a, 1), AdmTexto(a, 0), "")->CampoMesContribSindAtivo());
}

// Works like ClearCategoriaAdmissao, with its own remembered text: true once when the annual
// discount changes, false until it changes again.
TnValor AlterouDescontoAnual(const TnArgs& a, ITnLinhaExpressao&) {
  std::string& ultimo = ControleAdmissao().ultimoDescontoAnual;
  const std::string desconto = AdmTexto(a, 0);
  const bool mudou = desconto != ultimo;
  ultimo = desconto;
  return TnValor(mudou);
}

// ---- establishment, registry and schedule ---------------------------------------------

TnValor PegarValorParticPat(const TnArgs& a, ITnLinhaExpressao&) {
  // Refreshes the shared value first; for codes already read this costs no query. The "0" below
  // covers a call made before any company and establishment were known.
  AtualizarParticPat(a);
  const std::string& pat = ControleAdmissao().particPat;
  return TnValor(pat.empty() ? std::string("0") : pat);
}

TnValor LimparValorParticPat(const TnArgs& a, ITnLinhaExpressao&) {
  // A copy, not a reference: the refresh below may overwrite the field, and a reference would then
  // compare it with itself. The first call for a new establishment does the read, so if
  // PegarValorParticPat comes earlier, this one finds the value already updated and answers false.
  const std::string antes = ControleAdmissao().particPat;
  AtualizarParticPat(a);
  return TnValor(ControleAdmissao().particPat != antes);
}

// The company comes from the user's session, not from a parameter; only the establishment is
// passed. A configured value of 0 or less means none and gives an empty answer.
TnValor PegarValorFichaReg(const TnArgs& a, ITnLinhaExpressao&) {
  const int empresa = AdmEmpresaAtiva();
  const int estab = AdmInteiro(a, 0);
  if (empresa == 0 || estab == 0) return AdmVazio();
  TnCursoresAdmissao cursores;
  TnClientDataSet& cfg = cursores.CarregarCursorCfgEstabRuv({{TnValor(empresa), TnValor(estab)}});
  if (cfg.RecordCount() > 0 && cfg.FieldByName("FICHAREG").ComoInteger() > 0)
    return TnValor(cfg.FieldByName("FICHAREG").ComoInteger());
  return AdmVazio();
}

TnValor PegarValorSiglaEstadoMinReg(const TnArgs& a, ITnLinhaExpressao&) { return ResolverSiglaEstadoMinReg(a, true); }

TnValor HabilitaCodigoCateg(const TnArgs& a, ITnLinhaExpressao&) {
  // The resolver answers with a boolean value, whose text form is "1" when true; passing false for
  // modoValor is what makes this comparison valid, since value mode would return a state.
  const bool temMinimo = ResolverSiglaEstadoMinReg(a, false).ComoString() == "1";
  return TnValor(temMinimo && !TipoContrEstaEm(AdmTexto(a, 2), {tcDiretor, tcDiretorAposentado}));
}

// Suggests a type only while the row is being inserted or edited. Directors, domestic workers and
// "congrua" contracts get 2; everything else gets 1, including a kind that can't be read.
TnValor PegarValorTipoInscrSEFIP(const TnArgs& a, ITnLinhaExpressao&) {
  if (a.empty() || !InsereOuEdita(a, 1)) return AdmVazio();
  return TnValor(TipoContrEstaEm(AdmTexto(a, 2), {tcDiretor, tcDomestico, tcCongrua}) ? 2 : 1);
}

TnValor HabilitarCodigoAtivFederal(const TnArgs& a, ITnLinhaExpressao&) {
  const int empresa = AdmInteiro(a, 0);
  if (empresa == 0) return TnValor(false);
  const TnValor v =
      PegarValorCampo("CFGEMPRESARUV", "DIVERSASATIVCNAE", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", empresa}});
  return TnValor(!v.EhNulo() && AdmAparado(v.ComoString()) == "1");
}

TnValor ConsultarConfiguracaoSeguro(const TnArgs&, ITnLinhaExpressao&) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  // The policies are counted once and the answer is kept on the staged admission, so a policy
  // registered afterwards isn't noticed until that flag is reset. The row with code 0 is left out
  // of the count.
  if (!c.respostaSeguroCarregada) {
    c.empresaMantemApolices = PegarQtdRegistro("SEGURO", "*", "CODIGOSEGURO <> 0") > 0;
    c.respostaSeguroCarregada = true;
  }
  return TnValor(c.empresaMantemApolices);
}

// ---- foreigners and residence ------------------------------------------------------------

TnValor PaiseSocialForaBrasil(const TnArgs& a, ITnLinhaExpressao&) {
  if (!AdmParamsTemValor(a)) return TnValor(false);
  const TnValor v = PegarValorCampo("ESTADO E JOIN PAIS P ON P.CODIGOPAIS = E.CODIGOPAIS", "P.CODIGOPAISESOCIAL",
                                    "E.SIGLAESTADO = :ESTADO", {{"ESTADO", AdmTexto(a, 0)}});
  // A state that isn't found, or has no country code, is treated as 105, which answers false. A
  // stored code of 0 also answers false, so missing data never makes someone a resident abroad.
  const int codigo = v.EhNulo() ? 105 : v.ComoInteger();
  return TnValor(codigo != 0 && codigo != 105);
}

// Visa type 6 is the only one that answers false; a staged type of 0 answers true like the rest.
TnValor VistoResideForaBrasil(const TnArgs&, ITnLinhaExpressao&) { return TnValor(ControleAdmissao().tipoVisto != 6); }

TnValor TempoResidenciaRequired(const TnArgs&, ITnLinhaExpressao&) {
  // An admission on the very day the simplified layout went into production already requires the
  // field.
  return TnValor(ControleAdmissao().dataAdm >= payroll::DataAmbienteProducaoSimplificado());
}

// ---- layout and configurable requirements ---------------------------------------------------

TnValor PegarEhLeiauteSimplicadoEmp(const TnArgs& a, ITnLinhaExpressao&) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  const int empresa = AdmInteiro(a, 0);
  // The layout is looked up again only when the company changes. A blank or zero company leaves
  // the cache alone and gets the answer of the last company asked about.
  if (empresa > 0 && empresa != c.empresaLeiauteSimplificado) {
    c.empresaLeiauteSimplificado = empresa;
    c.leiauteSimplificado = bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa);
  }
  return TnValor(c.leiauteSimplificado);
}

TnValor CfgObrigatoriedadeCampos(const TnArgs& a, ITnLinhaExpressao& linha) {
  // Under the simplified layout the configurable requirement is switched off. The call also
  // refreshes the cached layout for the company in parameter 0, which is why the search for filled
  // parameters starts at 1.
  if (PegarEhLeiauteSimplicadoEmp(a, linha).ComoString() == "1") return TnValor(false);
  return TnValor(TemParamPreenchido(a, 1));
}

TnValor CfgObrigatoriedadeCamposGeral(const TnArgs& a, ITnLinhaExpressao&) { return TnValor(TemParamPreenchido(a, 1)); }

// ---- plain values ----------------------------------------------------------------------------

TnValor PegarValorEmpresa(const TnArgs& a, ITnLinhaExpressao&) { return TnValor(ArgTexto(a, 0)); }

// ---- the screens' own extra functions ---------------------------------------------------------

TnValor TipoContrDomeCoopCongrua(const TnArgs&, ITnLinhaExpressao&) {
  return TnValor(TipoContrEstaEm(TipoContrAdmissao(), {tcDomestico, tcCooperativado, tcCongrua}));
}

// The staged PIS number fills the field only when it is blank and the flag in parameter 1 is on; a
// number already typed is never replaced.
TnValor PegarPisFuncionario(const TnArgs& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0) && AdmBooleano(a, 1)) return TnValor(ControleAdmissao().pisFunc);
  return TnValor(ArgTexto(a, 0));
}

TnValor PegarHoraMinutoAtual(const TnArgs& a, ITnLinhaExpressao&) {
  if (ArgTemValor(a, 0)) return TnValor(ArgTexto(a, 0));
  const TnDataHora agora = TnDataHora::Agora();
  // Hour and minute are packed into one number: 14:05 becomes 1405 and 00:07 becomes 7. A value
  // already in the field was returned above, so the clock doesn't overwrite it.
  return TnValor(agora.Hora() * 100 + agora.Minuto());
}

TnValor PegarDataConvocacao(const TnArgs& a, ITnLinhaExpressao&) {
  const int convocacao = AdmInteiro(a, 0);
  if (convocacao == 0) return AdmVazio();
  // The staged company comes first; the user's active one is used only while nothing is staged.
  const int empresa = ControleAdmissao().codigoEmpresa != 0 ? ControleAdmissao().codigoEmpresa : AdmEmpresaAtiva();
  if (empresa == 0) return AdmVazio();
  const TnValor v = PegarValorCampo("CONVOCACAOINTERMITENTE", "DATAINICIAL",
                                    "CODIGOEMPRESA = :EMPRESA AND CODIGOCONVOCACAO = :CONVOCACAO",
                                    {{"EMPRESA", empresa}, {"CONVOCACAO", convocacao}});
  return v.EhNulo() ? AdmVazio() : TnValor(v.ComoData());
}

// ---- the preliminary record ---------------------------------------------------------

// (company, CPF, registration, contract): an S-2190 of them went out.
TnValor TemS2190Enviado(const TnArgs& a, ITnLinhaExpressao&) {
  const int empresa = AdmInteiro(a, 0);
  const std::string cpf = AdmTexto(a, 1);
  // Company and CPF are the minimum for the search. The registration may go in blank and the
  // contract as 0.
  if (empresa == 0 || cpf.empty()) return TnValor(false);
  return TnValor(bookkeeping::TneSocialUtil::PegarTransacaoS2190Enviado(TnContextoHost::Atual().Conexao(), empresa,
                                                                          cpf, AdmTexto(a, 2), AdmInteiro(a, 3)));
}

// (company, contract type): the company's next free contract code, for a
// new row with a contract type; empty without a company or a type.
TnValor PegarMaxFuncContr(const TnArgs& a, ITnLinhaExpressao&) {
  const int empresa = AdmInteiro(a, 0);
  // The contract type only decides whether a code is suggested; the number itself depends on the
  // company alone.
  if (empresa == 0 || AdmInteiro(a, 1) <= 0) return AdmVazio();
  return TnValor(bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(empresa));
}

// One row of the table: the name used in formulas and its handler. A row without a handler still
// counts for NomesRegistrados, but Registrar, DesRegistrar and NomesProprios pass over it.
struct TnFuncaoAdmissao {
  const char* nome;
  TnFuncaoExpressao funcao;  // empty: the platform's
};

// The admission's names in registration order, then the screens' extras.
const std::vector<TnFuncaoAdmissao>& FuncoesAdmissao() {
  static const std::vector<TnFuncaoAdmissao> funcoes = {
      {"HABILITAREMPCONTRATAAPRENDIZ", HabilitarEmpContrataAprendiz},
      {"PAISESOCIALFORABRASIL", PaiseSocialForaBrasil},
      {"TEMPORESIDENCIAREQUIRED", TempoResidenciaRequired},
      {"VISTORESIDEFORABRASIL", VistoResideForaBrasil},
      {"PEGARDATAOPCAOFGTS", PegarDataOpcaoFGTS},
      {"PEGARCATEGSOCIALTIPOCONTRATO", PegarCategSocialTipoContrato},
      {"PEGARDESCRTIPOJORNADA", nullptr},
      {"PEGARINFOSALARIO", PegarInfoSalario},
      {"PEGARDATAFIMEXPERIENCIA", PegarDataFimExperiencia},
      {"CLEARDATAFIMEXPERIENCIA", ClearDataFimExperiencia},
      {"CLEARDIASEXPERIENCIA", ClearDiasExperiencia},
      {"PEGARDIASCONTREXPERIENCIA", PegarDiasContrExperiencia},
      {"PEGAREHLEIAUTESIMPLICADOEMP", PegarEhLeiauteSimplicadoEmp},
      {"LIMPARVALORPARTICPAT", LimparValorParticPat},
      {"PEGARVALORPARTICPAT", PegarValorParticPat},
      {"CAMPOMESCONTRIBSINDOBRIGATORIO", CampoMesContribSindObrigatorio},
      {"PEGARVALORMESCONTRIBSIND", PegarValorMesContribSind},
      {"HABILITARDATAINPERAQUIS", HabilitarDataInPerAquis},
      {"PEGARVALORDATAINPERAQUIS", PegarValorDataInPerAquis},
      {"ALTEROUDESCONTOANUAL", AlterouDescontoAnual},
      {"PEGARVALORFICHAREG", PegarValorFichaReg},
      {"PEGARVALORSIGLAESTADOMINREG", PegarValorSiglaEstadoMinReg},
      {"HABILITACODIGOCATEG", HabilitaCodigoCateg},
      {"PEGARVALORTIPOINSCRSEFIP", PegarValorTipoInscrSEFIP},
      {"PEGARVALORRECEB13SAL", PegarValorReceb13Sal},
      {"PEGARCATEGORIATIPOCONTRATO", PegarCategoriaTipoContrato},
      {"CLEARCATEGORIAADMISSAO", ClearCategoriaAdmissao},
      {"CFGOBRIGATORIEDADECAMPOS", CfgObrigatoriedadeCampos},
      {"CFGOBRIGATORIEDADECAMPOSGERAL", CfgObrigatoriedadeCamposGeral},
      {"PEGARVALORDESCANOADMISSAO", PegarValorDescAnoAdmissao},
      {"CAMPOMESCONTRIBSINDHABILITADO", CampoMesContribSindHabilitado},
      {"HABILITARDESCANOADMISSAO", HabilitarDescAnoAdmissao},
      {"PEGARVALORFORMACALCULO", PegarValorFormaCalculo},
      {"HABILITARCODIGOATIVFEDERAL", HabilitarCodigoAtivFederal},
      {"CONSULTARCONFIGURACAOSEGURO", ConsultarConfiguracaoSeguro},
      {"PEGARVALORCODIGOESTRUTSAL", PegarValorCodigoEstrutSal},
      {"TRANSACAOCONTRATOVAZIO", nullptr},
      {"VERIFICAPERIODOAQUISITIVO", nullptr},
      {"PEGARCATEGESOCIALCONTRATO", PegarCategeSocialContrato},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", nullptr},
      {"PEGAEXTERNALVAR", nullptr},
      {"PEGARVALOREMPRESA", PegarValorEmpresa},
      {"TIPOCONTRDIRETOREAPOSENTADO", TipoContrDiretorEAposentado},
      {"HABILITARSALCARNE", HabilitarSalCarne},
      // What the wizard's step formulas call besides.
      {"TIPOCONTRDOMECOOPCONGRUA", TipoContrDomeCoopCongrua},
      {"PEGARPISFUNCIONARIO", PegarPisFuncionario},
      {"PEGARHORAMINUTOATUAL", PegarHoraMinutoAtual},
      {"PEGARDATACONVOCACAO", PegarDataConvocacao},
      {"PEGARVALORFUNCIONARIO", PegarValorEmpresa},
      // The preliminary record's.
      {"TEMS2190ENVIADO", TemS2190Enviado},
      {"PEGARMAXFUNCCONTR", PegarMaxFuncContr},
  };
  return funcoes;
}

// Marks how many leading rows of FuncoesAdmissao are the admission's own names, the last being
// HABILITARSALCARNE; the screens' extras follow. A row added to or removed from that first part
// must change this number as well, and it may never exceed the table's size, since the rows are
// read by index.
constexpr std::size_t kQuantidadeRegistrada = 44;
// Starts not yet matched by a stop; the functions are registered while this is above 0.
int gInicios = 0;

}  // namespace

// Lists the first block of the table in its order, including names whose function the platform
// provides. The list is built on the first call and then shared, so the returned reference stays
// valid.
const std::vector<std::string>& TnRuvFieldExpressionsAdmissao::NomesRegistrados() {
  static const std::vector<std::string> nomes = [] {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < kQuantidadeRegistrada; ++i) r.emplace_back(FuncoesAdmissao()[i].nome);
    return r;
  }();
  return nomes;
}

// Lists the names that have a handler here, extras included. Of the 51 rows, 5 have none, which
// leaves 46, and the name appended by hand makes 47.
std::vector<std::string> TnRuvFieldExpressionsAdmissao::NomesProprios() {
  std::vector<std::string> r;
  for (const auto& f : FuncoesAdmissao())
    if (f.funcao) r.emplace_back(f.nome);
  // This name has no row in the table, so the loop can't pick it up.
  r.emplace_back("PEGARMASCARAESPECIAIS");
  return r;
}

// Counts starts, so several users may call it and only the first one registers. Each call needs
// its own DesRegistrar.
void TnRuvFieldExpressionsAdmissao::Registrar() {
  if (gInicios++ > 0) return;
  for (const auto& f : FuncoesAdmissao())
    if (f.funcao) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
  RegistrarFuncaoMascarasNumeros();
}

void TnRuvFieldExpressionsAdmissao::DesRegistrar() {
  // A stop without a start is ignored: the first test short-circuits, so the count never goes
  // below 0. After two starts, the first stop brings the count to 1 and leaves everything
  // registered; the second removes it.
  if (gInicios == 0 || --gInicios > 0) return;
  for (const auto& f : FuncoesAdmissao())
    if (f.funcao) FieldExpressionFunctions().UnregisterFunction(f.nome);
  RemoverFuncaoMascarasNumeros();
}

}  // namespace corvane

namespace nRuvFieldExpressionsAdmissao_U {
// Start and stop of the unit for its host. They come in pairs, because each one moves the count of
// starts by one.
void Inicializar() { corvane::TnRuvFieldExpressionsAdmissao::Registrar(); }
void Finalizar() { corvane::TnRuvFieldExpressionsAdmissao::DesRegistrar(); }
}  // namespace nRuvFieldExpressionsAdmissao_U
