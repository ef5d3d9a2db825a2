#pragma once
// How a contract is paid through PIX (FUNCPIX, one row per contract): a
// transfer to a key of the worker's (telephone, e-mail, CPF, bank data or a
// random key) or a QR code. The full registration writes a new contract's
// first row; here the rows are edited and listed.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgTipoChavePixNaoSeAplica =
    "Para tipo Pix igual transferência o tipo da chave Pix não pode ser \"Não se aplica\".";

// TIPOPIX and TIPOCHAVEPIX as FUNCPIX keeps them.
inline constexpr int kTipoPixTransferencia = 1;
inline constexpr const char* kChavePixNaoSeAplica = "00";
inline constexpr const char* kChavePixTelefone = "01";

// The key proposed for a contract's key type: the worker's mobile number
// (area code and number) for a telephone key; none for the other types.
fw::TnValor ChavePixProposta(int empresa, int contrato, const std::string& tipoChave);

class TnRuvDMFuncPix : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
  // A transfer names a key type that applies.
  void ValidarTipoChavePIX();
};

class TnRuvDCFuncPix : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncPix_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPix_U
