#pragma once
// Reading one termination for its calculation (nCalculoRescisao_U) and
// writing what it gives: the RESCISAO row, the contract as it stands on the
// termination date (TnCargaPeriodo: dependants, family-allowance children,
// FGTS rate, INSS table), the cause's flags by the service length, the
// termination receipts its save wrote (RECIBOFERIAS of type 3), its typed
// movements with their pay items' switches, the month's other results of the
// contract and the legal tables. Everything on the given connection.
#include <memory>
#include <string>
#include <vector>

#include "nCalculoRescisao_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// A termination read for its calculation; the tables live as long as it.
struct TnRescisaoLida {
  int empresa = 0, contrato = 0, sequencia = 0, tipoRescisao = 1, codigoCausa = 0;
  TnEntradaRescisao entrada;
  std::string cpf;                               // the worker's
  std::vector<std::string> cpfsDependentesIRRF;  // counted for the tax on the termination date
  std::unique_ptr<TnCacheTabelasLegais> tabelas;
  // The tables applied to a year later than their newest rows
  // (TnCacheTabelasLegais::AvisosDesatualizadas).
  std::vector<std::string> avisos;
};

// TIPORESCISAO of the normal termination (2 to 5: complementary ones).
inline constexpr int kTipoRescisaoNormal = 1;

// EnRegraFolha when the termination row or its contract is missing.
TnRescisaoLida CarregarRescisao(fw::TnDMConexao& conexao, int empresa, int contrato, int sequencia);

// The calculated rows (ORIGEMDADO 1) of RESCISAOEVENTO replaced by the
// result's items (a typed row of the same item is kept), the RESCISAO
// columns the calculation fills and the income-tax details (RESCISAOIRRF, by
// the routine the monthly calculation's details use: the alimony, a single
// percentage of the termination, under the beneficiary's CPF when the
// contract has one beneficiary with CPF, else the worker's); inside the
// caller's transaction.
void GravarResultadoRescisao(fw::TnDMConexao& conexao, const TnRescisaoLida& lida, const TnResultadoRescisao& r,
                             int codigoUsuario);

}  // namespace payroll
