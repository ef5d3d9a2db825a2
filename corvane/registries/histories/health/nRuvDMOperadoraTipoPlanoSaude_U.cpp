#include "nRuvDMOperadoraTipoPlanoSaude_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosOperadoraTipoPlanoSaude{
    .categoria = menu::kPlanoSaude,
    .caption = "Tipos de Plano - Valores por Faixa Etária - Operadora",
    .ordem = 15,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEmpOperadoraPlanoSaude",
    .web = false,
    .tabela = "OPERADORATIPOPLANOSAUDE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE, T.TIPOALTERACAOPLANOSAUDE "
           "FROM OPERADORATIPOPLANOSAUDE T ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMPEMP, T.CODIGOTIPOPLANOSAUDE"};
constexpr TnFatosClasse kFatosConsultaOperadoraTipoPlanoSaude =
    ConsultaDe(kFatosOperadoraTipoPlanoSaude, {.categoria = menu::kConsultaPlanoSaude,
                                               .caption = "Tipos de Plano - Valores por Faixa Etária - Operadora",
                                               .ordem = 15,
                                               .direito = TnDireitoClasse::NaoControlado,
                                               .web = false,
                                               .criarMenu = false});

// The change rule 0 (not defined) has no calculation behind it.
constexpr int kRegraAlteracaoNaoDefinida = 0;
}  // namespace

// The plan type's competences show under it.
void TnRuvDMOperadoraTipoPlanoSaude::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMOperTPPlanoSaudeHist",
                  .camposMestre = "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOOUTEMPEMP;CODIGOTIPOPLANOSAUDE",
                  .nome = "",
                  .titulo = "Tipos de Plano - Valores por Faixa Etária - Histórico",
                  .emGrade = true});
}

void TnRuvDMOperadoraTipoPlanoSaude::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  if (InteiroOuZero(nClientDataSet().FieldByName("TIPOALTERACAOPLANOSAUDE")) == kRegraAlteracaoNaoDefinida)
    throw EnField("TIPOALTERACAOPLANOSAUDE", kMsgRegraAlteracaoPlanoFutura);
}

}  // namespace corvane

namespace nRuvDMOperadoraTipoPlanoSaude_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMOperadoraTipoPlanoSaude>(corvane::kFatosOperadoraTipoPlanoSaude),
    fw::Classe<corvane::TnRuvDCOperadoraTipoPlanoSaude>(corvane::kFatosConsultaOperadoraTipoPlanoSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOperadoraTipoPlanoSaude_U
