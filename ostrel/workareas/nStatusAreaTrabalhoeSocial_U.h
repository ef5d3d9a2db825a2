#pragma once
// The status buckets of the eSocial transaction work area: which
// transaction statuses fall in each (the grid's bucket column, the cards'
// counts and the quick search's status condition read the same five
// lists), the panel's "Status" codes that choose a bucket, and the lists
// written as SQL integer literals joined by ", ".
#include <map>
#include <span>
#include <string>
#include <vector>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

inline constexpr int kStatusEmAndamento[] = {0, 1, 7, 4};
inline constexpr int kStatusPendentes[] = {6};
inline constexpr int kStatusProcessadas[] = {8, 15};
inline constexpr int kStatusRejeitadas[] = {3, 12, 14};
inline constexpr int kStatusOutros[] = {2, 5, 9, 10, 11, 13};

// The bucket codes of the grid's STATUS column.
enum : int {
  kBaldeEmAndamento = 1,
  kBaldePendentes = 2,
  kBaldeProcessadas = 3,
  kBaldeRejeitadas = 4,
  kBaldeOutros = 5,
  kBaldeInvalido = 6
};

// The panel's "Status" codes (not the bucket codes).
enum : int {
  kFiltroSelecione = -2,
  kFiltroTodos = -1,
  kFiltroEmAndamento = 0,
  kFiltroPendente = 1,
  kFiltroRejeitada = 2,
  kFiltroProcessada = 3,
  kFiltroOutros = 4
};

// "0, 1, 7, 4".
std::string ListaStatusSQL(std::span<const int> status);
// "0;1;7;4": the interval text of the framework's inclusion filters.
std::string ListaStatusInclusao(std::span<const int> status);
// The statuses of a panel code; empty for -1, -2 or another code.
std::span<const int> StatusDoFiltro(int filtro);
// The bucket CASE over the column (first match wins; 6 for any other status).
std::string CaseBaldeStatus(const std::string& coluna);

// The rows of a grouped count (STATUS, QTDE) by status, as the work areas'
// counters keep them, and the sum over a list of statuses (a status without
// a row adds 0).
std::map<int, int> ContagemPorStatus(fw::TnClientDataSet& linhas);
int SomarContagem(const std::map<int, int>& contagem, std::span<const int> status);

}  // namespace ostrel
