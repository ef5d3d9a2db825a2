#pragma once
// The field-expression functions the pay-item entry screens' web field
// expressions call (EXTERNO("NAME", [...])):
//   VERIFICACAMPOREFERENCIA(item)   the item is entered by reference
//   VERIFICACAMPOVALOR(item)        the item is entered by value
//     (both true for an item that leaves both fields open; the rule of
//     DecidirCamposEntrada, as the screen of the row applies it)
//   ESTRUTURAUSACODBENEF(item)      the item takes a judicial-alimony beneficiary
//   EVENTOCODIGOBENEFI(item)        the same
//   PROCEDEVENTO(item)              the item's calculation procedure (null
//                                   without the item)
//   PEGARVALORPERIODOCALCULO(company, period, "FLD_COLUMN")
//                                   that column of the calculation period (null
//                                   without the period; an unknown column raises)
//   PEGARCENTROCUSTOOUTRAEMPRESA(company, other company)
//                                   the other company's default cost centre (null
//                                   when none)
//   EHPROFESSOR(company, contract)  the contract is calculated as a teacher's
//                                   (FormaCalculoFuncEhProfessor)
//   UTILCALCPROF()                  the active company calculates teachers by
//                                   class type (gUtilCalcProf "1")
//   UTILRATEIO(), UTILIZRATEIOGERENCIAL()   the apportionment switches
//                                   (platform/payroll/rules/nFuncoesConsultaFolha_U.h)
// Arguments the calls add beyond these (the item, for the switches) are
// ignored.
namespace corvane {

void RegistrarFuncoesLancamentoEvento();
void DesregistrarFuncoesLancamentoEvento();

}  // namespace corvane
