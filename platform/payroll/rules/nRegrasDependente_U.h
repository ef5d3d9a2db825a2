#pragma once
// The payroll's rules on a worker's dependants (DEPENDENTE), shared by the
// dependants' registry, its field expressions, the income-tax recomputation
// and the calculation: ages, the child kinships and the age limits a
// kinship proposes, and whether and until when a dependant counts for the
// income-tax deduction. Field-expression functions (by name or EXTERNO):
//   PEGARDEPENDENTEIR(company, contract, dependant, birth, IR age limit,
//       kinship, control form)  "1" when the dependant counts for income tax
//       today (DependenteContaIR), else "0"
//   PEGARDATAFIMIR(birth, death, control form, IR age limit)  DataFimIR; no
//       value when the dependant never counts
//   PEGAVACINAFREQ([value[, company]])  whether the company's (else the active
//       company's) CFGEMPRESARUV.VACINFREQ is the value ("1" when not given):
//       vaccination and school attendance are controlled
//   CONTROLECRECHE(company[, contract])  whether the company controls the
//       day-care allowance of its contracts (CFGEMPRESARUV.CONTROLECRECHE "1")
// Units whose expressions use them register them at start-up and remove them
// at shut-down.
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// Whole years from `nascimento` to `data`.
int IdadeEmAnos(fw::TnData nascimento, fw::TnData data);

// FORMACONTROLEIR: the income-tax age limit is counted by month or by year.
inline constexpr int kControleIRPorMes = 1;
inline constexpr int kControleIRPorAno = 2;
// The greatest age limit a dependant takes: any age.
inline constexpr int kIdadeLimiteQualquerIdade = 200;

// The kinship codes of children: 01, 11, 13, 15, 17 and 18 (two digits).
bool EhParentescoFilho(std::string_view parentesco);

// The age limits, in years, a kinship proposes: a child counts for the family
// allowance up to 14 (Lei 8.213/1991 art. 65) and for income tax up to 21
// (Lei 9.250/1995 art. 35 III); a student child (17) up to 24 for income tax
// (art. 35 §1); a child unable to work (18) at any age for both (art. 35 III,
// Lei 8.213/1991 art. 16 I). Any other kinship: 0 and 0.
struct TnIdadesLimiteDependente {
  int salarioFamilia = 0;
  int impostoRenda = 0;
};
TnIdadesLimiteDependente IdadesLimitePadrao(std::string_view parentesco);

// The income-tax age limit of a dependant the employer declares for income
// tax (an imported eSocial dependant with depIRRF): the child kinships'
// limits above; a sibling or grandchild in custody at university (19) up to
// 24 and a poor minor in custody (21) up to 21 (Lei 9.250/1995 art. 35 IV,
// V and §1); any age for the spouse, the partner, the parents and
// grandparents, the incapable sibling or grandchild (20) and the others
// (art. 35 I, II, V, VI, VII), whom no age takes off.
int IdadeLimiteIRDeclarado(std::string_view parentesco);

// Full years of age today.
int CalcularIdadeAnos(fw::TnData nascimento);

// The last day a dependant born on `nascimento` counts for income tax under
// the age limit: by month (1), the end of the month before the one in which
// the age is reached; by year (2), the 31st of December of that year; the
// death date when earlier. The zero date when the limit is not above 0 or
// the birth date is missing. Someone born on 29/02 reaches an age on 01/03
// of a common year.
fw::TnData DataFimIR(fw::TnData nascimento, fw::TnData baixa, int formaControle, int idadeLimite);

// Whether the age limit still lets the dependant count on the date (not
// before the birth, up to DataFimIR without death).
bool ValidarDependenteIR(fw::TnData nascimento, fw::TnData referencia, int idadeLimite, int formaControle);

// Whether an exclusion period of the dependant (DEPENDPERIR, competences)
// covers the month of the date.
bool DependenteEmExclusaoIR(int empresa, int contrato, int dependente, fw::TnData data);

// Whether the dependant counts for the income-tax deduction on the date: a
// kinship given, within the age limit and in no exclusion period.
bool DependenteContaIR(int empresa, int contrato, int dependente, fw::TnData nascimento, int idadeLimite,
                       std::string_view parentesco, int formaControle, fw::TnData data);

// Whether the text lies between the bounds, both included: as numbers when
// all three are whole numbers ("5" lies between "00" and "13"), else as texts.
bool InRange(std::string_view texto, std::string_view de, std::string_view ate);

void RegistrarFuncoesDependente();
void DesregistrarFuncoesDependente();

}  // namespace payroll
