#pragma once
// The lookup of the preliminary records (FUNCCONTRATOPRE) not yet
// integrated, of one origin (PegarOrigemAdmissao: 0, the records typed in
// the registry), with the key, CPF, name and dates; it opens
// TnRuvDMFuncContratoPre for editing.
//
// Reads FUNCCONTRATOPRE, the origin bound as "pOrigemAdmissao"; writes nothing.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncContratoPre : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CPFFUNC"; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  // The records listed: 0, those typed in the registry.
  virtual int PegarOrigemAdmissao() const { return 0; }
};

}  // namespace corvane

namespace nRuvDCFuncContratoPre_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncContratoPre_U
