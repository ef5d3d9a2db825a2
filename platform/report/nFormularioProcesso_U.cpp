#include "nFormularioProcesso_U.h"

#include "nDMPowerParamcxGrid_U.h"
#include "platform/framework/values/nLog_U.h"

namespace report {

using namespace fw;

std::unique_ptr<ITnFormularioProcesso> CriarFormularioProcesso(std::string_view nome, TnDMPowerParamcxGrid& processo) {
  const auto* meta = dynamic_cast<const TnMetaClasseFormulario*>(nFindClass(nome));
  if (!meta) {
    Logar(TnNivelLog::Aviso, "TnFormularioProcesso",
          "Formulário " + std::string(nome) + " não registrado; a tela usa a disposição padrão");
    return nullptr;
  }
  std::unique_ptr<ITnFormularioProcesso> formulario = meta->CriarFormulario();
  formulario->Configurar(processo);
  return formulario;
}

}  // namespace report
