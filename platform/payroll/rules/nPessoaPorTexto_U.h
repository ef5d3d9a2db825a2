#pragma once
// The person a typed text names, where a screen asks for a person code
// (CODIGOFUNCPESSOA): the code itself, the person's CPF (with or without its
// mask) or the person's whole name, without regard to case. Read on the
// current context's connection.
#include <cstdint>
#include <string_view>

namespace fw {
class TnField;
}  // namespace fw

namespace payroll {

inline constexpr const char* kMsgPessoaNaoEncontrada = "Pessoa não encontrada: ";
inline constexpr const char* kMsgPessoaNomeRepetido = "Há mais de uma pessoa com este nome; informe o código ou o CPF: ";

// The person's code; throws std::invalid_argument with one of the messages
// above when no person, or more than one by the name, fits. A number of up
// to 9 digits is a code and is not looked up.
std::int64_t CodigoFuncPessoaDoTexto(std::string_view texto);

// The field takes the code the text names (an empty text clears it); a text
// naming nobody is the field's error (EnField).
void CODIGOFUNCPESSOASetText(fw::TnField& campo, std::string_view texto);

}  // namespace payroll
