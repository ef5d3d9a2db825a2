#pragma once
// What the lookup twins of the voucher registries share: the order "Chave"
// on the table's key, and for the monthly quantities the workers'
// termination-date selection of their editing modules.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kIndiceChave = "Chave";

class TnDMConsultaChave : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

// DataDem_MAIORIGUAL / _MENORIGUAL as TnDMClientDataSetRescisao reads them.
class TnDMConsultaRescisao : public TnDMConsulta {
 public:
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;
};

}  // namespace corvane
