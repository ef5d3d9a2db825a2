#pragma once
// The employer's contributions on a contract's pay, as the company's GPS
// table gives their rates (GPS, the establishment's CODIGOTABGPS, in force at
// the competence): the employer's INSS, the RAT adjusted by the FAP, and the
// third parties, entity by entity as the FPAS code's rows (FPASIMPOSTO) give
// them, or at the table's single percentage when the FPAS has none; on a
// contribuinte individual's pay, the employer's part alone. Pure arithmetic;
// each figure is rounded to cents.
#include <map>
#include <string>
#include <vector>

#include "nImpostosFolha_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// A third party's rate of an FPAS code; codigoTerceiro is the entity's code
// of the official list (1 Salário-Educação, 2 INCRA, 4 SENAI, ... 4096 SESCOOP).
struct TnTerceiroFPAS {
  int codigoTerceiro = 0;
  fw::TnDecimal aliquota;
};

// Percentages of the GPS table in force (7.5 = 7.5%); fap is a factor
// (1.0000 leaves the RAT as it is; 0 counts as 1).
struct TnAliquotasEmpresa {
  bool definidas = false;  // false: the establishment has no GPS table: nothing is calculated
  int codigoTabGPS = 0;
  int codigoFPAS = 0;
  fw::TnDecimal empresa, rat, fap, terceiros, entidadeFinanceira;
  std::vector<TnTerceiroFPAS> entidades;
};

struct TnEncargosEmpresa {
  fw::TnDecimal base;
  fw::TnDecimal empresa;             // INSSPARTEEMP
  fw::TnDecimal entidadeFinanceira;  // INSSENTFINANC
  fw::TnDecimal rat;                 // INSSPARTESAT: the base at the RAT
  fw::TnDecimal acrescimoFAP;        // ACRESFAP: what the FAP adds to (or takes from) it
  fw::TnDecimal terceiros;           // INSSPARTETERC
  std::map<int, fw::TnDecimal> porEntidade;  // third party's code -> its part
  // "INSS empresa: 3.000,00 x 20% = 600,00", one line per figure.
  std::vector<std::string> memoria;
};

// The rates that fall on the pay of the insured's kind. An employee's pay
// bears them all; a contribuinte individual's (a director who is not an
// employee, a self-employed worker) only the employer's 20% of Lei 8.212/1991
// art. 22 III and a financial institution's additional of its §1: the RAT
// (art. 22 II) and the third parties fall on employees' pay alone.
TnAliquotasEmpresa AliquotasDoSegurado(TnAliquotasEmpresa aliquotas, TnSeguradoINSS segurado);

// `memoria`: also the lines that tell each figure.
TnEncargosEmpresa CalcularEncargos(const TnAliquotasEmpresa& aliquotas, const fw::TnDecimal& base, bool memoria = false);

// A third party of the official list: its code, its IMPOSTOCALCULO column
// and its name.
struct TnEntidadeTerceiro {
  int codigo;
  const char* coluna;  // "INSSSENAI"
  const char* nome;    // "SENAI"
};
const std::vector<TnEntidadeTerceiro>& EntidadesTerceiros();
// nullptr for a code outside the list.
const TnEntidadeTerceiro* EntidadeTerceiro(int codigoTerceiro);

}  // namespace payroll
