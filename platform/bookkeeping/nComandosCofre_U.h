#pragma once
// `tavirel vault encipher SETTING`: prints the local vault's enciphered form
// ("v1:...") of a secret for an installation setting that accepts one (the
// cloud services' keys), made under this installation's key with the
// setting's name as its context. The secret comes from standard input: typed
// at the terminal without echo, or the first line of a pipe; it is never
// echoed nor logged. The unit registers the command with the host's command
// line when the library loads; it has nothing else to offer.
#include <string>
#include <string_view>

namespace bookkeeping {

// The enciphered form for the setting; std::invalid_argument for a name
// that is not a setting's (letters, digits and "_" only) or an empty secret.
std::string CifrarConfiguracao(std::string_view nome, std::string_view segredo);

}  // namespace bookkeeping
