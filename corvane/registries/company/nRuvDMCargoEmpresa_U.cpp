#include "nRuvDMCargoEmpresa_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/payroll/rules/nFuncionariosCargo_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

const TnDadosCopiaEmpresa kDadosCargoEmpresa{"CODIGOCARGO", "CODIGOCARGORELAT", kMsgEventoS1030Desligado,
                                             kMsgInativarCargo, &TemFuncionarioUsandoCargo};

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCargoEmpresa{.categoria = menu::kEspecificosEmpresa,
                                           .caption = "Cargos por Empresa",
                                           .ordem = 50,
                                           .tabela = "CARGOEMPRESA",
                                           .sql = "SELECT T.* FROM CARGOEMPRESA T ORDER BY T.CODIGOCARGO"};
constexpr TnFatosClasse kFatosConsultaCargoEmpresa = ConsultaListadaDaCopia(kFatosCargoEmpresa);
}  // namespace

// ---------------------------------------------------------------- editing module

TnRuvDMCargoEmpresa::TnRuvDMCargoEmpresa() : TnRuvDMCopiaEmpresaeSocial(kDadosCargoEmpresa) {}

void TnRuvDMCargoEmpresa::ChecarExclusao() {
  const TnClientDataSet& ds = nClientDataSet();
  auto uso = ExecutarSQL(
      "SELECT 1 FROM FUNCCARGO FC JOIN CARGO CA ON CA.CODIGOCARGO = FC.CODIGOCARGO "
      "WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA AND CA.CODIGOCARGO = :CODIGOCARGO ",
      {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"CODIGOCARGO", CodigoDaLinha()}}, 1);
  if (!uso->IsEmpty()) throw std::runtime_error(kMsgExcluirCargoEmpresa);
}

}  // namespace corvane

namespace nRuvDMCargoEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCargoEmpresa>(corvane::kFatosCargoEmpresa),
                                   fw::Classe<corvane::TnRuvDCCargoEmpresa>(corvane::kFatosConsultaCargoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCargoEmpresa_U
