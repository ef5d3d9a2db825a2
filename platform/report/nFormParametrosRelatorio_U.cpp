#include "nFormParametrosRelatorio_U.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "nDMPowerParam_U.h"
#include "platform/framework/interface/nDialogoEntradas_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {

using namespace fw;

namespace {

// The process of the report, when one of its name is installed here.
TnDM* CriarProcessoDoRelatorio(std::string_view relatorio) {
  const std::string classe = "T" + std::string(relatorio);
  if (!nFindClass(classe)) return nullptr;
  TnDM& dm = CriarDMNovo(classe, nullptr, "ParamRelat");
  if (dynamic_cast<TnDMPowerParam*>(&dm)) return &dm;
  DestruirDM(&dm);
  return nullptr;
}

}  // namespace

TnFormParametrosRelatorio::TnFormParametrosRelatorio(std::string_view relatorio,
                                                     const std::vector<std::string>& nomesValores,
                                                     std::vector<std::string> nomesFiltro)
    : relatorio_(relatorio), nomesFiltro_(std::move(nomesFiltro)) {
  processo_ = CriarProcessoDoRelatorio(relatorio);
  if (!processo_) {
    painelSimples_ = std::make_unique<TnpqPowerParam>();
    for (std::size_t i = 0; i + 1 < nomesValores.size(); i += 2)
      if (!painelSimples_->TemParam(nomesValores[i])) painelSimples_->AddItem(nomesValores[i], nomesValores[i]);
  }
  for (std::size_t i = 0; i + 1 < nomesValores.size(); i += 2) SetControlValues(nomesValores[i], nomesValores[i + 1]);
  // The panel's own buttons.
  CriarToolButton(acoes_, "Executar", "Executar", {.shortCut = "F9", .onExecute = [this](TnAction&) { Fechar(); }})
      .SetControlaDireito(false);
  CriarToolButton(acoes_, "Fechar", "Fechar", {.shortCut = "Esc", .onExecute = [this](TnAction&) { Fechar(); }})
      .SetControlaDireito(false);
}

TnFormParametrosRelatorio::~TnFormParametrosRelatorio() {
  if (processo_) DestruirDM(processo_);
}

TnpqPowerParam& TnFormParametrosRelatorio::Painel() {
  return processo_ ? static_cast<TnDMPowerParam*>(processo_)->Params() : *painelSimples_;
}

const TnpqPowerParam& TnFormParametrosRelatorio::Painel() const {
  return processo_ ? static_cast<const TnDMPowerParam*>(processo_)->Params() : *painelSimples_;
}

void TnFormParametrosRelatorio::OcultarAba(int indice) {
  if (indice >= 0 && indice < kQuantidadeAbasParametros) abas_[indice] = false;
}

bool TnFormParametrosRelatorio::AbaVisivel(int indice) const {
  return indice >= 0 && indice < kQuantidadeAbasParametros && abas_[indice];
}

void TnFormParametrosRelatorio::OcultarBotoesBarra() {
  for (TnAction& acao : acoes_) acao.SetVisible(false);
}

void TnFormParametrosRelatorio::OcultarEDesabilitarAcoes() {
  for (TnAction& acao : acoes_) acao.SetVisible(false).SetEnabled(false);
}

TnAction& TnFormParametrosRelatorio::AdicionarBotao(std::string_view nome, std::string_view caption,
                                                    std::string_view atalho, std::string_view hint,
                                                    TnExecutarAction aoExecutar) {
  return CriarToolButton(acoes_, nome, caption,
                         {.shortCut = std::string(atalho), .hint = std::string(hint), .onExecute = std::move(aoExecutar)})
      .SetVisible(true)
      .SetEnabled(true)
      .SetControlaDireito(false);
}

void TnFormParametrosRelatorio::OcultarParametro(std::string_view alias) {
  if (TnpqParamItem* item = Painel().FindParam(alias)) item->SetVisible(false);
}

std::vector<std::string> TnFormParametrosRelatorio::NomesValores() const {
  std::vector<std::string> lista;
  for (const TnpqParamItem* item : Painel().Itens()) {
    if (item->EhSeparador()) continue;
    lista.push_back(item->Alias());
    lista.push_back(item->Texto());
  }
  return lista;
}

void TnFormParametrosRelatorio::SetControlValues(std::string_view alias, std::string_view texto) {
  if (Painel().TemParam(alias)) Painel().SetControlValues(alias, texto);
}

// The visible items as one dialog; false when the person closed it.
bool TnFormParametrosRelatorio::PerguntarValores() {
  std::vector<TnpqParamItem*> itens;
  if (AbaVisivel(kAbaParametros))
    for (TnpqParamItem* item : Painel().Itens())
      if (!item->EhSeparador() && item->Visible()) itens.push_back(item);
  if (itens.empty()) return true;
  TnDialogoEntradas dialogo;
  dialogo.titulo = relatorio_;
  for (const TnpqParamItem* item : itens)
    dialogo.entradas.push_back({item->Alias(), item->Caption().empty() ? item->Alias() : item->Caption(), item->Hint(),
                                item->Texto(),
                                item->NomesValores().Vazia() ? std::string() : item->NomesValores().Escrever(";"),
                                false});
  dialogo.aplicar = [&itens](std::size_t i, const std::string& texto) -> std::optional<std::string> {
    try {
      itens.at(i)->SetAsString(texto);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::nullopt;
  };
  return nPerguntarDialogo(dialogo);
}

// The visible toolbar button the person pressed; nullptr when the form was closed.
TnAction* TnFormParametrosRelatorio::EscolherBotao() {
  std::vector<TnAction*> botoes;
  std::vector<std::string> legendas;
  for (TnAction& acao : acoes_)
    if (acao.Visible() && acao.Enabled()) {
      botoes.push_back(&acao);
      legendas.push_back(acao.Caption());
    }
  if (botoes.empty()) return nullptr;
  const int escolha = nEscolherDaLista(relatorio_, legendas);
  return escolha < 0 ? nullptr : botoes[static_cast<std::size_t>(escolha)];
}

void TnFormParametrosRelatorio::ShowModal() {
  aberto_ = true;
  while (aberto_) {
    if (!PerguntarValores()) break;
    TnAction* botao = EscolherBotao();
    if (!botao) break;
    botao->Execute();
  }
  aberto_ = false;
}

}  // namespace report
