#pragma once
// The legacy teacher histories of a contract, from the former way of paying
// teachers: the hourly class value per class type (FUNCAULA) and the weekly
// timetable (FUNCHORPROF). Their old rows stay readable, editable and
// deletable; a new row is refused, pointing to the conversion to the newer
// teacher routine. The menu shows them only to companies that still pay
// teachers this way (gUtilCalcProf).
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kMsgTipoAulaInvalido = "Código do Tipo de AUla Inválido!";

// A row being inserted into a table of the former teacher routine is
// refused before anything is written; changes and deletions go on.
void RecusarInclusaoRotinaAntiga(fw::TnUpdateKind kind);
// The checks both legacy histories open with: the company and the contract
// are positive codes (each its plain refusal).
void ChecarEmpresaHistoricoProfessor(const fw::TnClientDataSet& ds);
void ChecarContratoHistoricoProfessor(const fw::TnClientDataSet& ds);
void ChecarDataInicialHistoricoProfessor(const fw::TnClientDataSet& ds);

class TnRuvDMFuncAula : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoHistorico; }
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetCalcFields() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

// With the worker's name and the class type's description.
class TnRuvDCFuncAula : public TnRuvDCCDSDataInicial {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncAula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAula_U
