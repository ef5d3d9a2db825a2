#pragma once
// `tavirel esocial cert --company C --pfx FILE`: records the company's A1
// certificate (a PKCS#12 file) for signing its eSocial and EFD-Reinf events.
// The password comes from standard input: typed at the terminal without
// echo, or the first line of a pipe. It is checked against the file before
// anything is recorded, and stored only enciphered. The unit registers the
// command with the host's command line
// (platform/framework/interface/nRegistroComandos_U.h) when the library
// loads; it has nothing else to offer.
