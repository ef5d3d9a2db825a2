#pragma once
// The companion portal's options, installation settings: whether its second
// generation is in use (TAVIREL_KIV_II: on with "1", "S", "sim" or "true",
// any case; off by default), its address (TAVIREL_KIV_URL) and the portal
// user the documents are sent as (TAVIREL_KIV_USUARIO), both empty by
// default. The user is an identifier, not a secret.
#include <string>

namespace payroll {

class ControleOpcaoKiv {
 public:
  static bool EhOpcaoKivII();
  static std::string GetUrlKiv();
  static std::string GetTokenKiv();
};

}  // namespace payroll
