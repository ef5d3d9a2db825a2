#pragma once
// A postal-code service for the registries' tests (tests only): it knows
// one code, 01310100 (Avenida Paulista, Bela Vista, SP, municipality 1).
#include <optional>
#include <string_view>

#include "platform/payroll/rules/nServicosCadastro_U.h"

namespace payroll::teste {

class TnServicoCEPPaulista : public ITnServicoCEP {
 public:
  std::optional<TnEnderecoCEP> Consultar(std::string_view cep) override {
    if (cep != "01310100") return std::nullopt;
    TnEnderecoCEP e;
    e.logradouro = "Avenida Paulista";
    e.bairro = "Bela Vista";
    e.siglaEstado = "SP";
    e.codigoMunic = 1;
    return e;
  }
};

}  // namespace payroll::teste
