/*
 * Turns lookup requests into SELECT texts and runs them on a TnDMConexao, which opens the
 * datasets. The scalar routines build on one another: the row count and the MAX lookup go through
 * PegarValorCampo, and both gap searches end in PrimeiraLacuna. Table, column and expression texts
 * are joined into the statement as they stand, while values travel as parameters. The code
 * searches therefore add their bounds to the caller's parameters under names of their own. A
 * refresh depends on the origin the dataset carries, so it needs no statement text from the
 * caller.
 */
#include "nUtilSQL_U.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nDMConexao_U.h"
#include "nSQLNomeado_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {

namespace {

// Looks the context up at each call, so a change of the current context is seen by the next
// statement.
TnDMConexao& ConexaoAtual() { return TnContextoHost::Atual().Conexao(); }

// An empty text counts as blank too. The cast matters for accented bytes: a negative char passed
// to isspace is undefined behaviour.
bool EmBranco(std::string_view s) {
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// A blank condition leaves WHERE out, since a bare WHERE would be a syntax error. NOMECARGO, CARGO
// and "CODIGOEMPRESA = :E" give "SELECT NOMECARGO FROM CARGO WHERE CODIGOEMPRESA = :E".
std::string MontarSelect(std::string_view expressao, std::string_view tabela, std::string_view condicao) {
  std::string sql = "SELECT ";
  sql.append(expressao).append(" FROM ").append(tabela);
  if (!EmBranco(condicao)) sql.append(" WHERE ").append(condicao);
  return sql;
}

}  // namespace

std::unique_ptr<TnClientDataSet> ExecutarSQL(TnDMConexao& conexao, std::string_view textoOuNome,
                                             const TnParametros& valores, int maxLinhas) {
  return conexao.Abrir(textoOuNome, valores, maxLinhas);
}

std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const TnParametros& valores,
                                             int maxLinhas) {
  return ExecutarSQL(ConexaoAtual(), textoOuNome, valores, maxLinhas);
}

std::unique_ptr<TnClientDataSet> ExecutarSQLRO(TnDMConexao& conexao, std::string_view textoOuNome,
                                               const TnParametros& valores, int maxLinhas) {
  return conexao.AbrirRO(textoOuNome, valores, maxLinhas);
}

std::unique_ptr<TnClientDataSet> ExecutarSQLRO(std::string_view textoOuNome, const TnParametros& valores,
                                               int maxLinhas) {
  return ExecutarSQLRO(ConexaoAtual(), textoOuNome, valores, maxLinhas);
}

// The statement runs to its end before the dataset is touched, so when it throws, ds still has its
// old rows and its old origin.
void RefreshSQL(TnClientDataSet& ds, const TnParametros& valores) {
  const TnOrigemSQL* origem = ds.Origem();
  if (!origem || !origem->conexao) throw EDatabaseError("O conjunto de dados não foi aberto por ExecutarSQL");
  // Works on a copy, so new parameters do not reach the dataset's own origin until the statement
  // has succeeded.
  TnOrigemSQL nova = *origem;
  // Empty means "as before", so a refresh cannot be used to clear the stored values.
  if (!valores.Vazio()) nova.parametros = valores;
  // The session kind and the row limit of the first opening are kept.
  auto novo = nova.somenteLeitura ? nova.conexao->AbrirRO(nova.sql, nova.parametros, nova.maxLinhas)
                                  : nova.conexao->Abrir(nova.sql, nova.parametros, nova.maxLinhas);
  // The new rows move into the same dataset object, so references the caller holds to it stay
  // good. The origin is set last and ends up with the values just used.
  ds.SubstituirConteudo(std::move(*novo));
  ds.DefinirOrigem(std::move(nova));
}

void DestruirSQL(std::unique_ptr<TnClientDataSet>& ds) { ds.reset(); }

bool AbrirOuRefrescarSQLNomeado(std::unique_ptr<TnClientDataSet>& cursor, std::string_view nome,
                                const TnParametros& valores) {
  // Checked first because ExecutarSQL also accepts statement text: an unregistered name would
  // otherwise be sent to the server as SQL.
  if (!ExisteSQLNomeado(nome)) return false;
  // An open cursor reruns the statement it remembers, and nome is not compared with it. Keep one
  // cursor variable per statement name.
  if (cursor)
    RefreshSQL(*cursor, valores);
  else
    cursor = ExecutarSQL(nome, valores);
  return !cursor->IsEmpty();
}

