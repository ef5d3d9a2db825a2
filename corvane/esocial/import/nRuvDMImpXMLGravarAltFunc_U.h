#pragma once
// The worker's page of the "Gravar Dados" wizard: the personal data, contact,
// address and deficiency data each later S-2205 of a written admission
// gives, for review. A row repeats the previous imported one only when it
// brings the same data: a later alteration that changes anything is offered.
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

class TnRuvDMImpXMLAltFuncGravar : public TnRuvDMImpXMLGravar {
 protected:
  bool Sequenciada() const override { return false; }
  std::string SelecaoGravar() const override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;
};

class TnRuvDCImpXMLAltFuncGravar : public TnRuvDCImpXMLGravar {
 public:
  std::string ChavePrimaria() const override { return kChaveGravarAlteracao; }
};

}  // namespace corvane

namespace nRuvDMImpXMLGravarAltFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarAltFunc_U
