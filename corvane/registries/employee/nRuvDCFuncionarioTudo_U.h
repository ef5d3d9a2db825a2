#pragma once
// Worker lookups for other screens: every worker of every company with the
// whole of the complete registration's row (the view FUNCIONARIO), from
// which the person registry, the retification of registration data and the
// complete registration copy a worker's data; and the workers with their
// address, from which the work-accident report picks its witnesses.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

// Its grid shows the columns that tell the workers apart: codes, name,
// documents and the contract's main dates and switches.
class TnRuvDCFuncionarioTudo : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void nClientDataSetBeforeOpen() override;
  void DepoisConfigurar() override;

 private:
  void MostrarSoAsColunasDeIdentificacao();
};

// The selected company's workers with their address.
class TnRuvDCFuncionarioEnder : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDCFuncionarioTudo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncionarioTudo_U
