#pragma once
// What the payroll reads of a company's other companies (OUTRAEMPEMP): the
// kind each one is for the company (TIPOOUTEMP: 1 Obra, 2 Tomador de
// Serviço, ..., 7 Operadora de Plano de Saúde, ...).
namespace payroll {

// The kind of the other company in the company; 0 when the company does not
// have it. Reads on the current context's connection.
int RetornarTipoOutraEmpresa(int codigoEmpresa, int codigoOutEmp);

}  // namespace payroll
