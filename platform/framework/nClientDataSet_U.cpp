#include "nClientDataSet_U.h"
#include "nTexto_U.h"

#include <algorithm>

namespace fw {

namespace {

}  // namespace

const TnValor& TnCampo::Valor() const { return dataset_->Valor(indice_); }

TnCampo& TnClientDataSet::AdicionarCampo(std::string nome, TnDefTipo tipo) {
  if (linhas_ > 0) throw EDatabaseError("Campo " + nome + " adicionado a um conjunto de dados com linhas");
  if (IndiceDoCampo(nome) >= 0) throw EDatabaseError("Campo " + nome + " duplicado");
  campos_.push_back(std::make_unique<TnCampo>(*this, FieldCount(), TnCampoDef{std::move(nome), tipo}));
  return *campos_.back();
}

void TnClientDataSet::AdicionarLinha(TnValores valores) {
  if (static_cast<int>(valores.size()) != FieldCount())
    throw EDatabaseError("Linha com " + std::to_string(valores.size()) + " valores para " +
                         std::to_string(FieldCount()) + " campos");
  valores_.insert(valores_.end(), std::make_move_iterator(valores.begin()),
                  std::make_move_iterator(valores.end()));
  ++linhas_;
}

TnValor* TnClientDataSet::NovaLinha() {
  valores_.resize(valores_.size() + campos_.size());
  ++linhas_;
  return valores_.data() + (linhas_ - 1) * campos_.size();
}

void TnClientDataSet::ReservarLinhas(std::size_t linhas) { valores_.reserve(linhas * campos_.size()); }

void TnClientDataSet::EsvaziarLinhas() {
  valores_.clear();
  linhas_ = 0;
  linha_ = 0;
}

void TnClientDataSet::SubstituirConteudo(TnClientDataSet&& outro) {
  const bool mesmosCampos =
      campos_.size() == outro.campos_.size() &&
      std::equal(campos_.begin(), campos_.end(), outro.campos_.begin(),
                 [](const auto& a, const auto& b) { return a->Nome() == b->Nome() && a->Tipo() == b->Tipo(); });
  if (!mesmosCampos) {
    campos_.clear();
    for (const auto& c : outro.campos_)
      campos_.push_back(std::make_unique<TnCampo>(*this, FieldCount(), TnCampoDef{c->Nome(), c->Tipo()}));
  }
  valores_ = std::move(outro.valores_);
  linhas_ = outro.linhas_;
  linha_ = 0;
  outro.EsvaziarLinhas();
}

TnCampo& TnClientDataSet::Fields(int indice) {
  if (indice < 0 || indice >= FieldCount())
    throw EDatabaseError("Campo de índice " + std::to_string(indice) + " não existe");
  return *campos_[static_cast<std::size_t>(indice)];
}

const TnCampo& TnClientDataSet::Fields(int indice) const { return const_cast<TnClientDataSet*>(this)->Fields(indice); }

int TnClientDataSet::IndiceDoCampo(std::string_view nome) const {
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (IguaisSemCaixa(campos_[i]->Nome(), nome)) return static_cast<int>(i);
  return -1;
}

TnCampo* TnClientDataSet::FindField(std::string_view nome) {
  const int i = IndiceDoCampo(nome);
  return i < 0 ? nullptr : campos_[static_cast<std::size_t>(i)].get();
}

const TnCampo* TnClientDataSet::FindField(std::string_view nome) const {
  return const_cast<TnClientDataSet*>(this)->FindField(nome);
}

TnCampo& TnClientDataSet::FieldByName(std::string_view nome) {
  if (TnCampo* c = FindField(nome)) return *c;
  throw EDatabaseError("Campo " + std::string(nome) + " não encontrado");
}

const TnCampo& TnClientDataSet::FieldByName(std::string_view nome) const {
  return const_cast<TnClientDataSet*>(this)->FieldByName(nome);
}

void TnClientDataSet::Next() {
  if (!Eof()) ++linha_;
}

void TnClientDataSet::Prior() {
  if (linha_ > 0) --linha_;
}

void TnClientDataSet::Last() { linha_ = IsEmpty() ? 0 : RecordCount() - 1; }

void TnClientDataSet::SetRecNo(int recNo) {
  if (recNo < 1 || recNo > RecordCount())
    throw EDatabaseError("Registro " + std::to_string(recNo) + " não existe");
  linha_ = recNo - 1;
}

std::size_t TnClientDataSet::Posicao(int linha, int campo) const {
  if (linha < 0 || linha >= RecordCount()) throw EDatabaseError("Não há registro atual");
  if (campo < 0 || campo >= FieldCount())
    throw EDatabaseError("Campo de índice " + std::to_string(campo) + " não existe");
  return static_cast<std::size_t>(linha) * campos_.size() + static_cast<std::size_t>(campo);
}

const TnValor& TnClientDataSet::Valor(int campo) const { return valores_[Posicao(linha_, campo)]; }

const TnValor& TnClientDataSet::Valor(int linha, int campo) const { return valores_[Posicao(linha, campo)]; }

void TnClientDataSet::DefinirOrigem(TnOrigemSQL origem) {
  origem_ = std::make_unique<TnOrigemSQL>(std::move(origem));
}

}  // namespace fw
