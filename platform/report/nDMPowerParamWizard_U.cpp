#include "nDMPowerParamWizard_U.h"

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {

using namespace fw;

void IWizardControl::RemoverValor(std::string_view chave) {
  throw EWizard("O assistente não remove o valor " + std::string(chave));
}

void IWizardControl::LimparValores() { throw EWizard("O assistente não remove valores"); }

TnDMPowerParamWizard::TnDMPowerParamWizard() = default;
TnDMPowerParamWizard::~TnDMPowerParamWizard() = default;

void TnDMPowerParamWizard::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  CriarListaDM();
}

void TnDMPowerParamWizard::DataModuleDestroy() {
  TnDMPowerParam::DataModuleDestroy();
  LiberarPaginas();
}

void TnDMPowerParamWizard::CriarListaDM() {
  LiberarPaginas();
  passos_.clear();
  atual_ = -1;
}

void TnDMPowerParamWizard::AddDM(std::string classe, std::string caption, bool opcao1, bool opcao2) {
  TnPasso passo;
  passo.classe = std::move(classe);
  passo.caption = std::move(caption);
  passo.opcoes[0] = opcao1;
  passo.opcoes[1] = opcao2;
  passos_.push_back(std::move(passo));
}

void TnDMPowerParamWizard::AddDP(std::string classe, std::string caption, bool opcao) {
  AddDM(std::move(classe), std::move(caption), opcao);
  passos_.back().processo = true;
}

TnDMPowerParamWizard::TnPasso& TnDMPowerParamWizard::Passo(int indice) {
  if (indice < 0 || indice >= QuantidadePassos())
    throw EWizard("Passo " + std::to_string(indice) + " não existe no assistente");
  return passos_[static_cast<std::size_t>(indice)];
}

const TnDMPowerParamWizard::TnPasso& TnDMPowerParamWizard::Passo(int indice) const {
  return const_cast<TnDMPowerParamWizard*>(this)->Passo(indice);
}

const std::string& TnDMPowerParamWizard::CaptionPasso(int indice) const { return Passo(indice).caption; }
const std::string& TnDMPowerParamWizard::ClassePasso(int indice) const { return Passo(indice).classe; }
bool TnDMPowerParamWizard::PassoEhProcesso(int indice) const { return Passo(indice).processo; }

bool TnDMPowerParamWizard::PassoDisponivel(int indice) const { return nFindClass(Passo(indice).classe) != nullptr; }

std::string TnDMPowerParamWizard::MensagemPassoIndisponivel(int indice) const {
  return MensagemProcessoIndisponivel(Passo(indice).caption);
}

TnDM& TnDMPowerParamWizard::DMPasso(int indice) {
  TnPasso& passo = Passo(indice);
  if (!passo.dm) {
    if (!PassoDisponivel(indice)) throw EWizard(MensagemPassoIndisponivel(indice));
    passo.dm = &CriarDMNovo(passo.classe);
    passo.item = dynamic_cast<IWizardItem*>(passo.dm);
    if (passo.item) passo.item->SetWizardControl(this);
  }
  return *passo.dm;
}

void TnDMPowerParamWizard::LiberarPaginas() {
  for (TnPasso& passo : passos_) {
    if (!passo.dm) continue;
    TnDM* dm = passo.dm;
    if (passo.item) passo.item->SetWizardControl(nullptr);
    passo.dm = nullptr;
    passo.item = nullptr;
    passo.proximo = nullptr;
    passo.gravacoes.clear();
    DestruirDM(dm);
  }
}

void TnDMPowerParamWizard::ExigirIniciado() const {
  if (atual_ < 0) throw EWizard("O assistente não foi iniciado");
}

// A page whose class is not installed is shown empty: nothing made.
void TnDMPowerParamWizard::Mostrar(int indice) {
  if (PassoDisponivel(indice)) DMPasso(indice);
  atual_ = indice;
  if (IWizardItem* item = Passo(indice).item) item->Show();
}

void TnDMPowerParamWizard::EsconderAtual() {
  if (IWizardItem* item = Passo(atual_).item) item->Hide();
}

void TnDMPowerParamWizard::VerificarAtual() {
  TnPasso& passo = Passo(atual_);
  if (passo.item) passo.item->ValidarPasso();
  if (passo.proximo) passo.proximo();
}

void TnDMPowerParamWizard::Start() {
  if (passos_.empty()) throw EWizard("O assistente não tem passos");
  LiberarPaginas();
  valores_.clear();
  IniciarValores();
  Mostrar(0);
}

void TnDMPowerParamWizard::Next() {
  ExigirIniciado();
  if (EhUltimoPasso()) throw EWizard("O assistente já está no último passo");
  VerificarAtual();
  EsconderAtual();
  Mostrar(atual_ + 1);
}

void TnDMPowerParamWizard::Back() {
  ExigirIniciado();
  if (atual_ == 0) throw EWizard("O assistente já está no primeiro passo");
  EsconderAtual();
  Mostrar(atual_ - 1);
}

bool TnDMPowerParamWizard::Finish() {
  ExigirIniciado();
  VerificarAtual();
  if (!Processar()) return false;
  EsconderAtual();
  atual_ = -1;
  return true;
}

void TnDMPowerParamWizard::SetValor(std::string_view chave, std::string valor) {
  valores_.insert_or_assign(std::string(chave), std::move(valor));
}

const std::string& TnDMPowerParamWizard::GetValor(std::string_view chave) const {
  auto it = valores_.find(chave);
  if (it == valores_.end()) throw EWizard("Valor " + std::string(chave) + " não informado no assistente");
  return it->second;
}

void TnDMPowerParamWizard::RemoverValor(std::string_view chave) {
  if (auto it = valores_.find(chave); it != valores_.end()) valores_.erase(it);
}

void TnDMPowerParamWizard::LimparValores() { valores_.clear(); }

bool TnDMPowerParamWizard::TemValor(std::string_view chave) const { return valores_.find(chave) != valores_.end(); }

TnDMPowerParamWizard::TnPasso& TnDMPowerParamWizard::PassoDoItem(IWizardItem& item) {
  for (TnPasso& passo : passos_)
    if (passo.item == &item) return passo;
  throw EWizard("A página não pertence a este assistente");
}

void TnDMPowerParamWizard::RegistrarProximo(IWizardItem& item, std::function<void()> verificacao) {
  PassoDoItem(item).proximo = std::move(verificacao);
}

void TnDMPowerParamWizard::RegistrarGravacao(IWizardItem& item, std::function<void()> gravacao) {
  PassoDoItem(item).gravacoes.push_back(std::move(gravacao));
}

void TnDMPowerParamWizard::Executar() {
  TnDMPowerParam::Executar();
  for (TnPasso& passo : passos_)
    for (const auto& gravacao : passo.gravacoes) gravacao();
}

}  // namespace report
