#pragma once
// The break key of the spreadsheet modules (TnQuebra): an ordered list of
// (field name, value) pairs, grown one pair at a time as a replication goes
// a level deeper.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace report {

class TnQuebra {
 public:
  using TnPar = std::pair<std::string, fw::TnValor>;

  TnQuebra() = default;
  explicit TnQuebra(std::vector<TnPar> valores) : valores_(std::move(valores)) {}

  // A new key: these pairs and one more at the end; owned by the caller.
  std::unique_ptr<TnQuebra> NewQuebra(std::string_view campo, const fw::TnValor& valor) const;
  void Adicionar(std::string_view campo, const fw::TnValor& valor) { valores_.emplace_back(std::string(campo), valor); }
  const std::vector<TnPar>& GetValores() const { return valores_; }
  // The field names joined with ";" ("CODIGOEMPRESA;CODIGOESTAB").
  std::string GetIndexFieldNames() const;

 private:
  std::vector<TnPar> valores_;
};

}  // namespace report
