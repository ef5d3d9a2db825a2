#pragma once
// The older vacation provision (PROVISAOFERIAS): one row per contract,
// acquisition period (DATAINICIAL, the contract's PERIODOAQUIS row) and
// competence, with the one-third vacation bonus as a fifth column. Offered
// in the menu only while the installation keeps the old vacation provision
// (TAVIREL_PROVISAO_FERIAS_ANTIGA). Each row shows the base of the provision
// and the balances of the acquisition period's previous competence.
#include <string>

#include "nRuvDMProvisaoBase_U.h"
#include "nRuvDMProvisaoRateio_U.h"

namespace corvane {

inline constexpr const char* kClasseCalculoProvFerias = "TnruvDPCalculoProvFerias";
inline constexpr const char* kCaptionCalculoProvFerias = "Provisão Férias";

// The balances of an acquisition period before a competence: company,
// contract, initial date and competence; columns Saldo, Saldo1Terc,
// SaldoINSS, SaldoFGTS, SaldoPIS (no row: none).
inline constexpr const char* kSQLProvisaoFerias01 = "ProvisaoFerias01";
// (period start, company, contract) the period's provisions marked changed,
// for the next provision calculation to take them again (a leave settled
// the period).
inline constexpr const char* kSQLProvisaoFeriasUpd = "ProvisaoFeriasUpd";

class TnRuvDMProvisaoFerias : public TnRuvDMProvisaoBase {
 public:
  TnRuvDMProvisaoFerias();
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);

 protected:
  void PreencherExibicao(fw::TnClientDataSet& ds, const fw::TnClientDataSet* saldos) override;
};

// Company, contract, the worker's name, initial date, competence and twelfths.
class TnRuvDCProvisaoFerias : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisao; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMProvisaoFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProvisaoFerias_U
