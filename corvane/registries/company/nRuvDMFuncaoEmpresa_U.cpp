#include "nRuvDMFuncaoEmpresa_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/payroll/rules/nFuncionariosCargo_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

const TnDadosCopiaEmpresa kDadosFuncaoEmpresa{"CODIGOFUNCAO", "CODIGOFUNCAORELAT", kMsgEventoS1040Desligado,
                                              kMsgInativarFuncao, &TemFuncionarioUsandoFuncao};

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncaoEmpresa{.categoria = menu::kEspecificosEmpresa,
                                            .caption = "Funções por Empresa",
                                            .ordem = 60,
                                            .tabela = "FUNCAOEMPRESA",
                                            .sql = "SELECT T.* FROM FUNCAOEMPRESA T ORDER BY T.CODIGOFUNCAO"};
constexpr TnFatosClasse kFatosConsultaFuncaoEmpresa = ConsultaDe(kFatosFuncaoEmpresa);
}  // namespace

// ---------------------------------------------------------------- editing module

TnRuvDMFuncaoEmpresa::TnRuvDMFuncaoEmpresa() : TnRuvDMCopiaEmpresaeSocial(kDadosFuncaoEmpresa) {}

void TnRuvDMFuncaoEmpresa::ChecarExclusao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (PegarTemRegistro("FUNCCARGO", "CODIGOFUNCAO", "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCAO = :CODIGOFUNCAO",
                       {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"CODIGOFUNCAO", CodigoDaLinha()}}))
    throw std::runtime_error(kMsgExcluirFuncaoEmpresa);
}

}  // namespace corvane

namespace nRuvDMFuncaoEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncaoEmpresa>(corvane::kFatosFuncaoEmpresa),
                                   fw::Classe<corvane::TnRuvDCFuncaoEmpresa>(corvane::kFatosConsultaFuncaoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncaoEmpresa_U
