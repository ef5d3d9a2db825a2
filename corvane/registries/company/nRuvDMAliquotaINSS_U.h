#pragma once
// The INSS contribution classes: per class its salary range, contribution
// range, rate and the months a contributor stays in it. The salary ranges of
// all classes never overlap; a new class starts a cent above the highest.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgFaixaSalarioConflita =
    "Faixa de Salário Informada Conflita com uma Faixa de Salário já Existente!";
inline constexpr const char* kMsgFaixaContribInvertida =
    "Faixa de Contribuição Inicial não pode ser maior que Faixa de Contribuição Final!";
inline constexpr const char* kMsgFaixaSalarioInvertida =
    "Faixa de Salário Inicial não pode ser maior que Faixa de Salário Final!";
inline constexpr const char* kMsgMesesPermanencia = "Meses de Permanência na Classe deve ser maior que Zero!";
// The range message of the class's entry (schema/fpas.tbl).
inline constexpr const char* kMsgCodigoClasseInvalido = "Código classe inválido!";

class TnRuvDMAliquotaINSS : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;

 private:
  void ChecarFaixaSalario();
};

class TnRuvDCAliquotaINSS : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAliquotaINSS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAliquotaINSS_U
