#pragma once
// The module commands that read: `show CLASS [--where TEXT] [--format
// table|csv|json]` lists a registry's rows after its selection, through the
// module as its grid would (its list filter, then --where), in the format
// asked (nSaidaModulo_U.h), the table followed by the totals and what the
// form shows beside the row.
namespace fw {
class TnTabelaComandos;
}

namespace host {

void AdicionarComandosLeitura(fw::TnTabelaComandos& tabela);

}  // namespace host
