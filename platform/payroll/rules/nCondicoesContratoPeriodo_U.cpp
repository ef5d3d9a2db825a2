#include "nCondicoesContratoPeriodo_U.h"

#include <cctype>
#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace payroll {

namespace {

// An alias is an identifier: it goes into the text as it is.
std::string AliasContrato(std::string_view alias) {
  const std::string a(fw::ApararEspacos(alias));
  if (a.empty()) throw std::invalid_argument("Apelido de contrato vazio");
  for (const char c : a)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
      throw std::invalid_argument("Apelido de contrato inválido: " + a);
  return a;
}

}  // namespace

std::string SQLDemFunc(std::string_view alias, fw::TnData inicio, fw::TnData /*fim*/, fw::TnParametros& parametros,
                       std::string_view prefixo) {
  const std::string a = AliasContrato(alias);
  const std::string nome = std::string(prefixo) + "Ini";
  parametros.Tipado(nome, fw::TnValor(inicio), fw::TnTipoCampo::Date);
  return "(" + a + ".DATADEM IS NULL OR " + a + ".DATADEM >= :" + nome + ")";
}

std::string SQLAdmFunc(std::string_view alias, fw::TnData data, fw::TnParametros& parametros,
                       std::string_view prefixo) {
  const std::string a = AliasContrato(alias);
  const std::string nome(prefixo);
  parametros.Tipado(nome, fw::TnValor(data), fw::TnTipoCampo::Date);
  return a + ".DATAADM <= :" + nome;
}

}  // namespace payroll
