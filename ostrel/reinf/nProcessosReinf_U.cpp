/*
 * Builds the payroll menu entry of a class from its facts and has the eSocial layer refresh the
 * configurations of a range of companies.
 */
#include "nProcessosReinf_U.h"

#include "platform/bookkeeping/nESocialCfg_U.h"

namespace ostrel {

void AdicionarActionFolhaReinf(fw::TnActionList& lista, std::string_view classe, const fw::TnFatosClasse& folha,
                               const fw::TnExecutarAction& executar) {
  // The chain ends in a reference, not a copy, so the right applied after it lands on this same
  // entry of the list.
  fw::TnAction& a = lista.Adicionar(fw::NomeActionDaClasse(classe) + "Folha")
                        .SetCategoria(std::string(folha.categoria.caminho))
                        .SetCaption(std::string(folha.caption))
                        .SetOrdem(folha.ordem)
                        .SetCriarMenu(true)
                        .SetCriarHTTP(true)
                        .SetClasseDM(std::string(classe))
                        .SetOnExecute(executar);
  fw::AplicarDireitoDaClasse(a, folha);
}

void AtualizarConfiguracoesReinf() {
  constexpr int kAmbienteTodasEmpresas = 4;
  constexpr int kUltimaEmpresa = 32767;
  bookkeeping::eSocialRuv().AtualizarEmpresas(kAmbienteTodasEmpresas, 0, kUltimaEmpresa);
}

}  // namespace ostrel
