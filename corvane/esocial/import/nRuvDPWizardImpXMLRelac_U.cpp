#include "nRuvDPWizardImpXMLRelac_U.h"

#include <map>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosWizardImpXMLRelac{.categoria = menu::kAreaImportacaoXML,
                                                .caption = "Relacionamento de XML Importado"};

}  // namespace

void TnRuvDPWizardImpXMLRelac::CriarParametros() {
  TnDMPowerParamWizard::CriarParametros();
  Params().AddItemEntrada("pCodigoConfig", "Código da Config", "CODIGOCONFIG").SetVisible(false);
}

// One page per relation, in the order of the map (by class name).
void TnRuvDPWizardImpXMLRelac::CriarListaDM() {
  TnDMPowerParamWizard::CriarListaDM();
  const std::map<std::string, std::string> paginas = {{"TnruvDMImpXmlCargoRelac", "Cargo"},
                                                      {"TnRuvDMImpXMLEscalaRelac", "Escala"},
                                                      {"TnRuvDMImpXMLSindicatoRelac", "Sindicato"}};
  for (const auto& [classe, caption] : paginas) AddDM(classe, caption, false, true);
}

}  // namespace corvane

namespace nRuvDPWizardImpXMLRelac_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPWizardImpXMLRelac>(corvane::kFatosWizardImpXMLRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPWizardImpXMLRelac_U
