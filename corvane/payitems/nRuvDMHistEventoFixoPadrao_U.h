#pragma once
// The standard fixed entries as they stood in one calculation period of a
// company (HISTEVENTOFIXOPADRAO): one row per pay item and period, for the
// person to look at and correct. What writes them when a period is
// calculated or closed is not this module's.
//
// Typing: the pay item decides which of the reference and the value is open,
// as on a worker's fixed entries (procedure 75 by reference); an item
// without a procedure or a reference kind leaves the fields as they are.
// Items from 5000 up are the system's: cleared and refused outside an import.
// The reference of an item that counts hours, kept in minutes, reads and is
// typed as time (payroll::TnTextosReferenciaHoras).
//
// Saving checks: a new row of an item the period holds already; the item's
// eSocial rubric at the period's competence.
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionHistEventoFixoPadrao = "Evento Fixo Padrão";
inline constexpr const char* kCaptionConsultaHistEventoFixoPadrao = "Histórico Evento Fixo Padrão";
inline constexpr const char* kMsgHistEventoFixoPadraoDuplicado =
    "O evento já está cadastrado no histórico deste período de cálculo.";

class TnRuvDMHistEventoFixoPadrao : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
  void DepoisConfigurar() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void ConfigurarEntradaDoEvento();
  void ChecarDuplicado();
  void ChecarRubricaESocial();

  TnRegrasGradeLancamento regras_{*this};
};

// Read only, over every company's history.
class TnRuvDCHistEventoFixoPadrao : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMHistEventoFixoPadrao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHistEventoFixoPadrao_U
