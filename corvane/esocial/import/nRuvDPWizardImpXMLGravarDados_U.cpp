#include "nRuvDPWizardImpXMLGravarDados_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosWizardImpXMLGravarDados{.categoria = menu::kAreaImportacaoXML,
                                                      .caption = "Gravar Dados"};

struct TnPaginaGravarDados {
  const char* classe;
  const char* caption;
};

constexpr TnPaginaGravarDados kPaginas[] = {
    {"TnRuvDMImpXMLCargoGravar", "Cargo - Histórico"},
    {"TnRuvDMImpXMLEscalaGravar", "Escala - Histórico"},
    {"TnRuvDMImpXMLSindicatoGravar", "Sindicato - Histórico"},
    {"TnRuvDMImpXMLSalarioGravar", "Salário - Histórico"},
    {"TnRuvDMImpXMLAltFuncGravar", "Alt. Cadastral Funcionário"},
    {"TnRuvDMImpXMLAltDepGravar", "Alt. Cadastral Dependente"},
};

}  // namespace

void TnRuvDPWizardImpXMLGravarDados::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  for (const TnPaginaGravarDados& p : kPaginas) AddDM(p.classe, p.caption);
}

}  // namespace corvane

namespace nRuvDPWizardImpXMLGravarDados_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPWizardImpXMLGravarDados>(corvane::kFatosWizardImpXMLGravarDados));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPWizardImpXMLGravarDados_U
