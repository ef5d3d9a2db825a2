#pragma once
// The pending rows of the XML step: the scheduled transactions (STATUS 0)
// of a company, bookkeeping and environment whose event XML is not stored
// (no ESOCIALXML row, or a row without XML), of the kinds that have a
// precedence (ESOCIALPRECED), by company and precedence order. Values
// :CODIGOEMPRESA, :ESCRITURACAO, :TIPOAMBIENTE (the environment's stored value).
#include <string>

namespace ostrel {

class TnSqlGeracaoXMLEvento {
 public:
  // Columns CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, DATA, OPERACAO,
  // XML, VERSAOLEIAUTEESOCIAL, COMPET (the competence of an S-1200 or S-1210
  // from its key table; null for every other event). Within a kind the rows
  // go by competence and code, so that one competence's rows stay together.
  static std::string PegarSqlGeracaoXMLEvento();
};

}  // namespace ostrel
