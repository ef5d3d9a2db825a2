#include "nRuvDMFuncPrevidCompl_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPrevidCompl{
    .categoria = menu::kHistoricos,
    .caption = "Previdência Complementar",
    .ordem = 100,
    .tabela = "FUNCPREVIDCOMPL",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPREVIDCOMP, T.DATAINICIAL, T.DATAFINAL "
           "FROM FUNCPREVIDCOMPL T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPREVIDCOMP"};
constexpr TnFatosClasse kFatosConsultaFuncPrevidCompl =
    ConsultaDe(kFatosFuncPrevidCompl, {.categoria = menu::kHistoricos,
                                       .caption = "Previdência Complementar",
                                       .ordem = 151,
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .web = false,
                                       .criarMenu = false});

int InteiroDoDelta(const TnDelta& delta, std::string_view campo) {
  const TnValor v = PegarValorDelta(delta, campo);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// The zero date when empty.
TnData DataDoDelta(const TnDelta& delta, std::string_view campo) {
  const TnValor v = PegarValorDelta(delta, campo);
  return v.EhNulo() ? TnData() : v.ComoData();
}
}  // namespace

// ---------------------------------------------------------------- saving

void TnRuvDMFuncPrevidCompl::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(InteiroDoDelta(delta, "CODIGOEMPRESA"))
      .CodigoFuncContr(InteiroDoDelta(delta, "CODIGOFUNCCONTR"))
      .CompetenciaInicial(DataDoDelta(delta, "DATAINICIAL"))
      .CompetenciaFinal(DataDoDelta(delta, "DATAFINAL"))
      .AtualizarDataFinalEventosFixo(Contexto().Conexao());
}

}  // namespace corvane

namespace nRuvDMFuncPrevidCompl_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPrevidCompl>(corvane::kFatosFuncPrevidCompl),
    fw::Classe<corvane::TnRuvDCFuncPrevidCompl>(corvane::kFatosConsultaFuncPrevidCompl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPrevidCompl_U
