#include "nNovoFuncionario_U.h"

#include "nRuvDMFuncPessoa_U.h"

#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

using namespace fw;

namespace {

// The complete registration shown; nullptr when it is busy with a row.
TnDMClientDataSet* CadastroCompletoLivre() {
  TnDM& cadastro = InstanciasDMAtual().ShowForm(kClasseCadastroFuncionario);
  auto* dm = dynamic_cast<TnDMClientDataSet*>(&cadastro);
  if (!dm || dm->nClientDataSet().EmEdicao()) return nullptr;
  return dm;
}

void ExecutarNoCadastroCompleto(const std::string& acao, bool tambemReplicada) {
  TnDMClientDataSet* dm = CadastroCompletoLivre();
  if (!dm) return;
  TnAction* action = dm->ActionsDataSet().FindAction(acao);
  if (!action && tambemReplicada) action = dm->ActionsDataSet().FindAction(acao + "Replicada");
  if (action) action->Execute();
}

}  // namespace

bool CadastroCompletoRecebeInclusao() {
  return nFindClass(kClasseCadastroFuncionario) != nullptr;
}

void CriarBotoesNovoFuncionario(TnActionList& lista, bool tambemReplicada) {
  if (!CadastroCompletoRecebeInclusao()) return;
  struct TnBotao {
    const char *nome, *caption, *hint, *atalho, *acao;
    int imagem;
  };
  for (const TnBotao& b : {TnBotao{"NovoDiretor", "Novo Diretor", "Inserir Novo Diretor", "Shift+F3",
                                   kAcaoNovoFuncDiretor, 103},
                           TnBotao{"NovoFuncionario", "Novo Funcionário", "Inserir Funcionário Normal", "Ctrl+F3",
                                   kAcaoNovoFuncNormal, 102}}) {
    const std::string acao = b.acao;
    CriarToolButton(lista, b.nome, b.caption,
                    {.imageIndex = b.imagem,
                     .shortCut = b.atalho,
                     .onExecute = [acao, tambemReplicada](TnAction&) { ExecutarNoCadastroCompleto(acao, tambemReplicada); }})
        .SetHint(b.hint);
  }
}

bool RedirecionarInclusao() {
  TnInstanciasDM& instancias = InstanciasDMAtual();
  // Without a screen to show it on (the command line, a request), nobody
  // would see the row handed over: the registry answers itself.
  if (!instancias.TemApresentador()) return false;
  if (!EhCloud() && nFindClass(kClasseAreaTrabalhoContratos)) {
    instancias.ShowForm(kClasseAreaTrabalhoContratos);
    return true;
  }
  if (!CadastroCompletoRecebeInclusao()) return false;
  if (TnDMClientDataSet* dm = CadastroCompletoLivre()) dm->nClientDataSet().Append();
  return true;
}

}  // namespace corvane
