/*
 * Checks and records requests to open a process or a registry from a screen. The button's
 * PedirAbertura, PedirAberturaProcesso and PedirAberturaClasse all pass through AcaoDoProcesso,
 * which finds the menu action and refuses one that is absent, switched off or not permitted. The
 * outcome is a request kept for the screen, and a process request is later taken out with
 * RetirarPedidoProcesso.
 */
#include "nActAbrirProcesso_U.h"

#include <stdexcept>

#include "nActAbrirCadastro_U.h"
#include "nContextoHost_U.h"
#include "nDMClientDataSet_U.h"
#include "nPedidosTela_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

TnAction& AcaoDoProcesso(TnDM& dm, const std::string& classeProcesso, const std::string& caption) {
  // The menu action is the class name with "act" in front: TnruvDPCalculoVtNP is looked up as
  // actTnruvDPCalculoVtNP. A module without a context has no menu to search and gets the same
  // refusal as a process that is not installed.
  TnAction* acao = dm.TemContexto() ? MontarActionsDoContexto(dm.Contexto()).FindAction("act" + classeProcesso) : nullptr;
  if (!acao || !nFindClass(classeProcesso)) throw EAction(MensagemProcessoIndisponivel(caption));
  const std::string& legenda = acao->Caption().empty() ? acao->Nome() : acao->Caption();
  // The switch is tested before the right, so an action that is both off and forbidden is reported
  // as disabled.
  if (!acao->Enabled()) throw EAction("Ação desabilitada para a empresa selecionada: " + legenda);
  if (!PodeExecutar(*acao)) throw EAction("Sem permissão: " + legenda);
  return *acao;
}

void PedirAbertura(TnDMClientDataSet& dm, const TnDefAbrirProcesso& def) {
  const TnAction& processo = AcaoDoProcesso(dm, def.classeProcesso, def.caption);
  const std::vector<std::string> campos = SepararLista(def.camposOrigem);
  const std::vector<std::string> parametros = SepararLista(def.parametrosDestino);
  // Lists of different lengths are a mistake in the button's definition, not something the person
  // can correct, hence logic_error and not EAction. The loop below relies on equal lengths.
  if (campos.size() != parametros.size())
    throw std::logic_error("Campos e parâmetros do processo " + def.classeProcesso + " não se correspondem");
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) throw EAction("Não há registro para executar o processo.");
  TnPedidoProcesso pedido{processo.Nome(), processo.Caption(), {}};
  for (size_t i = 0; i < campos.size(); ++i) {
    // Fields are paired by position, so with CODIGOEMPRESA;COMPET and EMPRESAS;COMPET the company
    // goes out as EMPRESAS. A null field still sends its parameter, with an empty text.
    const TnValor v = ds.FieldByName(campos[i]).Valor();
    pedido.parametros.emplace_back(parametros[i], v.EhNulo() ? std::string() : v.ComoString());
  }
  GuardarPedidoTela(dm, std::move(pedido));
}

}  // namespace

TnAction& CriarActAbrirProcesso(TnDMClientDataSet& dm, const TnDefAbrirProcesso& def) {
  // The checks run when the button is pressed, not here, so it can be added for a process that is
  // not installed. The callback copies def and refers to dm, which must outlive the button.
  TnAction& acao = CriarToolButton(dm.ActionsDataSet(), def.nome, def.caption,
                                   {.imageIndex = kImagemAbrirProcesso,
                                    .shortCut = "F9",
                                    .onExecute = [&dm, def](TnAction&) { PedirAbertura(dm, def); }});
  acao.SetCategoria(kCategoriaAcoesProcesso).SetHint(kHintAbrirProcesso).SetCriarHTTP(true).SetControlaDireito(false);
  return acao;
}

void PedirAberturaProcesso(TnDM& tela, std::string_view classeProcesso, std::string_view caption,
                           std::vector<std::pair<std::string, std::string>> parametros) {
  // No row is needed on this path: the parameters arrive ready from the caller, and only the menu
  // action is checked.
  const TnAction& processo = AcaoDoProcesso(tela, std::string(classeProcesso), std::string(caption));
  GuardarPedidoTela(tela, TnPedidoProcesso{processo.Nome(), processo.Caption(), std::move(parametros)});
}

// The caption received is used only in the text that refuses an unavailable class; the request
// carries the menu action's own caption.
void PedirAberturaClasse(TnDM& tela, std::string_view classe, std::string_view caption) {
  const TnMetaClasse* meta = nFindClass(classe);
  if (!meta) throw ERegistroClasse("Classe não registrada: " + std::string(classe));
  // Known by its kind, from a bare instance: a module's constructor is cheap.
  const bool cadastro = dynamic_cast<TnDMClientDataSet*>(meta->Criar().get()) != nullptr;
  // A class that is not a TnDMClientDataSet is asked for as a process without parameters, under
  // its registered name rather than the name received.
  if (!cadastro) return PedirAberturaProcesso(tela, meta->Nome(), caption, {});
  const TnAction& acao = AcaoDoProcesso(tela, meta->Nome(), std::string(caption));
  // An empty menu caption falls back to the class name, and the empty key asks for no particular
  // record.
  PedirAberturaCadastro(tela, TnPedidoCadastro{meta->Nome(), acao.Caption().empty() ? meta->Nome() : acao.Caption(), {}, {}});
}

// Known by what the button is made of, so that no list of live actions is kept.
std::string ClasseCSSAcao(const TnAction& acao) {
  // Category and hint must both match, so changing either one on a button after it is created
  // loses it the CSS class.
  const bool abre = acao.Categoria() == kCategoriaAcoesProcesso &&
                    (acao.Hint() == kHintAbrirProcesso || acao.Hint() == kHintAbrirCadastro);
  return abre ? kClasseCSSAbrirProcesso : "";
}

std::optional<TnPedidoProcesso> RetirarPedidoProcesso(TnDM& dm) { return RetirarPedidoTela<TnPedidoProcesso>(dm); }

std::string MensagemProcessoIndisponivel(const std::string& caption) {
  return "O processo " + caption + " não está disponível nesta instalação.";
}

}  // namespace fw
