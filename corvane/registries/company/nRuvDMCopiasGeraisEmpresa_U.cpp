#include "nRuvDMCopiasGeraisEmpresa_U.h"

#include "nRuvAcoesCadastro_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosEstabilidadeEmpresa{
    .categoria = menu::kEspecificosEmpresa,
    .caption = "Estabilidade por Empresa",
    .ordem = 40,
    .tabela = "ESTABILIDADEEMPRESA",
    .sql = "SELECT T.* FROM ESTABILIDADEEMPRESA T ORDER BY T.CODIGOESTABIL"};
constexpr TnFatosClasse kFatosConsultaEstabilidadeEmpresa = ConsultaListadaDaCopia(kFatosEstabilidadeEmpresa);
constexpr TnFatosClasse kFatosQualificacaoEmpresa{
    .categoria = menu::kEspecificosEmpresa,
    .caption = "Qualificação por Empresa",
    .ordem = 10,
    .tabela = "QUALIFICACAOEMPRESA",
    .sql = "SELECT T.* FROM QUALIFICACAOEMPRESA T ORDER BY T.CODIGOQUALIF"};
constexpr TnFatosClasse kFatosConsultaQualificacaoEmpresa = ConsultaListadaDaCopia(kFatosQualificacaoEmpresa);
// Its editing copy belongs to the professional councils' registry.
constexpr TnFatosClasse kFatosConsultaConselhoProfisEmpresa = ConsultaListadaDaCopia(
    {.caption = "Conselho Profissional por Empresa",
     .tabela = "CONSELHOPROFISEMPRESA",
     .sql = "SELECT T.* FROM CONSELHOPROFISEMPRESA T ORDER BY T.CODIGOCONSELHO"});
}  // namespace

}  // namespace corvane

namespace nRuvDMCopiasGeraisEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEstabilidadeEmpresa>(corvane::kFatosEstabilidadeEmpresa),
    fw::Classe<corvane::TnRuvDCEstabilidadeEmpresa>(corvane::kFatosConsultaEstabilidadeEmpresa),
    fw::Classe<corvane::TnRuvDMQualificacaoEmpresa>(corvane::kFatosQualificacaoEmpresa),
    fw::Classe<corvane::TnRuvDCQualificacaoEmpresa>(corvane::kFatosConsultaQualificacaoEmpresa),
    fw::Classe<corvane::TnRuvDCConselhoProfisEmpresa>(corvane::kFatosConsultaConselhoProfisEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCopiasGeraisEmpresa_U
