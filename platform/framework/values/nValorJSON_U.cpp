/*
 * Turns a field value into a JSON node by switching on the kind the value reports and calling its
 * matching conversion.
 */
#include "nValorJSON_U.h"

#include <nlohmann/json.hpp>

#include "nData_U.h"
#include "nValor_U.h"

namespace fw {

nlohmann::json ValorJSON(const TnValor& v) {
  switch (v.Tipo()) {
    case TnTipoCampo::Nulo: return nullptr;
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt: return v.ComoInt64();
    case TnTipoCampo::Float: return v.ComoDouble();
    case TnTipoCampo::Boolean: return v.ComoBoolean();
    case TnTipoCampo::Date: return v.ComoData().ParaTextoISO();
    case TnTipoCampo::TimeStamp: return v.ComoDataHora().ParaTextoISO();
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic: return "(BLOB)";
    case TnTipoCampo::FMTBCD:  // exact digits, point decimal
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    case TnTipoCampo::Memo: break;
  }
  // Decimals reach this line along with the texts, so they become JSON strings and keep digits
  // that a JSON number could lose.
  return v.ComoString();
}

}  // namespace fw
