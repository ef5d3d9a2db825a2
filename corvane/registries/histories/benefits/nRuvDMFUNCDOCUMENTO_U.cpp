#include "nRuvDMFUNCDOCUMENTO_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncDocumento{.categoria = menu::kFuncionariosCadastros,
                                            .caption = "Documentos",
                                            .ordem = 55,
                                            .web = false,
                                            .tabela = "FUNCDOCUMENTO",
                                            .sql = "SELECT T.* FROM FUNCDOCUMENTO T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosFuncDocItem{.categoria = menu::kFuncionariosCadastros,
                                          .caption = "Documentos dos Funcionários",
                                          .ordem = 62,
                                          .direito = TnDireitoClasse::EmprestadoDe,
                                          .direitoDe = kClasseFuncDocumento,
                                          .tabela = "FUNCDOCITEM",
                                          .sql = "SELECT T.* FROM FUNCDOCITEM T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.CODIGODOC",
                                          .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFuncDocumento = ConsultaDe(kFatosFuncDocumento);
constexpr TnFatosClasse kFatosConsultaFuncDocItem = ConsultaDe(kFatosFuncDocItem);

constexpr const char* kLigacaoChecklist = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL";

}  // namespace

// The items follow the checklist's row in the grid beneath it, opened with
// the checklist's form.
void TnRuvDMFUNCDOCUMENTO::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AddInfoDetalhe({.classe = kClasseFuncDocItem,
                  .camposMestre = kLigacaoChecklist,
                  .camposDetalhe = kLigacaoChecklist,
                  .nome = "",
                  .titulo = "Documentos dos Funcionários",
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMFUNCDOCUMENTO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFUNCDOCUMENTO>(corvane::kFatosFuncDocumento),
                                   fw::Classe<corvane::TnRuvDMFuncDocItem>(corvane::kFatosFuncDocItem),
                                   fw::Classe<corvane::TnRuvDCFuncDocumento>(corvane::kFatosConsultaFuncDocumento),
                                   fw::Classe<corvane::TnRuvDCFuncDocItem>(corvane::kFatosConsultaFuncDocItem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFUNCDOCUMENTO_U
