#include "nRuvDMOperTPPlanoSaudeHist_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosOperTPPlanoSaudeHist{
    .categoria = menu::kPlanoSaude,
    .caption = "Tipos de Plano - Valores por Faixa Etária - Histórico",
    .ordem = 15,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEmpOperadoraPlanoSaude",
    .web = false,
    .tabela = "OPERTPPLANOSAUDEHIST",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE, T.COMPET FROM OPERTPPLANOSAUDEHIST T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaOperTPPlanoSaudeHist =
    ConsultaDe(kFatosOperTPPlanoSaudeHist, {.categoria = menu::kConsultaPlanoSaude,
                                            .caption = "Tipos de Plano - Valores por Faixa Etária - Historico",
                                            .ordem = 15,
                                            .direito = TnDireitoClasse::NaoControlado,
                                            .web = false,
                                            .criarMenu = false});
}  // namespace

void TnRuvDMOperTPPlanoSaudeHist::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMOperTPPlanoSaudeDet",
                  .camposMestre = "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE;COMPET",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE;COMPET",
                  .nome = "",
                  .titulo = "Tipos de Plano - Valores por Faixa Etária - Detalhamento",
                  .emGrade = !(Cloud() || EhCloud())});
}

}  // namespace corvane

namespace nRuvDMOperTPPlanoSaudeHist_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMOperTPPlanoSaudeHist>(corvane::kFatosOperTPPlanoSaudeHist),
    fw::Classe<corvane::TnRuvDCOperTPPlanoSaudeHist>(corvane::kFatosConsultaOperTPPlanoSaudeHist));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOperTPPlanoSaudeHist_U
