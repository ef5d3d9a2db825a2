#pragma once
// The schedule history of a contract (FUNCESCALA): dated work schedule with
// the eSocial workday data (working-hours regime, workday type and
// description, part-time kind). Saving a row enables its schedule and the
// schedule's timetables for the company.
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/payroll/rules/nRegrasJornada_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncEscala01 = "FuncEscala01";
inline constexpr const char* kSQLFuncPerCalculo03 = "FuncPerCalculo03";

inline constexpr const char* kMsgEscalaInvalida = "Código da Escala Inválido!";
inline constexpr const char* kMsgEscalaInativa = "Código da Escala Inativo na Empresa!";

class TnRuvDMFuncEscala : public TnRuvDMCDSDataInicial {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void ProporTipoJornada();
  void PreencherDescricaoJornada();
  void ChecarTipoJornada() const;
};

// The schedule history as a tab of the contract retification.
class TnRuvDMFuncEscalaDet : public TnRuvDMFuncEscala {};

// The lookup twin, with the worker's name.
class TnRuvDCFuncEscala : public TnRuvDCCDSDataInicial {};

}  // namespace corvane

namespace nRuvDMFuncEscala_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEscala_U
