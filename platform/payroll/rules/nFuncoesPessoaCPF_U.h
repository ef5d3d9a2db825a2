#pragma once
// The person functions the labour-lawsuit field expressions call by name:
// PEGARNOMEPELOCPF and PEGARDTNASCPELOCPF (CPF) answer the name and the birth
// date of the person registry's row (FUNCPESSOA) with that CPF, typed with or
// without its dots and dash (the registry keeps it masked); empty when no
// person has it. PEGARMASCARANRINSCSUCEDIDO (kind of DICTPINSCSUCEDIDO: 1 CNPJ,
// 2 CPF, 5 CGC, 6 CEI) answers the edit mask of the predecessor's inscription.
// Registered by the library that uses them.
#include <string>
#include <string_view>

namespace payroll {

std::string MascaraInscricaoSucedido(int tipo);

void RegistrarFuncoesPessoaCPF();
void RemoverFuncoesPessoaCPF();

}  // namespace payroll
