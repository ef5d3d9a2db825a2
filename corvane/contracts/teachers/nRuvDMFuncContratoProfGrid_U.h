#pragma once
// The teacher contracts workspace: the company's contracts calculated as a
// teacher's (FUNCCONTRATO with FORMACALCULO 2 Professor or 3 Ambos), only
// navigated and picked through TnRuvDCFuncionarioProf. Its pages: "Contratos
// Professores", the class types the contract uses beside its rows per class
// type (filtered to the rows in force or to one class type), and "Escalas
// Professores", its weekly schedules. A contract calculated as usual is
// refused on its code.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncContratoProfGrid = "TnRuvDMFuncContratoProfGrid";
inline constexpr const char* kMsgFuncionarioNaoProfessor =
    "Funcionário não está cadastrado como Professor ou Ambos. Ajuste no Cadastro de Contratos de Empregados!";

class TnRuvDMFuncContratoProfGrid : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;

 private:
  void ChecarFormaCalculo();
};

}  // namespace corvane

namespace nRuvDMFuncContratoProfGrid_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoProfGrid_U
