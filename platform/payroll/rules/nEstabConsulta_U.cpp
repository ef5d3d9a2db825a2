#include "nEstabConsulta_U.h"

#include "nConfiguracaoRuv_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

void ConfigurarCampoEstabConsulta(const TnField& campo, std::string& filtro) {
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTAB")) return;
  const int estab = PegarEstabAtivo();
  if (estab < 1) return;
  const std::string restricao = "CODIGOESTAB = " + std::to_string(estab);
  const std::string atual(ApararEspacos(filtro));
  filtro = atual.empty() ? restricao : "(" + atual + ") and " + restricao;
}

}  // namespace payroll
