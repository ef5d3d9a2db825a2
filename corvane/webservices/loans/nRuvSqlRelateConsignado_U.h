#pragma once
// The statements of the payroll-loan reports: the workers with worker-credit
// loan instalments (TPDESC 1), the instalments themselves and the S-5003 loan
// lines the government returned, each ready for the condition text of
// TFiltrosParamseConsignadoRelatorios to be appended. The location read is
// the contract's current one (its latest transfer), not the one in force at
// the competence. One text serves every engine.
#include <string>
#include <string_view>

namespace corvane {

class TnRuvSqlRelateConsignado {
 public:
  // Distinct workers: company, contract, name, branch name and code,
  // municipality code and "name - UF", competence, classification, branch
  // inscription, CPF, eSocial registration and category (ordered by
  // position: 1 company, 2 contract, 3 name).
  static std::string GetSqlPrincipal();
  // The relation's workers: the statement above.
  static std::string GetSQLRelacaoDescontos();
  // The instalments with VALORAPAGAR (value less paid, empty as 0) and the
  // group TIPOAGRUPADOR: 1 paid in full, 2 paid or to pay with a difference,
  // 3 otherwise (positions 8, 9, 12: company, contract, loan date).
  static std::string GetSqlValeParcelas();
  // The S-5003 loan lines of processed returns (with or without warning)
  // that no rectification in force replaced, summed per contract number,
  // institution (as an integer), company and contract, on the contracts of
  // the return's person in the return's company; IMPRESSO starts at 0.
  // AFiltro (conditions on V, E, FL and ER.PERAPUR) goes before the grouping.
  static std::string GetSqlValeParcelasRetornoS5003(std::string_view AFiltro);
};

}  // namespace corvane
