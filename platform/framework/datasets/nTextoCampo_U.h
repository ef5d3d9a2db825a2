#pragma once
// A value of a field as a grid shows it, whatever row holds it.
#include <string>

#include "nCampoDataSet_U.h"

namespace fw {

// The display format, else the edit mask of a text, else the value's own
// text ("" for null); OnGetText is not asked.
std::string TextoExibido(const TnField& campo, const TnValor& valor);

}  // namespace fw
