#pragma once
// The first rows of a contract's date-effective histories as both the
// complete registration and the admission write them: each history's table,
// its insert statement (one set, registered by the complete registration's
// tail), the column that picks the contract's latest row and the columns it
// copies; the dependants' insert; whether a latest row differs from the
// values given; the registration-card number of a new location row; and the
// accounting-location history, with the company's location 0 "Nenhum".
//
// Reads the tables named and the caller's values; writes LOCALCONTABIL and
// FUNCLOCALCTB inside the caller's transaction (never committing).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kNomeLocalContabilNenhum = "Nenhum";

// A column of a history row: from a value given (the column's own name when
// `campo` is null), or a fixed value (`fixo`), of `tipo` (Nulo: the given
// value's type).
struct TnColunaHistorico {
  const char* coluna;
  const char* campo = nullptr;
  fw::TnTipoCampo tipo = fw::TnTipoCampo::Nulo;
  std::optional<fw::TnValor> fixo = std::nullopt;
};

// One history kind: its table, its insert statement, the column that picks
// the contract's row (the start date, or a code of the row), and the
// columns given.
struct TnDescricaoHistorico {
  TTabela tipo;
  const char* insercao;     // statement name
  const char* colunaLinha;  // null: one row per contract
  bool linhaPelaData;       // colunaLinha takes the start date
  bool auditoria;           // ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO
  std::vector<TnColunaHistorico> colunas;
};

const std::vector<TnDescricaoHistorico>& DescricoesHistoricoTrabalhador();
// std::invalid_argument for a kind without one.
const TnDescricaoHistorico& DescricaoHistoricoTrabalhador(TTabela tipo);
// The columns of its insert, in the order its text lists them.
std::vector<std::string> ColunasInsercaoHistorico(const TnDescricaoHistorico& d);

// The dependants' insert ("DependenteIns01"), over these columns.
inline constexpr const char* kSQLDependenteIns01Trabalhador = "DependenteIns01";
const std::vector<std::string>& ColunasDependenteTrabalhador();
// A parent (kinship "03", sex 1 father, 2 mother) named `nome` as the
// contract's dependant under its next free code (1 to 9999), born 01/01/1900,
// with the defaults of a dependant without documents; nothing for an empty
// name. Answers the code written (0 none).
std::int64_t InserirGenitorTrabalhador(fw::TnDMConexao& conexao, int empresa, int contrato, const std::string& nome,
                                       int sexo);
// The next free dependant code of the contract, 1 to 9999.
std::int64_t ProximoCodigoDependenteTrabalhador(fw::TnDMConexao& conexao, int empresa, int contrato);
// The timetables of a schedule (CODIGOHORARIO), :CODIGOESCALA bound.
inline constexpr const char* kSQLHorariosEscalaTrabalhador = "EscalaINSHorarios";

// A given value for a history column: the value and its own type; nullopt
// when the caller has no such value.
using TnValorDadoHistorico = std::function<std::optional<std::pair<fw::TnValor, fw::TnTipoCampo>>(const char* campo)>;
// The latest row differs from the values given in a column the kind copies
// (a fixed column, a key or a stamp never counts; a null given never does,
// nor an empty text or a 0 against a null).
bool HistoricoDifereTrabalhador(const TnDescricaoHistorico& d, const fw::TnClientDataSet& ultimo,
                                const TnValorDadoHistorico& dado);

// The registration card of a new location row: the number typed, or, with an
// electronic register, none for the kinds without a card (directors,
// interns) and else the establishment's highest card + 1 when it is not
// below the one typed.
std::int64_t NumeroFichaRegistroTrabalhador(fw::TnDMConexao& conexao, int empresa, std::int64_t estab,
                                            std::string_view tipoContr, std::int64_t digitada, bool informatizado);

// The accounting-location history of a contract. Both make the company's
// location 0 "Nenhum" when it lacks it, then insert (GerarNovoHistorico) or
// update (AtualizarHistorico) the contract's FUNCLOCALCTB row of `data`;
// `valores` binds CODIGOLOCALCTB and LOCALCTBRATEIO.
class TnControleFuncLocalCtb {
 public:
  static void GerarNovoHistorico(fw::TnDMConexao& conexao, int empresa, int contrato, const fw::TnParametros& valores,
                                 fw::TnData data);
  static void AtualizarHistorico(fw::TnDMConexao& conexao, int empresa, int contrato, const fw::TnParametros& valores,
                                 fw::TnData data);
  // Location 0 "Nenhum" for the company, once.
  static void GarantirLocalNenhum(fw::TnDMConexao& conexao, int empresa);

 private:
  static void Gravar(fw::TnDMConexao& conexao, int empresa, int contrato, const fw::TnParametros& valores,
                     fw::TnData data, bool atualizar);
};

// A value as a whole number: 0 when null or not a number.
std::int64_t InteiroOuZeroTrabalhador(const fw::TnValor& v);

// ORIGEMDADO 2 (typed by a user), the logged user, now.
void AuditoriaHistoricoTrabalhador(fw::TnParametros& p);

// The UPDATE of the kind's table that sets the columns `p` binds, except
// the keys, on the contract's row whose `colunaLinha` equals its parameter
// (no such condition when empty).
std::string MontarUpdateHistoricoTrabalhador(TTabela tipo, std::string_view colunaLinha, const fw::TnParametros& p);

// The statements above, for the complete registration's tail.
std::vector<fw::TnSQLDaUnidade> SQLsHistoricoTrabalhador();

}  // namespace corvane
