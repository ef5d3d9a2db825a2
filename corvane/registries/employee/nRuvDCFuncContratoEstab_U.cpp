/*
 * Registers a lookup that lists contracts with data of their persons, ordered by company and
 * contract, and gives the CPF column its caption.
 */
#include "nRuvDCFuncContratoEstab_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFuncContratoEstab{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC, T.DATADEM FROM FUNCCONTRATO T "
           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = T.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};
}  // namespace

void TnRuvDCFuncContratoEstab::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // Runs after the base so this caption stands. A null field means the whole dataset; otherwise
  // only a call for CPFFUNC itself sets it.
  if (TnField* f = nClientDataSet().FindField("CPFFUNC"); f && (!campo || campo == f)) f->DisplayLabel = "CPF";
}

}  // namespace corvane

namespace nRuvDCFuncContratoEstab_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncContratoEstab>(corvane::kFatosFuncContratoEstab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncContratoEstab_U
