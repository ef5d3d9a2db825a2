#include "nComandosAcao_U.h"

#include <ostream>

#include "nComandosModulo_U.h"
#include "nSaidaModulo_U.h"
#include "nHost_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoGravar = "--save";

// The registry's right to write governs its tool buttons, as on the web.
void ExigirDireitoDeGravar(fw::TnExecucao& execucao, const fw::TnDMClientDataSet& dm) {
  const fw::TnAction* principal =
      fw::MontarActionsDoContexto(execucao.contexto).FindAction(fw::NomeActionDaClasse(dm.NomeClasse()));
  if (!principal || fw::PodeExecutar(*principal, fw::TnPermissao::Gravar)) return;
  throw fw::EAction("Sem permissão para gravar: " +
                    (principal->Caption().empty() ? principal->Nome() : principal->Caption()));
}

int ComandoAcao(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const auto& posicionais = execucao.argumentos.Posicionais();
    const std::string& nomeAcao = posicionais[1];
    const fw::TnParesCampo pares = ParesDaLinha({posicionais.begin() + 2, posicionais.end()});
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao);
    // The form's free inputs named on the line are typed once the row is
    // found, as a person fills them before pressing the button; the other
    // names pick the row.
    fw::TnParesCampo registro, entradas;
    for (const auto& par : pares) (fw::TemEntradaLivre(dm, par.first) ? entradas : registro).push_back(par);
    fw::TnAction* acao = nullptr;
    try {
      acao = &fw::AcaoDoModulo(dm, nomeAcao);
      for (const auto& par : registro) dm.nClientDataSet().FieldByName(par.first);
    } catch (const fw::EAcaoModuloDesconhecida& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const fw::EDatabaseError& e) {  // a name that is not a field
      throw fw::EArgumentoInvalido(e.what());
    }
    ExigirDireitoDeGravar(execucao, dm);
    // A screen that opens empty starts its row with its own buttons (a
    // contract loaded, a new registration): those run without a row named.
    if (registro.empty() && !dm.nClientDataSet().IsEmpty())
      throw fw::EArgumentoInvalido("Informe o registro (CAMPO=VALOR ...)");
    if (!registro.empty()) fw::LocalizarRegistroUnico(dm, registro);
    const bool abriuVazia = registro.empty() && dm.nClientDataSet().IsEmpty();
    for (const auto& [nome, valor] : entradas) fw::DigitarCampo(dm, nome, valor);
    try {
      fw::ExecutarAcaoModulo(dm, acao->Nome());
    } catch (const fw::EAcaoModuloDesabilitada& e) {
      execucao.erros << e.what() << '\n';
      return kSaidaFalha;
    }
    execucao.saida << "Ação executada: " << (acao->Caption().empty() ? acao->Nome() : acao->Caption());
    if (dm.nClientDataSet().Active() && !dm.nClientDataSet().IsEmpty())
      execucao.saida << " (" << fw::TextoChave(dm) << ")";
    execucao.saida << '\n';
    // A row the action left being typed is saved when asked, as the person
    // presses Gravar after the button; its refusals name the field.
    if (execucao.argumentos.Tem(kOpcaoGravar) && dm.nClientDataSet().EmEdicao()) {
      dm.Gravar();
      execucao.saida << "Registro gravado: " << fw::TextoChave(dm) << '\n';
    }
    // A row the action started or loaded and left being typed is shown,
    // then what the form shows beside it.
    if (dm.nClientDataSet().EmEdicao()) EscreverLinhaEmEdicao(dm, execucao.saida);
    // A screen that opened empty and that its button filled (a work area's
    // search) shows the rows it now lists.
    else if (abriuVazia && dm.nClientDataSet().Active() && !dm.nClientDataSet().IsEmpty())
      EscreverTabela(dm, execucao.saida);
    EscreverExtrasFormulario(dm, execucao.saida);
    EscreverPedidosAbertura(dm, execucao.saida);
    return kSaidaSucesso;
  });
}

}  // namespace

void AdicionarComandoAcao(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"action"},
                    .resumo = "Executa uma ação própria do cadastro no registro indicado",
                    .argumentos = "CLASS ACTION [KEY=VALUE ...]",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = {{.nome = kOpcaoGravar,
                                .descricao = "Grava o registro que a ação deixar em edição, como o botão Gravar"}},
                    .minPosicionais = 2,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoAcao});
}

}  // namespace host
