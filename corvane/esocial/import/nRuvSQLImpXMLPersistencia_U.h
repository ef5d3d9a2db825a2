#pragma once
// The statements the write of imported admissions reads the importer's tables
// with. The holder only gives texts; every value is a bound parameter (each
// function's comment lists them): :E the company, :CPF the worker's CPF with
// digits only (as the event tables keep it), :D the admission date and :MAT
// the registration, empty when the admission has none.
#include <string>

namespace corvane {

class TnRuvSQLImpXMLPersistencia {
 public:
  TnRuvSQLImpXMLPersistencia() = delete;

  // (no parameters) CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR of every issuing
  // body, by abbreviation.
  static std::string SQLOrgaoEmissor();
  // (no parameters) CODIGOFUNCPESSOA, CPFFUNC of every person with a CPF, by CPF.
  static std::string SQLFuncPessoa();
  // (:E, :CPF, :D) MATRICULA of the worker's imported admission on the date:
  // the S-2200 registration before the S-2300 one, rows without one left out.
  static std::string SQLMatriculaAdmissao();
  // (:E, :CPF) CODCATEG of each category of the worker's imported admissions
  // (S-2200 and S-2300) that no contract type serves, in order.
  static std::string SQLCategoriasSemTipoContrato();
  // (:E, :CPF, :MAT) CODCATEG and CODIGOTIPOCONTR (the category's lowest
  // contract type, null when none) of the worker's imported admission with
  // that registration.
  static std::string SQLTipoContratoAdmissao();

  // The rows of each imported admission (S-2200 and S-2300) of the company,
  // one per event, ID its Id and CPFFUNC the CPF with digits only: the
  // person's data as imported, the address, deficiency and contact, and the
  // contract's registration, date and category. (:E) for every worker, with
  // porCPF (:E, :CPF) for one.
  static std::string SQLAdmissoes(bool porCPF);
  // The imported dependants of those admissions (CODIGOEMPRESA, CPFTRAB, ID,
  // SEQ and the dependant's data), in their order in the event.
  static std::string SQLDependentes(bool porCPF);
  // The job title and function each admission names (code, name and CBO as
  // imported), for the relation finder.
  static std::string SQLRelacCargos(bool porCPF);
  // The working time each S-2200 admission names (weekly hours, journey type,
  // partial time, description, journey regime), for the relation finder.
  static std::string SQLRelacEscala(bool porCPF);
  // The fixed salary of each admission: value, unit and description.
  static std::string SQLSalario(bool porCPF);
};

}  // namespace corvane
