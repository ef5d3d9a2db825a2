#pragma once
// Whether a company's active workers hold a job title or function: a
// contract not terminated before today whose job-title history entry in
// force (or a later one) names it. Registries refuse to inactivate a company
// job title or function still in use. A timetable is in use when a day of
// the scale of such an entry of the schedule history assigns it.
namespace payroll {

bool TemFuncionarioUsandoCargo(int codigoEmpresa, int codigoCargo);
bool TemFuncionarioUsandoFuncao(int codigoEmpresa, int codigoFuncao);
bool TemFuncionarioUsandoHorario(int codigoEmpresa, int codigoHorario);

}  // namespace payroll
