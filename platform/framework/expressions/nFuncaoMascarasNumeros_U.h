#pragma once
// The edit masks of the registration numbers by kind, as field expressions
// ask them through the function this unit registers: "ntInsFedPIS" the PIS/NIS,
// "ntInsFedCPF" the CPF, "ntInsFedCNPJ" the numeric CNPJ. A kind it does not
// know answers the empty text (no mask). A library whose screens call it
// registers it with its own functions.
#include <string>
#include <string_view>

namespace fw {

std::string PegarMascaraNumero(std::string_view tipo);
void RegistrarFuncaoMascarasNumeros();
void RemoverFuncaoMascarasNumeros();

}  // namespace fw
