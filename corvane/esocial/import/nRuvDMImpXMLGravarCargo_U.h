#pragma once
// The job-title page of the "Gravar Dados" wizard: the job title each later
// contractual alteration (S-2206, S-2306) of a written admission names, by
// code or by name and CBO, with the payroll job title it is related to.
#include <map>
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

class TnRuvDMImpXMLCargoGravar : public TnRuvDMImpXMLGravar {
 protected:
  std::string SelecaoGravar() const override;
  void AntesGravar(fw::TnDMConexao& conexao, int codigoEmpresa) override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;

 private:
  // The company's imported job titles as they stand: code, (name, CBO).
  std::map<std::string, std::pair<std::string, std::string>> cargos_;
};

class TnRuvDCImpXMLCargoGravar : public TnRuvDCImpXMLGravar {};

// The company's imported job titles (S-1030) as they stand: those included
// and neither altered nor excluded, and those altered (as altered) and not
// excluded. Names in upper case (100 characters).
std::map<std::string, std::pair<std::string, std::string>> CargosImportadosVigentes(fw::TnDMConexao& conexao,
                                                                                   int codigoEmpresa);

}  // namespace corvane

namespace nRuvDMImpXMLGravarCargo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarCargo_U
