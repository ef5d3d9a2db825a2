/*
 * Checks a description of an insert-or-update and turns it into one SQL statement for Firebird or
 * PostgreSQL. MontarSQL runs Validar first and then hands the description to TnMontagem, which
 * joins the names into the text. Names and the SELECT go in as plain text, so the checks must stay
 * ahead of the assembly, while row values appear as named parameters. MergeUpsertDaTabela is a
 * separate way in that fills the description from a declared table.
 */
#include "nMergeUpsert_U.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {

namespace {

[[noreturn]] void Erro(const TMergeUpsert& u, const std::string& motivo) {
  throw std::invalid_argument("Inserir ou atualizar em " + (u.tabela.empty() ? std::string("?") : u.tabela) +
                              ": " + motivo);
}

void ValidarNome(const TMergeUpsert& u, const std::string& nome, const char* oque) {
  if (!EhIdentificadorValido(nome)) Erro(u, std::string("nome inválido de ") + oque + " '" + nome + "'");
}

// An absent list means every non-key column, while a present but empty list is returned as it is
// and means no update. Validar and TnMontagem both call this, so they agree on the difference.
std::vector<std::string> NomesAtualizados(const TMergeUpsert& u) {
  if (u.atualizar) return *u.atualizar;
  std::vector<std::string> nomes;
  for (const TnColunaUpsert& c : u.colunas) nomes.push_back(c.nome);
  return nomes;
}

void Validar(const TMergeUpsert& u) {
  ValidarNome(u, u.tabela, "tabela");
  ValidarNome(u, u.aliasDestino, "apelido");
  ValidarNome(u, u.aliasOrigem, "apelido");
  const TnMenorSemCaixa menor;
  // The comparer gives only "less than", so two aliases are equal when neither sorts before the
  // other. Case is ignored: "D" and "d" are refused.
  if (!menor(u.aliasDestino, u.aliasOrigem) && !menor(u.aliasOrigem, u.aliasDestino))
    Erro(u, "os apelidos de destino e origem são iguais");
  if (!u.restricao.empty()) ValidarNome(u, u.restricao, "restrição");
  if (u.chave.empty()) Erro(u, "sem colunas de chave");

  // Key and other columns go through the same set, so a name in both lists is refused too, even
  // when it differs in case.
  std::set<std::string, TnMenorSemCaixa> vistas;
  auto ver = [&](const TnColunaUpsert& c) {
    ValidarNome(u, c.nome, "coluna");
    if (!vistas.insert(c.nome).second) Erro(u, "coluna '" + c.nome + "' repetida");
    // Without a SELECT each column becomes CAST(:NAME AS type), which cannot be written for a
    // column left at type Nulo.
    if (u.origem.empty() && c.tipo.tipo == TnTipoCampo::Nulo)
      Erro(u, "coluna '" + c.nome + "' sem tipo para o parâmetro");
  };
  for (const TnColunaUpsert& c : u.chave) ver(c);
  for (const TnColunaUpsert& c : u.colunas) ver(c);

  // Holds the non-key columns alone, so an update of a key column fails the same lookup as an
  // unknown name.
  std::set<std::string, TnMenorSemCaixa> outras;
  for (const TnColunaUpsert& c : u.colunas) outras.insert(c.nome);
  std::set<std::string, TnMenorSemCaixa> atualizadas;
  for (const std::string& nome : NomesAtualizados(u)) {
    if (!outras.count(nome)) Erro(u, "a coluna atualizada '" + nome + "' não está entre as colunas (nem pode ser da chave)");
    if (!atualizadas.insert(nome).second) Erro(u, "coluna atualizada '" + nome + "' repetida");
  }
}

// Callers spell out T because a lambda cannot be matched to the std::function parameter by
// deduction.
template <typename T>
std::string Lista(const std::vector<T>& itens, const std::function<std::string(const T&)>& texto,
                  const char* separador = ", ") {
  std::string r;
  for (const T& item : itens) {
    if (!r.empty()) r += separador;
    r += texto(item);
  }
  return r;
}

class TnMontagem {
 public:
  // Keeps a reference to u, which must outlive this object. Key columns come first in todas_, and
  // that single order serves the insert list and its values, keeping them paired by position.
  TnMontagem(const TMergeUpsert& u, int tipoCon) : u_(u), tipoCon_(tipoCon) {
    todas_ = u.chave;
    todas_.insert(todas_.end(), u.colunas.begin(), u.colunas.end());
    atualizadas_ = NomesAtualizados(u);
  }