std::int64_t ExecutarSQLDireto(TnDMConexao& conexao, std::string_view textoOuNome, const TnParametros& valores) {
  return conexao.Executar(textoOuNome, valores);
}

std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const TnParametros& valores) {
  return ExecutarSQLDireto(ConexaoAtual(), textoOuNome, valores);
}

TnValor PegarValorCampo(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                        std::string_view condicao, const TnParametros& valores) {
  // Only the first row is used, so the limit of 1 avoids fetching the rest.
  const auto ds = conexao.Abrir(MontarSelect(expressao, tabela, condicao), valores, 1);
  // A missing row and a null column both come back as null; a caller that must tell them apart
  // needs PegarTemRegistro.
  return ds->IsEmpty() ? TnValor() : ds->Valor(0, 0);
}

TnValor PegarValorCampo(std::string_view tabela, std::string_view expressao, std::string_view condicao,
                        const TnParametros& valores) {
  return PegarValorCampo(ConexaoAtual(), tabela, expressao, condicao, valores);
}

bool PegarTemRegistro(TnDMConexao& conexao, std::string_view tabela, std::string_view campo,
                      std::string_view condicao, const TnParametros& valores) {
  // Only the presence of a row counts. The value of campo is not read, so a row where it is null
  // still gives true.
  return !conexao.Abrir(MontarSelect(campo, tabela, condicao), valores, 1)->IsEmpty();
}

bool PegarTemRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao,
                      const TnParametros& valores) {
  return PegarTemRegistro(ConexaoAtual(), tabela, campo, condicao, valores);
}

std::int64_t PegarQtdRegistro(TnDMConexao& conexao, std::string_view tabela, std::string_view campo,
                              std::string_view condicao, const TnParametros& valores) {
  // A blank campo counts rows, as "*" does. A column name counts only the rows where that column
  // is not null.
  const std::string contagem = "COUNT(" + std::string(EmBranco(campo) ? "*" : campo) + ")";
  return PegarValorCampo(conexao, tabela, contagem, condicao, valores).ComoInt64();
}

std::int64_t PegarQtdRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao,
                              const TnParametros& valores) {
  return PegarQtdRegistro(ConexaoAtual(), tabela, campo, condicao, valores);
}

namespace {

// The first code from `desde` that no row of `onde` (which keeps the codes
// at or above `desde`) holds.
std::int64_t PrimeiraLacuna(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                            const std::string& onde, const TnParametros& p, std::int64_t desde) {
  // DISTINCT is needed by the walk below: with codes 1, 1, 2 the second 1 would no longer equal
  // livre and 2 would be reported free. ORDER BY 1 sorts by the single selected column. No row
  // limit is given, as the gap may lie anywhere.
  const auto usados = conexao.Abrir(MontarSelect("DISTINCT " + std::string(coluna), tabela, onde) + " ORDER BY 1", p);
  std::int64_t livre = desde;
  // Steps livre along while the codes follow without a break. Codes 1, 2, 4 from 1 take it to 2,
  // then 3, and the 4 stops it at 3. With no rows, or a first code above desde, the result is
  // desde itself.
  for (usados->First(); !usados->Eof() && usados->Valor(0).ComoInt64() == livre; usados->Next()) ++livre;
  return livre;
}

}  // namespace

std::int64_t PegarProximoCodigo(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                                std::string_view condicao, const TnParametros& valores, std::int64_t minimo,
                                std::int64_t maximo) {
  // Positional values are put under the condition's names first, because the two bounds are added
  // by name and a positional list must match a statement's parameters in number.
  TnParametros p = ParametrosPorNome(valores, AnalisarParametros(condicao).nomes);
  // BIGINT bounds: a SMALLINT column must not make 9999999999 overflow.
  p.Tipado("PPCMINIMO", minimo, TnTipoCampo::LargeInt).Tipado("PPCMAXIMO", maximo, TnTipoCampo::LargeInt);
  // Codes outside the range are ignored: with 1, 2 and 900 in the range 1 to 100, the highest is 2
  // and the answer is 3.
  const std::string faixa = std::string(coluna) + " BETWEEN :PPCMINIMO AND :PPCMAXIMO";
  // The parentheses keep an OR inside the condition. Without them "A = 1 OR B = 2" would apply the
  // range to the second half alone.
  const std::string onde = EmBranco(condicao) ? faixa : "(" + std::string(condicao) + ") AND " + faixa;

  const TnValor maior = PegarValorCampo(conexao, tabela, "MAX(" + std::string(coluna) + ")", onde, p);
  // MAX over no rows is null, so the first code given out is the minimum.
  if (maior.EhNulo()) return minimo;
  // Strictly below the ceiling, so that adding 1 stays in range: with a ceiling of 10, a highest
  // code of 9 gives 10, and 10 goes on to the gap search.
  if (maior.ComoInt64() < maximo) return maior.ComoInt64() + 1;

  // The top is taken: the first gap from the bottom.
  const std::int64_t livre = PrimeiraLacuna(conexao, tabela, coluna, onde, p, minimo);
  // With 1, 2, 3 taken in the range 1 to 3, the walk ends at 4, which is past the ceiling and
  // means no gap exists.
  if (livre <= maximo) return livre;
  throw std::runtime_error("Não há código livre em " + std::string(tabela) + "." + std::string(coluna) + " entre " +
                           std::to_string(minimo) + " e " + std::to_string(maximo));
}

