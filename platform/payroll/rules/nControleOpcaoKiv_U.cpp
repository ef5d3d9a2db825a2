#include "nControleOpcaoKiv_U.h"

#include <cstdlib>

#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {
std::string AjusteOpcaoKiv(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? std::string(ApararEspacos(v)) : std::string();
}
}  // namespace

bool ControleOpcaoKiv::EhOpcaoKivII() {
  const std::string v = AjusteOpcaoKiv("TAVIREL_KIV_II");
  for (const char* sim : {"1", "s", "sim", "true"})
    if (IguaisSemCaixa(v, sim)) return true;
  return false;
}

std::string ControleOpcaoKiv::GetUrlKiv() { return AjusteOpcaoKiv("TAVIREL_KIV_URL"); }

std::string ControleOpcaoKiv::GetTokenKiv() { return AjusteOpcaoKiv("TAVIREL_KIV_USUARIO"); }

}  // namespace payroll
