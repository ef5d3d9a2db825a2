#pragma once
// The relation of the company's imported working-time arrangements to its
// payroll schedules. With the older import (the installation's switch of the
// newer one off) it lists only the arrangements that a staged contract
// history of an existing contract carries.
#include "nRuvDMImpXMLRelacao_U.h"

namespace corvane {

class TnRuvDMImpXMLEscalaRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;

  void nClientDatasetCODIGOESCALAChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODIGOESCALA"}; }
};

class TnRuvDCImpXMLEscalaRelac : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

// The condition that keeps a relation row (alias T) only when a staged
// contract history of a payroll contract (same registration and category)
// has its arrangement: weekly hours, journey type and partial time equal
// with nulls as 0, the descriptions equal with null as empty.
std::string CondicaoEscalaComHistorico();

}  // namespace corvane

namespace nRuvDMImpXMLEscalaRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLEscalaRelac_U
