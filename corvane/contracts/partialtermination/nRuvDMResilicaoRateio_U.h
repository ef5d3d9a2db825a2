#pragma once
// The apportionment of a teacher's partial termination's calculated items
// by cost centre, other company and class type (RESILICAORATEIO), written by
// the calculation and editable: a row saved here is of origin 2 (typed), 3
// while importing. It opens from the partial termination's "Rateio dos
// Eventos da Resilição".
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kChaveResilicaoRateio = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO;SEQEV";
inline constexpr const char* kCaptionResilicaoRateio = "Resilição Rateio";

class TnRuvDMResilicaoRateio : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoRateio; }
  int PegarTipoObjeto() const override { return 1; }
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

class TnRuvDCResilicaoRateio : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoRateio; }
};

}  // namespace corvane

namespace nRuvDMResilicaoRateio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMResilicaoRateio_U
