#include "nRuvDCEventoMenor1000_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosEventoMenor1000{
    .categoria = menu::kConsultaEventos,
    .caption = "Evento menor 1000",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EVENTO",
    .sql = "SELECT T.CODIGOEVENTO, T.DESCREVENTO, T.CODIGOPROCED, T.INCIDESOCIALCP, T.INCIDESOCIALFGTS, "
           "T.CODINCPISPASEP, T.INCIDESOCIALIRRF, T.CODIGOEVENTOESOCIAL, T.CODIGOESTRUT, T.REFEREVENTO, "
           "T.TIPOEVENTO FROM EVENTO T WHERE T.CODIGOEVENTO < 5000 ORDER BY T.CODIGOEVENTO",
    .criarMenu = false};
}  // namespace

void ArrumarSQLEventos(TnClientDataSet& ds) { (void)ds; }

void TnRuvDCEventoMenor1000::nClientDataSetBeforePost() {
  ArrumarSQLEventos(nClientDataSet());
  TnDMConsulta::nClientDataSetBeforePost();
}

}  // namespace corvane

namespace nRuvDCEventoMenor1000_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCEventoMenor1000>(corvane::kFatosEventoMenor1000));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCEventoMenor1000_U
