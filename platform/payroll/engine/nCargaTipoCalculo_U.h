#pragma once
// What a contract's calculation takes from outside its period, by the
// period's calculation type (TnDadosTipoCalculo), and the employer's rates,
// read once for all the run's contracts:
//   every type: the contract type's employer switch and the establishment's
//     GPS table in force (its FPAS code's third parties); a contract without
//     a workplace takes the head office's;
//   the monthly payroll: the salary advances of the competence, to discount;
//   the salary advance: its percentage (the contract's, else the
//     establishment's) and whether the contract receives it;
//   the 13th salary: the year's leaves (for the twelfths), the variable pay of
//     the year's monthly periods (for the average), and the first instalment
//     already paid with its FGTS base.
// A 13th salary run counts the whole year (type 21, and the first
// instalment, 20) or the year up to its competence (23); the dismissal ends it.
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The calculated items (CE) of a company's periods (P), for the queries that
// read what other periods paid.
inline constexpr const char* kItensDosPeriodos =
    " FROM CALCULOEVENTO CE JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO";

// The rates of the company's GPS table `tabela` in force on `data`, with the
// third parties of its FPAS code; `definidas` false when the table has no
// row in force then.
TnAliquotasEmpresa LerAliquotasGPS(fw::TnDMConexao& conexao, int empresa, int tabela, fw::TnData data);

class TnCargaTipoCalculo {
 public:
  TnCargaTipoCalculo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, const TnCatalogoCalculo& catalogo,
                     const std::vector<int>& contratos);

  // Fills dados.tipoCalc, doTipo, calculaINSSEmpresa and aliquotasEmpresa.
  // Nothing but the period's type for a contract not read.
  void Completar(TnDadosContrato& dados) const;
  // An establishment whose GPS table has no rates in force, once each.
  const std::vector<std::string>& Avisos() const { return avisos_; }

  // Twelfths of the 13th salary: the months of `ano` up to `ultimoMes` in
  // which the contract, from admission to dismissal, less its leaves that do
  // not count as work, had 15 days or more.
  static std::vector<int> MesesAvos13(int ano, int ultimoMes, fw::TnData admissao, fw::TnData demissao,
                                      const std::vector<TnAfastamentoPeriodo>& afastamentos);

 private:
  struct TnDoContrato {
    bool calculaINSSEmpresa = true;
    int recebeAdiantamento = 0;  // RECEBEADTO: 1 admission month, 2 next month, 3 never, 4 after the trial period
    fw::TnDecimal percentualAdiantamento;  // PERCADTO
    int diasExperiencia = 0;           // DIACONTREXP + DIAPRORROGCONTREXP
    std::vector<TnAfastamentoPeriodo> afastamentosAno;
    std::map<int, fw::TnDecimal> variaveisAno;  // pay item -> sum of the months before the competence
    fw::TnDecimal adiantamento13Pago, baseFGTS13Paga, adiantamentoPago;
  };

  void LerContratos();
  void LerAliquotas();
  void LerAdiantamentosDaCompetencia();
  void LerAfastamentosDoAno();
  void LerVariaveisDoAno();
  void LerPrimeiraParcela();
  TnDoContrato* DoContrato(int contrato);
  void Completar13(TnDadosContrato& dados, const TnDoContrato& c) const;
  void CompletarAdiantamento(TnDadosContrato& dados, const TnDoContrato& c) const;

  fw::TnDMConexao& con_;
  TnPeriodoFolha periodo_;
  const TnCatalogoCalculo& catalogo_;
  TnRegimeCalculo regime_;
  int primeiro_ = 0, ultimo_ = 0;
  std::unordered_map<int, TnDoContrato> contratos_;
  std::map<int, TnAliquotasEmpresa> aliquotas_;      // establishment -> its GPS table's rates
  std::map<int, fw::TnDecimal> percentualDoEstab_;       // establishment -> CFGESTABRUV.PERCADIANTAMENTO
  std::vector<std::string> avisos_;
};

}  // namespace payroll
