#pragma once
// The protective equipment used against a risk factor of a technical report
// (LAUDOMEDICOSSTEPI), a detail of the factor row: a sequence (SEQEPI, the
// next free one of the factor row) and an equipment code of the company's
// registry, listed once per factor row.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMLAUDOMEDICOSSTEPI : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

}  // namespace corvane

namespace nRuvDMLAUDOMEDICOSSTEPI_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLAUDOMEDICOSSTEPI_U
