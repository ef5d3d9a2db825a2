#include "nDMPowerParamAreaTrabalho_U.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

// ---- TnMenu ----

TnMenu::TnItemMenu* TnMenu::Grupo() {
  if (grupo_.empty()) return nullptr;
  TnItemMenu* g = &itens_[grupo_[0]];
  for (std::size_t i = 1; i < grupo_.size(); ++i) g = &g->filhos[grupo_[i]];
  return g;
}

TnMenu::TnItemMenu& TnMenu::Add(std::string caption, std::string classe, int imagem, int indice) {
  itens_.push_back(TnItemMenu{std::move(caption), std::move(classe), imagem, indice, {}});
  grupo_ = {itens_.size() - 1};
  subitens_ = 0;
  return itens_.back();
}

TnMenu::TnItemMenu& TnMenu::AddItem(std::string caption, std::string classe) {
  TnItemMenu* g = Grupo();
  auto& lista = g ? g->filhos : itens_;
  lista.push_back(TnItemMenu{std::move(caption), std::move(classe), -1, 0, {}});
  return lista.back();
}

TnMenu::TnItemMenu& TnMenu::AddSubitem(std::string caption, std::string classe) {
  TnItemMenu* pai = Grupo();
  AddItem(std::move(caption), std::move(classe));
  grupo_.push_back((pai ? pai->filhos.size() : itens_.size()) - 1);
  ++subitens_;
  return *Grupo();
}

void TnMenu::EndSubitem() {
  if (subitens_ == 0) throw std::logic_error("EndSubitem sem AddSubitem aberto");
  grupo_.pop_back();
  --subitens_;
}

void TnMenu::Limpar() {
  itens_.clear();
  grupo_.clear();
  subitens_ = 0;
}

const TnMenu::TnItemMenu* TnMenu::Encontrar(const std::vector<std::string>& caminho) const {
  return EncontrarItemMenu(itens_, caminho);
}

std::string TnMenu::EmTexto() const { return MenuEmTexto(itens_); }

// ---- TnDMPowerParamAreaTrabalho ----

TnDMPowerParamAreaTrabalho::TnDMPowerParamAreaTrabalho() = default;
TnDMPowerParamAreaTrabalho::~TnDMPowerParamAreaTrabalho() = default;

void TnDMPowerParamAreaTrabalho::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  DepoisConfigurar();
}

void TnDMPowerParamAreaTrabalho::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  ReconstruirMenu();
}

void TnDMPowerParamAreaTrabalho::DataModuleDestroy() {
  TnDMPowerParam::DataModuleDestroy();
  LiberarDetalhe();
}

void TnDMPowerParamAreaTrabalho::CreateMenuItems(TnMenu&) {}

void TnDMPowerParamAreaTrabalho::ReconstruirMenu() {
  avisos_.clear();
  if (GetMostrarAvisos()) CarregarAvisos(avisos_);
  menu_.Limpar();
  CreateMenuItems(menu_);
}

void TnDMPowerParamAreaTrabalho::LiberarDetalhe() {
  TnDM* anterior = detalhe_;
  detalhe_ = nullptr;
  if (anterior) DestruirDM(anterior);
}

TnDM& TnDMPowerParamAreaTrabalho::CarregarDetalhe(std::string_view classe) {
  if (detalhe_ && IguaisSemCaixa(detalhe_->NomeClasse(), classe)) return *detalhe_;
  TnDM& novo = CriarDMNovo(classe);
  LiberarDetalhe();
  detalhe_ = &novo;
  return novo;
}

TnDM& TnDMPowerParamAreaTrabalho::AbrirItem(const std::vector<std::string>& caminho) {
  const TnMenu::TnItemMenu* item = menu_.Encontrar(caminho);
  if (!item || item->classe.empty()) throw std::out_of_range("Item de menu sem classe a abrir");
  return CarregarDetalhe(item->classe);
}

void TnDMPowerParamAreaTrabalho::AbrirEntradaMenu(const std::vector<std::string>& caminho) {
  const TnMenu::TnItemMenu* item = menu_.Encontrar(caminho);
  if (!item || item->classe.empty()) throw std::out_of_range("Item de menu sem classe a abrir");
  PedirAberturaClasse(*this, item->classe, item->caption);
}

std::string EnderecoConfigurado(const char* variavel, std::string_view padrao) {
  if (const char* valor = std::getenv(variavel); valor && *valor) return valor;
  return std::string(padrao);
}

}  // namespace report
