#pragma once
// The demonstration company's processed lots, made by `db init --demo`: one
// carrying its S-1000 (processed, 8, with its receipt) and one its S-1005
// (processed with a warning, 15, the warning among its occurrences). The
// events are generated from the demo data, signed with a self-signed
// certificate made for the run (kept nowhere), recorded as lots, and the
// services' answers, built to their layouts, are applied through the older
// lot controller: nothing goes out.
#include <string>

namespace fw {
class TnContextoHost;
}

namespace ostrel {

// What it did, one line per lot; empty when the company has its lots.
std::string GravarLotesDemonstracao(fw::TnContextoHost& contexto);

}  // namespace ostrel
