#include "nRuvDMFPASImposto_U.h"

#include "nRuvDMFPAS_U.h"
#include "nRuvDMFaixaBase_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// No menu item: the FPAS code's page; its right is the FPAS action's when
// that controls one.
constexpr TnFatosClasse kFatosFPASImposto{
    .caption = "Cadastro Imposto FPAS",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFPAS",
    .tabela = "FPASIMPOSTO",
    .sql = "SELECT F.DATAINICIAL, F.INDAPURACAO, F.CODIGOFPAS, F.CODIGOIMPOSTO, F.VARIACAOIMPOSTO, F.INDCOOPERATIVA, "
           "F.CODIGOTERCEIRO, F.ALIQUOTA, F.ORIGEMDADO FROM FPASIMPOSTO F "
           "ORDER BY F.CODIGOFPAS, F.CODIGOIMPOSTO, F.VARIACAOIMPOSTO, F.INDAPURACAO, F.INDCOOPERATIVA, F.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFPASImposto = ConsultaDe(
    kFatosFPASImposto,
    {.sql = "SELECT F.CODIGOTERCEIRO, F.ALIQUOTA, F.DATAINICIAL, F.INDCOOPERATIVA, F.INDAPURACAO, F.VARIACAOIMPOSTO, "
            "F.CODIGOIMPOSTO, F.CODIGOFPAS FROM FPASIMPOSTO F "
            "ORDER BY F.CODIGOFPAS, F.CODIGOIMPOSTO, F.VARIACAOIMPOSTO, F.INDAPURACAO, F.INDCOOPERATIVA, "
            "F.DATAINICIAL"});
}  // namespace

void TnRuvDMFPASImposto::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                          const TnModulos& rodando) {
  AjustarDireitoCalculoPatronal(AdicionarActionDe<TnRuvDMFPASImposto>(lista, kFatosFPASImposto, executar, rodando));
}

void TnRuvDMFPASImposto::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarOrigemDigitada(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMFPASImposto_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFPASImposto>(corvane::kFatosFPASImposto),
                                   fw::Classe<corvane::TnRuvDCFPASImposto>(corvane::kFatosConsultaFPASImposto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFPASImposto_U
