/*
 * Answers by name the questions that the medical examinations' field expressions ask. A function
 * receives its arguments as text, reads numbers and dates from them with the small helpers, and
 * then passes the question to a health-and-safety rule or reads one column; several give up with
 * false or no value before any lookup when a needed date or key is missing. One static table pairs
 * names with functions and feeds the list of names, the registration and the removal. Registrar
 * and DesRegistrar share a counter, so repeated starts register once and the last stop removes the
 * functions.
 */
#include "nRuvFieldExpressionsExameMedico_U.h"

#include <cstdint>
#include <string>

#include "nRegrasExameMedico_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

using TnArgsExame = TnArgumentosExpressao;

int InteiroExame(const TnArgsExame& a, std::size_t i) { return InteiroDeTextoOuZero(ArgTexto(a, i)); }
// The date argument, the zero date when it is none.
TnData DataExame(const TnArgsExame& a, std::size_t i) {
  const auto d = TnDataHora::Ler(ArgTexto(a, i));
  return d ? d->Data() : TnData();
}
// Asked before DataExame wherever a date is used, because DataExame turns unreadable text into the
// zero date, which would reach the rule as if somebody had typed it.
bool TemDataExame(const TnArgsExame& a, std::size_t i) { return TnDataHora::Ler(ArgTexto(a, i)).has_value(); }

TnValor ExternoPegarValorCampo(const TnArgsExame& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 2)) return {};
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef* tabela = dicionario->Tabela(ArgTexto(a, 0));
  // A single value cannot pick a row out of a key of several columns, so such a table answers
  // nothing, just like a name the dictionary does not know.
  if (!tabela || tabela->chave.size() != 1) return {};
  const TnColunaDef* coluna = tabela->Coluna(ArgTexto(a, 1));
  const TnColunaDef* chave = tabela->Coluna(tabela->chave.front());
  if (!coluna || !chave) return {};
  // The names are the dictionary's own; only the key's value comes from the
  // row, bound as the key's type (a whole-number key that is no number finds nothing).
  TnValor valor(ArgTexto(a, 2));
  // Only the three whole-number types are converted; a key of another type stays bound as the text
  // that came in.
  const TnTipoCampo tipo = chave->tipo.tipo;
  if (tipo == TnTipoCampo::SmallInt || tipo == TnTipoCampo::Integer || tipo == TnTipoCampo::LargeInt) {
    const std::string texto = ArgTexto(a, 2);
    // Only digits pass, so a minus sign or "4 OR 1=1" answers nothing. The limit of 18 digits
    // keeps stoll from throwing: the largest 64-bit value, 9223372036854775807, has 19. Leading
    // zeros count towards the limit.
    if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos || texto.size() > 18) return {};
    valor = TnValor(static_cast<std::int64_t>(std::stoll(texto)));
  }
  return PegarValorCampo(tabela->nome, coluna->nome, chave->nome + " = :CHAVE", {{"CHAVE", valor}});
}

TnValor ExameAtendeNota0324(const TnArgsExame& a, ITnLinhaExpressao&) {
  if (!TemDataExame(a, 2)) return TnValor(false);
  return TnValor(ExameAtendeNotaTecnica(InteiroExame(a, 0), InteiroExame(a, 1), DataExame(a, 2)));
}

TnValor PegarValorCNPJLab(const TnArgsExame& a, ITnLinhaExpressao&) {
  const int laboratorio = InteiroExame(a, 0);
  // Empty text and text that is no number both arrive as 0, so neither goes to the database.
  if (laboratorio <= 0) return {};
  return PegarValorCampo("OUTRAEMPRESA", "INSCRFEDERAL", "CODIGOOUTEMP = :L", {{"L", laboratorio}});
}

TnValor HabilitaCamposExameMedico(const TnArgsExame& a, ITnLinhaExpressao&) {
  if (!TemDataExame(a, 1)) return TnValor(false);
  return TnValor(OpcaoPPPSSTNaData(InteiroExame(a, 0), DataExame(a, 1)) == kPPPSSTAnteriorESocial);
}

TnValor PossuiPCMSO(const TnArgsExame& a, ITnLinhaExpressao&) { return TnValor(EmpresaPossuiPCMSO(InteiroExame(a, 0))); }

TnValor EmpresaAtendeFaseamentoExame(const TnArgsExame& a, ITnLinhaExpressao&) {
  // Both tests come before the phase question: without a readable date, or for a company that
  // EmpresaTemCFGeSocial denies, the answer is a plain false and EmpresaAtendeFaseamento is not
  // called.
  if (!TemDataExame(a, 1) || !TneSocialUtil::EmpresaTemCFGeSocial(InteiroExame(a, 0))) return TnValor(false);
  return TnValor(EmpresaAtendeFaseamento(InteiroExame(a, 0), DataExame(a, 1), InteiroExame(a, 2)));
}

