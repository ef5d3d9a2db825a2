/*
 * Tells which portal page an address belongs to and builds the JavaScript, mostly jQuery calls,
 * for each numbered step on those pages. The addresses come from the installation's environment
 * variables, and one that is not set is empty and matches no page. The functions only return text
 * and keep no state, so running the scripts, and in the right order, is up to the caller.
 */
#include "nRuvConstJSDCTFWebAutomatizada_U.h"

#include <cstdlib>

#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace corvane {

namespace {

std::string ConfiguracaoDCTFWeb(const char* nome) {
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  const char* valor = std::getenv(nome);
  return valor ? valor : "";
}

bool ContemDCTFWeb(const std::string& endereco, const std::string& parte) {
  // find with an empty text succeeds at position 0, so without the first test an address left
  // unset would match every page.
  return !parte.empty() && endereco.find(parte) != std::string::npos;
}

bool IgualDCTFWeb(const std::string& endereco, const std::string& configurado) {
  // Without the first test, an empty address would be taken for an unset page.
  return !configurado.empty() && endereco == configurado;
}

// A part of a script that runs `ms` later, its errors reported as the
// screen's own scripts report theirs.
std::string DepoisDCTFWeb(int ms, const std::string& corpo) {
  // The try has to be inside the callback: it runs after the outer script has ended, when a catch
  // around setTimeout could no longer see the error. The body is inserted as code, so it must be
  // complete statements.
  return "setTimeout(function() { try { " + corpo +
         " } catch (e) { external.Notificar(\"ERROJS|\" + e.message); } }, " + std::to_string(ms) + ");";
}

constexpr const char* kLinkTransmitirDCTFWeb = "#ctl00_cphConteudo_tabelaListagemDctf_GridViewDctfs_ctl02_lkbTransmitir";

}  // namespace

TnEnderecosDCTFWebAutomatizada TnEnderecosDCTFWebAutomatizada::DaInstalacao() {
  return {ConfiguracaoDCTFWeb(kConfigECACLogin), ConfiguracaoDCTFWeb(kConfigECACSSO), ConfiguracaoDCTFWeb(kConfigECACHome),
          ConfiguracaoDCTFWeb(kConfigECACAplicacao), ConfiguracaoDCTFWeb(kConfigDCTFWebAplicacao)};
}

std::vector<std::string> TnEnderecosDCTFWebAutomatizada::Configurados() const {
  std::vector<std::string> enderecos;
  // The result keeps this order and leaves out the unset addresses, so a position in it does not
  // identify a page.
  for (const std::string* e : {&login, &sso, &home, &aplicacao, &dctfweb})
    if (!e->empty()) enderecos.push_back(*e);
  return enderecos;
}

TnPaginaDCTFWeb PaginaDoEndereco(const TnEnderecosDCTFWebAutomatizada& e, const std::string& endereco) {
  // The first match wins, so the order matters: an address containing both the sso and the
  // aplicacao parts is SSO. Login and home must be equal to the whole address, while the other
  // three need only be contained in it.
  if (IgualDCTFWeb(endereco, e.login)) return TnPaginaDCTFWeb::Login;
  if (ContemDCTFWeb(endereco, e.sso)) return TnPaginaDCTFWeb::SSO;
  if (IgualDCTFWeb(endereco, e.home)) return TnPaginaDCTFWeb::Home;
  if (ContemDCTFWeb(endereco, e.aplicacao)) return TnPaginaDCTFWeb::Aplicacao;
  if (ContemDCTFWeb(endereco, e.dctfweb)) return TnPaginaDCTFWeb::DCTFWeb;
  return TnPaginaDCTFWeb::Outra;
}

// These are zero-based positions in the page's category list, not codes, so they depend on the
// order of its options.
int IndiceCategoriaDeclaracaoDCTFWeb(int indicativoApuracao) { return indicativoApuracao == 1 ? 5 : 1; }

// The [0] takes the page's own element, so its native click runs. If nothing matches, the call
// fails and is reported through ERROJS.
std::string ScriptPasso1DCTFWeb() { return DepoisDCTFWeb(1000, "$('#login-dados-certificado input')[0].click();"); }

std::string ScriptPasso2DCTFWeb() { return "closeModal('modal-tips');"; }

// The click waits thirty seconds, against one second in step 1.
std::string ScriptPasso3DCTFWeb() { return DepoisDCTFWeb(30000, "$('#cert-digital a')[0].click();"); }

std::string ScriptPasso4DCTFWeb(const std::string& inscricao) {
  // Setting a value by script fires no key event, so keypress is triggered by hand before the form
  // is submitted. The registration goes in as a script literal, so quotes in it cannot end the
  // string early.
  return "$('#btnPerfil').click(); "
         "$('#txtNIPapel2').val(" + report::LiteralScript(inscricao) + "); "
         "$('#txtNIPapel2').trigger('keypress'); "
         "$('#formPJ > input.submit').click();";
}

std::string ScriptPasso5DCTFWeb() { return "$('#btn214').click();"; }

std::string ScriptPasso6DCTFWeb() {
  return "$('#containerServicos214 > div:nth-child(2) > ul > li:nth-child(1) > a')[0].click();";
}

std::string ScriptPasso7DCTFWeb() {
  // Opens the frame's own address in the main window, so that later scripts can reach its elements
  // directly.
  return "window.location = document.getElementById('" + std::string(kElementoFrmAppDCTFWeb) + "').src;";
}

std::string ScriptPasso8DCTFWeb(const std::string& competencia, int indicativoApuracao) {
  // The same competence fills both the start and the end, limiting the list to that one period.
  const std::string data = report::LiteralScript(competencia);
  return "$('#txtDataInicio').val(" + data + "); "
         "$('#txtDataFinal').val(" + data + "); "
         "document.getElementById('ctl00_cphConteudo_ddlCategoriaDeclaracao').selectedIndex = " +
         std::to_string(IndiceCategoriaDeclaracaoDCTFWeb(indicativoApuracao)) + "; "
         "$('#ctl00_cphConteudo_btnFiltar').click();";
}

std::string ScriptPasso9DCTFWeb() {
  // A visible transmit link is clicked and, two seconds later, the second primary button on the
  // page. Otherwise, after three seconds, the row's payment box is ticked before the guide is
  // issued. Only one of the two branches runs, so a declaration still to be transmitted needs this
  // step again to get its guide.
  return "if ($('" + std::string(kLinkTransmitirDCTFWeb) + "').is(':visible')) { "
         "$('" + kLinkTransmitirDCTFWeb + "')[0].click(); " +
         DepoisDCTFWeb(2000, "document.getElementsByClassName('btn btn-primary')[1].click();") +
         " } else { " +
         DepoisDCTFWeb(3000,
                "$('#ctl00_cphConteudo_tabelaListagemDctf_GridViewDctfs_ctl02_chkGuiaPagamento').click(); "
                "$('#ctl00_cphConteudo_lnkImgEmitirGuiaPagamento')[0].click();") +
         " }";
}

}  // namespace corvane
