#pragma once
// A field value read as a number or a date, null giving 0 or the empty date.
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

inline int InteiroOuZero(const TnValor& v) { return v.EhNulo() ? 0 : static_cast<int>(v.ComoInt64()); }
inline TnData DataOuVazia(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

}  // namespace fw
