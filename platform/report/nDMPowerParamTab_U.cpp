#include "nDMPowerParamTab_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

struct TnDMPowerParamTab::TnTab {
  std::string nome;
  std::string caption;
  std::unique_ptr<TnClientDataSet> dados = std::make_unique<TnClientDataSet>();
};

TnDMPowerParamTab::TnDMPowerParamTab() = default;
TnDMPowerParamTab::~TnDMPowerParamTab() = default;

TnClientDataSet& TnDMPowerParamTab::AddTab(std::string nome, std::string caption) {
  if (Encontrar(nome)) throw std::invalid_argument("Aba " + nome + " repetida");
  auto tab = std::make_unique<TnTab>();
  tab->nome = std::move(nome);
  tab->caption = std::move(caption);
  if (tabs_.empty()) ativa_ = tab->nome;
  tabs_.push_back(std::move(tab));
  return *tabs_.back()->dados;
}

TnDMPowerParamTab::TnTab* TnDMPowerParamTab::Encontrar(std::string_view nome) const {
  for (const auto& t : tabs_)
    if (IguaisSemCaixa(t->nome, nome)) return t.get();
  return nullptr;
}

TnClientDataSet& TnDMPowerParamTab::Tab(std::string_view nome) const {
  if (TnTab* t = Encontrar(nome)) return *t->dados;
  throw std::out_of_range("Aba " + std::string(nome) + " não existe");
}

const std::string& TnDMPowerParamTab::CaptionTab(std::string_view nome) const {
  if (TnTab* t = Encontrar(nome)) return t->caption;
  throw std::out_of_range("Aba " + std::string(nome) + " não existe");
}

std::vector<std::string> TnDMPowerParamTab::NomesTabs() const {
  std::vector<std::string> nomes;
  for (const auto& t : tabs_) nomes.push_back(t->nome);
  return nomes;
}

void TnDMPowerParamTab::LimparTabs() {
  for (const auto& t : tabs_)
    if (t->dados->FieldCount() > 0) t->dados->EsvaziarLinhas();
}

bool TnDMPowerParamTab::SetTabAtiva(std::string_view nome) {
  TnTab* t = Encontrar(nome);
  if (!t) throw std::out_of_range("Aba " + std::string(nome) + " não existe");
  if (IguaisSemCaixa(t->nome, ativa_)) return true;
  if (!nPageControlOnChanging(ativa_, t->nome)) return false;
  ativa_ = t->nome;
  return true;
}

bool TnDMPowerParamTab::nPageControlOnChanging(const std::string&, const std::string&) { return true; }

void TnDMPowerParamTab::Executar() {
  TnDMPowerParam::Executar();
  LimparTabs();
  temAlteracoes_ = false;
}

}  // namespace report
