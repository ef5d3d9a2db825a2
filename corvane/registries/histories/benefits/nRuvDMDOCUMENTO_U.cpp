#include "nRuvDMDOCUMENTO_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nFuncoesProximoCodigo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosDocumento{.categoria = menu::kOutros,
                                        .caption = "Tipos de Documentos Admissão",
                                        .ordem = 10,
                                        .tabela = "DOCUMENTO",
                                        .sql = "SELECT T.* FROM DOCUMENTO T ORDER BY T.CODIGODOC"};
constexpr TnFatosClasse kFatosConsultaDocumento = ConsultaDe(kFatosDocumento);

}  // namespace

}  // namespace corvane

namespace nRuvDMDOCUMENTO_U {
namespace {
// The code's value expression calls PEGARPROXIMOCODIGO.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = payroll::RegistrarFuncoesProximoCodigo,
                                    .aoFinalizar = payroll::RemoverFuncoesProximoCodigo},
                                   fw::Classe<corvane::TnRuvDMDOCUMENTO>(corvane::kFatosDocumento),
                                   fw::Classe<corvane::TnRuvDCDocumento>(corvane::kFatosConsultaDocumento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDOCUMENTO_U
