#pragma once
// The lookup of the combined workplace and service-taker screen: one row per
// date of either history of a contract (the view FUNCLOCALOUTRAEMP), the
// taker's federal inscription beside it. The screen keeps it in step with
// each save and deletion. Two check-style buttons show only the workplace
// rows or only the allocations.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoConsultaLocaisTomadores =
    "CodigoEmpresa;DataDem_MAIORIGUAL;DataTransf_MAIORIGUAL";
inline constexpr const char* kFiltroSoLocais = "CODIGOESTAB IS NOT NULL";
inline constexpr const char* kFiltroSoTomadores = "CODIGOOUTEMP IS NOT NULL";

class TnRuvDCFuncLocalOutraEmp : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF"; }
  std::string PegarVerificaSelecao() const override { return kSelecaoConsultaLocaisTomadores; }
  // A date selection keeps the workplace row in force on it and every later
  // one, and the allocations still running on it; the termination date
  // keeps the contracts not terminated before it.
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void DepoisConfigurar() override;
  // A row of the combined screen: its two parts as the grid shows them,
  // with the worker's name and the taker's inscription read here.
  void SincroInserirOuAlterar(const fw::TnClientDataSet& origem, const fw::TnDMClientDataSet* dono) override;
  // A failure is shown, never raised: the screen's deletion is done.
  void SincroDeletar(const std::string& campos, const fw::TnValores& valores) override;

 private:
  void Filtrar(fw::TnAction& pressionado, fw::TnAction* outro, const char* condicao);

  std::string filtroInicial_;
  fw::TnAction* botaoLocais_ = nullptr;
  fw::TnAction* botaoTomadores_ = nullptr;
};

}  // namespace corvane

namespace nRuvDCFuncLocalOutraEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncLocalOutraEmp_U
