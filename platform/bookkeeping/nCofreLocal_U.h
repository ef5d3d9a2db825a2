#pragma once
// Secrets kept in the database (certificate passwords, portal credentials)
// are stored enciphered with AES-256-GCM under a key of this installation.
// The key lives in a file outside the database: TAVIREL_CHAVE_LOCAL names it,
// else $XDG_CONFIG_HOME/tavirel/chave_local (or ~/.config/...). It is made
// with 32 random bytes and mode 0600 on first use; a key file that others
// may read is refused. There is no built-in key.
//
// The stored form is "v1:" + Base64(nonce | ciphertext | tag). The context
// text (for instance the table, column and company) is authenticated with the
// value, so a value copied to another row does not decipher.
#include <stdexcept>
#include <string>
#include <string_view>

namespace bookkeeping {

class ECofreLocal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnCofreLocal {
 public:
  // The key file in use (the variable or the default path).
  static std::string CaminhoChave();

  static std::string Cifrar(std::string_view claro, std::string_view contexto);
  // Throws ECofreLocal when the value was not made by Cifrar with this key
  // and context, or was changed.
  static std::string Decifrar(std::string_view cifrado, std::string_view contexto);
  static bool EhCifrado(std::string_view valor);
  // A stored secret in clear: deciphered when enciphered, as it is when an
  // earlier version saved it in clear.
  static std::string DecifrarGuardado(std::string_view guardado, std::string_view contexto);
};

}  // namespace bookkeeping
