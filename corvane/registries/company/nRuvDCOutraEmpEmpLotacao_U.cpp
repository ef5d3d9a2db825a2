#include "nRuvDCOutraEmpEmpLotacao_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosOutraEmpEmpLotacao{
    .caption = "Cadastro de Lotação da Outra Empresa",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "OUTRAEMPEMPLOTACAO",
    .sql = "SELECT T.* FROM OUTRAEMPEMPLOTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.ORIGEMLOTACAO, "
           "T.CODIGOFPAS, T.TIPOLOTACAO, T.CODIGOLOTACAO, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosOrganogramaLotacao{
    .caption = "Lotação Organograma",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "ORGANOGRAMALOTACAO",
    .sql = "SELECT T.* FROM ORGANOGRAMALOTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CLASSIFORGAN, "
           "T.ORIGEMLOTACAO, T.CODIGOFPAS, T.TIPOLOTACAO, T.CODIGOLOTACAO, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosLotacaoTributaria{
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "LOTACAOTRIBUTARIA",
    .sql = "SELECT T.* FROM LOTACAOTRIBUTARIA T ORDER BY T.CODIGOLOTACAO"};
}  // namespace

}  // namespace corvane

namespace nRuvDCOutraEmpEmpLotacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCOutraEmpEmpLotacao>(corvane::kFatosOutraEmpEmpLotacao),
    fw::Classe<corvane::TnRuvDCOutraEmpEmpLotacaoCrea>(corvane::kFatosOutraEmpEmpLotacao),
    fw::Classe<corvane::TnRuvDCOrganogramaLotacao>(corvane::kFatosOrganogramaLotacao),
    fw::Classe<corvane::TnRuvDCLotacaoTributaria>(corvane::kFatosLotacaoTributaria));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCOutraEmpEmpLotacao_U
