#include "nRuvDMImpXmlCargoRelac_U.h"

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosCargoRelac{
    .caption = "Relacionamento Cargos Importados",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLCARGORELAC",
    .sql = "SELECT T.* FROM IMPXMLCARGORELAC T ORDER BY T.CODIGOEMPRESA, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaCargoRelac =
    ConsultaDe(kFatosCargoRelac, {.caption = "Relacionamento Cargos", .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kClasseDuplicar = "TnRuvDPDuplicaConfigXML";

}  // namespace

void TnruvDMImpXmlCargoRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOCARGO", [this](TnField& campo) { nClientDatasetCODIGOCARGOChange(campo); });
}

void TnruvDMImpXmlCargoRelac::DepoisConfigurar() {
  TnRuvDMImpXMLRelacao::DepoisConfigurar();
  CriarBotaoRelacao(*this, "nActDuplicarConfig", "Duplicar Relacionamento", "Duplicar Relacionamento",
                    [this](TnAction&) { PedirAberturaProcesso(*this, kClasseDuplicar, "Duplicar Configurações", {}); });
}

void TnruvDCImpXmlCargoRelac::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("DTHORAPROCESSAMENTO", false);
}

}  // namespace corvane

namespace nRuvDMImpXmlCargoRelac_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, corvane::ClassePorNome<corvane::TnruvDMImpXmlCargoRelac>(corvane::kFatosCargoRelac),
    corvane::ClassePorNome<corvane::TnruvDCImpXmlCargoRelac>(corvane::kFatosConsultaCargoRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXmlCargoRelac_U
