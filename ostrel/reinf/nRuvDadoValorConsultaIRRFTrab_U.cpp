#include "nRuvDadoValorConsultaIRRFTrab_U.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

namespace {

// Every part, empty ones included: "FP--1" has three.
std::vector<std::string_view> PartesDemonstrativoIRRF(std::string_view id) {
  std::vector<std::string_view> partes;
  for (std::size_t inicio = 0;;) {
    const std::size_t fim = id.find('-', inicio);
    partes.push_back(id.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
    if (fim == std::string_view::npos) return partes;
    inicio = fim + 1;
  }
}

bool InteiroDemonstrativoIRRF(std::string_view texto, int& valor) {
  const std::string_view t = fw::ApararEspacos(texto);
  if (t.empty()) return false;
  int lido = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), lido);
  if (erro != std::errc() || fim != t.data() + t.size()) return false;
  valor = lido;
  return true;
}

}  // namespace

void TnDadoValor::LimparVariaveis() {
  FEscrituracao = 0;
  FOrdem = 0;
  FSubOrdem = 0;
  FValorTavirel = fw::TnDecimal();
  FValoreSocial = fw::TnDecimal();
  FGrupo.clear();
  FSubGrupo.clear();
  FDescrValor.clear();
}

TnCodigoDemonstrativo LerCodigoDemonstrativo(std::string_view idedmdev) {
  using Leitura = TnCodigoDemonstrativo::Leitura;
  TnCodigoDemonstrativo r;
  if (fw::ApararEspacos(idedmdev).empty() || idedmdev.find('-') == std::string_view::npos) return r;
  const std::vector<std::string_view> partes = PartesDemonstrativoIRRF(idedmdev);
  const std::size_t indice = partes.size() == 2 || partes.size() == 5 ? 1 : partes.size() == 7 ? 3 : 0;
  if (indice == 0) {
    r.leitura = Leitura::Padrao;
    return r;
  }
  r.parte = std::string(partes[indice]);
  r.leitura = InteiroDemonstrativoIRRF(r.parte, r.codigo) ? Leitura::Codigo : Leitura::NaoNumerico;
  return r;
}

std::string MensagemDemonstrativoNaoNumerico(std::string_view idedmdev, int padrao) {
  return "Demonstrativo " + std::string(idedmdev) + " sem código numérico: mantido o código " +
         std::to_string(padrao);
}

}  // namespace ostrel
