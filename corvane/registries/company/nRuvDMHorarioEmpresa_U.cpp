#include "nRuvDMHorarioEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nFuncionariosCargo_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

const TnDadosCopiaEmpresa kDadosHorarioEmpresa{"CODIGOHORARIO", "CODIGOHORARIORELAT", kMsgEventoS1050Desligado,
                                               kMsgInativarHorario, &TemFuncionarioUsandoHorario};

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosHorarioEmpresa{.categoria = menu::kEspecificosEmpresa,
                                             .caption = "Horários por Empresa",
                                             .ordem = 70,
                                             .tabela = "HORARIOEMPRESA",
                                             .sql = "SELECT T.* FROM HORARIOEMPRESA T ORDER BY T.CODIGOHORARIO"};
}  // namespace

TnRuvDMHorarioEmpresa::TnRuvDMHorarioEmpresa() : TnRuvDMCopiaEmpresaeSocial(kDadosHorarioEmpresa) {}

}  // namespace corvane

namespace nRuvDMHorarioEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMHorarioEmpresa>(corvane::kFatosHorarioEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHorarioEmpresa_U
