#pragma once
// Salary structures: the numbering scheme of salary tables, a mask such as
// "99.99" giving the levels of a salary-table code and the digits of each.
// The mask is free while no salary table uses the structure.
#include <memory>
#include <string>

#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

class TnRuvDMEstrutSalarial : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "ESTRUTSALARIAL"; }
  std::string ChavePrimaria() const override { return "CODIGOESTRUTSAL"; }
  std::string TextoSQL() const override;
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;

 private:
  void nClientDataSetAfterScroll();
  void nClientDataSetBeforePost();
  void nClientDataSetBeforeDelete();
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind);
  void TravarMascara();
  bool EstruturaEmUso() const;

  std::unique_ptr<TnClientDataSet> cTabSal;  // "TabelaSalarial06", opened on first use
};

}  // namespace fw

namespace nRuvDMEstrutSalarial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstrutSalarial_U
