#pragma once
// What saving a worker's medical examination does beyond its row: the
// eSocial recording (the worker's admission event made sure of first, then
// the examination's own event by its type: S-2220 for a certificate, S-2221
// for a toxicological examination, none for type 9; only while the
// company's phase covers the SST events on the examination's date and its
// PPP/SST row has the system send them), and the default complementary
// examination written once the examination's insert is committed: the
// clinical evaluation of eSocial table 27 on the examination's date, for
// every type but the toxicological ones and 9, when the examination has no
// complementary examination yet.
#include <string>

#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDelta;
}  // namespace fw

namespace corvane {

// The key of a saved examination.
struct TnChaveExameMedico {
  int empresa = 0, contrato = 0, exame = 0;
  fw::TnData data;
};
TnChaveExameMedico ChaveExameMedicoDoDelta(const fw::TnDelta& delta);

// The event a saved examination records (empty: none).
std::string EventoDoExameSalvo(int codigoExameMed);

// The contract's admission event when it is missing, then the examination's
// own operation (its event set by the type).
void GravarEventosExameMedico(fw::TnContextoHost& contexto, bookkeeping::TnOperacaoESocial operacao);

// Writes the examination's default complementary examination through
// TnRuvDMFuncExameMedComplem, unless it has one or its type takes none.
// Returns whether it wrote one.
bool CriarExameComplementarPadrao(const TnChaveExameMedico& chave);

}  // namespace corvane
