#pragma once
// The statements of a company's portability: the contracts that have no
// processed admission event yet (S-2200 for a contract with an employment
// bond, S-2300 without one) go into ESOCIALPORTABILIDADE, and the listing
// joins each row to its contract and latest admission transaction. The
// company condition takes the place of "%0:s", built with bound values.
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane {

class TnRuvSQLeSocialPortabilidade {
 public:
  // The fill, with :pDATALIMITE (admissions before it get layout version 6,
  // the rest 7) and :pData (later admissions are left out).
  static std::string SqlEsocialNaoProcessadoPortabilidade();
  // The contract FC's S-2200 / S-2300 transactions in STATUS 8 or 15.
  static std::string SqlEsocialProcessadas2200();
  static std::string SqlEsocialProcessadas2300();
  // Every portability row EP with its contract FC and latest admission
  // transaction TR, ordered by EP.CODIGOEMPRESA.
  static std::string SqlPadraoEsocialPortabilidade();
};

// The statement with its "%0:s" replaced by the condition of the companies
// of `empresas` (the interval grammar, every value bound into `parametros`);
// std::invalid_argument for a text that is no interval.
std::string ComCondicaoEmpresas(std::string_view sql, std::string_view coluna, std::string_view empresas,
                                fw::TnParametros& parametros);

}  // namespace corvane
