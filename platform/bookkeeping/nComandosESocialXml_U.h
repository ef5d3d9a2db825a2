#pragma once
// `tavirel esocial xml --company C --event S-1000 [--estab E]`: prints the
// event XML of the company as it would be sent: generated from the
// database, signed with the company's certificate (`tavirel esocial cert`)
// and validated against the official layout. With `--transaction T`, the
// event of a recorded transaction as the XML step makes it (its event,
// operation, key rows, validity, layout and rectified receipt). Nothing is
// stored. The unit registers the command with the host's command line
// (platform/framework/interface/nRegistroComandos_U.h) when the library
// loads; it has nothing else to offer.
