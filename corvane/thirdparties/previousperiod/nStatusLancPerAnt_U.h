#pragma once
// The status of a staged previous-period row (STATUS of LANCPERANTEV and
// LANCPERANTAFAST), as the item and leave grids keep it so that posting knows
// what to write and what to remove: 0 "Deletado", 1 "Gravado",
// 2 "Modificado", 3 "Inclusão".
//   - a new row is 3;
//   - an edited row of status 0 or 1 with any field changed becomes 2 (a
//     changed item or competence too: posting removes the stored one first);
//     2 and 3 stay;
//   - deleting a stored row of status 1 or 2 inserts it again, as it was,
//     with status 0 (the holder's insert template), so that posting removes
//     its item or leave; a row of status 3 simply goes; a row already 0 goes
//     with "Registro já excluído.".
// Rows are coloured by status: 0 red, 2 blue, 3 green.
#include <string>

#include "nRuvLancPeriodosAnterioresSQL_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr int kStatusLancDeletado = 0;
inline constexpr int kStatusLancGravado = 1;
inline constexpr int kStatusLancModificado = 2;
inline constexpr int kStatusLancInclusao = 3;
inline constexpr const char* kMsgRegistroJaExcluido = "Registro já excluído.";

// Sets STATUS of the row being posted by the rule above.
void DefinirStatusAoPostar(fw::TnClientDataSet& ds);
// After the provider removed a staged row: true when it was inserted again
// with status 0 (the caller reads its rows again once saved).
bool ReinserirExcluido(const fw::TnDelta& delta, TnTabela tabela);
// "red", "blue", "green" or "" for the row at that position.
std::string CorDoStatus(const fw::TnClientDataSet& ds, int linha);

}  // namespace corvane
