#pragma once
// `tavirel esocial xml --company C --event S-1000 [--estab E]`: prints the
// event XML of the company as it would be sent: generated from the
// database, signed with the company's certificate (`tavirel esocial cert`)
// and validated against the official layout. Nothing is stored.
namespace host {

class TnTabelaComandos;

void AdicionarComandosESocialXml(TnTabelaComandos& tabela);

}  // namespace host
