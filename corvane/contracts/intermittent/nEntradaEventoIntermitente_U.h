#pragma once
// What the intermittent entry screens (a receipt's movement and the
// variable entries by worker, convocation and pay item) open of a row as its
// pay item (CODIGOEVENTO) is known: reference (REFEREVENTO) and value
// (VALOREVENTO) by the item's procedure and reference kind
// (DecidirCamposEntrada: procedures 0, 3, 16, 20, 23, 24, 93, 97, 98 both;
// kind 1, or kind 4 with procedure 1, 4 or 36, the reference; procedure 75
// the reference too on the variable entries; else the value), and the
// beneficiary (CODIGOBENEF) when the item takes one
// (TnRuvUtilEventoCodBenef::HabilitarEnabledCodigoBenef).
//
// The field the person stands on is kept for the desktop's grid: entering a
// closed one of the two, or closing the one the person stands on, moves to
// the other. The web client and the command line open and close the same
// fields and have no focus to move.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnEntradaEventoIntermitente {
 public:
  // procedimento75: procedure 75 opens the reference (the variable entries).
  TnEntradaEventoIntermitente(fw::TnDMClientDataSet& dm, bool procedimento75) : dm_(dm), proc75_(procedimento75) {}

  // Reference and value as the row's item takes them; an empty item, or one
  // without procedure or reference kind, leaves them as they are. True when
  // the item decided.
  bool ConfigurarReferenciaValor();
  // The beneficiary open only for an item that takes one.
  void HabilitarBeneficiario();
  // A row begun: both fields open; and once begun, both 0.
  void AbrirAmbos();
  void ZerarAmbos();
  // Empty reference, base and value become 0, each field opened for the
  // moment of the write and closed again as it was.
  void ZerarVazios(bool comBase);

  // The person enters a field (the desktop grid's column).
  void Entrar(const fw::TnField& campo);
  void Focar(std::string campo) { foco_ = std::move(campo); }
  const std::string& CampoFoco() const { return foco_; }

 private:
  bool Aberto(const char* campo) const { return dm_.EstadoCampo(campo).enabled; }
  void SairDoFechado();

  fw::TnDMClientDataSet& dm_;
  const bool proc75_;
  std::string foco_;
};

}  // namespace corvane
