#include "nImpressaoRelatorio_U.h"

#include <sstream>

#include "nDMPowerParam_U.h"
#include "nImpressoraPDF_U.h"
#include "nRelatorioDocumento_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {

bool ImprimirRelatorioPorNomePDF(std::string_view relatorio, const std::vector<std::string>& parametros,
                                 const std::filesystem::path& destino) {
  const std::string classe = "T" + std::string(relatorio);
  if (!fw::nFindClass(classe)) return false;
  TnSubProcesso processo(classe);
  auto* documento = dynamic_cast<TnRelatorioDocumento*>(&*processo);
  if (!documento) return false;
  for (std::size_t i = 0; i + 1 < parametros.size(); i += 2)
    if (documento->Params().TemParam(parametros[i])) documento->SetControlValues(parametros[i], parametros[i + 1]);
  std::ostringstream html;
  if (documento->EscreverHTML(html) <= 0) return false;
  ImpressoraPDF().Imprimir(html.str(), destino);
  return true;
}

}  // namespace report
