#pragma once
// The union page of the "Gravar Dados" wizard: the union (by CNPJ) each later
// S-2206 of a written admission names, with the payroll union it is related to.
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

class TnRuvDMImpXMLSindicatoGravar : public TnRuvDMImpXMLGravar {
 protected:
  std::string SelecaoGravar() const override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;
};

class TnRuvDCImpXMLSindicatoGravar : public TnRuvDCImpXMLGravar {};

}  // namespace corvane

namespace nRuvDMImpXMLGravarSindicato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarSindicato_U
