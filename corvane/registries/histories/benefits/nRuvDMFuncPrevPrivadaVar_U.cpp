#include "nRuvDMFuncPrevPrivadaVar_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCFGPrevPrivada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPrevPrivadaVar{
    .categoria = menu::kCalculoFolha,
    .caption = "Planos de Previdência Privada - Variável",
    .ordem = 63,
    .tabela = "FUNCPREVPRIVADAVAR",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPERCALCULO, T.CODIGOEVENTO, T.BASEEVENTO, "
           "T.COMPETINICIAL, T.COMPETFINAL FROM FUNCPREVPRIVADAVAR T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaFuncPrevPrivadaVar =
    ConsultaDe(kFatosFuncPrevPrivadaVar, {.categoria = menu::kConsultas,
                                          .caption = "Planos de Previdência Privada - Variável",
                                          .ordem = 10,
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .criarMenu = false});
}  // namespace

void TnRuvDMFuncPrevPrivadaVar::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                 const TnModulos& rodando) {
  MenuSoComPrevidenciaOcultos(
      AdicionarActionDe<TnRuvDMFuncPrevPrivadaVar>(lista, kFatosFuncPrevPrivadaVar, executar, rodando));
}

}  // namespace corvane

namespace nRuvDMFuncPrevPrivadaVar_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPrevPrivadaVar>(corvane::kFatosFuncPrevPrivadaVar),
    fw::Classe<corvane::TnRuvDCFuncPrevPrivadaVar>(corvane::kFatosConsultaFuncPrevPrivadaVar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPrevPrivadaVar_U
