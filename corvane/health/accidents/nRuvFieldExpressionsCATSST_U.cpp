/*
 * Answers the field-expression functions of the work-accident form: each one turns its text
 * arguments into numbers and dates through InteiroCAT and DataCAT, asks a rule or compares a code,
 * and returns a TnValor. One table, FuncoesCATSST, pairs the names with the functions and feeds
 * Nomes, Registrar and DesRegistrar alike, so the three stay in step. The last two share a start
 * count: the first start registers and the last stop unregisters.
 */
#include "nRuvFieldExpressionsCATSST_U.h"

#include <string>

#include "nRegrasCATSST_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

using TnArgsCAT = TnArgumentosExpressao;

int InteiroCAT(const TnArgsCAT& a, std::size_t i) { return InteiroDeTextoOuZero(ArgTexto(a, i)); }
// Text that does not parse gives an empty TnData, not an error, so a blank date still reaches the
// rule.
TnData DataCAT(const TnArgsCAT& a, std::size_t i) {
  const auto d = TnDataHora::Ler(ArgTexto(a, i));
  return d ? d->Data() : TnData();
}

TnValor BuscaSequenciaCATSST(const TnArgsCAT& a, ITnLinhaExpressao&) {
  return TnValor(ProximaSequenciaCAT({InteiroCAT(a, 0), InteiroCAT(a, 1), DataCAT(a, 2), InteiroCAT(a, 3)}));
}

// The company at index 0 plays no part in the answer but keeps its place, so type, accident type
// and date are read from 1, 2 and 3.
TnValor HabilitarHoraAteAcidTrab(const TnArgsCAT& a, ITnLinhaExpressao&) {
  return TnValor(HorasAteAcidenteExigidas(InteiroCAT(a, 1), InteiroCAT(a, 2), DataCAT(a, 3)));
}

TnValor LimparHoraAteAcidTrab(const TnArgsCAT& a, ITnLinhaExpressao&) {
  return TnValor(InteiroCAT(a, 2) == kTipoAcidenteDoenca);
}

TnValor HabilitarEstabEmpCAT(const TnArgsCAT& a, ITnLinhaExpressao&) {
  const int contrato = InteiroCAT(a, 0);
  if (contrato <= 0) return TnValor(false);
  // The company is optional: with {"3", "", "1"} it is 1, with {"3", ""} or a third argument of
  // "0" it is the active one.
  const int empresa = a.size() > 2 && InteiroCAT(a, 2) > 0 ? InteiroCAT(a, 2) : PegarEmpresaAtiva();
  return TnValor(ContratoDeAvulso(empresa, contrato));
}

TnValor SugereEstabAcid(const TnArgsCAT& a, ITnLinhaExpressao&) {
  const std::optional<int> estab = EstabelecimentoUltimoLocal(InteiroCAT(a, 0), InteiroCAT(a, 1));
  // No workplace row gives an empty value, not establishment 0.
  return estab ? TnValor(*estab) : TnValor();
}

struct TnFuncaoCATSST {
  std::string_view nome;
  TnFuncaoExpressao funcao;
};

// Built on the first call and kept. The names are views of literals, so the copies handed out by
// Nomes stay valid.
const std::vector<TnFuncaoCATSST>& FuncoesCATSST() {
  static const std::vector<TnFuncaoCATSST> funcoes = {
      {"BUSCASEQUENCIACATSST", BuscaSequenciaCATSST},
      {"HABILITARHORAATEACIDTRABFUNCCATSST", HabilitarHoraAteAcidTrab},
      {"LIMPARHORAATEACIDTRABFUNCCATSST", LimparHoraAteAcidTrab},
      {"HABILITARESTABEMPCAT", HabilitarEstabEmpCAT},
      {"SUGEREESTABACID", SugereEstabAcid},
  };
  return funcoes;
}

int gIniciosCATSST = 0;

}  // namespace

const std::vector<std::string_view>& TnRuvFieldExpressionsCATSST::Nomes() {
  static const std::vector<std::string_view> nomes = [] {
    std::vector<std::string_view> n;
    for (const auto& f : FuncoesCATSST()) n.push_back(f.nome);
    return n;
  }();
  return nomes;
}

void TnRuvFieldExpressionsCATSST::Registrar() {
  // Counts every start, registers on the first: a second call raises the count from 1 to 2 and
  // returns.
  if (gIniciosCATSST++ > 0) return;
  bookkeeping::RegistrarFuncoesLeiauteESocial();
  for (const auto& f : FuncoesCATSST()) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
}

void TnRuvFieldExpressionsCATSST::DesRegistrar() {
  // After two starts the first stop leaves 1 and returns, the second reaches 0 and unregisters. A
  // stop at 0 returns before the decrement, so the count never goes negative.
  if (gIniciosCATSST == 0 || --gIniciosCATSST > 0) return;
  for (const auto& f : FuncoesCATSST()) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace corvane

namespace nRuvFieldExpressionsCATSST_U {
void Inicializar() { corvane::TnRuvFieldExpressionsCATSST::Registrar(); }
void Finalizar() { corvane::TnRuvFieldExpressionsCATSST::DesRegistrar(); }
}  // namespace nRuvFieldExpressionsCATSST_U
