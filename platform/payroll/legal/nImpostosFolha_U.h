#pragma once
// The legal taxes of the payroll: the employee's INSS, the IRRF withheld at
// source, FGTS and the family allowance. Pure arithmetic on exact decimals:
// the tables come from nTabelasLegais_U. Every result is rounded half up to
// cents once, at the end; intermediate sums keep all their digits.
#include <optional>
#include <stdexcept>
#include <span>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

// One bracket. `aliquota` is a percentage (7.5 = 7.5%); `deduzir` is the
// IRRF's amount to subtract in that bracket.
struct TnFaixaImposto {
  fw::TnDecimal de, ate, aliquota, deduzir;
};

// Brackets ordered by `de`; the last `ate` is the contribution ceiling.
struct TnTabelaINSS {
  fw::TnData vigencia;
  std::vector<TnFaixaImposto> faixas;
};

// Brackets ordered by `de`; the last one holds every base above its `de`.
// A tax of `retencaoMinima` or less is not withheld (Lei 9.430/96 art. 67:
// VALORMINRECOL); `retencaoMinima13` is the 13th salary's (VALORMINRECOL13),
// which its own calculation puts in place of the monthly one.
struct TnTabelaIRRF {
  fw::TnData vigencia;
  std::vector<TnFaixaImposto> faixas;
  fw::TnDecimal deducaoDependente, descontoSimplificado;
  fw::TnDecimal retencaoMinima, retencaoMinima13;
};

// The monthly reduction of the tax by gross taxable income: for income in
// [de, ate] (no `ate`: no upper limit) the reduction is
// valorReducao - fator * rendimentos, never more than the tax nor below zero.
struct TnFaixaReducaoIRRF {
  fw::TnDecimal de;
  std::optional<fw::TnDecimal> ate;
  fw::TnDecimal valorReducao, fator;
};

struct TnFaixaSalFamilia {
  fw::TnDecimal de, ate, valor;
};

struct TnEntradaIRRF {
  fw::TnDecimal rendimentos, inss, pensaoAlimenticia, outrasDeducoes;
  int dependentes = 0;
};

struct TnResultadoIRRF {
  fw::TnDecimal base;      // the base of the regime chosen
  fw::TnDecimal imposto;   // after the reduction, in cents
  fw::TnDecimal deducoes;  // what was subtracted from the income to reach the base
  bool simplificado = false;  // the simplified monthly discount was more favourable
  fw::TnDecimal reducao;   // reduction applied, in cents
  fw::TnDecimal dispensado;  // the tax not withheld for being at most the table's minimum
};

// Each bracket's rate on the slice of the base inside it (from the previous
// bracket's ceiling to its own); a base above the last ceiling pays as the
// ceiling. Zero or negative base: zero.
fw::TnDecimal CalcularINSSEmpregado(const TnTabelaINSS& tabela, fw::TnDecimal base);

// Whose contribution a calculation withholds: an employee's, by the
// progressive table, or a contribuinte individual's who serves the company
// (a director who is not an employee, a self-employed worker, a partner).
enum class TnSeguradoINSS { Empregado, ContribuinteIndividual };

// The rate the company withholds of a contribuinte individual: his 20%
// (Lei 8.212/1991 art. 21) less the 45% of the company's contribution he
// deducts, at most 9% of his salário-de-contribuição (art. 30 §4), withheld
// by the company from what it pays him (Lei 10.666/2003 art. 4; Decreto
// 3.048/1999 art. 216 §26: 11%).
inline constexpr fw::TnDecimal kAliquotaINSSContribuinteIndividual{11};

