#pragma once
// The GPS configuration caches: small objects, one per user context (each
// held by TnSingleton), that keep the configuration rows the GPS
// consolidation reads again and again while it walks debts and credits. Each
// remembers the key of its last load and reads the database again only when
// asked after the key changed; the consolidation releases them at the end of
// every pass, so a pass never sees another pass's values.
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

class TnDadosConfiguracaoGPS {
 public:
  TnDadosConfiguracaoGPS() = default;
  virtual ~TnDadosConfiguracaoGPS() = default;
  TnDadosConfiguracaoGPS(const TnDadosConfiguracaoGPS&) = delete;
  TnDadosConfiguracaoGPS& operator=(const TnDadosConfiguracaoGPS&) = delete;

  // Reads the rows of the key set now.
  virtual void GetDados() = 0;

 private:
  fw::TnRegistroUtilitario registro_{this};
};

// Frees the context's five caches (whoever finishes a run calls it, so that
// the next run reads the configuration afresh).
void LiberarDadosConfiguracaoGPS();

// A stored value as an integer: the default when null, 0 when it is a text
// that is no number.
int InteiroDoValor(const fw::TnValor& valor, int padrao = 0);

}  // namespace corvane
