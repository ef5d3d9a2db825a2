#pragma once
// The judicial-pension rule of a pay-item entry: from the eSocial layout
// after S-1.2 on, an item of the judicial-pension procedure (55) is entered
// only with its beneficiary (CODIGOBENEF above 0). Callers raise the message
// on CODIGOBENEF when the answer is false.
#include <string>

namespace corvane {

inline constexpr const char* kMsgBeneficiarioObrigatorio =
    "Não é permitido lançamentos do evento de Pensão Judicial sem informar o beneficiado.";
inline constexpr const char* kMsgEventoPensaoInvalido =
    "Não é permitido lançar evento informando beneficiário com essa estrutura de evento.";
inline constexpr int kVersaoLeiautePensaoBeneficiario = 12;

class TValidacoesEventos {
 public:
  bool ValidarProcedimentoPensaoAlimenticia(int codigoEmpresa, int codigoEvento, int codigoBenef);

  std::string MensagemBeneficiarioObrigatorio() const { return kMsgBeneficiarioObrigatorio; }

 private:
  int codigoEmpresa_ = 0;
  int codigoEvento_ = 0;
  int codigoBenef_ = 0;
};

}  // namespace corvane
