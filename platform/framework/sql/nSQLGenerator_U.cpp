/*
 * Builds the text and the parameter list of one statement from columns and conditions gathered
 * call by call. The constructor fixes the table and the operation; Campo and Condicao check the
 * operation, validate and convert through Item, then append. SQL and Parametros each walk the same
 * two vectors on their own, so they must agree on which parameter names exist. Nothing is cached:
 * a column added after SQL() shows in the next call.
 */
#include "nSQLGenerator_U.h"

#include <cctype>
#include <stdexcept>

#include "nBlocoComando_U.h"

namespace fw {

namespace {

std::string Maiusculas(std::string_view nome) {
  std::string r(nome);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Upper-casing here is what lets the duplicate checks in Campo and Condicao use a plain
// comparison: "A" and "a" arrive as the same name.
std::string NomeValido(std::string_view nome, const char* oQue) {
  if (!EhIdentificadorSQL(nome))
    throw std::invalid_argument(std::string("Nome de ") + oQue + " inválido para o comando: \"" + std::string(nome) +
                                "\"");
  return Maiusculas(nome);
}

// Keeps apart the two parameters of a column that is both set and tested: SET CODIGO = :CODIGO
// WHERE CODIGO = :W_CODIGO.
constexpr const char* kPrefixoCondicao = "W_";

}  // namespace

std::unique_ptr<TnSQLGenerator> TnSQLGenerator::New(std::string_view tabela, int operacao) {
  return std::make_unique<TnSQLGenerator>(tabela, operacao);
}

TnSQLGenerator::TnSQLGenerator(std::string_view tabela, int operacao)
    : tabela_(NomeValido(tabela, "tabela")), operacao_(operacao) {
  // The range test relies on the three operation codes being consecutive, 1 to 3. The table name
  // is validated in the initializer list, so a bad name is reported before a bad operation.
  if (operacao < kInsert || operacao > kDelete)
    throw std::invalid_argument("Operação " + std::to_string(operacao) + " inválida para o comando da tabela " +
                                tabela_ + " (1 inclusão, 2 alteração, 3 exclusão)");
}

TnSQLGenerator::TnItem TnSQLGenerator::Item(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo) {
  TnItem item{NomeValido(coluna, "coluna"), {}, tipo};
  // The value as its column takes it, so that it is bound with the right type.
  try {
    item.valor = valor.Converter(TnDefTipo{.tipo = tipo});
  } catch (const EConvertError& e) {
    // Rethrown under the same type, so callers catch one exception, now with the column that
    // caused it.
    throw EConvertError(item.coluna + ": " + e.what());
  }
  return item;
}

TnSQLGenerator& TnSQLGenerator::Campo(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo) {
  if (operacao_ == kDelete)
    throw std::logic_error("Exclusão da tabela " + tabela_ + " não grava colunas (" + std::string(coluna) + ")");
  // Converted before the vector is touched, so a value that does not fit leaves the statement as
  // it was.
  TnItem item = Item(coluna, valor, tipo);
  for (const auto& c : campos_)
    if (c.coluna == item.coluna)
      throw std::invalid_argument("Coluna " + item.coluna + " informada duas vezes no comando da tabela " + tabela_);
  campos_.push_back(std::move(item));
  return *this;
}

TnSQLGenerator& TnSQLGenerator::Condicao(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo) {
  if (operacao_ == kInsert)
    throw std::logic_error("Inclusão na tabela " + tabela_ + " não tem condição (" + std::string(coluna) + ")");
  TnItem item = Item(coluna, valor, tipo);
  for (const auto& c : condicoes_)
    if (c.coluna == item.coluna)
      throw std::invalid_argument("Condição " + item.coluna + " informada duas vezes no comando da tabela " +
                                  tabela_);
  condicoes_.push_back(std::move(item));
  return *this;
}

std::string TnSQLGenerator::SQL() const {
  if (operacao_ != kDelete && campos_.empty())
    throw std::logic_error("Comando da tabela " + tabela_ + " sem colunas");
  if (operacao_ != kInsert && condicoes_.empty())
    throw std::logic_error("Comando de " + std::string(operacao_ == kUpdate ? "alteração" : "exclusão") +
                           " da tabela " + tabela_ + " sem condição: a tabela inteira não é alterada");
  std::string sql;
  if (operacao_ == kInsert) {
    std::string colunas, valores;
    for (const auto& c : campos_) {
      if (!colunas.empty()) {
        colunas += ", ";
        valores += ", ";
      }
      colunas += c.coluna;
      valores += ":" + c.coluna;
    }
    return "INSERT INTO " + tabela_ + " (" + colunas + ") VALUES (" + valores + ")";
  }
  if (operacao_ == kUpdate) {
    sql = "UPDATE " + tabela_ + " SET ";
    for (std::size_t i = 0; i < campos_.size(); ++i)
      sql += (i ? ", " : "") + campos_[i].coluna + " = :" + campos_[i].coluna;
  } else {
    sql = "DELETE FROM " + tabela_;
  }
  sql += " WHERE ";
  for (std::size_t i = 0; i < condicoes_.size(); ++i) {
    const auto& c = condicoes_[i];
    sql += (i ? " AND " : "") + c.coluna;
    // In SQL "= NULL" is never true, so a null condition becomes IS NULL and names no parameter.
    sql += c.valor.EhNulo() ? " IS NULL" : " = :" + std::string(kPrefixoCondicao) + c.coluna;
  }
  return sql;
}

TnParametros TnSQLGenerator::Parametros() const {
  TnParametros p;
  auto adicionar = [&p](const std::string& nome, const TnItem& item) {
    // A null declared with the type Nulo carries no column type at all, so it is bound as a
    // String.
    if (item.valor.EhNulo())
      p.Nulo(nome, item.tipo == TnTipoCampo::Nulo ? TnTipoCampo::String : item.tipo);
    else
      p.Adicionar(nome, item.valor);
  };
  for (const auto& c : campos_) adicionar(c.coluna, c);
  // Must skip the same null conditions as SQL(), or the list would hold a parameter that the text
  // does not name.
  for (const auto& c : condicoes_)
    if (!c.valor.EhNulo()) adicionar(kPrefixoCondicao + c.coluna, c);
  return p;
}

// Both arguments are evaluated before the call, so a statement that SQL() refuses leaves the block
// untouched.
void TnSQLGenerator::AdicionarEm(TBlockCommand& bloco) const { bloco.Adicionar(SQL(), Parametros()); }

}  // namespace fw
