#include "nRuvDMCategMinReg_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kTextoCategMinReg02 =
    "SELECT C.SIGLAESTADO, C.CODIGOCATEG, C.DESCRCATEG FROM CATEGMINREG C WHERE C.SIGLAESTADO = :SIGLAESTADO "
    "ORDER BY C.CODIGOCATEG";
}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCategMinReg{
    .categoria = menu::kValores,
    .caption = "Categoria Salário Mínimo Regional",
    .ordem = 60,
    .tabela = "CATEGMINREG",
    .sql = "SELECT C.* FROM CATEGMINREG C ORDER BY C.SIGLAESTADO, C.CODIGOCATEG"};
constexpr TnFatosClasse kFatosConsultaCategMinReg =
    ConsultaDe(kFatosCategMinReg, {.categoria = menu::kConsultaValores,
                                   .caption = "Categoria do Salário Mínimo Regional",
                                   .ordem = 50,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .sql = "SELECT C.SIGLAESTADO, C.CODIGOCATEG, C.DESCRCATEG FROM CATEGMINREG C "
                                          "ORDER BY C.SIGLAESTADO, C.CODIGOCATEG"});
}  // namespace

void TnRuvDMCategMinReg::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMSalarioMinReg", "SIGLAESTADO;CODIGOCATEG", "SIGLAESTADO;CODIGOCATEG", "SalarioMinReg",
                  "Salário Mínimo Regional"});
}

void TnRuvDCCategMinReg::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "SIGLAESTADO;DESCRCATEG");
}

}  // namespace corvane

namespace nRuvDMCategMinReg_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLCategMinReg02, corvane::kTextoCategMinReg02}}},
                                   fw::Classe<corvane::TnRuvDMCategMinReg>(corvane::kFatosCategMinReg),
                                   fw::Classe<corvane::TnRuvDCCategMinReg>(corvane::kFatosConsultaCategMinReg));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCategMinReg_U
