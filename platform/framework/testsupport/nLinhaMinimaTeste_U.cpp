#include "nLinhaMinimaTeste_U.h"

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw::teste {

namespace {

TnValor ValorNeutro(const TnDefTipo& tipo) {
  switch (tipo.tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo: return TnValor("0");
    case TnTipoCampo::Date: return TnValor(TnData::DeAnoMesDia(2000, 1, 1));
    case TnTipoCampo::TimeStamp: return TnValor(TnDataHora(TnData::DeAnoMesDia(2000, 1, 1)));
    case TnTipoCampo::FMTBCD: return TnValor(TnDecimal(0));
    case TnTipoCampo::Boolean: return TnValor(false);
    default: return TnValor(std::int32_t{0});
  }
}

}  // namespace

void InserirLinhaMinima(TnDMConexao& conexao, std::string_view tabela,
                        const std::map<std::string, TnValor>& valores) {
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
  std::string colunas, marcas;
  TnParametros p;
  auto adicionar = [&](const std::string& coluna, const TnValor& valor) {
    colunas += (colunas.empty() ? "" : ", ") + coluna;
    marcas += (marcas.empty() ? ":" : ", :") + coluna;
    p.Adicionar(coluna, valor);
  };
  for (const auto& [coluna, valor] : valores) adicionar(coluna, valor);
  for (const auto& c : def.colunas) {
    bool dada = false;
    for (const auto& v : valores) dada = dada || IguaisSemCaixa(v.first, c.nome);
    if (!dada && c.obrigatorio && c.padrao.empty()) adicionar(c.nome, ValorNeutro(c.tipo));
  }
  conexao.Executar("INSERT INTO " + def.nome + " (" + colunas + ") VALUES (" + marcas + ")", p);
}

}  // namespace fw::teste
