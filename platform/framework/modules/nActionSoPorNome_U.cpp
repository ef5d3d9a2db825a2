/*
 * Adds the action of a class that is reached by name only, after two gates on what the host runs,
 * and returns the entry held by the list.
 */
#include "nActionSoPorNome_U.h"

#include <string>

namespace fw {

TnAction* AdicionarActionSoPorNome(TnActionList& lista, std::string_view classe, const TnFatosClasse& fatos,
                                   const TnExecutarAction& executar, const TnModulos& rodando) {
  // Module 0 stands for no module requirement, so such facts go straight to their own condition.
  if (fatos.modulo != 0 && !ModulosAtendem({fatos.modulo}, rodando)) return nullptr;
  if (fatos.disponivel && !fatos.disponivel(rodando)) return nullptr;
  return &lista.Adicionar(NomeActionDaClasse(classe))
              .SetCaption(std::string(fatos.caption))
              .SetOrdem(fatos.ordem)
              .SetImageIndex(fatos.imageIndex)
              .SetCriarMenu(false)
              .SetCriarHTTP(false)
              .SetClasseDM(std::string(classe))
              .SetControlaDireito(false)
              .SetOnExecute(executar);
}

}  // namespace fw