  std::string Firebird() const {
    const std::string& d = u_.aliasDestino;
    const std::string& o = u_.aliasOrigem;
    std::string origem = u_.origem;
    // RDB$DATABASE holds exactly one row in Firebird, so this SELECT yields one row of parameters.
    if (origem.empty())
      origem = "SELECT " + Lista<TnColunaUpsert>(todas_, [&](const auto& c) { return Parametro(c) + " AS " + c.nome; }) +
               " FROM RDB$DATABASE";
    std::string sql = "MERGE INTO " + u_.tabela + " " + d + " USING (" + origem + ") " + o + " ON (" +
                      Lista<TnColunaUpsert>(u_.chave, [&](const auto& c) { return d + "." + c.nome + " = " + o + "." + c.nome; },
                                            " AND ") +
                      ")";
    // With nothing to update the whole WHEN MATCHED branch is left out, since an UPDATE SET needs
    // at least one column.
    if (!atualizadas_.empty())
      sql += " WHEN MATCHED THEN UPDATE SET " +
             Lista<std::string>(atualizadas_, [&](const auto& nome) { return nome + " = " + o + "." + nome; });
    return sql + " WHEN NOT MATCHED THEN INSERT (" + Colunas() + ") VALUES (" + Colunas(o + ".") + ")";
  }

  std::string PostgreSQL() const {
    std::string sql = "INSERT INTO " + u_.tabela + " (" + Colunas() + ") ";
    if (u_.origem.empty())
      sql += "VALUES (" + Lista<TnColunaUpsert>(todas_, [&](const auto& c) { return Parametro(c); }) + ")";
    else
      sql += "SELECT " + Colunas(u_.aliasOrigem + ".") + " FROM (" + u_.origem + ") " + u_.aliasOrigem;
    sql += u_.restricao.empty()
               ? " ON CONFLICT (" + Lista<TnColunaUpsert>(u_.chave, [](const auto& c) { return c.nome; }) + ")"
               : " ON CONFLICT ON CONSTRAINT " + u_.restricao;
    if (atualizadas_.empty()) return sql + " DO NOTHING";
    // EXCLUDED is PostgreSQL's name for the row that was proposed for insertion, so the source
    // alias is not needed here.
    return sql + " DO UPDATE SET " +
           Lista<std::string>(atualizadas_, [](const auto& nome) { return nome + " = EXCLUDED." + nome; });
  }

 private:
  std::string Parametro(const TnColunaUpsert& c) const {
    return "CAST(:" + c.nome + " AS " + TipoColunaSQL(c.tipo, tipoCon_) + ")";
  }

  std::string Colunas(const std::string& prefixo = {}) const {
    return Lista<TnColunaUpsert>(todas_, [&](const auto& c) { return prefixo + c.nome; });
  }

  const TMergeUpsert& u_;
  int tipoCon_;
  std::vector<TnColunaUpsert> todas_;
  std::vector<std::string> atualizadas_;
};

}  // namespace

TMergeUpsert MergeUpsertDaTabela(const TnTabelaDef& tabela, const std::vector<std::string>& colunas) {
  TMergeUpsert u;
  u.tabela = tabela.nome;
  u.restricao = tabela.NomeChavePrimaria();
  // Takes the name as the table declares it, not as the caller typed it. Erro can name the table
  // because u.tabela is already set.
  auto coluna = [&](const std::string& nome) {
    const TnColunaDef* c = tabela.Coluna(nome);
    if (!c) Erro(u, "coluna '" + nome + "' não declarada na tabela");
    return TnColunaUpsert{c->nome, c->tipo};
  };
  for (const std::string& nome : tabela.chave) u.chave.push_back(coluna(nome));
  if (colunas.empty()) {
    for (const TnColunaDef& c : tabela.colunas)
      if (!tabela.EhChave(c.nome)) u.colunas.push_back({c.nome, c.tipo});
  } else {
    for (const std::string& nome : colunas) {
      if (tabela.EhChave(nome)) Erro(u, "coluna '" + nome + "' é da chave");
      u.colunas.push_back(coluna(nome));
    }
  }
  return u;
}

TMontarSQLMergeUpsert::TMontarSQLMergeUpsert(int tipoCon) : tipoCon_(tipoCon) { ValidarTipoConSuportado(tipoCon); }

std::string TMontarSQLMergeUpsert::MontarSQL(const TMergeUpsert& upsert) const {
  Validar(upsert);
  const TnMontagem montagem(upsert, tipoCon_);
  // Anything other than Firebird gets the PostgreSQL text, so this choice relies on the
  // constructor having refused other engines.
  return tipoCon_ == kTipoConFirebird ? montagem.Firebird() : montagem.PostgreSQL();
}

std::string MontarSQLMergeUpsert(const TMergeUpsert& upsert, int tipoCon) {
  return TMontarSQLMergeUpsert(tipoCon).MontarSQL(upsert);
}

}  // namespace fw
