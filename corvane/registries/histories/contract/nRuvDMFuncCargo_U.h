#pragma once
// The job-title history of a contract (FUNCCARGO): dated job title and
// function with the motive of the change. Saving a row enables its job title
// and function for the company and, when the occupation code (CBO) changes,
// records the SEFIP cadastral alteration with the former code.
#include <memory>
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncCargo01 = "FuncCargo01";
inline constexpr const char* kSQLFuncPerCalculo02 = "FuncPerCalculo02";

inline constexpr const char* kMsgCargoInvalido = "Código do Cargo Inválido!";
inline constexpr const char* kMsgCargoInativo = "Código do Cargo Inativo na Empresa!";
inline constexpr const char* kMsgFuncaoInativa = "Código da Função Inativo na Empresa!";
inline constexpr const char* kMsgFuncaoInexistente = "Valor inválido para Função!";
inline constexpr const char* kMsgFalhaUltimoCargo = "Falha ao selecionar o último cargo!";

// Its changes refresh the worker's admission record of the staff platform,
// through the staff-platform exporter.
class TnRuvDMFuncCargo : public TnRuvDMCDSDataInicial {
 public:
  void DataModuleCreate() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterApplyUpdates() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The web form's switch: {"gUtilFuncao": "1"} (the global parameter's text).
  std::string PegarJsonConfigExtra() const;

 private:
  void ChecarCodigosInativos() const;
  void RegistrarAlteracaoCBO(const fw::TnDelta& delta, fw::TnUpdateKind kind);

  std::shared_ptr<payroll::IExportacaoVex> exportacao_ = payroll::TnRuvExportacaoVex::New();
};

// The job-title history as a tab of the contract retification.
class TnRuvDMFuncCargoDet : public TnRuvDMFuncCargo {};

// The lookup twin, with the worker's name.
class TnRuvDCFuncCargo : public TnRuvDCCDSDataInicial {
 public:
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMFuncCargo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncCargo_U
