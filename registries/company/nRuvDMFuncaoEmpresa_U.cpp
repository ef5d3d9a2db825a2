/*
 * Ties the functions a company uses to the shared company-copy module. Most of the setup goes to
 * TnRuvDMCopiaEmpresaeSocial, which the constructor feeds with one constant record of table,
 * field, class and message names. What is added here is the statement, the menu entry and the
 * check before a delete; the lookup reads the same statement.
 */
#include "nRuvDMFuncaoEmpresa_U.h"

#include <stdexcept>

#include "nFuncionariosCargo_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kSQLFuncoesEmpresa = "SELECT T.* FROM FUNCAOEMPRESA T ORDER BY T.CODIGOFUNCAO";

// Filled by position, so the order must follow TnDadosCopiaEmpresa: neighbouring texts swapped by
// mistake would still compile. The last entry is a function pointer, not a text.
const TnDadosCopiaEmpresa kDadosFuncaoEmpresa{"FUNCAOEMPRESA",
                                              "CODIGOFUNCAO",
                                              "CODIGOFUNCAORELAT",
                                              "TnRuvDCFuncao",
                                              "TnRuvDMFuncao",
                                              "DESCRFUNCAO",
                                              kMsgEventoS1040Desligado,
                                              kMsgInativarFuncao,
                                              &TemFuncionarioUsandoFuncao};

}  // namespace

TnRuvDMFuncaoEmpresa::TnRuvDMFuncaoEmpresa() : TnRuvDMCopiaEmpresaeSocial(kDadosFuncaoEmpresa) {}

void TnRuvDMFuncaoEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                            const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMFuncaoEmpresa", {kCategoriaEspecificosEmpresa, "Funções por Empresa", 60},
                          executar, rodando);
}

std::string TnRuvDMFuncaoEmpresa::TextoSQL() const { return kSQLFuncoesEmpresa; }

void TnRuvDMFuncaoEmpresa::ChecarExclusao() {
  const TnClientDataSet& ds = nClientDataSet();
  // Company and function must both match, so a job history in company 2 with function 5 does not
  // stop the delete of function 5 in company 1. A match refuses the delete by throwing.
  if (PegarTemRegistro("FUNCCARGO", "CODIGOFUNCAO", "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCAO = :CODIGOFUNCAO",
                       {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"CODIGOFUNCAO", CodigoDaLinha()}}))
    throw std::runtime_error(kMsgExcluirFuncaoEmpresa);
}

std::string TnRuvDCFuncaoEmpresa::TextoSQL() const { return kSQLFuncoesEmpresa; }

}  // namespace fw

namespace nRuvDMFuncaoEmpresa_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFuncaoEmpresa> kMeta("TnRuvDMFuncaoEmpresa");
const fw::TnMetaClasseDe<fw::TnRuvDCFuncaoEmpresa> kMetaConsulta("TnRuvDCFuncaoEmpresa");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }
}  // namespace nRuvDMFuncaoEmpresa_U
