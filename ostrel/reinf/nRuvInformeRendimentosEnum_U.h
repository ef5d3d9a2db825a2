#pragma once
// The kinds of annual income statement ("Informe de Rendimentos") the
// system issues to legal-entity beneficiaries: the payments read from the
// DIRF/eSocial retention tables, and the self-withholding of the fiscal
// exit entries (retention code 8045).
#include <cstdint>

namespace ostrel {

enum class TnTipoInformeRendimentos : std::uint8_t {
  tirPessoaJuridica = 1,  // legal-entity beneficiaries (IRRF and PIS/COFINS/CSLL)
  tirAutoRetencao = 2,    // self-withholding on commissions and advertising
};

}  // namespace ostrel
