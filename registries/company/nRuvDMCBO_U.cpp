#include "nRuvDMCBO_U.h"

#include "nFieldDefinicao_U.h"

namespace fw {

namespace {
constexpr const char* kSQLCBO = "SELECT T.* FROM CBO T ORDER BY T.CBO";
}  // namespace

void TnRuvDMCBO::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMCBO", {kCategoriaCargos, "CBO", 30}, executar, rodando);
}

std::string TnRuvDMCBO::TextoSQL() const { return kSQLCBO; }

void TnRuvDMCBO::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("DESCRCBO").SetDisplayLabel("Descrição");
  GetDefinicao("BASECALCCOTAAPR").TrocarNomesValores("Não=0;Sim=1");
}

std::string TnRuvDCCBO::TextoSQL() const { return kSQLCBO; }

}  // namespace fw

namespace nRuvDMCBO_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMCBO> kMeta("TnRuvDMCBO");
const fw::TnMetaClasseDe<fw::TnRuvDCCBO> kMetaConsulta("TnRuvDCCBO");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }
}  // namespace nRuvDMCBO_U
