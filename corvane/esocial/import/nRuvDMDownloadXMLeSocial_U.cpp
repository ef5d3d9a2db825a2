#include "nRuvDMDownloadXMLeSocial_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosDownloadXMLeSocial{
    .caption = "Download XML eSocial",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "DOWNLOADXMLESOCIAL",
    .sql = "SELECT T.* FROM DOWNLOADXMLESOCIAL T ORDER BY T.CODIGO, T.CODIGOEMPRESA",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaDownloadXMLeSocial = ConsultaDe(
    kFatosDownloadXMLeSocial,
    {.caption = "Download XML eSocial", .direito = TnDireitoClasse::NaoControlado, .criarMenu = false});

}  // namespace

}  // namespace corvane

namespace nRuvDMDownloadXMLeSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMDownloadXMLeSocial>(corvane::kFatosDownloadXMLeSocial),
    fw::Classe<corvane::TnRuvDCDownloadXMLeSocial>(corvane::kFatosConsultaDownloadXMLeSocial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDownloadXMLeSocial_U
