#pragma once
// What the EFD-Reinf audits share: an auditor (InAuditor) takes the filter
// of a run (company, establishments, period) and answers the list of its
// findings (InItemAuditoria), each of which reviews itself against its
// auditor, refreshes its record in the open registry modules and opens the
// registry on it. Auditors, items and lists are shared by reference.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace ostrel {

// The filter of a run: "CodigoEmpresa", "CodigoEstab" (the establishment
// selection as text, empty: all), "DataInicial", "DataFinal".
struct TnFiltroAuditoriaReinf {
  int CodigoEmpresa = 0;
  std::string CodigoEstab;
  fw::TnDataHora DataInicial;
  fw::TnDataHora DataFinal;
};

class InItemAuditoria;
class TnListaItensAuditoria;

class InAuditor {
 public:
  virtual ~InAuditor() = default;
  virtual std::string PegarNome() const = 0;
  virtual std::shared_ptr<TnListaItensAuditoria> Auditar(const TnFiltroAuditoriaReinf& filtro) = 0;
  // Whether the problem of one of its own items is gone; false for another's.
  virtual bool ConferirItem(const InItemAuditoria& item) = 0;
};

class InItemAuditoria {
 public:
  virtual ~InItemAuditoria() = default;
  virtual std::string PegarDescricao() const = 0;
  // The audited record's key (a 64-bit integer: the fiscal keys are BIGINT).
  virtual std::int64_t PegarChave() const = 0;
  virtual bool Conferir() = 0;
  virtual void AtualizarCadastro() = 0;
  virtual void AbrirCadastro() = 0;
};

// The items of a run, in the auditor's order. Its enumerator starts before
// the first item (-1) and moves on while there is a next one.
class TnListaItensAuditoria {
 public:
  using TnItem = std::shared_ptr<InItemAuditoria>;

  class TnEnumerador {
   public:
    explicit TnEnumerador(const TnListaItensAuditoria& lista) : lista_(lista) {}
    bool MoveNext() {
      if (posicao_ >= lista_.Count() - 1) return false;
      ++posicao_;
      return true;
    }
    const TnItem& Current() const { return lista_.Get(posicao_); }
    void Reset() { posicao_ = -1; }
    int Posicao() const { return posicao_; }

   private:
    const TnListaItensAuditoria& lista_;
    int posicao_ = -1;
  };

  const TnItem& Get(int indice) const { return itens_.at(static_cast<std::size_t>(indice)); }
  int Count() const { return static_cast<int>(itens_.size()); }
  int Add(TnItem item) {
    itens_.push_back(std::move(item));
    return Count() - 1;
  }
  void Remove(int indice) { itens_.erase(itens_.begin() + indice); }
  void Set(int indice, TnItem item) { itens_.at(static_cast<std::size_t>(indice)) = std::move(item); }
  TnEnumerador GetEnumerator() const { return TnEnumerador(*this); }
  auto begin() const { return itens_.begin(); }
  auto end() const { return itens_.end(); }

 private:
  std::vector<TnItem> itens_;
};

}  // namespace ostrel
