#pragma once
// The dependants' page of the "Gravar Dados" wizard: every dependant each
// later S-2205 of a written admission lists, for review; the person may
// adjust every column but the worker's name.
#include <string>

#include "nRuvDMImpXMLGravar_U.h"

namespace corvane {

// One row per dependant of an alteration: the dependant's name is part of the key.
inline constexpr const char* kChaveGravarAltDep = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAALTERACAO;NMDEP";

class TnRuvDMImpXMLAltDepGravar : public TnRuvDMImpXMLGravar {
 public:
  std::string ChavePrimaria() const override { return kChaveGravarAltDep; }

 protected:
  bool Sequenciada() const override { return false; }
  std::string SelecaoGravar() const override;
  std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                           const fw::TnClientDataSet& selecionada) override;
  bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const override;
};

class TnRuvDCImpXMLAltDepGravar : public TnRuvDCImpXMLGravar {
 public:
  std::string ChavePrimaria() const override { return kChaveGravarAltDep; }
};

}  // namespace corvane

namespace nRuvDMImpXMLGravarAltDep_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLGravarAltDep_U
