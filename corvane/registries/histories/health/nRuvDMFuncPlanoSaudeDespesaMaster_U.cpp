#include "nRuvDMFuncPlanoSaudeDespesaMaster_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPlanoSaudeDespesaMaster{
    .categoria = menu::kDespesasMedicasVariaveis,
    .caption = "Despesas Médicas Variáveis - Funcionários",
    .ordem = 10,
    .tabela = "FUNCPLANOSAUDEDESPESAMASTER",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET FROM FUNCPLANOSAUDEDESPESAMASTER T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaFuncPlanoSaudeDespesaMaster = ConsultaDe(kFatosFuncPlanoSaudeDespesaMaster);
}  // namespace

void TnRuvDMFuncPlanoSaudeDespesaMaster::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMFuncPlanoSaudeDespesa",
                  .camposMestre = "CODIGOEMPRESA;CODIGOOUTEMP;COMPET",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOOUTEMP;COMPET",
                  .nome = "",
                  .titulo = "Despesas Médicas Variáveis - Funcionários",
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesaMaster_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPlanoSaudeDespesaMaster>(corvane::kFatosFuncPlanoSaudeDespesaMaster),
    fw::Classe<corvane::TnRuvDCFuncPlanoSaudeDespesaMaster>(corvane::kFatosConsultaFuncPlanoSaudeDespesaMaster));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPlanoSaudeDespesaMaster_U
