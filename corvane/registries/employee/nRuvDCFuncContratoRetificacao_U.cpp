#include "nRuvDCFuncContratoRetificacao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// The columns are those of the retification's view, which gives them their
// captions; the rows are read from the contracts and their persons.
constexpr TnFatosClasse kFatosFuncContratoRetificacao{
    .categoria = menu::kConsultaFuncionarios,
    .caption = "Contratos de Empregados - Retificação",
    .ordem = 20,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCIONARIORETIFICACAO",
    .sql = "select T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.CODIGOFUNCPESSOA, T_T.DATAADM, FP.NOMEFUNC, FP.CPFFUNC, "
           "FP.DATANASC, FP.PISFUNC, FP.DATACADPIS, FP.NOMESOCIAL, FP.APELIDOFUNC from FUNCCONTRATO T_T join FUNCPESSOA "
           "FP on FP.CODIGOFUNCPESSOA = T_T.CODIGOFUNCPESSOA order by T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR"};
}  // namespace

// The view's admission, hidden on the retification, is a column here.
void TnRuvDCFuncContratoRetificacao::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (campo && !IguaisSemCaixa(campo->Nome(), "DATAADM")) return;
  if (TnField* f = nClientDataSet().FindField("DATAADM")) f->DisplayLabel = "Data de Admissão";
}

}  // namespace corvane

namespace nRuvDCFuncContratoRetificacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCFuncContratoRetificacao>(corvane::kFatosFuncContratoRetificacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncContratoRetificacao_U
