#include "nValoresFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

template <class T>
const T& Exigir(const TnValorCalculo& valor, const char* mensagem) {
  if (const T* p = std::get_if<T>(&valor)) return *p;
  throw EnValorCalculo(std::string(mensagem) + ": " + DescreverValor(valor));
}

}  // namespace

TnDecimal ComoDecimal(const TnValorCalculo& valor) {
  return Exigir<TnDecimal>(valor, "Valor não numérico");
}

const std::string& ComoTexto(const TnValorCalculo& valor) {
  return Exigir<std::string>(valor, "Valor não é texto");
}

fw::TnData ComoData(const TnValorCalculo& valor) {
  return Exigir<fw::TnData>(valor, "Valor não é data");
}

bool ComoBooleano(const TnValorCalculo& valor) {
  return Exigir<bool>(valor, "Valor não é lógico");
}

std::string DescreverValor(const TnValorCalculo& valor) {
  struct Descrever {
    std::string operator()(const TnDecimal& d) const { return d.ParaTexto(); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const fw::TnData& d) const { return d.EhZero() ? std::string() : d.ParaTextoBR(); }
    std::string operator()(bool b) const { return b ? "Verdadeiro" : "Falso"; }
  };
  return std::visit(Descrever{}, valor);
}

TnDecimal ArredondarCentavos(const TnDecimal& valor) {
  return valor.Arredondar(2, TnArredondamento::MeioParaCima);
}

}  // namespace payroll
