#pragma once
// The fixed entries of one worker, chosen in the header, for every pay item
// ("Eventos Fixos por Funcionário"): the fixed-entry views' base with a
// worker selector and the dismissal date beside it. A new entry is numbered
// with the company's next free sequence (SEQ numbers the entries of the
// company, not of the worker), also for a worker without entries yet.
//
// Its lookup twin lists the fixed entries of the active company only, with
// the worker's name.
#include <string>

#include "nRuvDMEventoFixoPai_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoFixoPaiFunc = "TnRuvDMEventoFixoPaiFunc";
inline constexpr const char* kCaptionEventoFixoPaiFunc = "Eventos Fixos por Funcionário";

class TnRuvDMEventoFixoPaiFunc : public TnRuvDMEventoFixoPai {
 public:
  TnRuvDMEventoFixoPaiFunc() : TnRuvDMEventoFixoPai(true) {}
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"; }
  // SEQ counts within the company, across its workers.
  std::string ChaveNumeracao() const override { return "CODIGOEMPRESA;SEQ"; }
  void DepoisConfigurar() override;
};

class TnRuvDCEventoFixoPaiFunc : public fw::TnDMConsulta {
 public:
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMEventoFixoPaiFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoFixoPaiFunc_U
