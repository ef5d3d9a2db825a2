#pragma once
// Apportionment by competence:
//   TnRuvDMFuncRateioCompet   each contract once, with its latest initial
//                             competence (FUNCRATEIOMESTRE), and below it the
//                             percentages in force from it (the detail
//                             TnRuvDMFuncRateioDetCompet, instance "_Aux");
//   TnRuvDmFuncRateioMestre   the masters as they are stored, and
//   TnRuvDCFuncRateioMestre   its twin, their key fixed once inserted;
//   TnRuvDMParcelaRateio      what each paid instalment of an advance or
//                             payroll loan discounted per other company, cost
//                             centre and class type (PARCELARATEIO), read
//                             only: the detail of TnRuvDMValeParcela.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionFuncRateioCompet = "Rateios por Competência";
inline constexpr const char* kSufixoFuncRateioDetCompet = "_Aux";
inline constexpr const char* kCamposFuncRateioCompetDoDetalhe = "CodigoEmpresa;CodigoFuncContr;CompetInicial";

class TnRuvDMFuncRateioCompet : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;COMPETINICIAL;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
};

class TnRuvDmFuncRateioMestre : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
};

class TnRuvDCFuncRateioMestre : public TnRuvDmFuncRateioMestre {};

class TnRuvDMParcelaRateio : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncRateioCompet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncRateioCompet_U
