#pragma once
// For tests: the delivered rows (the standard pay-item set) and legal tables
// (nTabelasOficiaisTeste_U.h) written into a database as the calculation
// reads them, the rows of a date replaced, so that a test does not depend on
// the delivered tables.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll::teste {

// The official rows the system delivers for these tables, in place of what
// they held (GravarLinhasEntregues(conexao, {"EVENTO", "PROCEDIMENTO"}): the
// standard pay-item set).
inline void GravarLinhasEntregues(fw::TnDMConexao& conexao, std::initializer_list<const char*> tabelas) {
  for (const char* tabela : tabelas) {
    conexao.Executar(std::string("DELETE FROM ") + tabela);
    for (const auto& bloco : fw::TnDicionario::Instancia()->Linhas()) {
      if (bloco.demo || bloco.tabela != tabela) continue;
      for (const auto& linha : bloco.linhas) {
        std::map<std::string, fw::TnValor> valores;
        for (std::size_t i = 0; i < bloco.colunas.size(); ++i) valores[bloco.colunas[i]] = linha[i];
        fw::teste::InserirLinhaMinima(conexao, bloco.tabela, valores);
      }
    }
  }
}

// FAIXAINSS rows of the INSS table `codigoTabINSS` from the table's date.
inline void GravarTabelaINSS(fw::TnDMConexao& conexao, const payroll::TnTabelaINSS& tabela, int codigoTabINSS = 1) {
  conexao.Executar("DELETE FROM FAIXAINSS WHERE CODIGOTABINSS = :T AND DATAINICIAL = :D",
                   {{"T", codigoTabINSS}, {"D", tabela.vigencia}});
  for (const auto& f : tabela.faixas)
    fw::teste::InserirLinhaMinima(conexao, "FAIXAINSS",
                       {{"CODIGOTABINSS", codigoTabINSS}, {"DATAINICIAL", tabela.vigencia}, {"LIMITEDE", f.de},
                        {"LIMITEATE", f.ate}, {"ALIQUOTA", f.aliquota}, {"ORIGEMDADO", 2}});
}

// FAIXAIRRFREDUCAO rows from `vigencia`.
inline void GravarReducaoIRRF(fw::TnDMConexao& conexao, fw::TnData vigencia,
                              const std::vector<payroll::TnFaixaReducaoIRRF>& faixas) {
  const fw::TnDataHora inicio(vigencia);
  conexao.Executar("DELETE FROM FAIXAIRRFREDUCAO WHERE DATAINICIAL = :D", {{"D", inicio}});
  for (const auto& f : faixas)
    fw::teste::InserirLinhaMinima(conexao, "FAIXAIRRFREDUCAO",
                       {{"DATAINICIAL", inicio}, {"LIMITEINFERIOR", f.de},
                        {"LIMITESUPERIOR", f.ate ? fw::TnValor(*f.ate) : fw::TnValor()}, {"VALORREDUCAO", f.valorReducao},
                        {"FATOR", f.fator}});
}

// TABELAIRRF and its FAIXAIRRF rows of kind 1 from the table's date.
inline void GravarTabelaIRRF(fw::TnDMConexao& conexao, const payroll::TnTabelaIRRF& tabela) {
  conexao.Executar("DELETE FROM FAIXAIRRF WHERE TIPOALIQUOTA = 1 AND DATAINICIAL = :D", {{"D", tabela.vigencia}});
  conexao.Executar("DELETE FROM TABELAIRRF WHERE DATAINICIAL = :D", {{"D", tabela.vigencia}});
  fw::teste::InserirLinhaMinima(conexao, "TABELAIRRF",
                     {{"DATAINICIAL", tabela.vigencia}, {"DEDUCAODEPEND", tabela.deducaoDependente},
                      {"DEDUCAOSIMPLIFICADA", tabela.descontoSimplificado}, {"VALORMINRECOL", tabela.retencaoMinima},
                      {"VALORMINRECOL13", tabela.retencaoMinima13}});
  for (const auto& f : tabela.faixas)
    fw::teste::InserirLinhaMinima(conexao, "FAIXAIRRF",
                       {{"TIPOALIQUOTA", 1}, {"DATAINICIAL", tabela.vigencia}, {"LIMITEDE", f.de}, {"LIMITEATE", f.ate},
                        {"ALIQUOTA", f.aliquota}, {"DEDUZIR", f.deduzir}});
}

}  // namespace payroll::teste
