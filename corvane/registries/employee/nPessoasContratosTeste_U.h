#pragma once
// The person and contract lookups' and the contract correction's tests
// (tests only) on the module fixture: the demo persons 1 to 4, each with
// its running contract of company 1, and no other; company 1 selected; and
// seeds of a person and of a contract.
#include <map>
#include <string>

#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnTestePessoasContratos : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();  // the eSocial transactions a contract's admission is in
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA > 4");
    Conexao().Executar("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA > 4");
    SelecionarDemo();
  }

  void Pessoa(int codigo, const std::string& nome) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", codigo}, {"NOMEFUNC", nome}, {"DATANASC", fw::teste::Data("01/01/1990")}});
  }
  // Admitted on 01/01/2024, terminated on `dataDem` when given.
  void Contrato(int empresa, int contrato, int pessoa, const char* dataDem = nullptr) {
    std::map<std::string, fw::TnValor> c{{"CODIGOEMPRESA", empresa},
                                     {"CODIGOFUNCCONTR", contrato},
                                     {"MATRICULAESOCIAL", "C" + std::to_string(empresa) + "-" + std::to_string(contrato)},
                                     {"CODIGOFUNCPESSOA", pessoa},
                                     {"DATAADM", fw::teste::Data("01/01/2024")}};
    if (dataDem) c.emplace("DATADEM", fw::teste::Data(dataDem));
    Semear("FUNCCONTRATO", c);
  }
};

}  // namespace corvane::teste
