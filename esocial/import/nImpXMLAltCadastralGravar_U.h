#pragma once
// The cadastral alterations (S-2205) of written admissions as the worker's
// and the dependants' review pages stage them: which imported rows each page
// selects, the values each staged row takes and its status against the
// previous row the same run marked to import.
//
// Both selections read the company's contracts whose person and admission
// have an IMPXML row with the page's column at 3 (S2205FUNC, S2205DEP), and
// the company's S-2205 events of that CPF (the admission's CPF without "."
// and "-"); the company is bound as :E. An alteration already staged for the
// same contract, date and CPF is not selected again, so the rows an earlier
// run left in 2 or 3 keep it from being staged twice.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

// One column of a staged row as its insert writes it.
struct TnColunaEstagio {
  std::string coluna;
  fw::TnValor valor;
  fw::TnTipoCampo tipo;
};
using TnLinhaEstagio = std::vector<TnColunaEstagio>;

// The column's value in the row; null when the row has no such column.
fw::TnValor ValorEstagio(const TnLinhaEstagio& linha, std::string_view coluna);
// Whether both rows hold equal values (nulls equal) in every column named.
bool MesmosValoresEstagio(const TnLinhaEstagio& a, const TnLinhaEstagio& b, const std::vector<std::string>& colunas);

// The imported sex as the pages keep it: "M" 1, "F" 2, anything else 0.
int SexoImportado(std::string_view sexo);
// An imported yes/no: "S" gives "1", anything else "0".
std::string SimNaoImportado(std::string_view valor);

inline constexpr int kStatusEstagioImportar = 2;
inline constexpr int kStatusEstagioDuplicado = 3;

// ---------------------------------------------------------------- worker

extern const char* const kSQLSelecaoAltFuncGravar;
// The columns that tell one cadastral state of the worker from another.
const std::vector<std::string>& ColunasDadosAltFunc();
// The staged row of the selection's current row (STATUS left out).
TnLinhaEstagio LinhaAltFunc(const fw::TnClientDataSet& selecao);
// 3 when the worker's CPF and every data column equal the previous imported
// row's (the same data imported twice), else 2: a later alteration that
// changes something is offered for review.
int StatusAltFunc(const TnLinhaEstagio& linha, const TnLinhaEstagio& anterior);

// ---------------------------------------------------------------- dependants

extern const char* const kSQLSelecaoAltDepGravar;
// The staged row of the selection's current row (STATUS left out): the
// dependant's CPF formatted ("0" when not given), the certificate delivered
// on the alteration's date.
TnLinhaEstagio LinhaAltDep(const fw::TnClientDataSet& selecao);
// 3 when the worker's CPF, the dependant's type, name and birth date equal
// the previous imported row's, else 2.
int StatusAltDep(const TnLinhaEstagio& linha, const TnLinhaEstagio& anterior);

// ---------------------------------------------------------------- a run

// The rows of one run in the selection's order, each with its STATUS: the
// previous imported row is the last one given 2 (none at the start).
using TnLinhaDaSelecao = TnLinhaEstagio (*)(const fw::TnClientDataSet& selecao);
using TnStatusDaLinha = int (*)(const TnLinhaEstagio& linha, const TnLinhaEstagio& anterior);
std::vector<TnLinhaEstagio> LinhasEstagio(fw::TnClientDataSet& selecao, TnLinhaDaSelecao linha,
                                          TnStatusDaLinha status);

}  // namespace corvane
