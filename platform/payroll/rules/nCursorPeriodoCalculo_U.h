#pragma once
// The reference periods a new calculation period is proposed from: for each
// calculation type of a company, the latest period (forward, direction 1)
// and the earliest (backward, -1), one row each, with the period's
// competence ("Compet") and its boundary payroll date ("DataFolha"): the
// final payroll date of the latest, the initial one of the earliest.
//
// Several periods of one type may share a competence (a second monthly
// payroll of the month): forward, the one ending last is taken, then the
// highest SEQ, then the highest code; backward, the one starting first, then
// the lowest SEQ, then the lowest code. So the boundary is always the outer
// edge of the competence's payroll dates.
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr int kDirecaoPosterior = 1;
inline constexpr int kDirecaoAnterior = -1;

// Columns: CODIGOTIPOCALC, DIRECAO, COMPET, DATAFOLHA and the reference
// period's CODIGOPERCALCULO; rows ordered by type, then direction (-1
// first). `codigoPerCalculo` is the period being typed: a stored period is
// never its own reference (0: none left out).
std::unique_ptr<fw::TnClientDataSet> MontarCursor(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

}  // namespace payroll
