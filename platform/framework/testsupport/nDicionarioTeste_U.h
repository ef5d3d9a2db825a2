#pragma once
// For the dictionary's tests: the dictionary of one declaration text, the
// message a wrong one gives, and a table of such cases.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/dictionary/nDicionario_U.h"

namespace fw::teste {

// The text as the file "teste/a.tbl" of the owner "teste" (or the file named).
std::shared_ptr<const TnDicionario> DicionarioDoTexto(std::string_view texto,
                                                      std::string_view arquivo = "teste/a.tbl");
// The EnDicionario's message, or "(sem erro)".
std::string ErroDoDicionario(std::string_view texto, std::string_view arquivo = "teste/a.tbl");

struct TnCasoErroDicionario {
  const char* texto;
  const char* mensagem;  // expected part of the message, with file and line
};

}  // namespace fw::teste
