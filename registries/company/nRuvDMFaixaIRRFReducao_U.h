#pragma once
// The official IRRF reduction brackets: shown read only, filled only by the
// suite's table updates.
#include <string>

#include "nRuvDMFaixaBase_U.h"

namespace fw {

class TnRuvDMFaixaIRRFReducao : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXAIRRFREDUCAO"; }
  std::string ChavePrimaria() const override { return "DATAINICIAL;LIMITEINFERIOR"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
};

class TnRuvDCFaixaIRRFReducao : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXAIRRFREDUCAO"; }
  std::string ChavePrimaria() const override { return "DATAINICIAL"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return 2; }
  void DataModuleCreate() override;
};

// Read only, every field too; the factor shows its eight decimals.
void ConfigurarFaixasReducao(TnDMClientDataSet& dm);

}  // namespace fw

namespace nRuvDMFaixaIRRFReducao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaIRRFReducao_U
