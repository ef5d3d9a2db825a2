#pragma once
// A status text the edit form shows beside one of its fields, redrawn each
// time the module's dataset changes state (the form's data source,
// MudancaEstado). The module owns it. Creating it chains its redraw after
// every handler chained before it, so the form's previous handler runs
// first and the label then reads the state as that left it;
// destroying it detaches the redraw and takes it off the form.
//
// While it lives the form description carries it: the web client shows the
// text beside the field's control, the command line under the rows it shows
// and after a row it saved (RotulosStatus).
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nEventoDataSet_U.h"

namespace fw {

class TnClientDataSet;
class TnDMClientDataSet;

class TnRotuloStatus {
 public:
  TnRotuloStatus(TnDMClientDataSet& dm, std::string campo);
  virtual ~TnRotuloStatus();
  TnRotuloStatus(const TnRotuloStatus&) = delete;
  TnRotuloStatus& operator=(const TnRotuloStatus&) = delete;

  // The field the label stands beside.
  const std::string& Campo() const { return campo_; }
  const std::string& Texto() const { return texto_; }
  void SetTexto(std::string texto) { texto_ = std::move(texto); }

 protected:
  // The dataset's state changed: the label redraws from it.
  virtual void AoMudarEstado(TnClientDataSet& ds) = 0;

 private:
  TnClientDataSet& ds_;
  std::string campo_;
  std::string texto_;
  TnLigacaoEvento ligacao_ = 0;
};

// The field and text of a label, as the form shows it.
struct TnTextoRotulo {
  std::string campo;
  std::string texto;
  bool operator==(const TnTextoRotulo&) const = default;
};

// The labels the module's form shows now, in the order they were created.
std::vector<TnTextoRotulo> RotulosStatus(TnDMClientDataSet& dm);

}  // namespace fw
