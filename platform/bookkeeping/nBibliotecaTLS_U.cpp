#include "nBibliotecaTLS_U.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace bookkeeping {

bool ClientePodeTLS12() {
  SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
  if (!ctx) throw std::runtime_error("SSL_CTX_new falhou");
  bool pode = SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) == 1 &&
              SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION) == 1;
  if (pode) {
    SSL* ssl = SSL_new(ctx);
    pode = ssl != nullptr;
    if (ssl) {
      // Ciphers a TLS 1.2 client may offer under the library's policy.
      STACK_OF(SSL_CIPHER)* cifras = SSL_get1_supported_ciphers(ssl);
      pode = cifras && sk_SSL_CIPHER_num(cifras) > 0;
      if (cifras) sk_SSL_CIPHER_free(cifras);
      SSL_free(ssl);
    }
  }
  SSL_CTX_free(ctx);
  return pode;
}

std::string VersaoBibliotecaTLS() { return OpenSSL_version(OPENSSL_VERSION); }

void ApagarSegredo(std::string& segredo) {
  OPENSSL_cleanse(segredo.data(), segredo.size());
  segredo.clear();
}

}  // namespace bookkeeping
