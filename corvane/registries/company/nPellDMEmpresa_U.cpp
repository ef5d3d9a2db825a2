#include "nPellDMEmpresa_U.h"

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

constexpr fw::TnFatosClasse kFatosEmpresa{.tabela = "EMPRESA",
                                          .sql = "SELECT T.* FROM EMPRESA T ORDER BY T.CODIGOEMPRESA"};
constexpr fw::TnFatosClasse kFatosBanco{.tabela = "BANCO", .sql = "SELECT T.* FROM BANCO T ORDER BY T.CODIGOBANCO"};
constexpr fw::TnFatosClasse kFatosAgencia{
    .tabela = "AGENCIA", .sql = "SELECT T.* FROM AGENCIA T ORDER BY T.CODIGOBANCO, T.NUMEROAGENCIA"};
constexpr fw::TnFatosClasse kFatosConsultaEmpresa = fw::ConsultaDe(kFatosEmpresa);
constexpr fw::TnFatosClasse kFatosConsultaBanco = fw::ConsultaDe(kFatosBanco);
constexpr fw::TnFatosClasse kFatosConsultaAgencia = fw::ConsultaDe(kFatosAgencia);

}  // namespace

}  // namespace corvane

namespace nPellDMEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnPellDMEmpresa>(corvane::kFatosEmpresa),
                                   fw::Classe<corvane::TnPellDCEmpresa>(corvane::kFatosConsultaEmpresa),
                                   fw::Classe<corvane::TnPellDMBanco>(corvane::kFatosBanco),
                                   fw::Classe<corvane::TnPellDCBanco>(corvane::kFatosConsultaBanco),
                                   fw::Classe<corvane::TnPellDMAgencia>(corvane::kFatosAgencia),
                                   fw::Classe<corvane::TnPellDCAgencia>(corvane::kFatosConsultaAgencia));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nPellDMEmpresa_U
