/*
 * Adds the `menu` command to the host's command table and carries it out. A run opens the database
 * if one was given, fixes which modules count as running, has the context build its actions and
 * lays those out as a tree, which is then printed whole or searched for a text. The order matters:
 * the actions are built from the context as it stands, so the database and the modules must be set
 * first.
 */
#include "nComandosMenu_U.h"

#include <ostream>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoBusca = "--search";

void EscreverBusca(const fw::TnArvoreMenu& arvore, const std::string& texto, std::ostream& saida) {
  const std::vector<fw::TnEntradaMenu> achadas = arvore.Buscar(texto);
  // Finding nothing is an answer and not a failure: the text is echoed back and the command still
  // ends with 0.
  if (achadas.empty()) saida << "Nenhum item do menu contém \"" << texto << "\".\n";
  // caminho stops at the last level, so the caption completes it: Funcionários\Rescisões, then
  // Rescisão.
  for (const fw::TnEntradaMenu& e : achadas)
    saida << e.caminho << '\\' << e.caption << " [" << e.action->Nome() << "]\n";
}

// With --database, the actions as a connected context has them (what the
// database's settings turn on or off).
int ComandoMenu(fw::TnExecucao& execucao) {
  if (execucao.argumentos.Tem(fw::kOpcaoBanco)) fw::AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  fw::TnModosHost& modos = fw::ModosHost(execucao.contexto);
  modos.modulos = {fw::kModuloFolha, fw::kModuloFiscal};
  fw::TnActionList& actions = fw::MontarActionsDoContexto(execucao.contexto);
  const fw::TnArvoreMenu arvore(actions);
  if (execucao.argumentos.Tem(kOpcaoBusca)) {
    EscreverBusca(arvore, execucao.argumentos.Valor(kOpcaoBusca), execucao.saida);
    return 0;
  }
  const std::string texto = arvore.Texto();
  execucao.saida << (texto.empty() ? "O menu não tem itens.\n" : texto);
  return 0;
}

}  // namespace

void AdicionarComandosMenu(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"menu"},
                    .resumo = "Mostra o menu das ações das classes registradas",
                    .opcoesComuns = {fw::kOpcaoBanco},
                    .opcoes = {{.nome = kOpcaoBusca,
                                .valor = "TEXT",
                                .descricao = "Só os itens cujo título ou caminho contém o texto"}},
                    .carregaPlugins = true,
                    .executar = ComandoMenu});
}

}  // namespace host
