#pragma once
// The union contributions withheld from each worker in a calculation period,
// by kind (GRCS): calculated by the payroll, typed or imported here, and
// marked with the union debt that pays them by the union-debt generator.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoGRCS = "CodigoEmpresa;CodigoPerCalculo";

// A typed row belongs to the active establishment; an imported one keeps its own.
class TnRuvDMGRCS : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoGRCS; }
  void nClientDataSetAfterInsert() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

// With the worker's name; a second order by name.
class TnRuvDCGRCS : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoGRCS; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMGRCS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMGRCS_U
