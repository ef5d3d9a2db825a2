#pragma once
// The amounts of an accumulated-income entry per month (1 to 12, 13 the
// 13th salary): taxable income, exempt parts, deductions, tax withheld and
// the number of months the income covers.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgDeducoesIguaisRendimento =
    "Total [Deduções + IRRF + Custas] igual ao rendimento. Verifique valores informados";
inline constexpr const char* kMsgDeducoesMaioresRendimento =
    "Total [Deduções + IRRF + Custas] maior do que o rendimento. Verifique valores informados";
inline constexpr const char* kMsgRRASemQuantidadeMeses =
    "Rendimento Recebido Acumuladamente preenchido sem a informação da quantidade de meses.";

class TnRuvDMRendRecebAcumDet : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterRefresh() override;

  // RENDISENTOMOLESTIA shows only while the entry's beneficiary is seriously
  // ill (TEMMOLESTIA "1"); without an entry it shows.
  void AjustarColunaIsenta();
};

class TnRuvDCRendRecebAcumDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMRendRecebAcumDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRendRecebAcumDet_U
