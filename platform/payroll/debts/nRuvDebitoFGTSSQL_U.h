#pragma once
// The statements of the FGTS conference of workers: one side at a time, the
// payroll's FGTS of a company's competence (side 1) or the government's
// S-5003 returns of it (side 0), each row a worker (or, in the analytic
// query, a worker's FGTS value type) with the same columns:
//   CODIGOEMPRESA, CODIGOFUNCCONTR, FUNCIONARIO, CPFFUNC, NRINSC, LOTACAO,
//   CODIGOLOTACAO, MATRICULA, DATADEM, DESCTPVALOR, TPVALOR, BASETAVIREL,
//   BASERETORNO, BASEDIFERENCA, DEPTAVIREL, DEPRETORNO, DEPDIFERENCA,
//   TEMRESCISAO, TEMDIFERENCA, DESCRICAOTAVIREL.
// The payroll side reads the FGTS bases and values of IMPOSTOCALCULO of the
// company's periods of the competence: for the monthly indicator every
// calculation but the 13th salary's (types 20 and 21), BASEFGTSNORM and
// VALORFGTSNORM; for the annual one the 13th salary's, BASEFGTS13 and
// VALORFGTS13. Its rate is the contract type's (2 for apprentices, 8
// otherwise), its value type 11 or 12 (15 or 16 for apprentices).
// The return side reads the S-5003 of the competence and indicator, the
// worker found by the header's CPF against the person's CPF digits and the
// contract by its eSocial registration and category; a return whose
// transaction a rectifying one that takes effect supersedes is left out.
// Beside each return row stand the payroll's values of the same contract
// (in the analytic query, beside the row of the payroll's value type).
// Every value enters the text as a literal of the framework, the contracts
// through FilterInterval (codes and ranges only).
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

enum class TnConsultaOuDM { Consulta, DM };
// The indicator of the period (the panel's 1 or 2; 0 none).
enum class TnIndicativoConsulta : int { Nenhum = 0, Mensal = 1, Anual = 2 };
enum class TnTipoConsulta : int { Sintetica = 1, Analitica = 2 };

inline constexpr int kLadoRetorno = 0;
inline constexpr int kLadoFolha = 1;

class InRuvDebitoFGTSSQL {
 public:
  virtual ~InRuvDebitoFGTSSQL() = default;
  virtual InRuvDebitoFGTSSQL& EmissaoGuia(int emissao) = 0;
  virtual InRuvDebitoFGTSSQL& Categoria(int categoriaESocial) = 0;  // 0: every category
  virtual InRuvDebitoFGTSSQL& Indicativo(TnIndicativoConsulta indicativo) = 0;
  virtual InRuvDebitoFGTSSQL& TipoConsulta(TnTipoConsulta tipo) = 0;
  virtual InRuvDebitoFGTSSQL& Competencia(fw::TnData compet) = 0;
  virtual InRuvDebitoFGTSSQL& Contratos(std::string_view selecao) = 0;  // empty: every contract
  virtual InRuvDebitoFGTSSQL& Lado(int lado) = 0;
  // The statement for the engine (0 Firebird, 3 PostgreSQL). A selection
  // that is no interval text throws its "Intervalo inválido" error.
  virtual std::string SQL(int tipoCon) const = 0;
};

class TnRuvDebitoFGTSSQL {
 public:
  static std::unique_ptr<InRuvDebitoFGTSSQL> New(TnConsultaOuDM uso, int codigoEmpresa);
};

}  // namespace payroll
