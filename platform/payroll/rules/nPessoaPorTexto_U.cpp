#include "nPessoaPorTexto_U.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::size_t kDigitosCodigo = 9;

bool SoDigitos(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The CPF as the person registry keeps it, masked; the bare digits too.
std::int64_t PorCPF(const std::string& digitos, std::string_view texto) {
  auto ds = ExecutarSQL("SELECT P.CODIGOFUNCPESSOA FROM FUNCPESSOA P WHERE P.CPFFUNC = :M OR P.CPFFUNC = :D "
                        "ORDER BY P.CODIGOFUNCPESSOA",
                        {{"M", FormatarInscrFederal(tifCPF, digitos)}, {"D", digitos}}, 1);
  if (ds->IsEmpty()) throw std::invalid_argument(kMsgPessoaNaoEncontrada + std::string(texto));
  return ds->FieldByName("CODIGOFUNCPESSOA").ComoInt64();
}

std::int64_t PorNome(std::string_view nome) {
  auto ds = ExecutarSQL("SELECT P.CODIGOFUNCPESSOA FROM FUNCPESSOA P WHERE {UCASE(P.NOMEFUNC)} = :N "
                        "ORDER BY P.CODIGOFUNCPESSOA",
                        {{"N", EmMaiusculas(nome)}}, 2);
  if (ds->IsEmpty()) throw std::invalid_argument(kMsgPessoaNaoEncontrada + std::string(nome));
  if (ds->RecordCount() > 1) throw std::invalid_argument(kMsgPessoaNomeRepetido + std::string(nome));
  ds->First();
  return ds->FieldByName("CODIGOFUNCPESSOA").ComoInt64();
}

}  // namespace

std::int64_t CodigoFuncPessoaDoTexto(std::string_view texto) {
  const std::string_view aparado = ApararEspacos(texto);
  if (SoDigitos(aparado) && aparado.size() <= kDigitosCodigo) return std::stoll(std::string(aparado));
  const std::string digitos = RemoveEditFormat(aparado);
  if (SoDigitos(digitos) && ValidarCPF(digitos)) return PorCPF(digitos, aparado);
  return PorNome(aparado);
}

void CODIGOFUNCPESSOASetText(TnField& campo, std::string_view texto) {
  if (ApararEspacos(texto).empty()) {
    campo.Clear();
    return;
  }
  try {
    campo.DefinirValor(TnValor(CodigoFuncPessoaDoTexto(texto)).Converter(campo.Tipo()));
  } catch (const std::invalid_argument& e) {
    throw EnField(campo.Nome(), e.what());
  }
}

}  // namespace payroll
