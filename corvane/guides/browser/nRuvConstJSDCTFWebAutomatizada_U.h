#pragma once
// What the DCTFWeb transmission drives in the federal revenue's e-CAC
// portal: the portal's five addresses (installation settings, empty unless
// set: nothing is built in), which of them a loaded page is, the page
// scripts of the nine steps and the step messages.
//
// The scripts use the page's own jQuery ($) and DOM calls; a value typed into
// a script goes in as a string literal. The delayed part of a script reports
// its errors as the screen's other scripts do ("ERROJS|" + the message).
#include <string>
#include <vector>

namespace corvane {

// The settings of the portal's addresses.
inline constexpr const char* kConfigECACLogin = "TAVIREL_PORTAL_ECAC_LOGIN";
inline constexpr const char* kConfigECACSSO = "TAVIREL_PORTAL_ECAC_SSO";
inline constexpr const char* kConfigECACHome = "TAVIREL_PORTAL_ECAC_HOME";
inline constexpr const char* kConfigECACAplicacao = "TAVIREL_PORTAL_ECAC_APLICACAO";
inline constexpr const char* kConfigDCTFWebAplicacao = "TAVIREL_PORTAL_DCTFWEB";

inline constexpr const char* kMsgEnderecoLoginDCTFWeb =
    "O endereço de login do portal e-CAC não está configurado nesta instalação; nada foi enviado.";

// The step messages, shown once a step's script is started.
inline constexpr const char* kMsgPasso1DCTFWeb = "1. Carregando Site da DCTFWeb...";
inline constexpr const char* kMsgPasso2DCTFWeb = "2. Fechando Tela Modal de Propaganda no Login...";
inline constexpr const char* kMsgPasso3DCTFWeb =
    "3. Selecionando a Opção de Certificado Digital (Essa operação pode levar um tempo)...";
inline constexpr const char* kMsgPasso4DCTFWeb = "4. Alterando Perfil do Usuário...";
inline constexpr const char* kMsgPasso5DCTFWeb = "5. Acessando Declarações e Demonstrativos...";
inline constexpr const char* kMsgPasso6DCTFWeb = "6. Selecionando Opção para Transmitir DCTFWeb...";
inline constexpr const char* kMsgPasso7DCTFWeb = "7. Selecionando o Form frmApp para transmitir...";
inline constexpr const char* kMsgPasso8DCTFWeb = "8. Filtrando Declarações por Competência...";
inline constexpr const char* kMsgPasso9DCTFWeb = "9. Transmitindo DCTFWeb...";
inline constexpr const char* kMsgNenhumaOpcaoDCTFWeb = "Não entrou em nenhuma opção: ";

// The element of the application page whose source is the DCTFWeb application.
inline constexpr const char* kElementoFrmAppDCTFWeb = "frmApp";

// The portal's addresses as the installation sets them.
struct TnEnderecosDCTFWebAutomatizada {
  std::string login;      // the e-CAC login page, also the start page
  std::string sso;        // the federal single sign-on
  std::string home;       // the e-CAC home page
  std::string aplicacao;  // the e-CAC application page
  std::string dctfweb;    // the DCTFWeb application
  static TnEnderecosDCTFWebAutomatizada DaInstalacao();
  // The addresses set, in the table's order.
  std::vector<std::string> Configurados() const;
};

// Which of the portal's pages an address is: login and home by equality,
// the others by containing the setting; the first match in this order wins,
// and a setting left empty matches nothing.
enum class TnPaginaDCTFWeb { Login, SSO, Home, Aplicacao, DCTFWeb, Outra };
TnPaginaDCTFWeb PaginaDoEndereco(const TnEnderecosDCTFWebAutomatizada& enderecos, const std::string& endereco);

// The category of declaration the filter selects: index 5 for the monthly
// indicator (1), 1 for any other.
int IndiceCategoriaDeclaracaoDCTFWeb(int indicativoApuracao);

// The scripts of the steps.
std::string ScriptPasso1DCTFWeb();
std::string ScriptPasso2DCTFWeb();
std::string ScriptPasso3DCTFWeb();
// `inscricao`: the digits of the employer's inscription ("0" when none).
std::string ScriptPasso4DCTFWeb(const std::string& inscricao);
std::string ScriptPasso5DCTFWeb();
std::string ScriptPasso6DCTFWeb();
std::string ScriptPasso7DCTFWeb();
// `competencia`: "dd/mm/yyyy".
std::string ScriptPasso8DCTFWeb(const std::string& competencia, int indicativoApuracao);
std::string ScriptPasso9DCTFWeb();

}  // namespace corvane
