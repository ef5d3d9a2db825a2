#pragma once
// A teacher's monthly calculated items per class type (CALCULOPROF rows of a
// period): the payroll engine writes them (ORIGEMDADO 1) beside the class
// items it pays; a person may type more (2), an import brings others (3),
// and a recalculation replaces only the calculated ones. Shown by the
// per-employee period entry as the detail "FichaFin" and, in the web
// client, as "CalculoProf" captioned "Tipo Aula".
//
// A new row gets ORIGEMDADO 3 while importing, else 2; SEQ the next value
// of the database sequence GEN_SEQCALCULOPROF (never a MAX + 1, so that two
// people typing in one period get consecutive numbers); empty amounts 0.
// These defaults are no change of the person's: the framework clears the
// modified mark after a new row's automatic values.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoProf = "Cálculo Professor";

// Its labels, hidden keys, lookups and format are the CALCULOPROF entries of
// schema/professor.tbl.
class TnRuvDMCalculoProf : public fw::TnDMClientDataSet {
 public:
  int PegarTipoObjeto() const override { return 1; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

// The web client's variant, on the web period entry's right.
class TnRuvDMCalculoProfCloud : public TnRuvDMCalculoProf {};

}  // namespace corvane

namespace nRuvDMCalculoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoProf_U
