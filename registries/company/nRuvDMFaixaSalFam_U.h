#pragma once
// Family-allowance brackets: the brackets of one INSS period, edited as a detail page of the
// period and checked against the other brackets of the same table and date.
#include <string>
#include <vector>

#include "nRuvDMFaixaBase_U.h"

namespace fw {

class TnRuvDMFaixaSalFam : public TnRuvDMFaixaBase {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXASALFAM"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS;DATAINICIAL;LIMITEDE"; }
  std::string TextoSQL() const override;
  void DepoisConfigurar() override;

 protected:
  std::vector<std::string> CamposGrupo() const override { return {"CODIGOTABINSS", "DATAINICIAL"}; }
  std::string ClassePeriodo() const override { return "TnRuvDCTabelaINSSPer"; }
  std::string ChavePeriodo() const override { return "CODIGOTABINSS;DATAINICIAL"; }
  bool OrigemAutomaticaSoNaInsercao() const override { return true; }
};

// The lookup twin.
class TnRuvDCFaixaSalFam : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXASALFAM"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS;DATAINICIAL;LIMITEDE"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return 2; }
  void DataModuleCreate() override;
};

}  // namespace fw

namespace nRuvDMFaixaSalFam_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaSalFam_U
