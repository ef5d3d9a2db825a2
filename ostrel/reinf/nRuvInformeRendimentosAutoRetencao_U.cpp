/*
 * Opens the header and value queries with one shared parameter set and copies their rows into the
 * caller's targets through the base's row copies. The base's Gerar calls the three steps in order:
 * load, copy, release.
 */
#include "nRuvInformeRendimentosAutoRetencao_U.h"

#include "nRuvInformeRendimentosSQL_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;

void TnRuvInformeRendimentosAutoRetencao::CarregarDados() {
  using S = TnRuvInformeRendimentosSQL;
  const TnParametros valores = S::ParametrosAutoRetencao(FParametros);
  FCdsCabecalhoIRRF = ExecutarSQLRO(S::SQLCabecalhoAutoRetencao(FParametros), valores);
  FCdsValoresIRRF = ExecutarSQLRO(S::SQLValoresAutoRetencao(FParametros), valores);
}

void TnRuvInformeRendimentosAutoRetencao::LiberarDados() {
  // Each dataset is tested first because Gerar also releases after a failed load, when one or both
  // may never have been opened.
  for (auto* ds : {&FCdsCabecalhoIRRF, &FCdsValoresIRRF})
    if (*ds) DestruirSQL(*ds);
}

void TnRuvInformeRendimentosAutoRetencao::ProcessarDados() {
  ProcessarCabecalho(FCdsCabecalhoIRRF.get(), FParametros.CdsCabecalhoIRRF);
  ProcessarValores(FCdsValoresIRRF.get(), FParametros.CdsValoresIRRF);
}

}  // namespace ostrel
