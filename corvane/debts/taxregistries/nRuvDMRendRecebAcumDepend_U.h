#pragma once
// The judicial-alimony beneficiaries of an accumulated-income entry, with
// their normal and 13th-salary amounts; each beneficiary's monthly amounts
// open under it. The birth date and the DIRF relationship come from the
// worker's alimony beneficiary.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMRendRecebAcumDepend : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void ProporDadosBeneficiario(bool dataNasc, bool parentesco);
};

class TnRuvDCRendRecebAcumDepend : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMRendRecebAcumDepend_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRendRecebAcumDepend_U