// The contribuinte individual's: 11% of the remuneration of the month
// (Lei 8.212/1991 art. 28 III) up to the ceiling (art. 28 §5: the table's
// last `ate`), in cents. Zero or negative base: zero.
fw::TnDecimal CalcularINSSContribuinteIndividual(const TnTabelaINSS& tabela, fw::TnDecimal base);
// The contribution of the insured's kind: one of the two above.
fw::TnDecimal CalcularINSSSegurado(const TnTabelaINSS& tabela, fw::TnDecimal base, TnSeguradoINSS segurado);
// The eSocial categories of the contribuintes individuais the company pays
// and withholds of itself (Tabela 01, group 7): 701 self-employed, 711 and
// 712 self-employed carriers, 721 and 722 directors who are not employees,
// 723 partners and board members. Any other category: an employee's table.
TnSeguradoINSS SeguradoDaCategoriaESocial(int categoria);
// The part of the base inside each bracket it reaches, with the bracket's
// rate (the slices CalcularINSSEmpregado sums; the calculation memory shows them).
struct TnFatiaINSS {
  fw::TnDecimal fatia, aliquota;
};
std::vector<TnFatiaINSS> FatiasINSS(const TnTabelaINSS& tabela, fw::TnDecimal base);

// The bracket of the table that holds the base (the last for a base above
// every ceiling); nullptr for a table without brackets.
const TnFaixaImposto* FaixaIRRF(const TnTabelaIRRF& tabela, const fw::TnDecimal& base);

// The tax under the legal deductions (INSS, dependants, alimony, other
// deductions) and under the simplified discount (which replaces all of them);
// the smaller wins, the legal deductions on a tie. The tax of the regime
// chosen, when not above the table's minimum, is not withheld.
TnResultadoIRRF CalcularIRRF(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                             const TnEntradaIRRF& entrada);

// base * aliquotaPercentual / 100, in cents.
fw::TnDecimal CalcularFGTS(fw::TnDecimal base, fw::TnDecimal aliquotaPercentual);
// The PIS on the payroll of the entities that pay it so (Lei 9.715/98 art.
// 2º II, at the company's rate, 1% by art. 8º II): as the FGTS, base *
// aliquotaPercentual / 100 in cents.
fw::TnDecimal CalcularPISFolha(fw::TnDecimal base, fw::TnDecimal aliquotaPercentual);

// The bracket's value per eligible child for a remuneration inside a bracket
// (nothing above the last limit), proportional to the days worked in the
// month when fewer than diasMes (admission or dismissal in the month).
fw::TnDecimal CalcularSalarioFamilia(std::span<const TnFaixaSalFamilia> faixas, fw::TnDecimal remuneracao, int filhos,
                                 int diasTrabalhados, int diasMes);

// The tables a calculation of one contract works with, for FuncaoImposto.
struct TnTabelasImposto {
  const TnTabelaINSS* inss = nullptr;
  const TnTabelaIRRF* irrf = nullptr;
  std::span<const TnFaixaReducaoIRRF> reducoesIRRF;
  std::span<const TnFaixaSalFamilia> salarioFamilia;
  TnSeguradoINSS segurado = TnSeguradoINSS::Empregado;  // whose INSS INSSEmpregado withholds
};

// The tax functions a formula or procedure calls, for ITnContextoCalculo::Funcao.
// nullopt when `nome` is none of them (the caller tries its other functions).
// Names are compared without regard to case; arguments are numbers:
//   INSSEmpregado(base)  -> the insured's INSS (CalcularINSSSegurado)
//   IRRF(rendimentos, inss, dependentes[, pensao[, outrasDeducoes]])  -> the tax
//   IRRFBase(same arguments)       -> the base of the regime chosen
//   IRRFDeducoes(same arguments)   -> what was deducted in the regime chosen
//   IRRFSimplificado(same)         -> 1 when the simplified discount was used, else 0
//   FGTS(base, aliquotaPercentual)
//   SalarioFamilia(remuneracao, filhos[, diasTrabalhados, diasMes])
// Throws EnImposto for a wrong number of arguments, a non-number, or a table
// the function needs that is not given.
struct EnImposto : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::optional<TnValorCalculo> FuncaoImposto(std::string_view nome, std::span<const TnValorCalculo> argumentos,
                                            const TnTabelasImposto& tabelas);

}  // namespace payroll
