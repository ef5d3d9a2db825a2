#include "nRuvDMEmpOperadoraPlanoSaude_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEmpOperadoraPlanoSaude{
    .categoria = menu::kPlanoSaude,
    .caption = "Tipos de Plano - Valores por Faixa Etária",
    .ordem = 15,
    .tabela = "EMPOPERADORAPLANOSAUDE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP FROM EMPOPERADORAPLANOSAUDE T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP"};
constexpr TnFatosClasse kFatosConsultaEmpOperadoraPlanoSaude =
    ConsultaDe(kFatosEmpOperadoraPlanoSaude, {.categoria = menu::kConsultaPlanoSaude,
                                              .caption = "Tipos de Plano - Valores por Faixa Etária",
                                              .ordem = 15,
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .web = false,
                                              .criarMenu = false});
}  // namespace

// The operator's plan types show under it.
void TnRuvDMEmpOperadoraPlanoSaude::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMOperadoraTipoPlanoSaude",
                  .camposMestre = "CODIGOEMPRESA;CODIGOOUTEMPEMP",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOOUTEMPEMP",
                  .nome = "",
                  .titulo = "Tipos de Plano - Valores por Faixa Etária - Operadora",
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMEmpOperadoraPlanoSaude_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEmpOperadoraPlanoSaude>(corvane::kFatosEmpOperadoraPlanoSaude),
    fw::Classe<corvane::TnRuvDCEmpOperadoraPlanoSaude>(corvane::kFatosConsultaEmpOperadoraPlanoSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEmpOperadoraPlanoSaude_U
