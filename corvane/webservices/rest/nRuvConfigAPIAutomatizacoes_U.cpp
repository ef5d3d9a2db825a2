/*
 * Turns the automations service's settings into the address and credentials its callers use. Both
 * addresses are trimmed the same way before Endereco picks one and adds the API path.
 */
#include "nRuvConfigAPIAutomatizacoes_U.h"

#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/framework/modules/nSingleton_U.h"

namespace corvane {

namespace {

std::string SemBarraFinalAutomacoes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

std::shared_ptr<TnConfigAPIAutomatizacoes> TnConfigAPIAutomatizacoes::New() {
  return fw::TnSingleton<TnConfigAPIAutomatizacoes>::GetInstance();
}

std::string TnConfigAPIAutomatizacoes::UrlBase() const {
  return SemBarraFinalAutomacoes(LerConfigRest(kConfigApiAutomacoesUrl));
}

std::string TnConfigAPIAutomatizacoes::UrlHomologacao() const {
  return SemBarraFinalAutomacoes(LerConfigRest(kConfigApiAutomacoesUrlHomologacao));
}

std::string TnConfigAPIAutomatizacoes::XApiKey() const { return LerSegredoRest(kConfigApiAutomacoesChave); }

std::string TnConfigAPIAutomatizacoes::Autoridades() const { return LerAutoridadesRest(kConfigApiAutomacoesCA); }

std::string TnConfigAPIAutomatizacoes::Endereco() const {
  std::string url = UrlHomologacao();
  if (url.empty()) url = UrlBase();
  // This call has to raise: going on would return "/api/v1/" without a host.
  if (url.empty()) RecusarSemEnderecoRest(kServicoAutomacoes, kConfigApiAutomacoesUrl);
  return url + "/api/v1/";
}

}  // namespace corvane
