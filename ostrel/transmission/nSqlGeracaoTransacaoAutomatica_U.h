#pragma once
// The statements of the automatic transactions (step 4): the registry rows
// of one company (:CODIGOEMPRESA) whose eSocial event falls due on a date
// (:HOJE), and the updates of their flags. "Within 15 days" is the day
// difference from the date to today between -15 and 15: on PostgreSQL
// today minus the date, on Firebird DATEDIFF from the date to today.
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr int kDiasJanelaAutomatica = 15;

class TnSqlGeracaoTransacaoAutomatica {
 public:
  // The days from the date expression to :HOJE (positive when it is past).
  static std::string DiferencaDias(std::string_view data, int tipoCon);
  // Admission plus the experience days minus one.
  static std::string DataProrrogacao(int tipoCon);

  // Experience contracts (category 101, kind '02', experience and extension
  // days, not terminated, not flagged) whose extension date lies within 15
  // days: columns CODIGOEMPRESA, CODIGOFUNCCONTR, DATAPRORROGACAO; the same
  // whose extension date fell more than 15 days ago.
  static std::string PegarSqlContratosExperiencia(int tipoCon);
  static std::string PegarSqlContratosExperienciaForaJanela(int tipoCon);
  // ENVIOUPRORROGESOCIAL '1' on the contracts of the interval text.
  static std::string PegarSqlUpdateContratos(std::string_view contratos);
  // The rows flagged, as their registry holds them, with DATAINICIAL (the
  // day the extension takes effect, the contractual alteration's key).
  static std::string PegarSqlContratosSinalizados(std::string_view contratos, int tipoCon);

  // Notices not flagged that have started (INICIOCONTAGEM '1' on the day,
  // '2' the day after): the rows, and the update.
  static std::string PegarSqlAvisosPrevios();
  static std::string PegarSqlUpdateAvisosPrevios();

  // Leaves ended by today, not flagged, ended within 15 days: the rows and
  // the update (STATUSENVIOESOCIAL 0 stays, anything else becomes 3); the
  // leaves ended earlier and never flagged.
  static std::string PegarSqlAfastamentos(int tipoCon);
  static std::string PegarSqlUpdateAfastamentos(int tipoCon);
  static std::string PegarSqlAfastamentosForaJanela(int tipoCon);

  // Dependants counted for income tax ('1') whose DATAFIMIR is past, with
  // TEMPERIODOEXCLUSAO 1 when an exclusion period covers today; the update
  // of one dependant's flag (:EHDEPENDENTEIR, :CODIGOFUNCCONTR, :CODIGODEPEND).
  static std::string PegarSqlDependentes();
  static std::string PegarSqlUpdateDependente();
  // The dependant's row as its registry holds it.
  static std::string PegarSqlDependente();
};

}  // namespace ostrel
