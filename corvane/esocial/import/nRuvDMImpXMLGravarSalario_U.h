#pragma once
// The salary page of the "Gravar Dados" wizard: the fixed salary each later
// S-2206 (with its date of effect) and S-2306 of a written admission gives.
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

class TnRuvDMImpXMLSalarioGravar : public TnRuvDMImpXMLGravar {
 protected:
  std::string SelecaoGravar() const override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;
};

class TnRuvDCImpXMLSalarioGravar : public TnRuvDCImpXMLGravar {};

}  // namespace corvane

namespace nRuvDMImpXMLGravarSalario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarSalario_U
