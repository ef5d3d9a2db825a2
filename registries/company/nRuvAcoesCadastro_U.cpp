#include "nRuvAcoesCadastro_U.h"

#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {

using namespace fw;

void ChecarCodigoEmpresa(const TnClientDataSet& ds) {
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  if (empresa.EhNulo() || empresa.ComoInteger() < 1 || empresa.ComoInteger() > 9999)
    throw EnField("CODIGOEMPRESA", kMsgCodigoEmpresaInvalido);
}

void TnRuvDMCopiaEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigoEmpresa(nClientDataSet());
}

}  // namespace corvane
