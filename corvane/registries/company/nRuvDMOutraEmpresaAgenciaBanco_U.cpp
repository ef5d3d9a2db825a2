#include "nRuvDMOutraEmpresaAgenciaBanco_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosOutraEmpresaAgenciaBanco{
    .categoria = menu::kOutrasEmpresas,
    .caption = "Agências Bancárias Outra Empresa",
    .ordem = 30,
    .tabela = "OUTRAEMPRESAAGENCIABANCO",
    .sql = "SELECT T.* FROM OUTRAEMPRESAAGENCIABANCO T ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.CODIGOBANCO, "
           "T.NUMEROAGENCIA, T.NUMEROCONTA"};
constexpr TnFatosClasse kFatosConsultaOutraEmpresaAgenciaBanco =
    ConsultaDe(kFatosOutraEmpresaAgenciaBanco, {.categoria = menu::kConsultaTerceiros,
                                                .caption = "Agências Bancárias Outra Empresa",
                                                .ordem = 25,
                                                .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMOutraEmpresaAgenciaBanco_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMOutraEmpresaAgenciaBanco>(corvane::kFatosOutraEmpresaAgenciaBanco),
    fw::Classe<corvane::TnRuvDCOutraEmpresaAgenciaBanco>(corvane::kFatosConsultaOutraEmpresaAgenciaBanco));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOutraEmpresaAgenciaBanco_U
