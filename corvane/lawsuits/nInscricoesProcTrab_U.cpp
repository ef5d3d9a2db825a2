/*
 * Brings inscriptions typed with or without a mask to one form, by filtering characters and, for
 * the CPF, masking the digits again.
 */
#include "nInscricoesProcTrab_U.h"

#include <cctype>

#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

namespace {
constexpr int kTipoInscricaoCPF = 0;  // the framework's kinds: 0 CPF, 1 CNPJ
}  // namespace

std::string CPFMascarado(std::string_view cpf) {
  std::string digitos;
  for (char c : cpf)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  // Without exactly 11 digits the original text is passed on, not the filtered digits.
  return fw::FormatarInscrFederal(kTipoInscricaoCPF, digitos.size() == 11 ? std::string_view(digitos) : cpf);
}

std::string InscricaoSemMascara(std::string_view inscricao) {
  std::string r;
  for (char c : inscricao)
    if (std::isalnum(static_cast<unsigned char>(c))) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace corvane
