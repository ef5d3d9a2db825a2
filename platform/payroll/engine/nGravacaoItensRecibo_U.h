#pragma once
// A receipt's calculated pay items replaced, inside the caller's
// transaction 1: the rows of ORIGEMDADO 1 of the receipt's key go, the new
// items are inserted with the user and the moment, and a pay item the user
// typed (or imported) for the receipt keeps its row. The vacation receipt
// (FERIASEVENTO) and the intermittent receipt (INTERMITENTEEVENTO) write so.
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnChaveItensRecibo {
  std::string tabela;     // "FERIASEVENTO"
  std::string condicao;   // the key's condition on the table, with named parameters
  fw::TnParametros parametros;  // its values
  std::string colunas;    // the key's columns, "CODIGOEMPRESA, CODIGOFUNCCONTR, ..."
  std::string valores;    // their parameters in that order, ":E, :C, ..."
};

void SubstituirItensCalculados(fw::TnDMConexao& conexao, const TnChaveItensRecibo& chave,
                               const std::vector<TnItemCalculado>& itens, int codigoUsuario);

}  // namespace payroll
