#include "nRuvFuncionarioInsSQLHistoricos_U.h"

#include <initializer_list>

namespace corvane::nRuvFuncionarioInsSQL {

namespace {
// INSERT INTO tabela (A, B) VALUES (:A, :B).
std::string InsercaoPorColuna(const char* tabela, std::initializer_list<const char*> colunas) {
  std::string nomes, valores;
  for (const char* c : colunas) {
    if (!nomes.empty()) {
      nomes += ", ";
      valores += ", ";
    }
    nomes += c;
    valores += std::string(":") + c;
  }
  return std::string("INSERT INTO ") + tabela + " (" + nomes + ") VALUES (" + valores + ")";
}
}  // namespace

std::string InsertSQLFuncEscalaValeTransp() {
  return InsercaoPorColuna("FUNCESCALAVALETRANSP", {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOESCVT",
                                                    "ORIGEMDADO", "CODIGOUSUARIO", "DATAHORALCTO"});
}

std::string InsertSQLFuncLocalContabil() {
  return "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (:pCodigoEmpresa, 0, 'Nenhum')";
}

std::string InsertSQLFuncPix() {
  return InsercaoPorColuna("FUNCPIX",
                           {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "TIPOPIX", "TIPOCHAVEPIX", "CHAVEPIX", "CHAVEPIXQRCODE"});
}

std::string InsertSQLFuncSeguro() {
  return InsercaoPorColuna("FUNCSEGURO", {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOSEGURO",
                                          "NUMEROAPOLICE", "DATAVALIDADE"});
}

std::string InsertSQLFuncSeguroProp() {
  return InsercaoPorColuna("FUNCSEGUROPROP", {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOSEGURO",
                                              "NUMEROAPOLICE", "DATAVALIDADE"});
}

std::string InsertSQLFuncSindicato() {
  return InsercaoPorColuna("FUNCSINDICATO",
                           {"CODIGOEMPRESA", "CODIGOSIND", "CODIGOFUNCCONTR", "DATAINICIAL", "SINDICALIZADO",
                            "DESCMENSSIND", "DESCCUSTCONFED", "DESCTAXAASSIST", "DESCONTAREVSAL", "DESCCONTRIBSIND",
                            "MESCONTRIBSIND", "DESCANOADMISSAO", "MESTAXAASSISTENCIAL", "ORIGEMDADO", "CODIGOUSUARIO",
                            "DATAHORALCTO"});
}

}  // namespace corvane::nRuvFuncionarioInsSQL
