#pragma once
// Local indexes and searches of a client dataset: the index options, the
// search options and the order of two values they share.
#include <string>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

struct TnLocateOptions {
  bool caseInsensitive = false;
  // Texts in the order a person reads them in Portuguese: case and accents
  // folded ("álvaro" between "Alice" and "Bruno"), ties by their bytes.
  bool textoComoPessoa = false;
  bool partialKey = false;  // texts: the row's value starts with the one sought
};

struct TnIndexOptions {
  bool unique = false;
  bool caseInsensitive = false;
  // Texts in the order a person reads them in Portuguese: case and accents
  // folded ("álvaro" between "Alice" and "Bruno"), ties by their bytes.
  bool textoComoPessoa = false;
  bool descending = false;               // every field
  std::vector<std::string> descFields;   // or only these
};

// Order of two values for indexes and searches: null first, texts by bytes
// (or without case), numbers by value, dates as dates.
int CompararValoresIndice(const TnValor& a, const TnValor& b, bool semCaixa);

}  // namespace fw
