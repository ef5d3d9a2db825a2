#include "nRuvGerenciadorSelecionador_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace report {

using namespace fw;

void TnRuvGerenciadorSelecionador::Configurar(TnClientDataSet& dados, std::string campo) {
  if (!dados.FindField(campo)) throw std::invalid_argument("Campo de seleção inexistente: " + campo);
  dados_ = &dados;
  campo_ = std::move(campo);
}

TnClientDataSet& TnRuvGerenciadorSelecionador::Dados() const {
  if (!dados_) throw std::logic_error("Selecionador sem grade configurada");
  return *dados_;
}

void TnRuvGerenciadorSelecionador::Marcar(int linha, bool marcado) {
  TnClientDataSet& ds = Dados();
  if (linha < 0 || linha >= ds.RecordCount())
    throw std::out_of_range("Linha " + std::to_string(linha + 1) + " inexistente na grade");
  ds.SetRecNo(linha + 1);
  ds.Edit();
  ds.FieldByName(campo_).DefinirValor(TnValor(std::int32_t{marcado ? 1 : 0}));
  ds.Post();
}

void TnRuvGerenciadorSelecionador::MarcarTodos(bool marcado) {
  const int linhas = Dados().RecordCount();
  for (int i = 0; i < linhas; ++i) Marcar(i, marcado);
}

bool TnRuvGerenciadorSelecionador::Marcado(int linha) const {
  const TnClientDataSet& ds = Dados();
  if (linha < 0 || linha >= ds.RecordCount())
    throw std::out_of_range("Linha " + std::to_string(linha + 1) + " inexistente na grade");
  const TnValor v = ds.Valor(linha, ds.FieldByName(campo_).Indice());
  return !v.EhNulo() && v.ComoInteger() == 1;
}

std::vector<int> TnRuvGerenciadorSelecionador::Marcados() const {
  std::vector<int> marcados;
  const int linhas = Dados().RecordCount();
  for (int i = 0; i < linhas; ++i)
    if (Marcado(i)) marcados.push_back(i);
  return marcados;
}

}  // namespace report
