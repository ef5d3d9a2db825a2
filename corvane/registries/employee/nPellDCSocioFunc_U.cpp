#include "nPellDCSocioFunc_U.h"

#include <utility>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

constexpr fw::TnFatosClasse kFatosSocioFunc{.tipoObjeto = fw::kTipoClasseConsulta,
                                            .tabela = "SOCIO",
                                            .sql = "SELECT T.* FROM SOCIO T ORDER BY T.CODIGOEMPRESA, T.NOMESOCIO"};

// The person's documents, as the lookup grid shows them.
constexpr std::pair<const char*, const char*> kRotulos[] = {
    {"SIGLAESTADONASC", "UF Nascimento"},     {"CODIGOMUNICNASC", "Município Nascimento"},
    {"ORGAOEMISSORRG", "Órgão Emissor RG"},   {"CODIGOORGAOEMISSORRG", "Código Órgão Emissor RG"},
    {"SIGLAESTADORG", "UF RG"},               {"DATARG", "Emissão RG"},
    {"TITULOELEITORNUMERO", "Título Eleitor"}, {"TITULOELEITORZONA", "Zona Eleitoral"},
    {"TITULOELEITORSECAO", "Seção Eleitoral"}};

}  // namespace

void TnPellDCSocioFunc::DataModuleCreate() {
  fw::TnDMConsulta::DataModuleCreate();
  for (const auto& [campo, rotulo] : kRotulos) {
    GetDefinicao(campo).SetDisplayLabel(rotulo);
    nClientDataSet().FieldByName(campo).DisplayLabel = rotulo;
  }
}

}  // namespace corvane

namespace nPellDCSocioFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnPellDCSocioFunc>(corvane::kFatosSocioFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nPellDCSocioFunc_U
