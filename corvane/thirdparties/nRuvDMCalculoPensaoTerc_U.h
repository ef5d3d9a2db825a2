#pragma once
// The alimony paid per payment to a third party and beneficiary
// (CALCULOPENSAOTERC): value and payment date of each beneficiary's share,
// keyed by the payment (competence and its SEQ) and the beneficiary. The
// plain registry and its lookup twin ("Pensões a Pagar Terceiro") are
// selected by company and a first payment date; a row saved by an import is
// marked imported (ORIGEMDADO 3), a typed one typed (2).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoCalculoPensaoTerc = "CodigoEmpresa;DataPgto_MAIORIGUAL";

class TnRuvDMCalculoPensaoTerc : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoCalculoPensaoTerc; }
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

class TnRuvDCCalculoPensaoTerc : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoCalculoPensaoTerc; }
};

}  // namespace corvane

namespace nRuvDMCalculoPensaoTerc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoPensaoTerc_U
