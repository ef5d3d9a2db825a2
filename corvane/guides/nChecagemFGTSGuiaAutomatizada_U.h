#pragma once
// What the monthly FGTS Digital guide of a company needs before its row of
// the guide list is written, for a competence (its first day):
//
//   TemDebitoFGTSGuiaAutomatizada: the company's FGTS debt of tax 1000
//     launched on the competence (DEBITOFGTS.VALORDEBITO summed, an empty
//     value as 0) is above 0.
//   ContratosSemEventoRemuneratorio: the contracts of the competence's FGTS
//     debts per contract (DEBITOFGTSFUNC), in code order and each once, that
//     no processed event (ESOCIALTRANSACAO.STATUS 8 or 15) covers. A contract
//     is covered by
//       - an S-1200 of the competence's month whose contract list
//         (ESOCIALDADOSS1200.CONTRATOEMPREGADO, codes separated by anything
//         that is not a digit) holds the contract's code as one whole entry:
//         contract 1 is not found in a list "11" or "21"; an S-1200 whose
//         list is empty (the periodic run records it per CPF) covers the
//         contracts of its CPF (digits compared);
//       - or an S-2299 of the contract (ESOCIALDADOSS2299.CODIGOFUNCCONTR),
//         of any date.
//   A company without FGTS debts per contract has no contract to list.
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr int kCodigoImpostoFGTSGuia = 1000;

bool TemDebitoFGTSGuiaAutomatizada(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet);
std::vector<int> ContratosSemEventoRemuneratorio(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet);
// The contract codes of an S-1200's contract list, in their order.
std::vector<int> ContratosDaListaS1200(std::string_view lista);

}  // namespace corvane
