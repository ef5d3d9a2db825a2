#pragma once
// The calculation of a raise's periods by the engine, as both of its runs
// do it: under the heading "Calculado Períodos de Cálculo", the pay items
// put in order, each period's worker rows of the selection cleared in one
// transaction (a line per period), the items put in order again, and each
// period calculated with the selection (its line again, the engine's
// warnings under the heading; a period the engine refuses is an error line
// and the next goes on); the automatic settlements and the notifications
// are settled at the end, also on failure.
#include <functional>
#include <string>
#include <vector>

#include "nRuvMapsDissidio_U.h"
#include "nSelecaoDissidio_U.h"

namespace fw {
class TBlockCommand;
}  // namespace fw

namespace fw {
class TnNoMensagem;
}  // namespace fw

namespace payroll {
class TCalculoFolha;
class TnRuvGerenteNotificacao;
}  // namespace payroll

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kMsgCriadoPeriodosComplementares = "Criado Períodos de Cálculo Complementares";
inline constexpr const char* kMsgPeriodoCompl = "Período de Cálculo Compl.: ";
inline constexpr const char* kMsgCalculadoPeriodos = "Calculado Períodos de Cálculo";
inline constexpr const char* kMsgCalculadoPeriodo = "Calculado Período de Cálculo: ";

// The raise's periods (:D) with what their calculation reads; the caller
// adds its conditions and order.
inline constexpr const char* kSQLPeriodosDissidio =
    "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.COMPET, P.CODIGOTIPOCALC, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, "
    "P.DATAPGTO, P.DATAPGTODIRET, P.CODIGOPERCALCCOMPL, C.CODIGOTIPOCALC AS CODIGOTIPOCALCCOMPL, P.TIPODCTOCOMPL, "
    "P.SEQ, P.TIPOREGRATRIBCOMPL, P.CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO P LEFT JOIN PERIODOCALCULO C ON "
    "C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCCOMPL WHERE "
    "P.CODIGOSINDDISSIDIOEMP = :D";

// A period of the raise under its company's grouping period (:G), of the
// month :M (its payroll to :FimM), complementing :C (null for none).
inline constexpr const char* kSQLInsertPeriodoDissidio =
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
    "DATAFINALFOLHA, TIPOINTEGRACAO, TIPODCTOCOMPL, TIPOAPURACAOANTERIOR, DATAPGTO, DATAPGTODIRET, SEQ, "
    "CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESACOMPL, CODIGOPERCALCCOMPL, "
    "POSSUIPARCELAMENTO, TIPOREGRATRIBCOMPL, CODIGOSINDDISSIDIOEMP) VALUES (:E, :P, :T, :M, :M, :FimM, :TI, :TD, "
    ":TA, :DP, :DPD, 0, :E, :G, :E, :C, '0', :TR, :D)";

// "mm/yyyy"
std::string MesAnoDissidio(fw::TnData data);

struct TnCalculoPeriodosDissidio {
  const TnSelecaoDissidio& selecao;
  std::string sindicatos;
  // Queues the clearing of a period before the calculation.
  std::function<void(fw::TBlockCommand&, const TnMapPeriodoCalculo&)> limpar;
  // What a run sets beyond the period and the selection.
  std::function<void(payroll::TCalculoFolha&, const TnMapPeriodoCalculo&)> ajustar;
  // Runs after the last period (the notifications then shown), given the
  // heading and the run's notifications.
  std::function<void(fw::TnNoMensagem* titulo, payroll::TnRuvGerenteNotificacao& gerente)> depois;

  void Executar(report::TnDMPowerParam& processo, const std::vector<TnMapPeriodoCalculo>& periodos) const;
  // One period calculated by the engine with the selection, the engine's
  // warnings under `titulo`; the engine's refusal goes on.
  void CalcularPeriodo(report::TnDMPowerParam& processo, const TnMapPeriodoCalculo& p,
                       payroll::TnRuvGerenteNotificacao& gerente, fw::TnNoMensagem* titulo) const;
};

}  // namespace corvane
