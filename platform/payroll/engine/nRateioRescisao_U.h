#pragma once
// The apportionment of a calculated termination (RESCISAORATEIO): each pay
// item the calculation wrote to RESCISAOEVENTO split by the contract's
// apportionment in force in the termination's month (FUNCRATEIO of its
// latest FUNCRATEIOMESTRE up to that month) among its other companies, cost
// centres and class types. Written with the termination's results when the
// company apportions; a simulation writes none.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnRescisaoLida;

// One line of the contract's apportionment (0: none).
struct TnParteRateioRescisao {
  std::int64_t outraEmpresa = 0, centroCusto = 0, profTipoAula = 0;
  fw::TnDecimal percentual;
};

// `total` split by the lines' percentages, each part rounded half up to
// cents and the last line taking what the others leave, so that the parts
// always add up to the total (the way the vacation provision is split).
std::vector<fw::TnDecimal> RatearValor(const fw::TnDecimal& total, std::span<const TnParteRateioRescisao> partes);

// The contract's apportionment in force in the month of `compet`, in SEQ order.
std::vector<TnParteRateioRescisao> LerRateioContrato(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData compet);

// The calculated rows (ORIGEMDADO 1) of the termination's RESCISAORATEIO
// replaced: when the company apportions (EhEmpresaComRateio) and the
// contract has an apportionment, one row per calculated item of
// RESCISAOEVENTO and line, its value and base split by RatearValor, its
// reference the item's. An item the user apportioned by hand (rows typed or
// imported) keeps those rows. Inside the caller's transaction.
void GravarRateioRescisao(fw::TnDMConexao& conexao, const TnRescisaoLida& lida);

}  // namespace payroll
