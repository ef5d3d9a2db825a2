/*
 * Decides which accounts a posting must carry, from the type and levels of its accounting table. A
 * reader turns the table's row into plain values, ExigeConta answers for one side and level, and
 * ChecarContasDaTabela applies that answer to a dataset by clearing or demanding CONTADEB and
 * CONTACRED. The same answer is offered to field expressions under registered names, which have to
 * be removed again by the matching routine.
 */
#include "nRegrasContasContabeis_U.h"

#include <charconv>
#include <string>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// Keeps a null apart from a stored 0: a missing type or level later means that no account is
// required.
std::optional<int> Opcional(const TnField& f) {
  if (f.EhNulo()) return std::nullopt;
  return static_cast<int>(f.ComoInteger());
}

// Type 1 posts to debit, 2 to credit and 3 to both; any other type uses neither side.
bool UsaLado(int tipo, TnLadoConta lado) {
  return lado == TnLadoConta::Debito ? tipo == 1 || tipo == 3 : tipo == 2 || tipo == 3;
}

// A text that is no integer counts as 0.
int TextoComoInteiro(const std::string& texto) {
  int valor = 0;
  // from_chars accepts no leading space or plus sign, and the end test refuses leftovers: "12"
  // gives 12, while " 12", "12a" and an overflowing number give 0.
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : 0;
}

// The accounting table of the arguments (group, table); none outside a context.
TnPostagemTabelaContabil DosArgumentos(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  // The row's own context wins over the current one. With neither, the empty result makes the side
  // functions answer false and CONTADEBCRED answer 0.
  TnContextoHost* contexto = linha.ContextoHost() ? linha.ContextoHost() : TnContextoHost::AtualOuNulo();
  if (contexto == nullptr) return {};
  const int grupo = args.size() > 0 ? TextoComoInteiro(args[0]) : 0;
  const int tabela = args.size() > 1 ? TextoComoInteiro(args[1]) : 0;
  return LerTabelaContabil(contexto->Conexao(), grupo, tabela);
}

// Side and level are captured by value, so the registered function does not depend on the table
// entry it came from.
TnFuncaoExpressao Exige(TnLadoConta lado, int nivel) {
  return [lado, nivel](const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
    return TnValor(ExigeConta(DosArgumentos(args, linha), lado, nivel));
  };
}

struct TnFuncaoLado {
  const char* nome;
  TnLadoConta lado;
  int nivel;
};
// Registration and removal both walk this list, so a name added here is handled by both.
constexpr TnFuncaoLado kFuncoesLado[] = {
    {"VALIDARTABCTBNVLLCTODEB", TnLadoConta::Debito, 2},
    {"VALIDARTABCTBNVLLCTOCRED", TnLadoConta::Credito, 2},
    {"VALIDARTABCTBNVLLCTODEBLOCALCTB", TnLadoConta::Debito, 1},
    {"VALIDARTABCTBNVLLCTOCREDLOCALCTB", TnLadoConta::Credito, 1},
    {"VALIDARTABCTBTIPOLCTODEB", TnLadoConta::Debito, kQualquerNivel},
    {"VALIDARTABCTBTIPOLCTOCRED", TnLadoConta::Credito, kQualquerNivel},
};

void ChecarLado(TnClientDataSet& ds, const TnPostagemTabelaContabil& t, int nivel, TnLadoConta lado) {
  const char* campo = lado == TnLadoConta::Debito ? "CONTADEB" : "CONTACRED";
  TnField& conta = ds.FieldByName(campo);
  // A side that is not required loses its account: with type 1, CONTACRED is cleared. The null
  // test avoids writing to a field that is already empty.
  if (!ExigeConta(t, lado, nivel)) {
    if (!conta.EhNulo()) conta.Clear();
    return;
  }
  // A required account must be 1 or more; null and 0 raise the same error, attached to the field.
  if (conta.EhNulo() || conta.ComoInt64() < 1)
    throw EnField(campo, lado == TnLadoConta::Debito ? kMsgContaDebitoInvalida : kMsgContaCreditoInvalida);
}

}  // namespace

