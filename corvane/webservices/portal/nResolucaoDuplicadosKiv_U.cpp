/*
 * Clears duplicate entries left by an import, following the action set for the company. The
 * entries are read from the dataset into a sorted list, a pure function turns list and action into
 * delete and update commands, and these run as one block in a transaction. Commands name their row
 * by its index in the list, so the list must stay unchanged between the two steps. The sort order
 * decides which entry counts as first or last.
 */
#include "nResolucaoDuplicadosKiv_U.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLExcluirLancamentoKiv =
    "DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND SEQ = :S AND "
    "CODIGOFUNCCONTR = :C";
constexpr const char* kSQLAtualizarLancamentoKiv =
    "UPDATE EVENTOVARIAVEL SET VALOREVENTO = :V, REFEREVENTO = :R WHERE CODIGOEMPRESA = :E AND "
    "CODIGOPERCALCULO = :P AND SEQ = :S AND CODIGOFUNCCONTR = :C";
// Statements queued before the block runs itself.
constexpr std::size_t kLimiteBlocoKiv = 500;

// SEQ plays no part, so two entries of the same period, contract and event are duplicates even
// though their sequences differ.
bool MesmoGrupo(const TnLancamentoKiv& a, const TnLancamentoKiv& b) {
  return a.periodo == b.periodo && a.contrato == b.contrato && a.evento == b.evento;
}

TnComandoDuplicadoKiv Excluir(std::size_t linha) { return {.excluir = true, .linha = linha}; }

}  // namespace

// Decides without touching the database. For three duplicates with values 10, 5 and 2 at rows 0, 1
// and 2, action 1 deletes rows 1 and 2, action 2 deletes 0 and 1, action 3 deletes all three, and
// action 4 deletes 1 and 2 and updates row 0 to 17. Other actions give no commands.
std::vector<TnComandoDuplicadoKiv> ResolverDuplicadosKiv(const std::vector<TnLancamentoKiv>& linhas, int acao) {
  std::vector<TnComandoDuplicadoKiv> comandos;
  std::set<std::size_t> excluidas;
  // Queues a row for deletion once only; action 3 meets the same row in several pairs.
  const auto excluir = [&](std::size_t linha) {
    if (excluidas.insert(linha).second) comandos.push_back(Excluir(linha));
  };
  const std::size_t n = linhas.size();
  switch (acao) {
    case 1:
      // Keeps the first of each group. A row already deleted is skipped, as its group has been
      // dealt with.
      for (std::size_t i = 0; i < n; ++i)
        if (!excluidas.count(i))
          for (std::size_t j = i + 1; j < n; ++j)
            if (MesmoGrupo(linhas[i], linhas[j])) excluir(j);
      break;
    case 2:
      // Keeps the last of each group by walking backwards; the index is unsigned, so it is tested
      // before it is decremented and the loop ends after row 0.
      for (std::size_t i = n; i-- > 0;)
        if (!excluidas.count(i))
          for (std::size_t j = 0; j < i; ++j)
            if (MesmoGrupo(linhas[i], linhas[j])) excluir(j);
      break;
    case 3:
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
          if (MesmoGrupo(linhas[i], linhas[j])) {
            excluir(i);
            excluir(j);
          }
      break;
    case 4:
      for (std::size_t i = 0; i < n; ++i) {
        if (excluidas.count(i)) continue;
        // The sums start from the surviving row's own amounts and take in each later duplicate,
        // which is then deleted.
        TnDecimal valor = linhas[i].valor, referencia = linhas[i].referencia;
        for (std::size_t j = i + 1; j < n; ++j)
          if (MesmoGrupo(linhas[i], linhas[j])) {
            valor = valor + linhas[j].valor;
            referencia = referencia + linhas[j].referencia;
            excluir(j);
          }
        // No update when the sums equal what the row already holds, as for a row without
        // duplicates or one whose duplicates add zero.
        if (!(valor == linhas[i].valor) || !(referencia == linhas[i].referencia))
          comandos.push_back({.excluir = false, .linha = i, .valor = valor, .referencia = referencia});
      }
      break;
    default:
      break;
  }
  return comandos;
}

