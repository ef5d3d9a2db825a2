#pragma once
// A period's calculation by its calculation type (nTipoCalculo_U): which
// period's data the contracts are read with, which contracts, and each
// contract's result:
//   monthly (1, 6), salary advance (8), 13th salary (20, 21, 23): the
//     contract calculated in the period, its type choosing the pay items;
//   complementary (7): the complemented monthly period calculated again with
//     the complementary period's entries, less what the month and its
//     earlier complementary periods paid (nDiferencasCalculo_U);
//   grouping (9): the sum of its complementary periods, its IRRF taxed once;
//   a raise's periods: type 6 is its month again (the monthly period it
//     names read as that period) and type 5 the salary
//     differences of its month (as 7, no IRRF withheld: the raise's payment
//     withholds it), both with the raised salaries: a salary-history row of
//     the contract carrying the period's raise (CODIGOSINDDISSIDIOEMP) whose
//     DATAEFEITO is on or before the month's last day raises each salary the
//     month reads by its PERCAUMENTO, rounded to cents; a complementary
//     period (7) that carries a raise and complements no month is the
//     raise's payment: it pays its entries (nPagamentoDissidio_U), the
//     contracts with entries in it, and, when the raise is paid in
//     terminations, not those the raise's complementary termination (type
//     5) paid;
//   a multi-competence run's periods (nPeriodosMultiCompetencia_U): type 6
//     without a raise reads the salary history by the effect date when the
//     request asks so; a complementary period of discount type 3 whose
//     grouping has the month's type-6 period takes that period's result as
//     the month calculated again.
// Every result then gets its employer's contributions.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"
#include "nDiferencasCalculo_U.h"
#include "nPagamentoDissidio_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnCacheTabelasLegais;
class TnCargaTipoCalculo;
class TnSimulaFormula;

// A period the engine does not calculate, or a complementary period whose
// month is missing: the whole period's run is refused with the text.
struct EnTipoCalculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TnCalculoPorTipo {
 public:
  // Throws EnTipoCalculo for a type the engine does not calculate.
  TnCalculoPorTipo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo);
  ~TnCalculoPorTipo();

  TnRegimeCalculo Regime() const { return regime_; }
  // The raise's payment leaves out the contracts its terminations paid.
  void PagarDissidioNaRescisao(bool sim) { dissidioNaRescisao_ = sim; }
  // 0 the salary history by its change date, 1 by its effect date (a
  // collective-agreement run without a raise); before Preparar.
  void ConsiderarHistoricoSalario(int base) { historicoSalario_ = base; }
  bool PagamentoDissidio() const { return pagamentoDissidio_; }
  // The period whose dates, histories and entries the contracts are read
  // with: the complemented month for a complementary period.
  const TnPeriodoFolha& PeriodoDosDados() const { return dados_; }
  // The contracts to calculate, of an interval text (empty: all).
  std::vector<int> Contratos(std::string_view intervalo) const;
  // Reads what the contracts' calculations take from outside their period.
  void Preparar(const TnCatalogoCalculo& catalogo, const std::vector<int>& contratos);
  // Warnings about the whole period (an establishment's GPS table missing).
  const std::vector<std::string>& Avisos() const { return avisos_; }

  // Completes the contract's data for its type (nCargaTipoCalculo_U) and
  // calculates it; EnCalculoContrato as TnCalculoContrato. `avisosDasTabelas`
  // gets the warnings of legal tables older than what they are applied to.
  TnResultadoContrato Calcular(TnDadosContrato& dados, const TnCatalogoCalculo& catalogo, TnCacheTabelasLegais& tabelas,
                               bool memoria, TnSimulaFormula* simulador,
                               std::vector<std::string>& avisosDasTabelas) const;

 private:
  void LerComplemento();
  void LerPagos(const std::vector<int>& contratos);
  void LerLancamentosDoPeriodo(const std::vector<int>& contratos);
  void LerDissidio();
  void LerAumentosDissidio(const std::vector<int>& contratos);
  void AplicarAumentoDissidio(TnDadosContrato& dados) const;
  void LerPagamentoDissidio(const TnCatalogoCalculo& catalogo, const std::vector<int>& contratos);
  TnTributacaoIRRF Tributacao() const;
  void ApurarEncargos(TnResultadoContrato& resultado, const TnCatalogoCalculo& catalogo, const TnDadosContrato& dados,
                      bool memoria) const;

  fw::TnDMConexao& con_;
  TnPeriodoFolha periodo_;  // the period calculated
  TnPeriodoFolha dados_;    // the period its contracts are read with
  TnRegimeCalculo regime_;
  // Complementary and grouping periods.
  int codigoComplementado_ = 0;
  int tipoDesconto_ = 0;      // TIPODCTOCOMPL
  int agrupador_ = 0;         // CODIGOPERCALCULOAGRUPADOR
  int integracaoAgrupador_ = 0;  // the grouping's TIPOINTEGRACAO
  std::map<int, TnPagosContrato> pagos_;                      // contract -> what was paid (or, grouping, summed)
  // complementary: its own entries and those of its month's earlier complementary periods
  std::map<int, std::vector<TnLancamento>> lancamentosPeriodo_;
  // A raise's periods (5, 6): the raise and each contract's percentage.
  int dissidio_ = 0;
  std::map<int, fw::TnDecimal> aumentos_;
  // The raise's payment (7 without a month): each contract's entries and the
  // earlier years' part of the differences its differences periods calculated.
  bool pagamentoDissidio_ = false;
  bool dissidioNaRescisao_ = false;
  std::map<int, TnPagosContrato> lancamentosPagamento_;
  std::map<int, TnRendimentosAcumulados> anosAnteriores_;
  // A multi-competence run: salaries by effect date (type 6), and the
  // month's type-6 period whose result a complementary period differs from.
  int historicoSalario_ = 0;
  std::map<int, std::vector<TnSalarioPeriodo>> salariosPorEfeito_;
  int folhaDissidio_ = 0;
  std::map<int, TnPagosContrato> itensFolhaDissidio_;
  std::unique_ptr<TnCargaTipoCalculo> carga_;
  std::vector<std::string> avisos_;
};

}  // namespace payroll
