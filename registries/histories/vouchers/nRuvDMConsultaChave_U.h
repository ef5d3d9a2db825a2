#pragma once
// The lookup twins of the voucher registries offer, besides the statement's
// order, the order "Chave" on the table's key.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kIndiceChave = "Chave";

class TnDMConsultaChave : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane
