#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 60:
// receipts of the demo company as the portal walk collects them: its
// employer, its first establishment and the admission of its first worker,
// so that the receipt-linking screen has rows to link. Reads EMPRESA, ESTAB,
// FUNCCONTRATO and FUNCPESSOA; writes ESOCIALCONSULTARECIBO (through the
// portal walk's record types) while the company has none.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// How many receipts it wrote; empty when the company had some.
std::string GravarRecibosPortalDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
