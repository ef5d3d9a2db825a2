#pragma once
// The edit masks of the special numbers by kind, as field expressions ask
// them with PEGARMASCARAESPECIAIS("kind"): "ntInsFedPIS" the PIS/NIS,
// "ntInsFedCPF" the CPF, "ntInsFedCNPJ" the numeric CNPJ. A kind it does not
// know answers the empty text (no mask). A library whose screens call it
// registers it with its own functions.
#include <string>
#include <string_view>

namespace fw {

std::string PegarMascaraEspecial(std::string_view tipo);
void RegistrarFuncaoMascarasEspeciais();
void RemoverFuncaoMascarasEspeciais();

}  // namespace fw