std::int64_t PegarProximoCodigo(std::string_view tabela, std::string_view coluna, std::string_view condicao,
                                const TnParametros& valores, std::int64_t minimo, std::int64_t maximo) {
  return PegarProximoCodigo(ConexaoAtual(), tabela, coluna, condicao, valores, minimo, maximo);
}

std::int64_t PegarCodigoVago(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                             std::string_view condicao, const TnParametros& valores, std::int64_t inicio) {
  // Both names go into the statement text and cannot be bound, so they are checked before any SQL
  // is built. A join is refused here, unlike in PegarValorCampo.
  if (!EhIdentificadorSQL(tabela) || !EhIdentificadorSQL(coluna))
    throw std::invalid_argument("Tabela ou coluna inválida: " + std::string(tabela) + "." + std::string(coluna));
  TnParametros p = ParametrosPorNome(valores, AnalisarParametros(condicao).nomes);
  p.Tipado("PCVINICIO", inicio, TnTipoCampo::LargeInt);
  // Only a lower bound: the search can run past the highest code in use, so it has no "none left"
  // error.
  const std::string desde = std::string(coluna) + " >= :PCVINICIO";
  const std::string onde = EmBranco(condicao) ? desde : "(" + std::string(condicao) + ") AND " + desde;
  return PrimeiraLacuna(conexao, tabela, coluna, onde, p, inicio);
}

std::int64_t PegarProximoCodigoSomente(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                                       std::string_view condicao, const TnParametros& valores, std::int64_t minimo,
                                       std::int64_t maximo) {
  return PegarProximoCodigo(conexao, tabela, coluna, condicao, valores, minimo, maximo);
}

std::int64_t PegarProximoCodigoSomente(std::string_view tabela, std::string_view coluna, std::string_view condicao,
                                       const TnParametros& valores, std::int64_t minimo, std::int64_t maximo) {
  return PegarProximoCodigo(ConexaoAtual(), tabela, coluna, condicao, valores, minimo, maximo);
}

std::int64_t PegarProximaSequence(TnDMConexao& conexao, std::string_view gerador) {
  // The name becomes part of the statement on both engines, hence the check before it is joined
  // in.
  if (!EhIdentificadorSQL(gerador))
    throw std::invalid_argument("Nome de gerador inválido: " + std::string(gerador));
  const std::string nome(gerador);
  // Both forms advance the generator by one step and are not undone by a rollback, so a value that
  // was drawn but not used leaves a gap.
  const std::string sql = conexao.PegarTipoCon() == kTipoConPostgreSQL
                              ? "SELECT nextval('" + nome + "')"
                              : "SELECT GEN_ID(" + nome + ", 1) FROM RDB$DATABASE";
  return conexao.Abrir(sql, {}, 1)->Valor(0, 0).ComoInt64();
}

std::int64_t PegarProximaSequence(std::string_view gerador) { return PegarProximaSequence(ConexaoAtual(), gerador); }

TnDataHora PegarDataServidor(TnDMConexao& conexao) {
  // Firebird needs a table to select from; its one-row system table.
  const char* sql = conexao.PegarTipoCon() == 0 ? "SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE" : "SELECT {NOW()}";
  // The time is read from the server, so it does not depend on the clock of the machine running
  // this code.
  auto ds = conexao.Abrir(sql);
  ds->First();
  return ds->Valor(0).ComoDataHora();
}

TnDataHora PegarDataServidor() { return PegarDataServidor(TnContextoHost::Atual().Conexao()); }

}  // namespace fw
