#pragma once
// For tests: the standard pay-item set and legal tables written into a
// database as the calculation reads them (the rows of a date replaced), and
// the INSS brackets of 2026 the
// engine's tests of that year use (7,5% to 1.621,00; 9% to 2.902,84; 12% to
// 4.354,27; 14% to 8.475,55), kept here so that they do not depend on the
// delivered rows.
#include <map>
#include <string>

#include "nImpostosFolha_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace fw::teste {

// The delivered rows of EVENTO and PROCEDIMENTO (payitems/schema/oficial_eventos.tbl).
inline void GravarConjuntoPadrao(TnDMConexao& conexao) {
  for (const auto& bloco : TnDicionario::Instancia()->Linhas()) {
    if (bloco.demo || (bloco.tabela != "EVENTO" && bloco.tabela != "PROCEDIMENTO")) continue;
    for (const auto& linha : bloco.linhas) {
      std::map<std::string, TnValor> valores;
      for (std::size_t i = 0; i < bloco.colunas.size(); ++i) valores[bloco.colunas[i]] = linha[i];
      InserirLinhaMinima(conexao, bloco.tabela, valores);
    }
  }
}

inline folha::TnTabelaINSS TabelaINSS2026() {
  const auto d = [](const char* t) { return TnDecimal::DeTexto(t); };
  return {TnData::DeAnoMesDia(2026, 1, 1),
          {{d("0"), d("1621.00"), d("7.5"), {}},
           {d("1621.01"), d("2902.84"), d("9"), {}},
           {d("2902.85"), d("4354.27"), d("12"), {}},
           {d("4354.28"), d("8475.55"), d("14"), {}}}};
}

// FAIXAINSS rows of the INSS table `codigoTabINSS` from the table's date.
inline void GravarTabelaINSS(TnDMConexao& conexao, const folha::TnTabelaINSS& tabela, int codigoTabINSS = 1) {
  conexao.Executar("DELETE FROM FAIXAINSS WHERE CODIGOTABINSS = :T AND DATAINICIAL = :D",
                   {{"T", codigoTabINSS}, {"D", tabela.vigencia}});
  for (const auto& f : tabela.faixas)
    InserirLinhaMinima(conexao, "FAIXAINSS",
                       {{"CODIGOTABINSS", codigoTabINSS}, {"DATAINICIAL", tabela.vigencia}, {"LIMITEDE", f.de},
                        {"LIMITEATE", f.ate}, {"ALIQUOTA", f.aliquota}, {"ORIGEMDADO", 2}});
}

// TABELAIRRF and its FAIXAIRRF rows of kind 1 from the table's date.
inline void GravarTabelaIRRF(TnDMConexao& conexao, const folha::TnTabelaIRRF& tabela) {
  conexao.Executar("DELETE FROM FAIXAIRRF WHERE TIPOALIQUOTA = 1 AND DATAINICIAL = :D", {{"D", tabela.vigencia}});
  conexao.Executar("DELETE FROM TABELAIRRF WHERE DATAINICIAL = :D", {{"D", tabela.vigencia}});
  InserirLinhaMinima(conexao, "TABELAIRRF",
                     {{"DATAINICIAL", tabela.vigencia}, {"DEDUCAODEPEND", tabela.deducaoDependente},
                      {"DEDUCAOSIMPLIFICADA", tabela.descontoSimplificado}});
  for (const auto& f : tabela.faixas)
    InserirLinhaMinima(conexao, "FAIXAIRRF",
                       {{"TIPOALIQUOTA", 1}, {"DATAINICIAL", tabela.vigencia}, {"LIMITEDE", f.de}, {"LIMITEATE", f.ate},
                        {"ALIQUOTA", f.aliquota}, {"DEDUZIR", f.deduzir}});
}

}  // namespace fw::teste