// The type is judged first, then the flag, and the date and company count only under flag 1.
// Examination 2 dated 12/10/2021 thus gives true with flag 0, but false with flag 1 in a company
// that sends the SST events only from 13/10/2021.
TnValor HabilitarCodigoCorpoClinico(const TnArgsExame& a, ITnLinhaExpressao&) {
  // The toxicological examination's doctor goes in its S-2221 (nmMed):
  // only the examination that is no certificate (9) has none.
  const std::optional<int> tipo = TipoDoExameMedico(InteiroExame(a, 1));
  if (tipo && *tipo == TnExameMedicoEnum::IntExameMedico(TnExameMedico::emOutrosNaoASO)) return TnValor(false);
  // An empty or unreadable flag counts as 0 and so also answers true here, whatever the date.
  if (InteiroExame(a, 3) != 1) return TnValor(true);
  return TnValor(TemDataExame(a, 2) && TneSocialUtil::EmpresaTemCFGeSocial(InteiroExame(a, 0)) &&
                 TneSocialUtil::EnviaEventosSST(InteiroExame(a, 0), DataExame(a, 2)));
}

TnValor PreencherOrdemDoExame(const TnArgsExame& a, ITnLinhaExpressao& l) {
  const int atual = InteiroExame(a, 4);
  // With no date or no procedure there is nothing to base a proposal on, so the order already in
  // the field is kept. Zero or less becomes no value, which leaves the field blank instead of
  // showing 0.
  if (!TemDataExame(a, 2) || !ArgTemValor(a, 3)) return atual > 0 ? TnValor(atual) : TnValor();
  // The connection of the expression's own host is preferred; the current host context serves only
  // when the row brings none.
  const int ordem = payroll::PreencherOrdemExame(l.ContextoHost() ? l.ContextoHost()->Conexao() : TnContextoHost::Atual().Conexao(),
                                                 InteiroExame(a, 0), InteiroExame(a, 1), DataExame(a, 2),
                                                 InteiroExame(a, 3), atual);
  return ordem > 0 ? TnValor(ordem) : TnValor();
}

TnValor HabilitarResultadoExame(const TnArgsExame& a, ITnLinhaExpressao&) {
  // The date is part of the key searched below, so without one no examination can be identified.
  if (!TemDataExame(a, 3)) return TnValor(false);
  const TnValor autorizou =
      PegarValorCampo("FUNCEXAMEMED", "AUTORIZOU",
                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X AND DATAEXAME = :D",
                      {{"E", InteiroExame(a, 0)}, {"C", InteiroExame(a, 1)}, {"X", InteiroExame(a, 2)}, {"D", DataExame(a, 3)}});
  // Null is ruled out before the text is compared, so an AUTORIZOU without a value answers false,
  // as does any text other than "1".
  return TnValor(!autorizou.EhNulo() && autorizou.ComoString() == "1");
}

TnValor ObservacaoComplementarObrigatoria(const TnArgsExame& a, ITnLinhaExpressao&) {
  return TnValor(ObservacaoProcedimentoObrigatoria(InteiroExame(a, 0)));
}

// The name is a view that owns no text, so an entry must point to text that outlives the table, as
// the literals below do.
struct TnFuncaoExameMedico {
  std::string_view nome;
  TnFuncaoExpressao funcao;
};

// Built on the first call, so it is ready however early a unit registers. A new function needs
// only its line here to be listed, registered and removed.
const std::vector<TnFuncaoExameMedico>& FuncoesExameMedico() {
  static const std::vector<TnFuncaoExameMedico> funcoes = {
      {"EXTERNOPEGARVALORCAMPO", ExternoPegarValorCampo},
      {"EXAMEATENDENOTA0324", ExameAtendeNota0324},
      {"PEGARVALORCNPJLAB", PegarValorCNPJLab},
      {"HABILITACAMPOSEXAMEMEDICO", HabilitaCamposExameMedico},
      {"POSSUIPCMSO", PossuiPCMSO},
      {"EMPRESAATENDEFASEAMENTO", EmpresaAtendeFaseamentoExame},
      {"HABILITARCODIGOCORPOCLINICO", HabilitarCodigoCorpoClinico},
      {"PREENCHERORDEMDOEXAME", PreencherOrdemDoExame},
      {"HABILITARRESULTADOEXAME", HabilitarResultadoExame},
      {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", ObservacaoComplementarObrigatoria},
  };
  return funcoes;
}

// Starts not yet matched by a stop. It is a plain int, so starts and stops must not run at the
// same time.
int gIniciosExameMedico = 0;

}  // namespace

const std::vector<std::string_view>& TnRuvFieldExpressionsExameMedico::Nomes() {
  static const std::vector<std::string_view> nomes = [] {
    std::vector<std::string_view> n;
    for (const auto& f : FuncoesExameMedico()) n.push_back(f.nome);
    return n;
  }();
  return nomes;
}

void TnRuvFieldExpressionsExameMedico::Registrar() {
  // The first start sees 0 and registers; a second sees 1, is counted and returns.
  if (gIniciosExameMedico++ > 0) return;
  for (const auto& f : FuncoesExameMedico()) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
}

void TnRuvFieldExpressionsExameMedico::DesRegistrar() {
  // After two starts, the first stop takes the count from 2 to 1 and leaves the functions in
  // place; the second reaches 0 and removes them. A stop without a start returns before the
  // decrement, so the count never goes negative.
  if (gIniciosExameMedico == 0 || --gIniciosExameMedico > 0) return;
  for (const auto& f : FuncoesExameMedico()) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace corvane

namespace nRuvFieldExpressionsExameMedico_U {
void Inicializar() { corvane::TnRuvFieldExpressionsExameMedico::Registrar(); }
void Finalizar() { corvane::TnRuvFieldExpressionsExameMedico::DesRegistrar(); }
}  // namespace nRuvFieldExpressionsExameMedico_U
