#pragma once
// The soundness of the dictionary's entries: what the declaration parser
// cannot decide alone, because it needs the columns an entry is bound to
// (EntradaDaColuna), the field-expression language or the plug-ins' classes
// and functions. For each entry:
//   - its expressions (EXPRESSION slots, DEFAULT EXPRESSION) parse, and the
//     names they read are columns of every table that uses the entry;
//   - CONSTRAINT parses in the filter language;
//   - LOOKUP and TWIN name registered classes, and the functions its
//     expressions call exist (both only when the libraries are loaded);
//   - KEYS are columns of the tables using it, and LOOKUPKEYS as many;
//   - VALUES, DEFAULT, AUTOINC and RANGE fit its type and each bound column's
//     (an integer column's values are integers written as it reads them back,
//     a CHAR(n)'s fit n);
//   - it does not say REQUIRED and OPTIONAL both.
// `tavirel db check` runs it after loading the libraries and fails on any.
#include <string>
#include <vector>

#include "nDicionario_U.h"

namespace fw {

struct TnProblemaEntrada {
  std::string origem;    // "file:line" of the clause; empty when the files were refused whole
  std::string entrada;   // the entry's name; empty when the files were refused whole
  std::string problema;
  // "file:line: ENTRY X: problem" (the problem alone when refused whole).
  std::string Texto() const;
};

struct TnOpcoesVerificacaoEntradas {
  // The plug-in libraries are loaded: their classes and expression functions
  // are registered, so LOOKUP/TWIN classes and called functions can be
  // checked. Without them an unknown class or function is not a problem.
  bool bibliotecasCarregadas = false;
};

// The problems of the dictionary's entries, in declaration order; empty when sound.
std::vector<TnProblemaEntrada> VerificarEntradas(const TnDicionario& dicionario,
                                                 const TnOpcoesVerificacaoEntradas& opcoes = {});
// The same for declaration files; files the dictionary refuses (a column's
// ENTRY naming no entry, AUTOINC MIN above MAX, ...) give that one problem.
std::vector<TnProblemaEntrada> VerificarEntradas(const std::vector<TnFonteDeclaracoes>& fontes,
                                                 const TnOpcoesVerificacaoEntradas& opcoes = {});

}  // namespace fw
