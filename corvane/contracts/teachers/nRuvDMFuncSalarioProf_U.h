#pragma once
// The class values of a teacher's salary row (FUNCSALARIOPROF): per salary
// row of the contract and class type, the value of one class. Shown as the
// teacher page of the salary history; the class type is chosen among the
// contract's rows per class type still without an end date.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncSalarioProf = "TnRuvDMFuncSalarioProf";

// Its labels, hidden keys and the class-type lookup are the FUNCSALARIOPROF
// entries of schema/professor.tbl.
class TnRuvDMFuncSalarioProf : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override {
    return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;SEQFUNCSALARIO;CODIGOPROFTIPOAULA";
  }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

class TnRuvDCFuncSalarioProf : public fw::TnDMConsulta {};

// The lookup condition of the class type: the given one and the rows
// without an end date.
std::string FiltroTipoAulaSemDataFinal(std::string filtro);

}  // namespace corvane

namespace nRuvDMFuncSalarioProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncSalarioProf_U
