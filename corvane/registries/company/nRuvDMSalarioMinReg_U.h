#pragma once
// The periods of validity of a regional minimum-wage category and their
// value: a new period starts the day after the category's last one, and the
// periods of one state and category never overlap.
#include <memory>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgPeriodoConflita = "Período Informado Conflita com um Período já Existente!";

// The periods of a state and category (:SIGLAESTADO, :CODIGOCATEG) that
// intersect the one from :DATAINICIAL to :DATAFINAL.
inline constexpr const char* kSQLSalarioMinReg01 = "SalarioMinReg01";
// The periods of a state and category, the latest final date first.
inline constexpr const char* kSQLSalarioMinReg02 = "SalarioMinReg02";

class TnRuvDMSalarioMinReg : public fw::TnDMClientDataSet {
 public:
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void ProporDataInicial();
  void ChecarConflito();

  std::unique_ptr<fw::TnClientDataSet> cSalarioMinReg;   // "SalarioMinReg01", opened on first use
  std::unique_ptr<fw::TnClientDataSet> cSalarioMinReg1;  // "SalarioMinReg02", opened on first use
};

class TnRuvDCSalarioMinReg : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMSalarioMinReg_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSalarioMinReg_U
