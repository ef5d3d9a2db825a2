#pragma once
// Field-expression functions on the person behind a contract, which the
// contract screens' expressions call through EXTERNO with the person code:
//   PEGARESTADOBRASILFUNCPESSOA(person)   true when the person lives abroad
//                                         (address state "EX")
//   PEGARESTADOESOCIALFUNCPESSOA(person)  the eSocial country code of the
//                                         person's address: 105 (Brasil) for a
//                                         Brazilian state, 0 abroad or unknown
// An empty or unknown person gives false and 0. Units whose expressions use
// them call the registration at start-up.
#include <string>

namespace payroll {

inline constexpr const char* kSiglaEstadoExterior = "EX";
inline constexpr int kPaisESocialBrasil = 105;

void RegistrarFuncoesPessoaFolha();

}  // namespace payroll
