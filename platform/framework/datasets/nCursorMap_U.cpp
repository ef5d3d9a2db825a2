/*
 * Holds the parts of the typed cursor that do not depend on the map type: opening the statement,
 * cloning a dataset, copying rows and requiring an index.
 */
#include "nCursorMap_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw::cursor_map {

std::unique_ptr<TnClientDataSet> Abrir(std::string_view sql, const TnParametros& valores, TnDMConexao* conexao) {
  return conexao ? ExecutarSQL(*conexao, sql, valores) : ExecutarSQL(sql, valores);
}

std::unique_ptr<TnClientDataSet> ClonarFiltrado(TnClientDataSet& origem) {
  auto clone = std::make_unique<TnClientDataSet>();
  clone->Name = origem.Name;
  clone->CloneCursor(origem, true);
  return clone;
}

void CopiarLinhas(const TnClientDataSet& origem, TnClientDataSet& destino) {
  if (destino.FieldCount() == 0) {
    // Fields are added to a closed dataset, which is opened again below.
    if (destino.Active()) destino.Close();
    for (int i = 0; i < origem.FieldCount(); ++i) {
      const TnField& f = origem.Fields(i);
      if (!f.Calculado()) destino.AdicionarCampo(f.Nome(), f.Tipo());
    }
  }
  if (destino.Active()) {
    // Ends a pending edit before its row is removed.
    destino.CheckBrowseMode();
    destino.EsvaziarLinhas();
  } else {
    destino.CreateDataSet();
  }
  // Per data field of the target, its source column (-1: none, null).
  std::vector<int> colunas;
  for (int i = 0; i < destino.FieldCount(); ++i) {
    const TnField& f = destino.Fields(i);
    if (f.Calculado()) continue;
    const TnField* o = origem.FindField(f.Nome());
    // Resolved once so that the row loop needs no name lookup. A target with NOME and EXTRA, where
    // the source has NOME at index 1 and no EXTRA, gives 1 and -1. Calculated fields get no entry,
    // as a new row takes data values only.
    colunas.push_back(o && !o->Calculado() ? o->Indice() : -1);
  }
  const int linhas = origem.RecordCount();
  destino.ReservarLinhas(static_cast<std::size_t>(linhas));
  TnValores valores(colunas.size());
  for (int l = 0; l < linhas; ++l) {
    for (std::size_t c = 0; c < colunas.size(); ++c) valores[c] = colunas[c] < 0 ? TnValor() : origem.Valor(l, colunas[c]);
    destino.AdicionarLinha(valores);
  }
  destino.First();
}

void ExigirIndice(const TnClientDataSet& ds) {
  // Either form of index will do; the error comes only when both are empty.
  if (ds.IndexFieldNames().empty() && ds.IndexName().empty()) throw EDatabaseError(kMsgNecessitaCursorIndexado);
}

}  // namespace fw::cursor_map
