#pragma once
// Reading a field of the list dataset's current row (nRuvDPControllerControle
// Transmissao_U.h) as the guide requests take it: a null field as an empty
// text, 0 or 0.0.
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

inline std::string TextoCampoListaGuia(const fw::TnClientDataSet& ds, const char* campo) {
  const fw::TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}

inline double NumeroCampoListaGuia(const fw::TnClientDataSet& ds, const char* campo) {
  const fw::TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0.0 : f.Valor().ComoDouble();
}

inline int InteiroCampoListaGuia(const fw::TnClientDataSet& ds, const char* campo) {
  const fw::TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

}  // namespace corvane
