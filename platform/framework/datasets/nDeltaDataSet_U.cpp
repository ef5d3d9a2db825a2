#include "nDeltaDataSet_U.h"

#include "nClientDataSet_U.h"
#include "nDadosDataSet_U.h"

namespace fw {

TnDelta::TnDelta(TnClientDataSet& ds) : ds_(&ds) {
  const auto& d = *ds.dados_;
  for (std::size_t l : d.ordemLog)
    if (!d.removida[l] && d.status[l] != TnUpdateStatus::usUnmodified) linhas_.push_back(l);
}

TnUpdateKind TnDelta::UpdateKind() const {
  switch (ds_->dados_->status[linhas_[pos_]]) {
    case TnUpdateStatus::usInserted: return TnUpdateKind::ukInsert;
    case TnUpdateStatus::usDeleted: return TnUpdateKind::ukDelete;
    default: return TnUpdateKind::ukModify;
  }
}

int TnDelta::FieldCount() const { return ds_->FieldCount(); }

const TnField& TnDelta::Field(int i) const { return ds_->Fields(i); }

int TnDelta::IndiceCampo(std::string_view nome) const {
  const TnField* f = ds_->FindField(nome);
  return f ? f->Indice() : -1;
}

TnValor TnDelta::OldValue(int campo) const {
  const auto& d = *ds_->dados_;
  const std::size_t l = linhas_[pos_];
  if (d.status[l] == TnUpdateStatus::usInserted) return {};
  if (auto it = d.originais.find(l); it != d.originais.end()) return it->second[static_cast<std::size_t>(campo)];
  return d.armazem.Ler(l, static_cast<std::size_t>(campo));
}

TnValor TnDelta::NewValue(int campo) const {
  const auto& d = *ds_->dados_;
  const std::size_t l = linhas_[pos_];
  if (d.status[l] == TnUpdateStatus::usDeleted) return {};
  return d.armazem.Ler(l, static_cast<std::size_t>(campo));
}

bool TnDelta::Alterado(int campo) const {
  switch (UpdateKind()) {
    case TnUpdateKind::ukInsert: return !NewValue(campo).EhNulo();
    case TnUpdateKind::ukDelete: return false;
    case TnUpdateKind::ukModify: return !(OldValue(campo) == NewValue(campo));
  }
  return false;
}

void TnDelta::SetNewValue(int campo, const TnValor& valor) {
  const TnField& f = ds_->Fields(campo);
  auto& d = *ds_->dados_;
  d.armazem.Escrever(linhas_[pos_], static_cast<std::size_t>(campo), valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
  ++d.versao;
}

TnValor PegarValorDelta(const TnDelta& delta, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  if (i < 0) throw EDatabaseError("Campo " + std::string(campo) + " não encontrado");
  if (delta.UpdateKind() == TnUpdateKind::ukDelete) return delta.OldValue(i);
  // An unchanged field of a modified row holds its old value already.
  return delta.NewValue(i);
}

bool TemValorParaGravar(const TnDelta& delta, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  return i >= 0 && delta.Alterado(i);
}

}  // namespace fw
