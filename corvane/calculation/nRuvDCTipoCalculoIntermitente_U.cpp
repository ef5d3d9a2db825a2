#include "nRuvDCTipoCalculoIntermitente_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoCalculoIntermitente{
    .categoria = menu::kConsultaOutros,
    .caption = kCaptionTipoCalculoIntermitente,
    .ordem = 80,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "TIPOCALCULO",
    .sql = "Select T_T.CodigoTipoCalc, T_T.DescrTipoCalc from TipoCalculo T_T where CodigoTipoCalc in (01, 07) "
           "ORDER BY T_T.CODIGOTIPOCALC",
    .criarMenu = false};
constexpr TnFatosClasse kFatosTipoCalculoAutomatizado{
    .categoria = menu::kOutrosConsulta,
    .caption = kCaptionTipoCalculoAutomatizado,
    .ordem = 80,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "TIPOCALCULO",
    .sql = "Select T_T.CodigoTipoCalc, T_T.DescrTipoCalc from TipoCalculo T_T where CodigoTipoCalc in (01,08,20,21) "
           "ORDER BY T_T.CODIGOTIPOCALC",
    .criarMenu = false};
}  // namespace

void TnRuvDCTipoCalculoIntermitente::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  AplicarEntrada(GetDefinicao("CODIGOTIPOCALC"), TnDicionario::Instancia()->Entrada(kEntradaCodigoTipoCalcIntermitente));
  GetDefinicao("DESCRTIPOCALC").SetDisplayLabel(kLegendaDescrTipoCalculo);
  nClientDataSet().AddIndex(kOrdemDescricaoTipoCalculo, "DESCRTIPOCALC");
}

}  // namespace corvane

namespace nRuvDCTipoCalculoIntermitente_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCTipoCalculoIntermitente>(corvane::kFatosTipoCalculoIntermitente),
    fw::Classe<corvane::TnRuvDCTipoCalculoAutomatizado>(corvane::kFatosTipoCalculoAutomatizado));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCTipoCalculoIntermitente_U
