#pragma once
// The movement window of an intermittent receipt: what the receipt does
// with the movement (TnRuvDMIntermitenteMovim) it opened as its detail, on
// any face (the desktop's modal window, the web client's tab, a test).
//
// While open it follows the receipt's row: with later monthly or type-8
// periods, or the month's debt paid or protocolled (the receipt's period
// states 2 and 3), the movement is locked: its insert, edit and delete
// actions off, the lock text "Intermitente Movimento não pode ser alterado."
// beside the item, and any change refused with the driver's notice of the
// state. Each apply of its rows marks the movement changed; when it closes
// (its rows closed, as its module goes), the receipt's actions are back on
// and, when the movement changed and the receipt has calculated items, the
// receipt asks whether to recalculate and, on "Sim", runs its calculation.
#include <string>

#include "platform/framework/datasets/nEventoDataSet_U.h"

namespace fw {
class TnDMClientDataSet;
}  // namespace fw

namespace corvane {

class TnRuvDMReciboIntermitente;

inline constexpr const char* kStatusTravaMovimentoIntermitente = "TravaMovimento";

class TnJanelaMovimentoIntermitente {
 public:
  explicit TnJanelaMovimentoIntermitente(TnRuvDMReciboIntermitente& recibo) : recibo_(recibo) {}
  ~TnJanelaMovimentoIntermitente() { Soltar(); }

  // MostrarMovimento: the movement just made (or found again) for the
  // receipt's row; the changed mark cleared.
  void Acompanhar(fw::TnDMClientDataSet& movimento);
  // The lock again, for the receipt's current row.
  void AplicarTrava();
  // The listeners come off an open movement, without FecharMovimento (the
  // receipt going first).
  void Soltar();
  // FecharMovimento: the window closed (its rows closed, or the desktop's
  // modal window returned).
  void Fechar();
  bool Aberta() const { return movimento_ != nullptr; }
  bool Travada() const { return travada_; }
  bool Alterado() const { return alterado_; }

 private:
  void RecusarSeTravada() const;

  TnRuvDMReciboIntermitente& recibo_;
  fw::TnDMClientDataSet* movimento_ = nullptr;
  bool alterado_ = false;
  bool travada_ = false;
  std::string aviso_;
  fw::TnLigacaoEvento aplicacao_ = 0, fechamento_ = 0, insercao_ = 0, edicao_ = 0, exclusao_ = 0;
};

}  // namespace corvane
