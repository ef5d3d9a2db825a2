#include "nRuvDMFuncPlanoSaudeDespesaDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncPlanoSaudeDespesa_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kClasse = "TnRuvDMFuncPlanoSaudeDespesaDet";

constexpr TnFatosClasse kFatosFuncPlanoSaudeDespesaDet{
    .categoria = menu::kDespesasMedicasVariaveis,
    .caption = "Despesas Médicas Variáveis - Funcionários",
    .ordem = 0,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFuncPlanoSaudeDespesaMaster",
    .web = false,
    .tabela = "VWFUNCPLANOSAUDEDESPESADET",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGODEPEND, T.TIPO, "
           "T.NOMEDEPEND, T.DATAINICIAL, T.DATAFINAL, T.VALOR, T.VALORBENFEMP FROM VWFUNCPLANOSAUDEDESPESADET T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGODEPEND"};
}  // namespace

std::string TnRuvDMFuncPlanoSaudeDespesaDet::ChavePrimaria() const {
  return "CODIGOEMPRESA;CODIGOOUTEMP;COMPET;CODIGOFUNCCONTR;SEQ;CODIGODEPEND";
}

// What the lines show is kept by the plan screens: nothing is typed here.
void TnRuvDMFuncPlanoSaudeDespesaDet::AntesConfigurar() {
  TnDMDaEmpresa::AntesConfigurar();
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar}, false);
  nClientDataSet().ReadOnly = true;
}

namespace {

void RegistrarMetodos() {
  // The cards follow the expense row, whose key names the contract.
  RegistrarMetodoCloud(kClasse, kMetodoTotalizadoresPlanoSaude, fw::TnEfeitoMetodo::Le, PegarTotalizadoresCloud);
  RegistrarTotalizadoresCloud(kClasse, {kMetodoTotalizadoresPlanoSaude,
                                        {"CODIGOEMPRESA", "CODIGOOUTEMP", "COMPET", "CODIGOFUNCCONTR"},
                                        {{"TotalEmpregadoGeral", "Total Geral Empregado:", "0,00"},
                                         {"TotalBeneficioEmpresaGeral", "Total Geral Benef. Empresa:", "0,00"}}});
}

void DesregistrarMetodos() {
  DesregistrarTotalizadoresCloud(kClasse);
  DesregistrarMetodoCloud(kClasse, kMetodoTotalizadoresPlanoSaude);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesaDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarMetodos, .aoFinalizar = corvane::DesregistrarMetodos},
                                   fw::Classe<corvane::TnRuvDMFuncPlanoSaudeDespesaDet>(
                                       corvane::kFatosFuncPlanoSaudeDespesaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPlanoSaudeDespesaDet_U
