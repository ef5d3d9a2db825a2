#pragma once
// The 13th-salary provision of each contract and competence (PROVISAO13),
// in the provisions work area, and its lookup twin. Each row shows the base
// of the provision, the balances of the contract's previous competence
// ("Saldo Anterior") and each column's total: previous balance, adjustment
// and month ("Saldo Total"); SALDO is what the calculation stored.
#include <string>

#include "nRuvDMProvisaoBase_U.h"
#include "nRuvDMProvisaoRateio_U.h"

namespace corvane {

inline constexpr const char* kClasseAreaTrabalhoProvisao = "TnRuvDPAreaTrabalhoProvisao";
inline constexpr const char* kClasseCalculoProv13 = "TnruvDPCalculoProv13";
inline constexpr const char* kCaptionCalculoProv13 = "Provisão 13o Salário";

// The balances of a contract before a competence: company, contract and
// competence; columns Saldo, SaldoINSS, SaldoFGTS, SaldoPIS (no row: none).
inline constexpr const char* kSQLProvisao1301 = "Provisao1301";

class TnRuvDMProvisao13 : public TnRuvDMProvisaoBase {
 public:
  TnRuvDMProvisao13();

 protected:
  void PreencherExibicao(fw::TnClientDataSet& ds, const fw::TnClientDataSet* saldos) override;
};

// Company, contract, the worker's name, competence and twelfths.
class TnRuvDCProvisao13 : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisao; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMProvisao13_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProvisao13_U
