#include "nRuvFuncionarioInsSQLPessoa_U.h"

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane::nRuvFuncionarioInsSQL {

using namespace fw;

std::string GetCadastroFuncPessoa(std::int64_t codigoFuncPessoa) {
  return "SELECT T.* FROM FUNCPESSOA T WHERE T.CODIGOFUNCPESSOA = " + std::to_string(codigoFuncPessoa) +
         " ORDER BY 1";
}

std::string InsertFuncPessoa() {
  std::string colunas, valores;
  for (const TnColunaDef& c : TnDicionario::Instancia()->PegarTabela("FUNCPESSOA").colunas) {
    colunas += (colunas.empty() ? "" : ", ") + c.nome;
    valores += (valores.empty() ? ":" : ", :") +
               (IguaisSemCaixa(c.nome, "CODIGOFUNCPESSOA") ? std::string(kParamCodigoFuncContrPessoa) : "p" + c.nome);
  }
  return "INSERT INTO FUNCPESSOA (" + colunas + ") VALUES (" + valores + ")";
}

}  // namespace corvane::nRuvFuncionarioInsSQL
