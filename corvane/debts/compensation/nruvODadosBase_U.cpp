#include "nruvODadosBase_U.h"

#include <stdexcept>

#include "corvane/frame/nSingleton_U.h"
#include "nruvODadosCfgEmpresaRuv_U.h"
#include "nruvODadosCfgEstabRuv_U.h"
#include "nruvODadosGPS_U.h"
#include "nruvODadosOrganogramaGPS_U.h"
#include "nruvODadosOutraEmpresa_U.h"

namespace corvane {

using namespace fw;

void LiberarDadosConfiguracaoGPS() {
  TnSingleton<TnDadosCfgEstabRuv>::ReleaseInstance();
  TnSingleton<TnDadosGPS>::ReleaseInstance();
  TnSingleton<TnDadosCfgEmpresaRuv>::ReleaseInstance();
  TnSingleton<TnDadosOrganograma>::ReleaseInstance();
  TnSingleton<TnDadosOutraEmpresa>::ReleaseInstance();
}

int InteiroDoValor(const TnValor& valor, int padrao) {
  if (valor.EhNulo()) return padrao;
  try {
    return valor.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace corvane
