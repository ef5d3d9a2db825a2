#pragma once
// The daily movements of a calculation period for the business system: the
// statement that consolidates the period's calculated pay items, the
// payments to third parties of its competence and the employer's
// social-security contribution (financial table 2000) by establishment,
// accounting location and financial table, and the movement object of one
// consolidated row in the lot posted to JX.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// Parameters :EMPRESA and :PERIODO, and :ESTAB when comEstabelecimento;
// filtroTabelas is a condition on U.CODIGOTABFINANC (" AND ..."), empty for
// every table. Rows: CODIGOESTAB, CODIGOLOCALCTB, DESCRLOCALCTB,
// CODIGOTABFINANC, DESCTABELAFINANCEIRA, CODIGOCONTADEBITO,
// DESCRCONTADEBITO, CODIGOCONTACREDITO, DESCRCONTACREDITO,
// IDPLANOCONTAJXORIGEM, IDPLANOCONTAJXDESTINO, HISTORICO and VALORTOTAL,
// positive totals only, ordered by establishment, location and table.
std::string SqlConsolidacaoMovimentoJX(bool comEstabelecimento, const std::string& filtroTabelas);

struct TnLinhaMovimentoJX {
  std::string inscricaoEstab;  // digits only; empty when not found
  fw::TnData data;
  std::string descTabela;
  fw::TnDecimal valorTotal;
  std::string contaOrigem;   // CODIGOCONTACREDITO
  std::string contaDestino;  // CODIGOCONTADEBITO
  std::string historico;
};

// The movement object, keys in the order JX reads them.
nlohmann::ordered_json MontarMovimentoJX(const TnLinhaMovimentoJX& linha);

// "yyyy-mm-ddT00:00:00.000Z": the date as written, no time-zone conversion.
std::string DataMovimentoJX(const fw::TnData& data);

}  // namespace corvane
