#pragma once
// What the calculation of a period reads: the period, the pay-item
// catalogue, the contracts to calculate and each contract's data in the
// period (dates, salary and schedule in force, leaves, dependants, entries).
// A run reads its contracts' data all at once (TnCargaPeriodo); the single
// contract's reader below goes through the same loader.
#include <string>
#include <string_view>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnCacheTabelasLegais;

struct TnPeriodoFolha {
  int empresa = 0;
  int periodo = 0;
  int tipoCalc = 0;
  fw::TnData compet, inicio, fim, dataPgto;
  fw::TnData dataPgtoDiretores;  // DATAPGTODIRET: the directors' payment date; zero: dataPgto
  bool fechado = false;
};

// EnCalculoContrato "Período de cálculo 3 da empresa 1 não cadastrado (PERIODOCALCULO)".
TnPeriodoFolha CarregarPeriodoFolha(fw::TnDMConexao& conexao, int empresa, int periodo);
// The period of a competence and calculation type (the lowest code); 0 when none.
int PeriodoDaCompetencia(fw::TnDMConexao& conexao, int empresa, fw::TnData competencia, int tipoCalc);

// The companies of an interval text ("1,3-5"; empty: all) that have periods.
std::vector<int> EmpresasDoIntervalo(fw::TnDMConexao& conexao, std::string_view intervalo);
// The company's contracts in force in some day of the period, of an
// interval text (empty: all), by code. A contract dismissed on or before the
// period's last day is left out: its termination pays its last days
// (ContratosDemitidosNoPeriodo lists those dismissed inside the period).
std::vector<int> ContratosDoPeriodo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, std::string_view intervalo);
// The request's selections beside the contracts (interval texts; empty: no
// restriction), as ContratosDasSelecoes reads them.
struct TnSelecoesContrato {
  std::string estabelecimentos, organogramas, tiposContrato, sindicatos;
  bool Vazia() const {
    return estabelecimentos.empty() && organogramas.empty() && tiposContrato.empty() && sindicatos.empty();
  }
};
// Those of `contratos` the selections keep: the workplace (FUNCLOCAL) and the
// union (FUNCSINDICATO) in force at the period's end, the contract type of
// the contract. The texts reach the statement only as bound codes;
// std::invalid_argument for a text that is no interval.
std::vector<int> ContratosDasSelecoes(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo,
                                      const std::vector<int>& contratos, const TnSelecoesContrato& selecoes);
struct TnContratoDemitido {
  int contrato = 0;
  fw::TnData dataDemissao;
};
std::vector<TnContratoDemitido> ContratosDemitidosNoPeriodo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo,
                                                            std::string_view intervalo);

// Pay items, procedures and formulas.
TnCatalogoCalculo CarregarCatalogoCalculo(fw::TnDMConexao& conexao);

// The contract's legal tables through the run's cache; a missing table is
// kept as its message (the contract fails only when a pay item needs it),
// and a table applied to a year later than its newest rows adds its warning
// (once per run).
TnTabelasCalculo TabelasDoContrato(TnCacheTabelasLegais& cache, const TnDadosContrato& dados);
// The contract calculated on those tables (a receipt's run: the intermittent
// one, the partial termination's); the tables' warnings join `avisosDasTabelas`.
TnResultadoContrato CalcularComTabelas(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                       TnCacheTabelasLegais& cache, bool memoria,
                                       std::vector<std::string>& avisosDasTabelas);

}  // namespace payroll
