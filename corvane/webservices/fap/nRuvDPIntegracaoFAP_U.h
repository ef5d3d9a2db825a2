#pragma once
// "Integrar FAP" (TnRuvDPIntegracaoFAP): for each company of the filter with
// a payroll configuration, the FAP portal screen (created by class name,
// "TnRuvDpConsultaFAPWeb") is given the company, the base year, the CNPJ
// root of establishment 1 and the portal password, shown modally and
// destroyed whatever happened. The password is the company's (SENHAFAP) or,
// with "Utiliza Senha Geral de Integração", the general one (SENHAGERALFAP),
// both read through the local vault; it reaches the screen only as its
// password parameter and is wiped from it after the run. Any failure ends
// the run with kMsgFalhaIntegrarFAP, a line feed, a carriage return and the
// failure's message; the companies before it keep what their screens stored.
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgFalhaIntegrarFAP = "Não foi possível integrar as informações de FAP!";
inline constexpr const char* kMsgSenhaGeralFAPNaoConfigurada =
    "Senha geral de importação não configurada! Verifique no Cadastro Menu \"Configuração\\Opções Gerais\"";
inline constexpr const char* kMsgSenhaFAPNaoConfigurada =
    "Senha importação não configurada! \r\nVerifique no Cadastro Menu \"Configuração\\Configuração da Empresa\"";
inline constexpr const char* kClasseTelaConsultaFAPWeb = "TnRuvDpConsultaFAPWeb";
inline constexpr const char* kSufixoTelaConsultaFAPWeb = "_ConsultaFAPWeb";

// The contexts the local vault authenticates the two passwords with.
std::string ContextoSenhaFAPEmpresa(int empresa);
inline constexpr const char* kContextoSenhaGeralFAP = "OPCAOSISTEMA.SENHAGERALFAP";

class TnRuvDPIntegracaoFAP : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;

 private:
  void IntegrarEmpresa(int empresa, const std::string& inscricao, std::string senha);
};

}  // namespace corvane

namespace nRuvDPIntegracaoFAP_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPIntegracaoFAP_U
