#include "nEmpresaSelecionada_U.h"

#include <stdexcept>
#include <string>

#include "nContextoHost_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

int PegarEmpresaAtiva() {
  const std::string ativa(ApararEspacos(PegarValorExternalVar("gCodigoEmpresaAtiva")));
  const std::string texto = ativa.empty() ? PegarValorExternalVar("gCodigoEmpresa") : ativa;
  return InteiroDeTextoOuZero(ApararEspacos(texto));
}

void ExigirEmpresaSelecionada(int codigoEmpresa) {
  if (codigoEmpresa != PegarEmpresaAtiva())
    throw std::runtime_error("Empresa " + std::to_string(codigoEmpresa) + " não é a empresa selecionada.");
}

}  // namespace fw
