#include "nCfgMascaraOrg_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {
// Digits grouped by points or commas: a code the mask can take.
bool EhCodigo(std::string_view texto) {
  bool digito = false;
  for (char c : texto) {
    if (c >= '0' && c <= '9')
      digito = true;
    else if (c != '.' && c != ',')
      return false;
  }
  return digito;
}
}  // namespace

TnCfgMascaraOrg::TnCfgMascaraOrg(const TnClientDataSet& ds, std::string_view campo)
    : campo_(ds.FieldByName(campo).Nome()) {}

void TnCfgMascaraOrg::SetMascara(std::optional<std::string> mascara) {
  if (mascara && !MascaraClassificacaoValida(*mascara))
    throw std::invalid_argument("Máscara de estrutura inválida: " + *mascara);
  mascara_ = std::move(mascara);
}

std::string TnCfgMascaraOrg::Formatar(std::string_view texto) const {
  const std::string_view aparado = ApararEspacos(texto);
  if (!mascara_ || !EhCodigo(aparado)) return std::string(aparado);
  std::string comPontos(aparado);
  for (char& c : comPontos)
    if (c == ',') c = '.';
  return FormatarClassificacao(comPontos, *mascara_);
}

bool TnCfgMascaraOrg::Digitar(TnField& campo, std::string_view texto) const {
  if (!IguaisSemCaixa(campo.Nome(), campo_)) return false;
  if (ApararEspacos(texto).empty()) {
    campo.Clear();
    return true;
  }
  campo.DefinirValor(Formatar(texto));
  return true;
}

}  // namespace payroll
