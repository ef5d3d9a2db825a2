/*
 * Adds a tool button that asks for a registry to be opened on the values of the master's current
 * row. Pressing it runs AbrirCadastroDetalhe, which saves a pending edit, checks the class and the
 * row, pairs the two field lists and passes the request to PedirAberturaCadastro.
 */
#include "nActAbrirCadastro_U.h"

#include <algorithm>
#include <utility>

#include "nActAbrirProcesso_U.h"
#include "nDMClientDataSet_U.h"
#include "nPedidosTela_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

std::string MensagemCadastroIndisponivel(const std::string& caption) {
  return "O cadastro " + caption + " não está disponível nesta instalação.";
}

TnAction& CriarActAbrirCadastro(TnDMClientDataSet& mestre, const TnDefAbrirCadastro& def) {
  // The callback holds its own copy of def but only a reference to mestre, so the module must
  // outlive the button.
  TnAction& acao = CriarToolButton(mestre.ActionsDataSet(), def.nome, def.caption,
                                   {.onExecute = [&mestre, def](TnAction&) { AbrirCadastroDetalhe(mestre, def); }});
  acao.SetCategoria(kCategoriaAcoesProcesso).SetHint(kHintAbrirCadastro).SetCriarHTTP(true).SetControlaDireito(false);
  return acao;
}

void AbrirCadastroDetalhe(TnDMClientDataSet& mestre, const TnDefAbrirCadastro& def) {
  TnClientDataSet& ds = mestre.nClientDataSet();
  // Saving comes before the checks, so the edit is already posted even when one of them then
  // refuses the opening.
  if (ds.EmEdicao()) mestre.Gravar();
  const TnMetaClasse* meta = nFindClass(def.classe);
  if (!meta) throw EAction(MensagemCadastroIndisponivel(def.caption));
  if (!ds.Active() || ds.IsEmpty()) throw EAction("Não há registro para abrir o cadastro.");
  const std::vector<std::string> mestres = SepararLista(def.camposMestre);
  std::vector<std::string> detalhes = SepararLista(def.camposDetalhe);
  detalhes.erase(std::remove_if(detalhes.begin(), detalhes.end(), [](const std::string& c) { return c.empty(); }),
                 detalhes.end());
  TnPedidoCadastro pedido{.classe = meta->Nome(), .caption = def.caption, .chave = {}, .campoFoco = {}};
  // Pairing stops at the shorter list: CODIGOEMPRESA;CODIGOFUNCCONTR against
  // CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND gives two pairs and leaves CODIGODEPEND without a
  // value.
  for (std::size_t i = 0; i < mestres.size() && i < detalhes.size(); ++i) {
    // An empty master name still uses up its position, so the pairs after it do not shift.
    if (mestres[i].empty()) continue;
    const TnField& campo = ds.FieldByName(mestres[i]);
    pedido.chave.emplace_back(detalhes[i], campo.EhNulo() ? std::string() : campo.Text());
  }
  PedirAberturaCadastro(mestre, std::move(pedido));
}

}  // namespace fw
