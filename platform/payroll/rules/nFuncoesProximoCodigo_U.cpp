#include "nFuncoesProximoCodigo_U.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kNomeFuncao = "PEGARPROXIMOCODIGO";

// The greatest code the column's type holds; 0 for a column that is no integer.
std::int64_t MaiorCodigo(const TnColunaDef& coluna) {
  switch (coluna.tipo.tipo) {
    case TnTipoCampo::SmallInt: return std::numeric_limits<std::int16_t>::max();
    case TnTipoCampo::Integer: return std::numeric_limits<std::int32_t>::max();
    case TnTipoCampo::LargeInt: return kCodigoMaximoPadrao;
    default: return 0;
  }
}

TnValor ProximoCodigo(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  return TnValor(ProximoCodigoDoDicionario(ArgTexto(args, 0), ArgTexto(args, 1)));
}

}  // namespace

std::int64_t ProximoCodigoDoDicionario(std::string_view tabela, std::string_view coluna) {
  const std::string nomeTabela(ApararEspacos(tabela));
  const std::string nomeColuna(ApararEspacos(coluna));
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef* def = dicionario->Tabela(nomeTabela);
  if (!def) throw std::invalid_argument("tabela fora do dicionário: \"" + nomeTabela + "\"");
  const TnColunaDef* col = def->Coluna(nomeColuna);
  const std::int64_t maximo = col ? MaiorCodigo(*col) : 0;
  if (maximo == 0)
    throw std::invalid_argument("coluna de código fora do dicionário: \"" + nomeTabela + "." + nomeColuna + "\"");
  // The statement names the dictionary's own spelling, never the text received.
  return PegarProximoCodigo(def->nome, col->nome, {}, {}, 1, maximo);
}

void RegistrarFuncoesProximoCodigo() { FieldExpressionFunctions().RegisterFunction(kNomeFuncao, ProximoCodigo); }

void RemoverFuncoesProximoCodigo() { FieldExpressionFunctions().UnregisterFunction(kNomeFuncao); }

}  // namespace payroll
