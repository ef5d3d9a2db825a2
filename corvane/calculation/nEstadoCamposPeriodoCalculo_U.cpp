#include "nEstadoCamposPeriodoCalculo_U.h"

#include "nPropostaPeriodoCalculo_U.h"
#include "nRuvDMPeriodoCalculo_U.h"

namespace corvane {
namespace estadocamposperiodo {

using namespace fw;

void HabilitarCamposDeInsercao(TnRuvDMPeriodoCalculo& dm) {
  const bool inserindo = dm.nClientDataSet().State() == TnDataSetState::dsInsert;
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "TIPODCTOCOMPL", "TIPOINTEGRACAO", "COMPET",
                           "DATAINICIALFOLHA", "TIPOREGRATRIBCOMPL"})
    dm.EdEnabledField(nome, inserindo);
}

void AtualizarEstadoCampos(TnRuvDMPeriodoCalculo& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  const int tipo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : dm.TipoDaLinha();
  if (ds.EmEdicao()) {
    // A stored period whose assessment is closed keeps its final date.
    const bool finalLivre = ds.State() == TnDataSetState::dsInsert || dm.PeriodoAbertoParaCalculo();
    dm.EdEnabledField("COMPET", true);
    dm.EdEnabledField("DATAINICIALFOLHA", true);
    dm.EdEnabledField("DATAFINALFOLHA", finalLivre);
    if (tipo == kTipoCalcMensal && !ds.FieldByName("COMPET").EhNulo()) {
      dm.EdEnabledField("COMPET", false);
      dm.EdEnabledField("DATAINICIALFOLHA", false);
    }
    if (TipoPeriodoEhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro})) {
      dm.EdEnabledField("DATAINICIALFOLHA", false);
      dm.EdEnabledField("DATAFINALFOLHA", false);
    }
    dm.EdEnabledField("CODIGOPERCALCCOMPL", tipo == kTipoCalcComplementar);
    if (tipo == kTipoCalcComplementar) {
      const bool semAgrupador = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
      for (const char* nome : {"COMPET", "DATAINICIALFOLHA", "DATAFINALFOLHA"}) dm.EdEnabledField(nome, false);
      dm.EdEnabledField("TIPODCTOCOMPL", semAgrupador);
      dm.EdEnabledField("TIPOREGRATRIBCOMPL", semAgrupador);
    } else {
      dm.EdEnabledField("TIPODCTOCOMPL", false);
      dm.EdEnabledField("TIPOREGRATRIBCOMPL", false);
    }
    if (tipo == kTipoCalcAgrupador || tipo == kTipoCalcAbono) {
      DefinirInteiroSeDiferente(ds, "TIPODCTOCOMPL",
                                tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoriaPeriodoCalculo : kTipoDctoAdiantamento);
      dm.EdEnabledField("COMPET", true);
      for (const char* nome : {"TIPODCTOCOMPL", "CODIGOPERCALCCOMPL", "DATAINICIALFOLHA", "DATAFINALFOLHA"})
        dm.EdEnabledField(nome, false);
    }
    dm.EdEnabledField("TIPOINTEGRACAO", tipo == kTipoCalcAgrupador);
    if (tipo == kTipoCalcAgrupador) dm.EdEnabledField("TIPOREGRATRIBCOMPL", true);
  }
  dm.EdEnabledField("POSSUIPARCELAMENTO", tipo == kTipoCalcMensal);
  const bool apuracaoAnterior =
      tipo == kTipoCalcAgrupador || (tipo == kTipoCalcComplementar && InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")) ==
                                                                         kTipoDctoReclamatoriaPeriodoCalculo);
  dm.EdEnabledField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
  dm.EdRequiredField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
}

}  // namespace estadocamposperiodo
}  // namespace corvane
