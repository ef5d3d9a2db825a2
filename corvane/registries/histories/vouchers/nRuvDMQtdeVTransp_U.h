#pragma once
// A contract's transport passes of a competence and scale (QTDEVTRANSP):
// the period around the competence (at most 32 days, inside the window from
// the month before to the month after), the card balance and the days of
// absence; the passes of each day (QTDEVTRANSPDET) open under it. The form's
// toolbar runs the voucher calculation on the row.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kSelecaoQtdeVTransp = "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kChaveQtdeVTransp = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCVT;COMPET";

class TnRuvDMQtdeVTransp : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeVTransp; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCQtdeVTransp : public fw::TnDMClientDataSetRescisao {
 public:
  int PegarTipoObjeto() const override { return 2; }
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeVTransp; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMQtdeVTransp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMQtdeVTransp_U
