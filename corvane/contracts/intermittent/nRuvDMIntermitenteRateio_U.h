#pragma once
// The apportionment of an intermittent receipt's items (INTERMITENTERATEIO)
// over cost centres (shown with managerial apportionment, gRateioGerencial
// "1"), other companies (with apportionment by other company, gUtilRateio
// "1") and class types (with the teachers' calculation, gUtilCalcProf "1").
// It opens from the receipt's "Rateio dos Eventos Intermitente", keyed by
// the receipt; the engine's informative items (5000 and up) are not listed.
//
// With both switches on, outside an import, saving wants cost centre and
// other company both or neither, and refuses an other company of type 1
// (labour hire, which has routines of its own); with one switch on any
// combination is accepted. A row saved here is of origin 2 (3 imported).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionIntermitenteRateio = "Intermitente Rateio";
inline constexpr const char* kMsgTipoOutraEmpresaRateioIntermitente =
    "Tipo Outra Empresa inválido para está rotina.\r\nUtilize a rotina Funcionário\\Históricos\\Locais-Filiais-"
    "Tomadores de Serviço  ou \r\nUtilitários\\Locação de Mão de Obra.";
inline constexpr const char* kAcaoFecharUsandoESC = "FecharUsandoESC";

class TnRuvDMIntermitenteRateio : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 private:
  void ChecarOutraEmpresa();
};

class TnRuvDCIntermitenteRateio : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMIntermitenteRateio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntermitenteRateio_U
