/*
 * Runs the five legal-entity queries into datasets this class owns, then copies each into the
 * target of the same name. The base class supplies the copying; loading comes first, then
 * processing, then freeing.
 */
#include "nRuvInformeRendimentosPessoaJuridica_U.h"

#include "nRuvInformeRendimentosSQL_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;

void TnRuvInformeRendimentosPessoaJuridica::CarregarDados() {
  using S = TnRuvInformeRendimentosSQL;
  // One set of bound values serves all five queries, since each of them uses :ANOBASE and
  // :TIPOINSCR and no other parameter.
  const TnParametros valores = S::ParametrosPessoaJuridica(FParametros);
  FCdsCabecalhoMestre = ExecutarSQLRO(S::SQLCabecalhoPessoaJuridica(FParametros, TnSecaoInforme::siMestre), valores);
  FCdsCabecalhoIRRF = ExecutarSQLRO(S::SQLCabecalhoPessoaJuridica(FParametros, TnSecaoInforme::siIRRF), valores);
  FCdsValoresIRRF = ExecutarSQLRO(S::SQLValoresPessoaJuridica(FParametros, TnSecaoInforme::siIRRF), valores);
  FCdsCabecalhoPISCOFINSCSLL =
      ExecutarSQLRO(S::SQLCabecalhoPessoaJuridica(FParametros, TnSecaoInforme::siPISCOFINSCSLL), valores);
  FCdsValoresPISCOFINSCSLL =
      ExecutarSQLRO(S::SQLValoresPessoaJuridica(FParametros, TnSecaoInforme::siPISCOFINSCSLL), valores);
}

void TnRuvInformeRendimentosPessoaJuridica::LiberarDados() {
  // The list holds addresses because a unique_ptr cannot be copied. The null test lets this run
  // after a load that stopped partway, when the later datasets were never opened.
  for (auto* ds : {&FCdsCabecalhoMestre, &FCdsCabecalhoIRRF, &FCdsValoresIRRF, &FCdsCabecalhoPISCOFINSCSLL,
                   &FCdsValoresPISCOFINSCSLL})
    if (*ds) DestruirSQL(*ds);
}

void TnRuvInformeRendimentosPessoaJuridica::ProcessarDados() {
  // Sources go as raw pointers and stay owned here until LiberarDados.
  ProcessarCabecalho(FCdsCabecalhoMestre.get(), FParametros.CdsCabecalhoMestre);
  ProcessarCabecalho(FCdsCabecalhoIRRF.get(), FParametros.CdsCabecalhoIRRF);
  ProcessarValores(FCdsValoresIRRF.get(), FParametros.CdsValoresIRRF);
  ProcessarCabecalho(FCdsCabecalhoPISCOFINSCSLL.get(), FParametros.CdsCabecalhoPISCOFINSCSLL);
  ProcessarValores(FCdsValoresPISCOFINSCSLL.get(), FParametros.CdsValoresPISCOFINSCSLL);
}

}  // namespace ostrel
