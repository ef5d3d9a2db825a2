#pragma once
// The automations service's settings, one object per user context on the
// utility registry (TnConfigAPIAutomatizacoes::New). Each property reads its
// installation setting on every use: UrlBase (TAVIREL_API_AUTOMACOES_URL,
// without a closing slash), UrlHomologacao
// (TAVIREL_API_AUTOMACOES_URL_HOMOLOGACAO, empty by default), XApiKey
// (TAVIREL_API_AUTOMACOES_CHAVE, deciphered when the vault enciphered it).
//
//   std::string url = TnConfigAPIAutomatizacoes::New()->Endereco() + "fila/inserir";
#include <memory>
#include <string>

#include "platform/framework/modules/nUtilitarios_U.h"

namespace corvane {

class TnConfigAPIAutomatizacoes {
 public:
  TnConfigAPIAutomatizacoes() : registro_(this) {}
  static std::shared_ptr<TnConfigAPIAutomatizacoes> New();

  std::string UrlBase() const;
  std::string UrlHomologacao() const;
  std::string XApiKey() const;
  // The service's authorities in PEM (TAVIREL_API_AUTOMACOES_CA), empty: the system's.
  std::string Autoridades() const;
  // UrlHomologacao when not empty, else UrlBase, then "/api/v1/";
  // EnConfigServicoRest when neither is set.
  std::string Endereco() const;

 private:
  fw::TnRegistroUtilitario registro_;
};

}  // namespace corvane