// With type 3, debit level 2 and credit level 1, asking for level 2 gives true for debit and false
// for credit. A missing level gives false unless any level is accepted.
bool ExigeConta(const TnPostagemTabelaContabil& t, TnLadoConta lado, int nivel) {
  if (!t.existe || !t.tipo || !UsaLado(*t.tipo, lado)) return false;
  if (nivel == kQualquerNivel) return true;
  const std::optional<int>& nivelLado = lado == TnLadoConta::Debito ? t.nivelDebito : t.nivelCredito;
  return nivelLado && *nivelLado == nivel;
}

TnPostagemTabelaContabil TnLeitorTabelaContabil::Ler(TnDMConexao& conexao, int grupo, int tabela) {
  cursor_ = ExecutarSQL(conexao, kSQLTabelaContabil02,
                        {{"pCodigoGrupoTabelaContabil", TnValor(grupo)}, {"pCodigoTabCtb", TnValor(tabela)}});
  TnPostagemTabelaContabil t;
  // No row for the group and table returns the default value, which ExigeConta treats as requiring
  // nothing.
  if (cursor_->Eof()) return t;
  t.existe = true;
  t.tipo = Opcional(cursor_->FieldByName("TIPOLCTO"));
  t.nivelDebito = Opcional(cursor_->FieldByName("NIVELLCTODEBITO"));
  t.nivelCredito = Opcional(cursor_->FieldByName("NIVELLCTOCREDITO"));
  return t;
}

TnPostagemTabelaContabil LerTabelaContabil(TnDMConexao& conexao, int grupo, int tabela) {
  return TnLeitorTabelaContabil().Ler(conexao, grupo, tabela);
}

void ChecarContasDaTabela(TnClientDataSet& ds, const TnPostagemTabelaContabil& t, int nivel) {
  // The table itself is judged only when its type and both levels are known. With type 1, debit
  // level 2 and credit level 1, level 1 is refused, because the matching credit side is not used.
  // This comes before the account checks, so a refused table leaves both accounts untouched.
  if (nivel != kQualquerNivel && t.tipo && t.nivelDebito && t.nivelCredito) {
    const bool cabe = (UsaLado(*t.tipo, TnLadoConta::Debito) && *t.nivelDebito == nivel) ||
                      (UsaLado(*t.tipo, TnLadoConta::Credito) && *t.nivelCredito == nivel);
    if (!cabe) throw EnField("CODIGOTABCTB", kMsgTabelaContabilInvalida);
  }
  // Credit is checked first, so when both accounts are missing the error is the credit one.
  ChecarLado(ds, t, nivel, TnLadoConta::Credito);
  ChecarLado(ds, t, nivel, TnLadoConta::Debito);
}

bool EmpresaUtilizaRateioGerencial() { return PegarValorExternalVar("gRateioGerencial") == "1"; }

void RegistrarFuncoesContasContabeis() {
  auto& funcoes = FieldExpressionFunctions();
  funcoes.RegisterFunction("EMPRESAUTILIZARATEIOGERENCIAL", [](const TnArgumentosExpressao&, ITnLinhaExpressao&) {
    return TnValor(EmpresaUtilizaRateioGerencial());
  });
  funcoes.RegisterFunction("CONTADEBCRED", [](const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
    const TnPostagemTabelaContabil t = DosArgumentos(args, linha);
    // Returns the raw posting type, with 0 for a missing table or a null type.
    return TnValor(t.tipo.value_or(0));
  });
  for (const TnFuncaoLado& f : kFuncoesLado) funcoes.RegisterFunction(f.nome, Exige(f.lado, f.nivel));
}

// The two names written out here must match those in the registration routine; the rest come from
// the shared list.
void RemoverFuncoesContasContabeis() {
  auto& funcoes = FieldExpressionFunctions();
  funcoes.UnregisterFunction("EMPRESAUTILIZARATEIOGERENCIAL");
  funcoes.UnregisterFunction("CONTADEBCRED");
  for (const TnFuncaoLado& f : kFuncoesLado) funcoes.UnregisterFunction(f.nome);
}

}  // namespace corvane
