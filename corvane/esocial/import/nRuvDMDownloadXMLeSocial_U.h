#pragma once
// The download periods of DOWNLOADXMLESOCIAL as a grid, and its lookup twin.
// Opened by class name; the periods are scheduled by "Importação Dados
// eSocial" and followed on "Download do XML".
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMDownloadXMLeSocial : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGO;CODIGOEMPRESA"; }
};

class TnRuvDCDownloadXMLeSocial : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGO;CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMDownloadXMLeSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDownloadXMLeSocial_U
