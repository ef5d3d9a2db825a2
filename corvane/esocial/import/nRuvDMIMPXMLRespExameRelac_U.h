#pragma once
// The relation of the company's imported exam responsibles (by CPF) to a
// contract of the company (RESPONSAVEL 1, worker) or a third party of it (2).
// Saving keeps only the code of the chosen kind and requires it.
#include "nRuvDMImpXMLRelacao_U.h"

namespace corvane {

inline constexpr const char* kMsgResponsavelFuncionario =
    "Para responsável funcionário, é necessário informar um código de funcionário. Revise!";
inline constexpr const char* kMsgResponsavelTerceiro =
    "Para responsável terceiro, é necessário informar um código de terceiro. Revise!";

class TnRuvDMIMPXMLRespExameRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA;CPFRESP"; }
  void ValidarDado() override;

  void nClientDatasetCODIGOFUNCCONTRRESPChange(fw::TnField& campo) { MudouCodigoFolha(campo); }
  void nClientDatasetCODIGOTERCChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override {
    return {"RESPONSAVEL", "CODIGOFUNCCONTRRESP", "CODIGOTERC"};
  }

 private:
  // Clears the other kind's code (its handler detached: the relation type
  // stays) and requires the chosen kind's.
  void ExigirCodigoDoResponsavel(const char* exigido, const char* outro, const char* mensagem);
};

class TnRuvDCIMPXMLRespExameRelac : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA;CPFRESP"; }
};

}  // namespace corvane

namespace nRuvDMIMPXMLRespExameRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIMPXMLRespExameRelac_U
