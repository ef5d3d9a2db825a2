/*
 * Reads a risk factor's five link columns from a detail row and uses them to number that row
 * within its factor. Both proposal functions go through the completeness test before any query is
 * made.
 */
#include "nChaveFatorLaudo_U.h"

#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

bool ChaveFatorLaudoCompleta(const TnClientDataSet& ds) {
  for (const std::string& campo : SepararLista(kLigacaoFatorLaudo))
    if (ds.FieldByName(campo).EhNulo()) return false;
  return true;
}

TnParametros ChaveFatorLaudo(const TnClientDataSet& ds) {
  TnParametros chave;
  for (const std::string& campo : SepararLista(kLigacaoFatorLaudo)) chave.Adicionar(campo, ds.FieldByName(campo).Valor());
  return chave;
}

void ProporSequenciaDoFator(TnClientDataSet& ds, std::string_view tabela, std::string_view coluna) {
  // Rows already saved keep their number, and an incomplete key would search with null values.
  if (ds.State() != TnDataSetState::dsInsert || !ChaveFatorLaudoCompleta(ds)) return;
  // The upper limit of 9999 also keeps the cast to 16 bits below from overflowing.
  const std::int64_t proxima = PegarProximoCodigoSomente(tabela, coluna, kCondicaoFatorLaudo, ChaveFatorLaudo(ds), 1, 9999);
  DefinirValorProtegido(ds.FieldByName(coluna), TnValor(static_cast<std::int16_t>(proxima)));
}

}  // namespace corvane

namespace corvane {

void ProporSequenciaSeLigacao(fw::TnClientDataSet& ds, const fw::TnField& mudou, std::string_view tabela,
                              std::string_view coluna) {
  // Returns at the first match, so one change proposes at most once; other fields do nothing.
  for (const std::string& ligacao : fw::SepararLista(kLigacaoFatorLaudo))
    if (fw::IguaisSemCaixa(mudou.Nome(), ligacao)) return ProporSequenciaDoFator(ds, tabela, coluna);
}

}  // namespace corvane
