#pragma once
// One send to the staff platform: the REST holder of the framework with the
// platform's base address (nVexAPIToken_U), one "Authorization" header with
// the bearer token read from where the token routine keeps it, the JSON
// content type and one body. A reply of any status that has a body is given
// back as the reply (an error reply is read like any other); a failure
// without a body raises with its message. Each object serves one send.
#include <memory>
#include <string>
#include <string_view>

namespace fw {
class TnDMControleRestClientJSON;
}

namespace corvane {

class TnRuvRestRequestIntegracaoApiVex {
 public:
  // EnConfigServicoRest when the platform's address is not configured.
  TnRuvRestRequestIntegracaoApiVex();
  ~TnRuvRestRequestIntegracaoApiVex();
  TnRuvRestRequestIntegracaoApiVex(const TnRuvRestRequestIntegracaoApiVex&) = delete;
  TnRuvRestRequestIntegracaoApiVex& operator=(const TnRuvRestRequestIntegracaoApiVex&) = delete;

  std::string Post(std::string_view ASource, std::string_view AJSon);
  std::string Put(std::string_view ASource, std::string_view AJSon);

 private:
  std::string Enviar(bool put, std::string_view ASource, std::string_view AJSon);
  std::unique_ptr<fw::TnDMControleRestClientJSON> holder_;
  bool usado_ = false;
};

}  // namespace corvane
