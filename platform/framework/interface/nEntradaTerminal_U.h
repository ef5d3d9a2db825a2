#pragma once
// Lines typed on a command's standard input: answers, and secrets (the
// passwords of users and certificates) typed at a terminal without echo.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// One line of `entrada` without its line end (LF or CR LF); nullopt at the
// end of input.
std::optional<std::string> LerLinhaEntrada(std::istream& entrada);

// The same typed at the terminal of standard input: the prompt goes to
// `eco`, echo is off while typing (restored even when reading fails) and a
// line break follows, since the typed one was not shown.
std::optional<std::string> LerLinhaSemEco(std::istream& entrada, std::ostream& eco, std::string_view pergunta);

// A secret from standard input: asked without echo when it is a terminal,
// else its first line, with no prompt.
std::optional<std::string> LerSegredo(std::istream& entrada, std::ostream& eco, bool ehTerminal,
                                      std::string_view pergunta);

}  // namespace fw
