#pragma once
// The exits of contracts from the establishments they leave on a transfer
// date (TRANSFFUNCSAIDA), with the SEFIP exit code. The workplace histories
// write a branch transfer's exit themselves ("N1"); here the rows are seen,
// typed, changed and deleted by hand.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionTransferenciaSaida = "Transferência/ Saída para Outra Empresa";
inline constexpr const char* kSQLTransferenciaSaida =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATATRANSF, T.CODIGOESTAB, T.TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATATRANSF";

class TnRuvDMTransferenciaSaidaOutraEmpresa : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataTransf_MAIORIGUAL"; }
};

}  // namespace corvane

namespace nRuvDMTransferenciaSaidaOutraEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTransferenciaSaidaOutraEmpresa_U
