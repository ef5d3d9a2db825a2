#pragma once
// Whether a company's tax set-up changed inside a span of dates, so that a
// calculation spanning it may need periods split at the change: its size or
// tax regime (a dated row of its payroll options, CFGEMPRESARUVOPCAO) or its
// GPS tables (a row of GPS starting inside the span). Both ends count.
#include "platform/framework/values/nData_U.h"

namespace payroll {

bool AlterouPorteRegimeEmpresa(int empresa, fw::TnData inicio, fw::TnData fim);
bool AlterouGPS(int empresa, fw::TnData inicio, fw::TnData fim);

}  // namespace payroll
