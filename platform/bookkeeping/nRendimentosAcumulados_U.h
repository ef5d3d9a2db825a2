#pragma once
// The accumulated income (RRA) of a demonstrative, for the S-1200's indRRA
// and infoRRA: a receipt whose IRRF details are of accumulated income
// (INDRRA "S" in CALCULOIRRF or RECIBOFERIASIRRF) is an RRA demonstrative,
// its information from the contract's registry of accumulated income
// (RENDRECEBACUM of the payment's base year with the payment month's row of
// RENDRECEBACUMDET): the process (judicial with 20 digits, administrative
// with 17 or 21), the nature, the months, the court costs and the lawyer
// with the amount paid. EnGeracaoXML naming table.column for what the group
// cannot go without. Bound parameters only.
#include <optional>
#include <string>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

struct TnInfoRRA {
  int tpProcRRA = 0;       // 1 administrative, 2 judicial
  std::string nrProcRRA;   // digits
  std::string descRRA;
  fw::TnDecimal qtdMesesRRA;
  fw::TnDecimal custas, advogados;
  int tpInscAdv = 0;       // the layout's: 1 CNPJ, 2 CPF; 0 none
  std::string nrInscAdv;
};

// Whether the receipt's details under `condicao` (columns of `tabela`, the
// receipt's key with `parametros`) hold accumulated income.
bool ReciboDeRRA(const TnPedidoEvento& pedido, const char* tabela, const std::string& condicao,
                 const fw::TnParametros& parametros);

// The registry's information of the contract's accumulated income paid on
// the date; refused naming RENDRECEBACUM when it has no entry with the
// month, or several, or a process number the layout does not take.
TnInfoRRA LerInfoRRA(const TnPedidoEvento& pedido, int codigoFuncContr, const fw::TnData& pagamento);

// indRRA "S" and infoRRA under the dmDev (after codCateg).
void EscreverInfoRRA(TnDocumentoXMLEvento::TnNo dmDev, const TnInfoRRA& rra);

}  // namespace bookkeeping
