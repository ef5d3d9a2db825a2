#pragma once
// Merging the declaration files into one dictionary (TnDicionario::Montar).
// The files are read in path order, whatever order the libraries registered
// them in; a table, sequence, view or entry is declared once in all of them,
// and so is a name the engines keep in one name space (relations; keys and
// indexes); an entry named on a column line and the table of a ROWS block may
// be another file's, so they are looked up once every file is in.
#include <memory>
#include <vector>

#include "nDicionario_U.h"
#include "nLeitorDeclaracoes_U.h"
#include "nRegistroDeclaracoes_U.h"

namespace fw {

class TnMontadorDicionario {
 public:
  // Throws EnDicionario naming the file and line (both, for a name declared
  // twice).
  std::shared_ptr<const TnDicionario> Montar(std::vector<TnFonteDeclaracoes> fontes);

 private:
  void VerificarEntradasDasColunas() const;
  void VerificarNomesDoBanco() const;
  TnLinhasDef ConverterLinhas(TnLinhasBrutas brutas) const;

  std::shared_ptr<TnDicionario> d_ = std::make_shared<TnDicionario>();
};

}  // namespace fw
