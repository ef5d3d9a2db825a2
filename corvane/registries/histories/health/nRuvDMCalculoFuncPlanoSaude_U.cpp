#include "nRuvDMCalculoFuncPlanoSaude_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalculoFuncPlanoSaude{
    .categoria = menu::kCalculoImpostosPensaoOutros,
    .caption = "Detalhamento Plano de Saúde",
    .ordem = 30,
    .tabela = "CALCULOFUNCPLANOSAUDE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAPGTO, T.TIPO, T.SEQ, T.CODIGODEPEND, "
           "T.TIPODESPESA, T.VALOR, T.VALORBENFEMP, T.CODIGOPERCALCULO, T.DATAINICIAL, T.DATAINICIALFERIAS, "
           "T.COMPLEMENTAR, T.ORIGEMDADO, T.SEQRECIBOFERIAS FROM CALCULOFUNCPLANOSAUDE T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAPGTO, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaCalculoFuncPlanoSaude =
    ConsultaDe(kFatosCalculoFuncPlanoSaude,
               {.categoria = menu::kConsultaCalculoImpostosPensaoOutros,
                .caption = "Detalhamento Plano de Saúde - Cálculo",
                .ordem = 10,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAPGTO, T.TIPO, T.SEQ, "
                       "T.CODIGODEPEND, T.TIPODESPESA, T.VALOR, T.VALORBENFEMP, T.CODIGOPERCALCULO, T.DATAINICIAL, "
                       "T.DATAINICIALFERIAS, T.COMPLEMENTAR, T.ORIGEMDADO FROM CALCULOFUNCPLANOSAUDE T",
                .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;DATAPGTO;TIPO;SEQ",
                .criarMenu = false});

// The eSocial period of the line's calculation period, as stored.
void ChecarPeriodoDaLinha(TnDMConexao& conexao, const TnValor& empresa, const TnValor& periodo) {
  if (empresa.EhNulo() || periodo.EhNulo()) return;
  const TnValor compet = PegarValorCampo(conexao, "PERIODOCALCULO", "COMPET",
                                         "CODIGOPERCALCULO = :P AND CODIGOEMPRESA = :E",
                                         {{"P", periodo}, {"E", empresa}});
  if (compet.EhNulo()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(conexao, empresa.ComoInteger(), compet.ComoData());
}
}  // namespace

// The web executable deletes at once: the check comes before the row goes.
void TnRuvDMCalculoFuncPlanoSaude::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  if (!EhHttpExe() && !HttpExe()) return;
  const TnClientDataSet& ds = nClientDataSet();
  ChecarPeriodoDaLinha(Contexto().Conexao(), ds.FieldByName("CODIGOEMPRESA").Valor(),
                       ds.FieldByName("CODIGOPERCALCULO").Valor());
}

// A line changed or deleted: its period must still be open, the one it
// had and, changed, the one it gets; a new line is the calculation's own
// business. The web executable is held to it too: it only deletes earlier.
void TnRuvDMCalculoFuncPlanoSaude::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                      bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukInsert) return;
  const int empresa = delta.IndiceCampo("CODIGOEMPRESA"), periodo = delta.IndiceCampo("CODIGOPERCALCULO");
  if (empresa < 0 || periodo < 0) return;
  TnDMConexao& conexao = Contexto().Conexao();
  ChecarPeriodoDaLinha(conexao, delta.OldValue(empresa), delta.OldValue(periodo));
  if (kind == TnUpdateKind::ukModify)
    ChecarPeriodoDaLinha(conexao, PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOPERCALCULO"));
}

}  // namespace corvane

namespace nRuvDMCalculoFuncPlanoSaude_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMCalculoFuncPlanoSaude>(corvane::kFatosCalculoFuncPlanoSaude),
    fw::Classe<corvane::TnRuvDCCalculoFuncPlanoSaude>(corvane::kFatosConsultaCalculoFuncPlanoSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoFuncPlanoSaude_U