int AcaoImportacaoKiv(TnDMConexao& conexao, int codigoEmpresa) {
  const TnValor acao =
      PegarValorCampo(conexao, "CFGEMPRESARUV", "ACAOIMPORTACAOKIV", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}});
  // A null setting falls back to the default action.
  return acao.EhNulo() ? kAcaoImportacaoKivPadrao : acao.ComoInteger();
}

std::vector<TnLancamentoKiv> LancamentosKiv(TnClientDataSet& ds) {
  TnClientDataSet clone;
  // Reads through a clone, so the caller's dataset keeps its current record.
  clone.CloneCursor(ds);
  const int e = clone.FieldByName("CODIGOEMPRESA").Indice(), p = clone.FieldByName("CODIGOPERCALCULO").Indice(),
            s = clone.FieldByName("SEQ").Indice(), c = clone.FieldByName("CODIGOFUNCCONTR").Indice(),
            v = clone.FieldByName("CODIGOEVENTO").Indice(), val = clone.FieldByName("VALOREVENTO").Indice(),
            ref = clone.FieldByName("REFEREVENTO").Indice();
  // Null numbers are read as zero, here and for the decimals below.
  const auto inteiro = [](const TnValor& x) { return x.EhNulo() ? 0 : x.ComoInteger(); };
  const auto decimal = [](const TnValor& x) { return x.EhNulo() ? TnDecimal() : x.ComoDecimal(); };
  std::vector<TnLancamentoKiv> linhas;
  for (int i = 0; i < clone.RecordCount(); ++i)
    linhas.push_back({.empresa = inteiro(clone.Valor(i, e)),
                      .periodo = inteiro(clone.Valor(i, p)),
                      .seq = inteiro(clone.Valor(i, s)),
                      .contrato = inteiro(clone.Valor(i, c)),
                      .evento = inteiro(clone.Valor(i, v)),
                      .valor = decimal(clone.Valor(i, val)),
                      .referencia = decimal(clone.Valor(i, ref))});
  // Sorted by the same four columns with which the statements address a row, so first and last do
  // not depend on how the dataset is ordered.
  std::sort(linhas.begin(), linhas.end(), [](const TnLancamentoKiv& a, const TnLancamentoKiv& b) {
    return std::tie(a.empresa, a.periodo, a.seq, a.contrato) < std::tie(b.empresa, b.periodo, b.seq, b.contrato);
  });
  return linhas;
}

// Returns true when commands were run and committed, false when there was nothing to resolve. Only
// the database changes: the dataset still holds the old rows afterwards.
bool ResolverDuplicadosImportacaoKiv(TnDMConexao& conexao, TnClientDataSet& ds, int codigoEmpresa) {
  const std::vector<TnLancamentoKiv> linhas = LancamentosKiv(ds);
  const std::vector<TnComandoDuplicadoKiv> comandos =
      ResolverDuplicadosKiv(linhas, AcaoImportacaoKiv(conexao, codigoEmpresa));
  // Leaves before a transaction is opened.
  if (comandos.empty()) return false;
  conexao.StartTransaction(1);
  try {
    TAutoExecBlockCommand bloco(conexao, kLimiteBlocoKiv);
    bloco.LimparCommands();
    for (const TnComandoDuplicadoKiv& c : comandos) {
      const TnLancamentoKiv& l = linhas[c.linha];
      TnParametros p{{"E", l.empresa}, {"P", l.periodo}, {"S", l.seq}, {"C", l.contrato}};
      if (c.excluir) {
        bloco.Adicionar(kSQLExcluirLancamentoKiv, std::move(p));
      } else {
        // Only the update statement has these two parameters.
        p.Adicionar("V", c.valor);
        p.Adicionar("R", c.referencia);
        bloco.Adicionar(kSQLAtualizarLancamentoKiv, std::move(p));
      }
    }
    // Runs what is still queued; it has to come before the commit.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    // The transaction may already be closed when the error arrives, so it is rolled back only if
    // still open; the error then goes on to the caller.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  return true;
}

}  // namespace corvane
