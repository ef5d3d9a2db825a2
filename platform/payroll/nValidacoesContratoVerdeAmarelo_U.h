#pragma once
// The rules of the Verde e Amarelo contract (eSocial categories 107 and
// 108): admissions from 01/01/2020 to 31/12/2022, workers from eighteen to
// twenty-nine years old at the admission, a term of at most twenty-four
// months that must be given, and a readmission at least 181 days after an
// earlier such contract ended. Each answer reads only what it was given.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {

class TnValidacoesContratoVerdeAmarelo {
 public:
  void SetCategoriaEsocial(int categoria) { categoria_ = categoria; }
  void SetDataAdmissao(TnData data) { admissao_ = data; }
  void SetDataNascimento(std::optional<TnData> data) { nascimento_ = data; }
  void SetDiaContrExp(int dias) { diasContrato_ = dias; }
  void SetDiaProrrogContrExp(int dias) { diasProrrogacao_ = dias; }
  // The termination of the worker's earlier Verde e Amarelo contract, when
  // one was found and ended.
  void SetDataDemissaoContratoAnterior(std::optional<TnData> data) { demissaoAnterior_ = data; }

  bool EhCategoriaContratoVerdeAmarelo() const { return categoria_ == 107 || categoria_ == 108; }
  // True when the admission lies in the modality's period.
  bool ValidarCategoriaEPeriodoContratoVerdeAmarelo() const;
  // True when the worker's age at the admission is out of 18..29 (unknown
  // birth date: not refused here).
  bool ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo() const;
  // True when the term and its prorogation run past twenty-four months.
  bool ValidarPrazoContratoVerdeAmarelo() const;
  // True when a term was given.
  bool InformouPrazoContratoVerdeAmarelo() const { return diasContrato_ + diasProrrogacao_ > 0; }
  // True when the earlier contract ended less than 181 days before the admission.
  bool PossuiContratoEncerradoMenor180Dias() const;

 private:
  int categoria_ = 0;
  TnData admissao_;
  std::optional<TnData> nascimento_;
  int diasContrato_ = 0;
  int diasProrrogacao_ = 0;
  std::optional<TnData> demissaoAnterior_;
};

}  // namespace fw
