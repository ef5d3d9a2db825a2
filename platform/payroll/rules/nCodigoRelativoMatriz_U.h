#pragma once
// Codes relative to the head office: a company registered under its own
// code whose employer inscription (the CNPJ root of its eSocial
// configuration in force) belongs to a company registered before it sends
// its table events under that employer, so its job titles, functions and
// timetables carry a code relative to the head office's.
namespace payroll {

bool UtilizaCodigosRelativosdaMatriz(int codigoEmpresa);

}  // namespace payroll
