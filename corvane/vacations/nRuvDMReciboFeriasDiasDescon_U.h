#pragma once
// The dates to disregard of a vacation receipt (RECIBOFERIASDIASDESCON):
// dates inside the vacation that do not count as vacation days, each
// pushing the vacation's end one day further. The web client edits them as
// a grid detail of the receipt; the right is the receipt's.
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionDiasDesconsiderar = "Dias a Desconsiderar";
inline constexpr const char* kCaptionConsultaDiasDesconsiderar = "Recibo Férias Dias Desconto";
inline constexpr const char* kLegendaDataDesconsiderar = "Datas Desconsiderar";
inline constexpr const char* kLegendaConsultaDataDesconsiderar = "Data Desconsiderar";
inline constexpr const char* kChaveDiasDesconsiderar =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;DATA";
inline constexpr const char* kCamposIndiceConsultaDiasDesconsiderar =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;DATA";
// The member of ValidarDataDesconsiderarCloud's answer and its two values.
inline constexpr const char* kMembroDataDesconsiderarValido = "DataDesconsiderarValido";
inline constexpr const char* kDataDesconsiderarValidoSim = "Sim";
inline constexpr const char* kDataDesconsiderarValidoNao = "Não";

class TnRuvDMReciboFeriasDiasDescon : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveDiasDesconsiderar; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

class TnRuvDCReciboFeriasDiasDescon : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveDiasDesconsiderar; }
  void DataModuleCreate() override;
};

// Whether `data` lies in [inicio, fim], both ends included.
bool DataDesconsiderarValida(fw::TnData data, fw::TnData inicio, fw::TnData fim);

// The web client's call, by name, on TnRuvDMReciboFeriasDiasDescon:
// {"ADataDesconsiderar", "ADataIniFerias", "ADataFinFerias"} (dates
// "dd/mm/yyyy" or "yyyy-mm-dd") answers {"DataDesconsiderarValido": "Sim"}
// when the date lies in the vacation, else "Não". A company named by the
// call ("ACodigoEmpresa") or by the instance's row must be the selected one
// (else fw::EAction).
std::string ValidarDataDesconsiderarCloud(fw::TnDM& instancia, std::string_view argumentosJSON);

}  // namespace corvane

namespace nRuvDMReciboFeriasDiasDescon_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFeriasDiasDescon_U
