#pragma once
// The competences in which a dependant does not count for the income-tax
// deduction (DEPENDPERIR), a tab of the dependants' form. Periods of one
// dependant never share a competence; every insert, change and deletion
// applied recomputes the dependant's stored income-tax flag (EHDEPENDENTEIR)
// in the same transaction, which is how an exclusion reaches the
// calculation. Competences are kept as the first day of their month.
#include <memory>
#include <string>

#include "nRuvDMDependente_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kMsgPeriodoIRConflitante = "Período Informado Conflita com um Período já Existente!";

// The registry's rows, as its lookup twin lists them too.
inline constexpr const char* kSQLListaDependPerIR =
    "SELECT T.* FROM DEPENDPERIR T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND, T.DATAINICIAL";

// (company, contract, dependant, final and initial competence, the initial
// competence of the row being edited: the zero date for a new one) the
// dependant's other periods that share a competence with the one given.
inline constexpr const char* kSQLDependPerIR01 = "DependPerIR01";

class TnRuvDMDependPerIR : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void DataModuleDestroy() override;

 private:
  void ChecarPeriodo() const;
  void ChecarConflito();

  std::unique_ptr<fw::TnClientDataSet> conflitos_;  // DependPerIR01, kept open
};

}  // namespace corvane

namespace nRuvDMDependPerIR_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependPerIR_U
