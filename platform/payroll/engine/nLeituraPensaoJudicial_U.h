#pragma once
// Reading the judicial alimonies a payroll deducts (PENSAOJUD, with the pay
// items of their bases in PENSAOJUDEV), for the monthly calculation and the
// vacation receipt alike. Bound parameters only.
#include <map>
#include <vector>

#include "nPensaoJudicial_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Which payroll deducts: the alimony's switch (PENSAOJUD.DESCNORMAL,
// DESCFERIAS) and the bases it takes (PENSAOJUDEV.DESCONTAR: 1 Normal;
// 2 Férias and 7 Abono Pecuniário for a vacation receipt).
enum class TnFolhaPensao { Normal, Ferias };

// PENSAOJUD.TIPOPGTO of an alimony of a fixed value (1 is a percentage).
inline constexpr int kPensaoValorFixo = 2;
// PENSAOJUDEV.DESCONTAR of the bases.
inline constexpr int kDescontarPensaoNormal = 1;
inline constexpr int kDescontarPensaoFerias = 2;
inline constexpr int kDescontarPensaoAbono = 7;

// The contracts `contratoDe` to `contratoAte` of the company whose alimonies
// the payroll deducts and are in force some day from `de` to `ate`, in
// beneficiary order, each with its base in the order of its bases and SEQ; a
// pay item already in an alimony's base is not taken twice. Contracts without
// alimony are absent.
std::map<int, std::vector<TnPensaoJudicial>> LerPensoesJudiciais(fw::TnDMConexao& conexao, int empresa,
                                                                 int contratoDe, int contratoAte, fw::TnData de,
                                                                 fw::TnData ate, TnFolhaPensao folha);

}  // namespace payroll
