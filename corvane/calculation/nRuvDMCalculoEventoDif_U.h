#pragma once
// The differences of pay items of vacations and the 13th salary that a
// calculation produced (CALCULOEVENTODIF), per company, period, contract,
// sequence and pay item, each with the item it is the difference of: a
// correction screen. A row saved here is typed (origin 2), or imported (3)
// while the module imports; an empty base, reference or value is zero; the
// termination sequence, whose control the screen hides, is cleared. None of
// these automatic values counts as the person's change.
//
// The sequence comes from GEN_SEQCALCULOEVENTODIF once, as the row is
// inserted: editing a row never changes its key.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoEventoDif = "Diferença de Eventos-Férias e 13° Salário";
inline constexpr const char* kSequenciaCalculoEventoDif = "GEN_SEQCALCULOEVENTODIF";
inline constexpr const char* kVerificaSelecaoCalculoEventoDif = "CodigoEmpresa;CodigoPerCalculo";
inline constexpr const char* kOrdemConsultaCalculoEventoDif = "CalculoEventoDif";

class TnRuvDMCalculoEventoDif : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void MarcarValoresAutomaticos();
};

class TnRuvDCCalculoEventoDif : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMCalculoEventoDif_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoEventoDif_U
