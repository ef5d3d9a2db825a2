#pragma once
// Pay items that came from another payroll system, kept under that system's
// own item code (CODIGOEVENTOOUTRO) beside the module's own results: of a
// period calculation (CALCULOEVENTOIMPORTACAO), of a vacation receipt
// (FERIASEVENTOIMPORTACAO) and of a termination (RESCISAOEVENTOIMPORTACAO).
// The suite's import writes the rows; here each table has an editing module
// and a lookup twin, opened by class name only (no menu item, no right), and
// neither adds a rule of its own.
//
// The vacation and termination twins list only the rows of an item the other
// system shares with this one (a code below 5000; the codes from 5000 on are
// the system's internal items) with a value above zero. The calculation twin
// names each code with the description of this system's pay item of the same
// number, empty when there is none.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoEventoImportacao = "Eventos de Cálculo Importação";
inline constexpr const char* kCaptionFeriasEventoImportacao = "Eventos de Férias Importação";
inline constexpr const char* kCaptionRescisaoEventoImportacao = "Eventos de Rescisão Importação";

// What each module's rows are read by.
inline constexpr const char* kSelecaoCalculoEventoImportacao = "CODIGOEMPRESA;CODIGOPERCALCULO";
inline constexpr const char* kSelecaoEventoImportacaoEmpresa = "CODIGOEMPRESA";

class TnRuvDMCalculoEventoImportacao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

class TnRuvDCCalculoEventoImportacao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

class TnRuvDMFeriasEventoImportacao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
};

class TnRuvDCFeriasEventoImportacao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

class TnRuvDMRescisaoEventoImportacao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
};

class TnRuvDCRescisaoEventoImportacao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEventoImportacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoImportacao_U
