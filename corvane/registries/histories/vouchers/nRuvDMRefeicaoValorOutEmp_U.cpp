#include "nRuvDMRefeicaoValorOutEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosRefeicaoValorOutEmp{
    .categoria = menu::kRefeicoes,
    .caption = "Valores Refeições",
    .ordem = 15,
    .tabela = "REFEICAOVALOROUTEMP",
    .sql = "SELECT T.* FROM REFEICAOVALOROUTEMP T ORDER BY T.CODIGOOUTEMP, T.CODIGOTIPOREFEICAO, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaRefeicaoValorOutEmp =
    ConsultaDe(kFatosRefeicaoValorOutEmp, {.categoria = menu::kConsultaRefeicoes,
                                           .caption = "Valores",
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMRefeicaoValorOutEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMRefeicaoValorOutEmp>(corvane::kFatosRefeicaoValorOutEmp),
    fw::Classe<corvane::TnRuvDCRefeicaoValorOutEmp>(corvane::kFatosConsultaRefeicaoValorOutEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoValorOutEmp_U
