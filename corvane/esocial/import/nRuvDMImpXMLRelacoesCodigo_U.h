#pragma once
// The relations of imported codes that need nothing beyond the common rules:
// the company's union CNPJs, its leave motives and its dismissal motives,
// each related to the payroll's union, situation or dismissal cause.
#include "nRuvDMImpXMLRelacao_U.h"

namespace corvane {

class TnRuvDMImpXMLSindicatoRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void nClientDatasetCODIGOSINDChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODIGOSIND"}; }
};

class TnRuvDCImpXMLSindicatoRelac : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

class TnRuvDMImpXMLSituacaoRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void nClientDatasetCODSITUACAOChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODSITUACAO"}; }
};

class TnRuvDCImpXMLSituacaoRelac : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

class TnRuvDMImpXMLCausaDemissaoRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void nClientDatasetCODIGOCAUSAChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODIGOCAUSA"}; }
};

// Listed by company alone, as an editing kind.
class TnRuvDCImpXMLCausaDemissaoRelac : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA"; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMImpXMLRelacoesCodigo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLRelacoesCodigo_U
