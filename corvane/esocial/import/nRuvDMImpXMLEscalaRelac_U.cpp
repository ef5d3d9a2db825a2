#include "nRuvDMImpXMLEscalaRelac_U.h"

#include "corvane/frame/nSQLDataSetMap_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEscalaRelac{
    .caption = "Relacionamento Escalas Importadas",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLESCALARELAC",
    .sql = "SELECT T.* FROM IMPXMLESCALARELAC T ORDER BY T.CODIGOEMPRESA, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaEscalaRelac =
    ConsultaDe(kFatosEscalaRelac, {.caption = "Escala", .direito = TnDireitoClasse::NaoControlado});

}  // namespace

std::string CondicaoEscalaComHistorico() {
  return "EXISTS (SELECT 1 FROM IMPXMLHISTORICOCONTR H "
         "JOIN FUNCCONTRATO F ON F.MATRICULAESOCIAL = H.MATRICULA AND F.CATEGESOCIAL = H.CODCATEG "
         "WHERE COALESCE(H.QTDHRSSEM, 0) = COALESCE(T.QTDHRSSEM, 0) "
         "AND COALESCE(H.TPJORNADA, 0) = COALESCE(T.TPJORNADA, 0) "
         "AND COALESCE(H.TMPPARC, 0) = COALESCE(T.TMPPARC, 0) "
         "AND COALESCE(H.DSCJORN, '') = COALESCE(T.DSCJORN, ''))";
}

void TnRuvDMImpXMLEscalaRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOESCALA", [this](TnField& campo) { nClientDatasetCODIGOESCALAChange(campo); });
}

// The selection's conditions stay (bound) and the older import's condition
// joins them, so a row is read again by its key the same way.
void TnRuvDMImpXMLEscalaRelac::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnRuvDMImpXMLRelacao::PrepararSQL(sql, parametros);
  if (!GetNovaImportacaoXML()) sql = AcrescentarCondicao(sql, CondicaoEscalaComHistorico());
}

}  // namespace corvane

namespace nRuvDMImpXMLEscalaRelac_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, corvane::ClassePorNome<corvane::TnRuvDMImpXMLEscalaRelac>(corvane::kFatosEscalaRelac),
    corvane::ClassePorNome<corvane::TnRuvDCImpXMLEscalaRelac>(corvane::kFatosConsultaEscalaRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLEscalaRelac_U
