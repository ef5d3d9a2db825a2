#pragma once
// The schedule page of the "Gravar Dados" wizard: the working time each later
// S-2206 of a written admission gives (regime, journey and timetable), with
// the payroll schedule it is related to.
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

class TnRuvDMImpXMLEscalaGravar : public TnRuvDMImpXMLGravar {
 protected:
  std::string SelecaoGravar() const override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;
};

class TnRuvDCImpXMLEscalaGravar : public TnRuvDCImpXMLGravar {};

}  // namespace corvane

namespace nRuvDMImpXMLGravarEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarEscala_U
