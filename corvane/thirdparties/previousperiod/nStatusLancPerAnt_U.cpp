#include "nStatusLancPerAnt_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
bool LinhaMudou(const TnClientDataSet& ds) {
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    if (f.Calculado() || f.Nome() == "STATUS") continue;
    if (!(f.Valor() == f.OldValue())) return true;
  }
  return false;
}

// The person never types the status: it is written here, read only for
// anyone else.
void EscreverStatus(TnField& status, int valor) {
  const bool somenteLeitura = status.ReadOnly;
  status.ReadOnly = false;
  try {
    status.DefinirValor(valor);
  } catch (...) {
    status.ReadOnly = somenteLeitura;
    throw;
  }
  status.ReadOnly = somenteLeitura;
}
}  // namespace

void DefinirStatusAoPostar(TnClientDataSet& ds) {
  TnField& status = ds.FieldByName("STATUS");
  if (ds.State() == TnDataSetState::dsInsert) {
    EscreverStatus(status, kStatusLancInclusao);
    return;
  }
  if (ds.State() != TnDataSetState::dsEdit) return;
  const int atual = status.EhNulo() ? kStatusLancGravado : status.ComoInteger();
  if (atual == kStatusLancModificado || atual == kStatusLancInclusao) return;
  if (LinhaMudou(ds)) EscreverStatus(status, kStatusLancModificado);
}

bool ReinserirExcluido(const TnDelta& delta, TnTabela tabela) {
  const TnValor guardado = delta.OldValue(delta.IndiceCampo("STATUS"));
  const int status = guardado.EhNulo() ? kStatusLancGravado : guardado.ComoInteger();
  if (status == kStatusLancInclusao) return false;
  if (status == kStatusLancDeletado) {
    nShowMessage(kMsgRegistroJaExcluido);
    return false;
  }
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(TabelaLancPerAnt(tabela));
  TnParametros valores;
  for (const TnColunaDef& coluna : def.colunas) {
    const int i = delta.IndiceCampo(coluna.nome);
    TnValor v = coluna.nome == "STATUS" ? TnValor(kStatusLancDeletado) : i < 0 ? TnValor() : delta.OldValue(i);
    valores.Tipado(coluna.nome, v.EhNulo() ? v : v.Converter(coluna.tipo), coluna.tipo.tipo);
  }
  ExecutarSQLDireto(TnRuvLancPeriodosAnterioresSQL::New()->PegarSQL(tabela, true), valores);
  return true;
}

std::string CorDoStatus(const TnClientDataSet& ds, int linha) {
  const TnField* status = const_cast<TnClientDataSet&>(ds).FindField("STATUS");
  if (!status || linha < 0 || linha >= ds.RecordCount()) return {};
  const TnValor v = ds.Valor(linha, status->Indice());
  if (v.EhNulo()) return {};
  switch (v.ComoInteger()) {
    case kStatusLancDeletado:
      return "red";
    case kStatusLancModificado:
      return "blue";
    case kStatusLancInclusao:
      return "green";
    default:
      return {};
  }
}

}  // namespace corvane
