#pragma once
// The row selector of a grid (TnRuvGerenciadorSelecionador): a tick column
// (an integer field holding 1 or 0) the person checks row by row, or all at
// once; each tick is stored in the row and posted.
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace report {

class TnRuvGerenciadorSelecionador {
 public:
  // The grid's dataset and its tick field; the field must be there
  // (std::invalid_argument names it).
  void Configurar(fw::TnClientDataSet& dados, std::string campo);
  bool Configurado() const { return dados_ != nullptr; }
  const std::string& Campo() const { return campo_; }

  // A row shown (from 0): 1 or 0 stored and posted. std::out_of_range for a
  // row not there; std::logic_error before Configurar.
  void Marcar(int linha, bool marcado);
  // Every row shown (a filter hides the others from both).
  void MarcarTodos(bool marcado);
  bool Marcado(int linha) const;
  // The ticked rows shown, from 0.
  std::vector<int> Marcados() const;

 private:
  fw::TnClientDataSet& Dados() const;

  fw::TnClientDataSet* dados_ = nullptr;
  std::string campo_;
};

}  // namespace report
