#pragma once
// What an open transaction list answers about itself: its bookkeeping
// (1 eSocial, 2 EFD-Reinf, 3 domestic employers and individual
// micro-entrepreneurs). A work area asks an open module for it and treats
// the module as domestic/MEI when the answer is 3.
namespace ostrel {

class IDMTransacao {
 public:
  virtual ~IDMTransacao() = default;
  virtual int PegarEscrituracao() const = 0;
};

}  // namespace ostrel
