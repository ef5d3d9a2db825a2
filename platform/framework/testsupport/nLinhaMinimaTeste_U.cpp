#include "nLinhaMinimaTeste_U.h"

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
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

// The NOT NULL columns of a table the dictionary of this program does not
// declare (another library's), as the database has them; read once per engine.
std::vector<TnColunaDef> ColunasObrigatoriasDoBanco(TnDMConexao& conexao, std::string_view tabela) {
  static std::map<int, TnCatalogoBanco> catalogos;
  auto it = catalogos.find(conexao.PegarTipoCon());
  if (it == catalogos.end()) it = catalogos.emplace(conexao.PegarTipoCon(), LerCatalogo(conexao)).first;
  const auto t = it->second.tabelas.find(tabela);
  if (t == it->second.tabelas.end()) throw EnDicionario("Tabela " + std::string(tabela) + " não existe no banco");
  std::vector<TnColunaDef> colunas;
  for (const auto& [nome, coluna] : t->second.colunas)
    if (coluna.obrigatorio && coluna.tipo.tipo != TnTipoCampo::Nulo)
      colunas.push_back(TnColunaDef{.nome = EmMaiusculas(nome), .tipo = coluna.tipo, .obrigatorio = true});
  return colunas;
}

}  // namespace

void InserirLinhaMinima(TnDMConexao& conexao, std::string_view tabela,
                        const std::map<std::string, TnValor>& valores) {
  const TnTabelaDef* declarada = TnDicionario::Instancia()->Tabela(tabela);
  TnTabelaDef doBanco;
  if (!declarada) {
    doBanco.nome = EmMaiusculas(tabela);
    doBanco.colunas = ColunasObrigatoriasDoBanco(conexao, tabela);
  }
  const TnTabelaDef& def = declarada ? *declarada : doBanco;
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
