#pragma once
// `tavirel esocial cert --company C --pfx FILE`: records the company's A1
// certificate (a PKCS#12 file) for signing its eSocial and EFD-Reinf events.
// The password comes from standard input: typed at the terminal without
// echo, or the first line of a pipe. It is checked against the file before
// anything is recorded, and stored only enciphered.
#include <functional>
#include <iosfwd>
#include <string>

namespace host {

class TnTabelaComandos;

// Gives the password; throws when there is none.
using TnLeitorSenhaCertificado = std::function<std::string()>;

void AdicionarComandosCertificado(TnTabelaComandos& tabela);
// The same with another password source (tests).
void AdicionarComandosCertificado(TnTabelaComandos& tabela, TnLeitorSenhaCertificado leitor);

// The first line of `entrada` without its line end. At a terminal (fd given,
// not -1) the prompt goes to `eco` and echo is off while typing. Throws
// std::runtime_error at the end of input.
std::string LerSenha(std::istream& entrada, std::ostream& eco, int fdTerminal = -1);

}  // namespace host
