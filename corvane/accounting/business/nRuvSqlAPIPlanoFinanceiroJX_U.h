#pragma once
// The statements of the send-control rows of the exchange with the business
// system (JXPLANOFINANCEIROAPI): text only, they execute nothing. The
// company and the table go in as integers; every text is a bound value.
#include <string>

namespace corvane {

class TnRuvSqlAPIPlanoFinanceiroJX {
 public:
  // The row of the pair, "Aguardando", created now.
  static std::string GetSqlInsertStatus(int empresa, int tabela);
  // The pair's status with the five texts bound as :STATUSSISTEMA,
  // :STATUSAPI, :MENSAGENS, :JSONAPI and :HASHENVIO, changed now.
  static std::string GetSqlUpdateStatus(int empresa, int tabela);
  // Every column of the row of :pCODIGOEMPRESA and :pCODIGOTABFINANC.
  static std::string GetSqlSelectStatus();
  static std::string GetSqlDeleteStatus(int empresa, int tabela);
};

}  // namespace corvane
