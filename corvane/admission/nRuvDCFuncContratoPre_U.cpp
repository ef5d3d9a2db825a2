/*
 * Registers the lookup of preliminary records and completes its statement at run time. The text of
 * the query is fixed in the facts, and PrepararSQL supplies the one value it leaves open, the
 * origin.
 */
#include "nRuvDCFuncContratoPre_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// In SQL a null is neither equal to nor different from '1', so a record whose
// INTEGRADOFUNCCONTRATO is null is not listed.
constexpr TnFatosClasse kFatosConsultaFuncContratoPre{
    .categoria = menu::kFuncionariosCadastrosConsulta,
    .caption = "Cadastro Preliminar de Trabalhador",
    .ordem = 125,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATOPRE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.MATRICULAESOCIAL, T.CPFFUNC, T.NOMEFUNC, T.DATANASC, "
           "T.DATAADM, T.ORIGEMADMISSAO FROM FUNCCONTRATOPRE T WHERE T.ORIGEMADMISSAO = :pOrigemAdmissao AND "
           "T.INTEGRADOFUNCCONTRATO <> '1' ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CPFFUNC",
    .indice = "CPFFUNC;NOMEFUNC"};
}  // namespace

void TnRuvDCFuncContratoPre::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  // The name must match the :pOrigemAdmissao marker in the statement. The value comes from a
  // virtual method, so a derived lookup can list another origin with the same text.
  parametros.Adicionar("pOrigemAdmissao", PegarOrigemAdmissao());
}

}  // namespace corvane

namespace nRuvDCFuncContratoPre_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncContratoPre>(corvane::kFatosConsultaFuncContratoPre));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncContratoPre_U
