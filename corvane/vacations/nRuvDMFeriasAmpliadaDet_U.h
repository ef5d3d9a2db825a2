#pragma once
// The rows of a union's extended-vacation rule (SINDFERIASAMPLIADADET): for
// a year of the acquisition periods (counted in years of the contract, not
// a calendar year) the extra vacation days. Rows are numbered within their
// rule; two rows may name the same year.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFeriasAmpliadaDet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoSind, DataInicial, SEQ"; }
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void NumerarNaRegra();
};

}  // namespace corvane

namespace nRuvDMFeriasAmpliadaDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasAmpliadaDet_U
