#include "nDicionarioTeste_U.h"

namespace fw::teste {

std::shared_ptr<const TnDicionario> DicionarioDoTexto(std::string_view texto, std::string_view arquivo) {
  return TnDicionario::Montar({{"teste", arquivo, texto}});
}

std::string ErroDoDicionario(std::string_view texto, std::string_view arquivo) {
  try {
    DicionarioDoTexto(texto, arquivo);
  } catch (const EnDicionario& e) {
    return e.what();
  }
  return "(sem erro)";
}

}  // namespace fw::teste
