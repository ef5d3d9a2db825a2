/*
 * Turns the facts declared for a class into its action: first whether the action exists under the
 * running modules, then its look, then its rights. The action's name is derived from the class
 * name by one function, which is also how a class that borrows a right finds the lender's action.
 */
#include "nFatosClasse_U.h"

namespace fw {

std::string NomeActionDaClasse(std::string_view classe) { return "act" + std::string(classe); }

void AplicarDireitoDaClasse(TnAction& action, const TnFatosClasse& fatos) {
  action.SetControlaDireito(fatos.direito != TnDireitoClasse::NaoControlado);
  if (fatos.EmprestaDireito()) action.EmprestarDireitoDe(NomeActionDaClasse(fatos.direitoDe));
}

TnAction* AdicionarActionDaClasse(TnActionList& lista, std::string_view classe, const TnFatosClasse& fatos,
                                  const TnExecutarAction& executar, const TnModulos& rodando) {
  if (!fatos.TemAction()) return nullptr;
  // Module 0 means that no module is required. Leaving before Adicionar keeps a refused class out
  // of the list altogether.
  if (fatos.modulo != 0 && !ModulosAtendem({fatos.modulo}, rodando)) return nullptr;
  if (fatos.disponivel && !fatos.disponivel(rodando)) return nullptr;
  TnAction& a = lista.Adicionar(NomeActionDaClasse(classe))
                    .SetCategoria(std::string(fatos.categoria.caminho))
                    .SetCaption(std::string(fatos.caption))
                    .SetOrdem(fatos.ordem)
                    .SetImageIndex(fatos.imageIndex)
                    .SetShortCut(std::string(fatos.shortCut))
                    .SetSeparador(fatos.separador)
                    .SetCriarMenu(fatos.criarMenu)
                    .SetCriarHTTP(fatos.web && fatos.criarMenu)
                    .SetClasseDM(std::string(classe))
                    .SetOnExecute(executar);
  // In the cloud the work area is set only for classes that allow it there.
  if (!fatos.areaTrabalho.empty() && (fatos.areaTrabalhoNaNuvem || !EhCloud()))
    a.SetClassAreaTrabalho(std::string(fatos.areaTrabalho));
  if (!fatos.verificaSelecao.empty()) a.SetVerificaSelecao(std::string(fatos.verificaSelecao));
  if (fatos.direitoPadrao != 0) a.SetDireitoPadrao(fatos.direitoPadrao);
  AplicarDireitoDaClasse(a, fatos);
  // A detail opens from its master's screen, never from a menu.
  if (fatos.direito == TnDireitoClasse::EmprestadoDe) a.SetSemMenu(true).SetCriarMenu(false);
  return &a;
}

// Returns one of the two arguments by reference, so both must outlive the result; a temporary
// would leave it dangling.
const TnFatosClasse& FatosDoModuloRodando(const TnModulos& rodando, const TnFatosClasse& folha,
                                          const TnFatosClasse& fiscal) {
  return ModulosAtendem({kModuloFolha}, rodando) ? folha : fiscal;
}

}  // namespace fw
