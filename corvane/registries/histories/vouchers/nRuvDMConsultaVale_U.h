#pragma once
// What the lookup twins of the voucher registries share: the order "Chave"
// on the table's key.

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kIndiceChave = "Chave";

class TnDMConsultaChave : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane
